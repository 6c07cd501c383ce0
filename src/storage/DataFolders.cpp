#include "storage/DataFolders.h"

#include "core/ApplicationLookup.h"
#include "core/StringUtils.h"
#include "generated/MScene.h"
#include "resources/CXmlReader.h"
#include "resources/IResourcePack.h"
#include "resources/XXmlError.h"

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

std::set<std::string> ListLocationFolders()
{
    std::set<std::string> locations;
    ListFolders(TResourcePath("locations"), locations);
    return locations;
}

void ForEachSceneFolder(const std::function<bool(const std::string& folder, const Generated::MScene& scene)>& visit,
                        bool reportBadScenes)
{
    for (const std::string& location : ListLocationFolders())
    {
        std::set<std::string> folders;
        if (!ListFolders(TResourcePath(location), folders))
            continue;
        for (const std::string& folder : folders)
        {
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
                if (reader.Parsed())
                    report("No root element 'Scene'");
                continue;
            }
            Generated::MScene scene;
            try
            {
                scene.Read(root);
            }
            catch (const XXmlError& error)
            {
                report(error.what());
                continue;
            }
            if (!visit(folder, scene))
                return;
        }
    }
}

void LogResourceLine(const std::string& line)
{
    LogLine(line);
}
} // namespace Zell::Internal
