/*
 * Turns scene folders that were already read into short scene names and types, stored by scene
 * identifier. Both ways of loading end in the same loop, so the names are built alike.
 */
#include "storage/CSceneInfoCache.h"

#include "core/StringUtils.h"
#include "storage/CLocationFolders.h"
#include "storage/DataFolders.h"

#include <vector>

namespace Zell
{
namespace
{
// The last two names of the folder path.
std::string SceneNameOf(const std::string& folder)
{
    std::vector<std::string> names = SplitPathNames(folder);
    // "locations/INTRO/HALL" splits into three names; the first is erased, leaving "INTRO/HALL". A
    // path of one or two names is kept whole.
    if (names.size() > 2)
        names.erase(names.begin(), names.end() - 2);
    std::string name;
    for (const std::string& part : names)
        name += (name.empty() ? "" : "/") + part;
    return name;
}
} // namespace

bool CSceneInfoCache::Load(const TResourcePath&)
{
    Load(Internal::ReadSceneFolders(Internal::CLocationFolders(), true));
    return true;
}

void CSceneInfoCache::Load(const std::vector<Internal::TSceneFolder>& scenes)
{
    for (const Internal::TSceneFolder& scene : scenes)
        Set(scene.scene.uid, std::make_shared<TSceneInfoCacheItem>(
                                 TSceneInfoCacheItem{SceneNameOf(scene.folder), scene.scene.scenetype}));
}
} // namespace Zell
