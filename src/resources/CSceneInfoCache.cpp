/*
 * Fills the cache by walking the scene folders: each scene met is stored under its uid with a
 * short name cut from its folder path and its scene type. The path given to Load plays no part,
 * and Load returns true even when no scene was met.
 */
#include "resources/CSceneInfoCache.h"

#include "generated/MScene.h"
#include "resources/DataFolders.h"

#include <vector>

namespace Zell
{
namespace
{
// The last two components of the folder path, split at "/" and "\".
std::string SceneNameOf(const std::string& folder)
{
    std::vector<std::string> components;
    std::string current;
    for (char c : folder)
    {
        if (c == '/' || c == '\\')
        {
            // Doubled, leading or trailing separators thus make no empty component.
            if (!current.empty())
                components.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is emptied before reuse.
            current.clear();
        }
        else
        {
            current += c;
        }
    }
    if (!current.empty())
        components.push_back(std::move(current));
    // For "data/scenes/act1/intro" this leaves "act1/intro"; shorter paths stay whole.
    if (components.size() > 2)
        components.erase(components.begin(), components.end() - 2);
    std::string name;
    for (const std::string& component : components)
        name += (name.empty() ? "" : "/") + component;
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
        });
    return true;
}
} // namespace Zell
