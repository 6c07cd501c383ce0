#pragma once

#include "core/TPathTemplate.h"

#include <functional>
#include <set>
#include <string>

namespace Generated
{
class MScene;
}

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

// The folders of the locations, in byte-wise order.
std::set<std::string> ListLocationFolders();

// Calls visit for every scene folder, location by location in byte-wise order: each folder of a location
// except "items", "quests" and "strings", whose "scene.xml" exists and reads into a scene record. Stops
// when visit returns false. With reportBadScenes, a "scene.xml" that parses but gives no scene record is
// logged with its path (one that does not read or parse has been logged by the reader).
void ForEachSceneFolder(const std::function<bool(const std::string& folder, const Generated::MScene& scene)>& visit,
                        bool reportBadScenes = false);

// An ordinary line of the application log.
void LogResourceLine(const std::string& line);
} // namespace Internal
} // namespace Zell
