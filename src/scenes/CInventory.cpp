#include "scenes/CInventory.h"

#include "core/ApplicationLookup.h"
#include "core/IApplication.h"
#include "scenes/CSavedGame.h"
#include "scenes/SavedGameSerialization.h"
#include "storage/CStorageSet.h"

#include <set>
#include <stdexcept>

namespace Zell
{
namespace
{
CInventoryItem* FindTreeItem(const TInventoryItemGuid& item)
{
    return g_Application != nullptr ? g_Application->GetStorages().GetItemTree().FindItem(item) : nullptr;
}
} // namespace

const CInventorySlot* CInventory::AddItem(const TInventoryItemGuid& item)
{
    if (const CInventorySlot* held = FindSlot(item))
        // The held item's widget is returned here, with the item widgets.
        return held;
    if (FindTreeItem(item) == nullptr)
        return nullptr;
    m_Slots.push_back(std::make_unique<CInventorySlot>(item));
    m_Owner.GetQuestEngine().OnItemFound(item);
    // With the head-up scene and the item widgets: the bar scrolls to its end, the application's
    // scheduler builds the composite items 1500 ms later, and the item's widget is made and returned.
    LogLine("New item by guid added: " + item.ToString());
    return m_Slots.back().get();
}

void CInventory::RemoveItem(const TInventoryItemGuid& item)
{
    const std::size_t index = FindIndex(item);
    if (index == m_Slots.size())
        return;
    // With the item widgets: the item's widget leaves the bar, the widgets right of it move one cell
    // left, and the bar scrolls to its end when it could scroll before and now shows fewer items
    // than it has cells.
    m_Slots.erase(m_Slots.begin() + static_cast<std::ptrdiff_t>(index));
}

bool CInventory::HasItem(const TInventoryItemGuid& item) const
{
    return FindIndex(item) != m_Slots.size();
}

CInventoryItem* CInventory::FindItemRecord(const TInventoryItemGuid& item) const
{
    return HasItem(item) ? FindTreeItem(item) : nullptr;
}

const CInventorySlot* CInventory::FindSlot(const TInventoryItemGuid& item) const
{
    const std::size_t index = FindIndex(item);
    return index != m_Slots.size() ? m_Slots[index].get() : nullptr;
}

std::size_t CInventory::FindIndex(const TInventoryItemGuid& item) const
{
    std::size_t index = 0;
    while (index < m_Slots.size() && m_Slots[index]->GetItem() != item)
        ++index;
    return index;
}

template <class Archive> void CInventory::save(Archive& archive, unsigned int) const
{
    // The slots go through pointers, so that the archive tracks them, as the file format asks.
    std::vector<CInventorySlot*> slots;
    slots.reserve(m_Slots.size());
    for (const auto& slot : m_Slots)
        slots.push_back(slot.get());
    archive << slots;
}

template <class Archive> void CInventory::load(Archive& archive, unsigned int)
{
    // The vector of slot pointers that the writer saved, read element by element.
    if (archive.LoadClassInformation())
        archive.LoadNewObjectId();
    boost::serialization::collection_size_type count;
    archive >> count;
    boost::serialization::item_version_type itemVersion;
    archive >> itemVersion;

    Slots loaded;
    std::set<unsigned int> slotIds;
    Internal::CSavedGameIArchive::TPointerClass slotClass;
    for (std::size_t i = 0; i < count; ++i)
    {
        unsigned int objectId = 0;
        const auto target = archive.LoadPointer(slotClass, objectId);
        // A slot named again is the same slot; null pointers are no slots.
        if (target == Internal::CSavedGameIArchive::EPointerTarget::EARLIER_OBJECT && slotIds.count(objectId) == 0)
            throw std::runtime_error("an inventory slot refers to an object that is no slot");
        if (target != Internal::CSavedGameIArchive::EPointerTarget::NEW_OBJECT)
            continue;
        std::unique_ptr<CInventorySlot> slot(new CInventorySlot());
        slot->serialize(archive, 0);
        loaded.push_back(std::move(slot));
        if (slotClass.tracked)
            slotIds.insert(objectId);
    }
    m_Slots.clear();
    for (auto& slot : loaded)
        if (!HasItem(slot->GetItem()))
            m_Slots.push_back(std::move(slot));
}

template <class Archive> void CInventory::serialize(Archive& archive, unsigned int version)
{
    boost::serialization::split_member(archive, *this, version);
}

ZELL_SAVED_GAME_SERIALIZE(CInventory);
} // namespace Zell
