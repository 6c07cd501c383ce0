/*
 * Gives the loaders one way to reach the resource pack, and turns the known locations into a list
 * of scene records. The queries fetch the pack anew on each call and answer false while there is
 * none, so they may be called before a pack exists. ReadSceneFolders asks ResourceExists first,
 * which keeps folders without a scene.xml out of the log. A scene that fails costs only its own
 * entry; the loop goes on with the next folder.
 */
#include "storage/DataFolders.h"

#include "core/ApplicationLookup.h"
#include "core/StringUtils.h"
#include "generated/MScene.h"
#include "resources/CXmlReader.h"
#include "resources/IResourcePack.h"
#include "resources/XXmlError.h"
#include "storage/CLocationFolders.h"

namespace Zell::Internal
{
IResourcePack* GetResourcePack()
{
    return CurrentResourcePack();
}

bool ResourceExists(const TResourcePath& path)
{
    const IResourcePack* pack = GetResourcePack();
    return pack != nullptr && pack->Exists(path);
}

bool ListFolders(const TResourcePath& path, std::set<std::string>& folders)
{
    const IResourcePack* pack = GetResourcePack();
    return pack != nullptr && pack->ListDirectories(path, folders);
}

bool ListFolderFiles(const TResourcePath& path, std::set<std::string>& files)
{
    const IResourcePack* pack = GetResourcePack();
    return pack != nullptr && pack->ListFiles(path, files);
}

std::vector<TSceneFolder> ReadSceneFolders(const CLocationFolders& locations, bool reportBadScenes)
{
    std::vector<TSceneFolder> scenes;
    for (const std::string& location : locations.GetLocations())
    {
        const std::set<std::string>* folders = locations.FindFolders(location);
        if (folders == nullptr)
            continue;
        for (const std::string& folder : *folders)
        {
            // The slash is part of the suffix, so "a/items" is skipped while "a/myitems" is still
            // looked at.
            if (EndsWith(folder, "/items") || EndsWith(folder, "/quests") || EndsWith(folder, "/strings"))
                continue;
            const TResourcePath scenePath(folder + "/scene.xml");
            if (!ResourceExists(scenePath))
                continue;
            const CXmlReader reader(scenePath, "Scene");
            const pugi::xml_node root = reader.GetRoot();
            const auto report = [&](const std::string& reason)
            {
                if (reportBadScenes)
                    LogResourceLine(folder + "/scene.xml load error:\n" + reason);
            };
            if (!root)
            {
                // An empty root from a file that did parse means another root element; a file that
                // failed to parse is already in the log and must not be reported twice.
                if (reader.Parsed())
                    report("No root element 'Scene'");
                continue;
            }
            TSceneFolder scene{folder, {}};
            try
            {
                // The record is filled in a local and joins the list only after Read returned, so
                // a throw halfway leaves no partly read scene behind.
                scene.scene.Read(root);
            }
            catch (const XXmlError& error)
            {
                report(error.what());
                continue;
            }
            scenes.push_back(std::move(scene));
        }
    }
    return scenes;
}

void LogResourceLine(const std::string& line)
{
    LogLine(line);
}
} // namespace Zell::Internal
