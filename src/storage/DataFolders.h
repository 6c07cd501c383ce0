#pragma once

#include "core/TPathTemplate.h"
#include "generated/MScene.h"

#include <set>
#include <string>
#include <vector>

namespace Zell
{
class IResourcePack;

namespace Internal
{
// The application's resource pack; null before SetBaseDirectory made it.
IResourcePack* GetResourcePack();
bool ResourceExists(const TResourcePath& path);
// The folder's sub-folders, named as the pack lists them; false when the folder cannot be listed.
bool ListFolders(const TResourcePath& path, std::set<std::string>& folders);
bool ListFolderFiles(const TResourcePath& path, std::set<std::string>& files);

class CLocationFolders;

// A scene folder and the record its "scene.xml" reads into.
struct TSceneFolder
{
    std::string folder;
    Generated::MScene scene;
};

// Every scene folder, location by location in byte-wise order: each folder of a location except "items",
// "quests" and "strings" whose "scene.xml" exists and reads into a scene record. With reportBadScenes, a
// "scene.xml" that parses but gives no scene record is logged with its path (one that does not read or
// parse has been logged by the reader).
std::vector<TSceneFolder> ReadSceneFolders(const CLocationFolders& locations, bool reportBadScenes);

// An ordinary line of the application log.
void LogResourceLine(const std::string& line);
} // namespace Internal
} // namespace Zell
