#pragma once

#include "core/GuidT.h"

namespace boost::serialization
{
class access;
}

namespace Zell
{
// One held item of the inventory. Its icon and shadow sprites come with the item widgets.
class CInventorySlot
{
  public:
    explicit CInventorySlot(const TInventoryItemGuid& item) : m_Item(item) {}
    CInventorySlot(const CInventorySlot&) = delete;
    CInventorySlot& operator=(const CInventorySlot&) = delete;

    const TInventoryItemGuid& GetItem() const { return m_Item; }

  private:
    friend class boost::serialization::access;
    // Reads slots without Boost's pointer loading.
    friend class CInventory;
    // Made by the saved-game reader, which then reads the item.
    CInventorySlot() = default;
    template <class Archive> void serialize(Archive& archive, unsigned int version);

    TInventoryItemGuid m_Item;
};
} // namespace Zell
