#include "storage/CStorageSet.h"

#include "storage/CLocationFolders.h"
#include "storage/DataFolders.h"

namespace Zell
{
CStorageSet::CStorageSet() = default;

CStorageSet::~CStorageSet() = default;

void CStorageSet::Load()
{
    // The folders are listed, and every scene file read, once for all the steps.
    const Internal::CLocationFolders locations;
    const std::vector<Internal::TSceneFolder> scenes = Internal::ReadSceneFolders(locations, true);
    m_SceneInfos.Load(scenes);
    LoadStringTables(m_Strings, locations);
    m_Textures.Load(scenes);
    if (m_AnimatorLoader)
        m_AnimatorLoader(*this);
    if (m_CursorLoader)
        m_CursorLoader(*this);
    m_ItemTextures.Load(locations.GetLocations());
    for (const std::string& location : locations.GetLocations())
        m_ItemTree.Load(TResourcePath(location + "/items.xml"));
    // The quests of the quest folders come here, with the quests.
}

Storyline& CStorageSet::GetStoryline(const std::string& locationName)
{
    std::unique_ptr<Storyline>& storyline = m_Storylines[locationName];
    if (!storyline)
        storyline = std::make_unique<Storyline>(locationName);
    return *storyline;
}
} // namespace Zell
