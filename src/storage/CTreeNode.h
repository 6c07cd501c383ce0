#pragma once

#include <memory>
#include <vector>

namespace Zell
{
// A node of an item tree: it owns its item and its children; the root holds no item.
template <typename Key, typename T> class CTreeNode
{
  public:
    CTreeNode() = default;
    CTreeNode(std::unique_ptr<T> item, CTreeNode* parent) : m_Parent(parent), m_Item(std::move(item)) {}
    CTreeNode(const CTreeNode&) = delete;
    CTreeNode& operator=(const CTreeNode&) = delete;
    virtual ~CTreeNode() { Clear(); }

    // Depth first, parents before children, children in insertion order.
    CTreeNode* FindNode(const Key& key)
    {
        if (m_Item && m_Item->uid == key)
            return this;
        for (const auto& child : m_Children)
            if (CTreeNode* found = child->FindNode(key))
                return found;
        return nullptr;
    }

    // Deletes the item, then the children from the first to the last.
    void Clear()
    {
        m_Item.reset();
        for (auto& child : m_Children)
            child.reset();
        m_Children.clear();
    }

    CTreeNode& AddChild(std::unique_ptr<T> item)
    {
        m_Children.push_back(std::make_unique<CTreeNode>(std::move(item), this));
        return *m_Children.back();
    }

    T* GetItem() const { return m_Item.get(); }
    CTreeNode* GetParent() const { return m_Parent; }
    const std::vector<std::unique_ptr<CTreeNode>>& GetChildren() const { return m_Children; }

  private:
    std::vector<std::unique_ptr<CTreeNode>> m_Children;
    CTreeNode* m_Parent = nullptr;
    std::unique_ptr<T> m_Item;
};
} // namespace Zell
