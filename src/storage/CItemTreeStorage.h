#pragma once

#include "core/GuidT.h"
#include "storage/CInventoryItem.h"
#include "storage/CTreeStorage.h"

namespace pugi
{
class xml_node;
}

namespace Zell
{
// Every inventory item of the game with the nesting of the "items.xml" files: the root's children are the
// top-level items of each location in load order.
class CItemTreeStorage : public CTreeStorage<TInventoryItemGuid, CInventoryItem>
{
  public:
    // Adds the items of one "items.xml" under the root; false when it is missing or an item failed.
    bool Load(const TResourcePath& path) override;
    // The item record of that identifier; null when the tree has none.
    CInventoryItem* FindItem(const TInventoryItemGuid& item);

  private:
    void LoadItemNodes(const pugi::xml_node& element, Node& parent);
};
} // namespace Zell
