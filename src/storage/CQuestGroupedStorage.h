#pragma once

#include "core/GuidT.h"
#include "storage/CGroupedStorage.h"

namespace Zell::Quest
{
class CQuest;

// The quest records by scene and by identifier.
class CQuestGroupedStorage : public CGroupedStorage<TSceneGuid, TQuestGuid, CQuest*>
{
  public:
    // The groups are filled by the quest loader, never on demand.
    bool LoadGroup(const TSceneGuid&) override { return true; }
};
} // namespace Zell::Quest
