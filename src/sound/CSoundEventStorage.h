#pragma once

#include "core/GuidT.h"
#include "sound/CSoundEventInfo.h"
#include "storage/CGroupedStorage.h"

#include <memory>
#include <string>

namespace Zell
{
// Every sound definition by group (the scene's identifier, or the music group) and code.
class CSoundEventStorage : public CGroupedStorage<TSoundGuid, std::string, std::shared_ptr<CSoundEventInfo>>
{
  public:
    // The groups are filled at start, never on demand.
    bool LoadGroup(const TSoundGuid& group) override
    {
        static_cast<void>(group);
        return false;
    }
};
} // namespace Zell
