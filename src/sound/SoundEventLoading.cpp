/*
 * Fills the definition storage from the resource pack, where the sound manager later finds each
 * sound by group and code. LoadSoundEvents walks two folder levels and hands each scene folder to
 * LoadSoundEventFile, which turns XML records into definitions. LoadMusic works on its own and
 * builds its definitions from file names alone.
 */
#include "sound/SoundEventLoading.h"

#include "core/ApplicationLookup.h"
#include "core/StringUtils.h"
#include "resources/CXmlReader.h"
#include "resources/IResourcePack.h"
#include "resources/XXmlError.h"
#include "sound/CSoundEventStorage.h"
#include "sound/TSoundLocator.h"

#include <set>

namespace Zell
{
namespace
{
std::set<std::string> ListFolders(const IResourcePack& pack, const std::string& folder)
{
    std::set<std::string> folders;
    pack.ListDirectories(TResourcePath(folder), folders);
    return folders;
}
} // namespace

bool LoadSoundEvents(CSoundEventStorage& storage)
{
    const IResourcePack* pack = CurrentResourcePack();
    // Having no pack counts as success here, while LoadMusic returns false for it.
    if (pack == nullptr)
        return true;
    for (const std::string& location : ListFolders(*pack, "locations"))
        for (const std::string& scene : ListFolders(*pack, location))
        {
            // The results are ignored, so a scene may lack either file and a bad one does not end
            // the walk.
            LoadSoundEventFile(storage, scene, "sounds");
            LoadSoundEventFile(storage, scene, "quest_sounds");
        }
    return true;
}

bool LoadSoundEventFile(CSoundEventStorage& storage, const std::string& sceneFolder, const std::string& stem)
{
    const IResourcePack* pack = CurrentResourcePack();
    const TResourcePath path(sceneFolder + "/" + stem + ".xml");
    if (pack == nullptr || !pack->Exists(path))
        return false;
    const CXmlReader reader(path, "Scene");
    const pugi::xml_node root = reader.GetRoot();
    if (!root)
        return false;
    for (const pugi::xml_node& element : root.children("Sound"))
    {
        auto definition = std::make_shared<CSoundEventInfo>();
        try
        {
            definition->Read(element);
        }
        catch (const XXmlError&)
        {
            // Records stored before the failing one stay in the storage; those after it are not
            // read.
            return false;
        }
        // Folder "locations/a/b" and file "bell" give "locations/a/b/sound/bell.ogg".
        definition->path = TResourcePath(sceneFolder + "/sound/" + definition->file + ".ogg");
        // The group is the uid in the record, not derived from the folder.
        storage.Set(definition->uid, definition->code, definition);
    }
    return true;
}

bool LoadMusic(CSoundEventStorage& storage)
{
    const IResourcePack* pack = CurrentResourcePack();
    std::set<std::string> names;
    // Without a pack names stays empty and the loop does not run.
    const bool found = pack != nullptr && pack->ListFiles(TResourcePath("music"), names);
    for (const std::string& name : names)
    {
        auto definition = std::make_shared<CSoundEventInfo>();
        definition->loop = true;
        definition->file = name;
        definition->path = TResourcePath(name);
        definition->soundtype = static_cast<int>(SoundType::MUSIC);
        definition->uid = MusicGroupGuid();
        // "music/theme.ogg" becomes the code "theme", the name that MusicEvent and FindMusic take.
        definition->code = ReplaceAll(ReplaceAll(name, "music/", ""), ".ogg", "");
        LogLine("MF=" + name + " M_ID=" + definition->code);
        storage.Set(MusicGroupGuid(), definition->code, definition);
    }
    return found;
}
} // namespace Zell
