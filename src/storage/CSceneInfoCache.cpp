#include "storage/CSceneInfoCache.h"

#include "core/StringUtils.h"
#include "generated/MScene.h"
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
    Internal::ForEachSceneFolder(
        [this](const std::string& folder, const Generated::MScene& scene)
        {
            Set(scene.uid,
                std::make_shared<TSceneInfoCacheItem>(TSceneInfoCacheItem{SceneNameOf(folder), scene.scenetype}));
            return true;
        },
        true);
    return true;
}
} // namespace Zell
