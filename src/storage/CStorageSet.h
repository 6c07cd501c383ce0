#pragma once

#include "core/GuidT.h"
#include "storage/CIntlString.h"
#include "storage/CItemTextureStorage.h"
#include "storage/CItemTreeStorage.h"
#include "storage/CQuestGroupedStorage.h"
#include "storage/CSceneInfoCache.h"
#include "storage/CTextureStorage.h"
#include "storage/Storyline.h"

#include <functional>
#include <memory>
#include <string>

namespace Zell
{
class CCursorInfo;
class IWidgetAnimator;

// The global data tables, read once at start before the first scene opens.
class CStorageSet
{
  public:
    using AnimatorStorage = CFlatStorage<TAnimatorGuid, std::shared_ptr<IWidgetAnimator>>;
    using CursorMap = TPooledMap<std::string, std::shared_ptr<CCursorInfo>>;

    CStorageSet();
    CStorageSet(const CStorageSet&) = delete;
    CStorageSet& operator=(const CStorageSet&) = delete;
    ~CStorageSet();

    // Fills a table whose values are classes of a higher layer, which hands the loader in.
    using TableLoader = std::function<void(CStorageSet&)>;

    void SetCursorLoader(TableLoader loader) { m_CursorLoader = std::move(loader); }
    // Fills the shared animators of "locations/"; the animator classes are made by a higher layer.
    void SetAnimatorLoader(TableLoader loader) { m_AnimatorLoader = std::move(loader); }

    // Fills the tables in their fixed order; each step logs and survives its own failures.
    void Load();

    // The location's graph, made and read on first request and kept, even when its file is missing.
    Storyline& GetStoryline(const std::string& locationName);

    AnimatorStorage& GetAnimators() { return m_Animators; }
    CTextureStorage& GetTextures() { return m_Textures; }
    CItemTextureStorage& GetItemTextures() { return m_ItemTextures; }
    TIntlStringTable& GetStrings() { return m_Strings; }
    CSceneInfoCache& GetSceneInfos() { return m_SceneInfos; }
    CursorMap& GetCursors() { return m_Cursors; }
    CItemTreeStorage& GetItemTree() { return m_ItemTree; }
    Quest::CQuestGroupedStorage& GetQuests() { return m_Quests; }

  private:
    // Members in construction order; they are destroyed in reverse.
    TPooledMap<std::string, std::unique_ptr<Storyline>> m_Storylines;
    AnimatorStorage m_Animators;
    CTextureStorage m_Textures;
    CItemTextureStorage m_ItemTextures;
    TIntlStringTable m_Strings;
    CSceneInfoCache m_SceneInfos;
    CursorMap m_Cursors;
    CItemTreeStorage m_ItemTree;
    Quest::CQuestGroupedStorage m_Quests;
    TableLoader m_CursorLoader;
    TableLoader m_AnimatorLoader;
};
} // namespace Zell
