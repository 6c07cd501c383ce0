/*
 * Keeps a slot in the saved game as its item identifier alone.
 */
#include "scenes/CInventorySlot.h"

#include "scenes/SavedGameSerialization.h"

namespace Zell
{
template <class Archive> void CInventorySlot::serialize(Archive& archive, unsigned int)
{
    archive& m_Item;
}

ZELL_SAVED_GAME_SERIALIZE(CInventorySlot);
} // namespace Zell
