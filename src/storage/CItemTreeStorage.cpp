/*
 * Builds the item tree from an XML file, keeping the nesting of its elements. Load can run once
 * per location on the same tree, as each call adds under the one root.
 */
#include "storage/CItemTreeStorage.h"

#include "resources/CXmlReader.h"
#include "resources/XXmlError.h"
#include "storage/DataFolders.h"

namespace Zell
{
bool CItemTreeStorage::Load(const TResourcePath& path)
{
    Internal::LogResourceLine("Loading Items: " + path.GetPath());
    if (!Internal::ResourceExists(path))
    {
        Internal::LogResourceLine("Items resource not found");
        return false;
    }
    const CXmlReader reader(path, "Items");
    try
    {
        // Items added before a failing one stay in the tree although the result is false.
        LoadItemNodes(reader.GetRoot(), GetRoot());
    }
    catch (const XXmlError& error)
    {
        Internal::LogResourceLine(std::string("Items loading error:\n") + error.what());
        return false;
    }
    return true;
}

CInventoryItem* CItemTreeStorage::FindItem(const TInventoryItemGuid& item)
{
    const Node* node = FindNode(item);
    return node != nullptr ? node->GetItem() : nullptr;
}

void CItemTreeStorage::LoadItemNodes(const pugi::xml_node& element, Node& parent)
{
    for (pugi::xml_node child = element.child("Item"); child; child = child.next_sibling("Item"))
    {
        auto item = std::make_unique<CInventoryItem>();
        item->Read(child);
        // The item is read before it is added, so a failed read leaves no node for it. The node
        // AddChild returns is the parent for the nested items: B inside A goes under A.
        LoadItemNodes(child, parent.AddChild(std::move(item)));
    }
}
} // namespace Zell
