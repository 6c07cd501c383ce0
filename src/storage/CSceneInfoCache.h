#pragma once

#include "core/GuidT.h"
#include "storage/CFlatStorage.h"

#include <memory>
#include <string>
#include <vector>

namespace Zell
{
namespace Internal
{
struct TSceneFolder;
}

// What a scene identifier stands for, known without opening the scene.
struct TSceneInfoCacheItem
{
    // The location folder's and the scene folder's names: "INTRO/HALL", as scene changes take it.
    std::string name;
    // The scene record's "scenetype" number.
    s32 sceneType = 0;
};

// Every scene of the data by identifier, read once from the scenes' "scene.xml" files.
class CSceneInfoCache : public CFlatStorage<TSceneGuid, std::shared_ptr<TSceneInfoCacheItem>>
{
  public:
    // Reads every scene folder; the path is not used. A later scene with the same identifier wins. A scene
    // file that gives no scene is logged with its path.
    bool Load(const TResourcePath& path) override;
    // Takes the scenes of folders already read.
    void Load(const std::vector<Internal::TSceneFolder>& scenes);
};
} // namespace Zell
