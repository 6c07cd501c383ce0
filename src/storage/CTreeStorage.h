#pragma once

#include "core/TPathTemplate.h"
#include "storage/CTreeNode.h"

namespace Zell
{
// A tree of items under a root that holds none; T exposes its identifier as its uid field.
template <typename Key, typename T> class CTreeStorage
{
  public:
    using Node = CTreeNode<Key, T>;

    CTreeStorage() = default;
    CTreeStorage(const CTreeStorage&) = delete;
    CTreeStorage& operator=(const CTreeStorage&) = delete;
    virtual ~CTreeStorage() { m_Root.Clear(); }

    virtual bool Load(const TResourcePath& path) = 0;

    Node* FindNode(const Key& key) { return m_Root.FindNode(key); }
    Node& GetRoot() { return m_Root; }
    const Node& GetRoot() const { return m_Root; }

  private:
    Node m_Root;
};
} // namespace Zell
