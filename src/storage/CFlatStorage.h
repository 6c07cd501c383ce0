#pragma once

#include "core/TPathTemplate.h"
#include "resources/TPooledMap.h"

#include <cstddef>

namespace Zell
{
// A keyed table of values in the key's order.
template <typename Key, typename Value> class CFlatStorage
{
  public:
    using Map = TPooledMap<Key, Value>;

    // Loads nothing; file-backed storages override it.
    virtual bool Load(const TResourcePath& path)
    {
        static_cast<void>(path);
        return true;
    }
    virtual ~CFlatStorage() = default;

    virtual bool Contains(const Key& key) const { return m_Map.find(key) != m_Map.end(); }
    // The number of entries erased, 0 or 1.
    virtual std::size_t Remove(const Key& key) { return m_Map.erase(key); }
    // Replaces the value of an existing key.
    virtual void Set(const Key& key, const Value& value)
    {
        if (Contains(key))
            Remove(key);
        m_Map.emplace(key, value);
    }
    // Leaves the out value alone when the key is absent.
    virtual bool Find(const Key& key, Value& value) const
    {
        const auto found = m_Map.find(key);
        if (found == m_Map.end())
            return false;
        value = found->second;
        return true;
    }
    virtual std::size_t GetCount() const { return m_Map.size(); }
    // A new empty value; storages of records override it to make a new record.
    virtual Value CreateValue() const { return Value(); }

    const Map& GetMap() const { return m_Map; }

  private:
    Map m_Map;
};
} // namespace Zell
