#include "storage/CStorageSet.h"

#include "storage/DataFolders.h"

namespace Zell
{
CStorageSet::CStorageSet() = default;

CStorageSet::~CStorageSet() = default;

void CStorageSet::Load()
{
    m_SceneInfos.Load(TResourcePath());
    LoadStringTables(m_Strings);
    m_Textures.Load(TResourcePath());
    if (m_AnimatorLoader)
        m_AnimatorLoader(*this);
    if (m_CursorLoader)
        m_CursorLoader(*this);
    const std::set<std::string> locations = Internal::ListLocationFolders();
    m_ItemTextures.Load(TResourcePath());
    for (const std::string& location : locations)
        m_ItemTree.Load(TResourcePath(location + "/items.xml"));
    m_Quests.LoadQuests(m_Strings, m_ItemTree);
}

Storyline& CStorageSet::GetStoryline(const std::string& locationName)
{
    std::unique_ptr<Storyline>& storyline = m_Storylines[locationName];
    if (!storyline)
        storyline = std::make_unique<Storyline>(locationName);
    return *storyline;
}
} // namespace Zell
