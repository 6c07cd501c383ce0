/*
 * Saves and loads one hidden object's progress through a single template.
 */
#include "scenes/CHiddenObjectIngame.h"

#include "scenes/SavedGameSerialization.h"

namespace Zell
{
template <class Archive> void CHiddenObjectIngame::serialize(Archive& archive, unsigned int)
{
    // Field order is the stored layout, so reordering breaks existing saves.
    archive& guid;
    archive& found;
    archive& accessible;
}

ZELL_SAVED_GAME_SERIALIZE(CHiddenObjectIngame);
} // namespace Zell
