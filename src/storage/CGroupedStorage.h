#pragma once

#include "storage/CFlatStorage.h"

#include <memory>

namespace Zell
{
// A keyed table split into groups; every entry is in its group's table and in the table of all entries.
template <typename GroupKey, typename Key, typename Value> class CGroupedStorage
{
  public:
    using Table = CFlatStorage<Key, Value>;

    virtual ~CGroupedStorage() = default;

    // Fills the group from its data; asked for by GetGroup with load set.
    virtual bool LoadGroup(const GroupKey& group) = 0;
    virtual bool Contains(const GroupKey& group, const Key& key)
    {
        const std::shared_ptr<Table> table = GetGroup(group, false, false);
        return table && table->Contains(key);
    }
    virtual bool ContainsKey(const Key& key) { return m_All.Contains(key); }
    // Removes nothing when the group does not exist, even if the key lives in another group.
    virtual void Remove(const GroupKey& group, const Key& key)
    {
        const std::shared_ptr<Table> table = GetGroup(group, false, false);
        if (!table)
            return;
        table->Remove(key);
        m_All.Remove(key);
    }
    virtual void Set(const GroupKey& group, const Key& key, const Value& value)
    {
        GetGroup(group, true, false)->Set(key, value);
        m_All.Set(key, value);
    }
    // The group's table; a missing group is made empty when create is set, else loaded when load is set.
    virtual std::shared_ptr<Table> GetGroup(const GroupKey& group, bool create, bool load)
    {
        if (const auto found = m_Groups.find(group); found != m_Groups.end())
            return found->second;
        if (create)
        {
            auto table = std::make_shared<Table>();
            m_Groups.emplace(group, table);
            return table;
        }
        if (load)
        {
            LoadGroup(group);
            const auto found = m_Groups.find(group);
            return found != m_Groups.end() ? found->second : nullptr;
        }
        return nullptr;
    }
    virtual bool Find(const GroupKey& group, const Key& key, Value& value)
    {
        const std::shared_ptr<Table> table = GetGroup(group, false, false);
        return table && table->Find(key, value);
    }
    virtual bool FindKey(const Key& key, Value& value) { return m_All.Find(key, value); }

    const Table& GetAll() const { return m_All; }
    const TPooledMap<GroupKey, std::shared_ptr<Table>>& GetGroups() const { return m_Groups; }

  private:
    Table m_All;
    TPooledMap<GroupKey, std::shared_ptr<Table>> m_Groups;
};
} // namespace Zell
