#pragma once

#include "core/GuidT.h"
#include "scenes/CInventorySlot.h"

#include <memory>
#include <vector>

namespace boost::serialization
{
class access;
}

namespace Zell
{
class CInventoryItem;
class CSavedGame;

// The player's items in the order they were found; an item is held at most once. The item widgets of
// the head-up bar are built from it.
class CInventory
{
  public:
    using Slots = std::vector<std::unique_ptr<CInventorySlot>>;

    explicit CInventory(CSavedGame& owner) : m_Owner(owner) {}
    CInventory(const CInventory&) = delete;
    CInventory& operator=(const CInventory&) = delete;

    // Adds an item of the item tree and tells the quest engine it was found; the held slot, or null
    // for an item the tree lacks. An item already held changes nothing.
    const CInventorySlot* AddItem(const TInventoryItemGuid& item);
    void RemoveItem(const TInventoryItemGuid& item);
    bool HasItem(const TInventoryItemGuid& item) const;
    // The record of a held item; null when it is not held or the item tree lacks it.
    CInventoryItem* FindItemRecord(const TInventoryItemGuid& item) const;
    const CInventorySlot* FindSlot(const TInventoryItemGuid& item) const;
    const Slots& GetSlots() const { return m_Slots; }

  private:
    friend class boost::serialization::access;
    template <class Archive> void save(Archive& archive, unsigned int version) const;
    template <class Archive> void load(Archive& archive, unsigned int version);
    template <class Archive> void serialize(Archive& archive, unsigned int version);

    // Index of the item's slot, or the slot count.
    std::size_t FindIndex(const TInventoryItemGuid& item) const;

    CSavedGame& m_Owner;
    Slots m_Slots;
};
} // namespace Zell
