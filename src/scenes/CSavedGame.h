#pragma once

#include "core/Enums.h"
#include "core/GuidT.h"
#include "core/Types.h"
#include "scenes/CHiddenObjectIngame.h"
#include "scenes/CInventory.h"
#include "scenes/CQuestEngine.h"

#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace boost::serialization
{
class access;
}

namespace Zell
{
// One player's progress, written to the per-user folder as "<name>.save", a Boost text archive. A game
// with an empty name is anonymous and never written; a name that would leave the per-user folder is
// refused and such a game is never written, read or deleted.
class CSavedGame
{
  public:
    using HiddenObjectList = std::list<CHiddenObjectIngame>;
    using HiddenObjectLists = std::map<TSceneGuid, HiddenObjectList>;
    using SceneFlags = std::map<TSceneGuid, std::set<std::string>>;
    using SceneStrings = std::map<TSceneGuid, std::map<std::string, std::string>>;

    // The number the file starts with after its header.
    static constexpr int FORMAT_VERSION = 8;

    CSavedGame(const std::string& name, EDifficulty difficulty);
    CSavedGame(const CSavedGame&) = delete;
    CSavedGame& operator=(const CSavedGame&) = delete;
    // Saves first when autosave is on.
    ~CSavedGame();

    // The player's game read from the per-user folder, or a new one when there is none to read.
    static std::unique_ptr<CSavedGame> CreateOrLoad(const std::string& name, EDifficulty difficulty);
    // Writes the file when the game clock moved since the last write, autosave is on and the game has a name.
    void Save();
    // Writes the game to the file through a temporary file; false when it could not be written.
    bool SaveSnapshot(const std::string& path) const;
    // The game of the file; null when it cannot be read, with loadError set when reading it failed.
    static std::unique_ptr<CSavedGame> LoadSnapshot(const std::string& path, bool& loadError);
    // The per-user folder's file of the player.
    static std::string GetSavePath(const std::string& name);
    // Stops saving and removes the player's file; the game stays current until it is replaced.
    void Delete();

    // False for a name with "/", "\" or NUL, and for "." and "..".
    static bool IsAllowedPlayerName(const std::string& name);
    // The players of the per-user folder in name order.
    static std::vector<std::string> EnumSaveGames();
    // The players whose games the folder holds: the ".save" files but the ".debug.save" ones.
    static std::vector<std::string> ListPlayers(const std::string& folder);

    // The archive text: header, format version and the game through a pointer.
    void WriteTo(std::ostream& stream) const;
    // The game of an archive text; null when its format version is another (which is then given).
    // Throws when the text is no readable archive of a game.
    static std::unique_ptr<CSavedGame> ReadFrom(const std::string& text, int& formatVersion);

    // Named flags and strings of each scene, the backing of every scene's flag storage.
    void SetSceneFlag(const TSceneGuid& scene, const std::string& name, bool on);
    bool GetSceneFlag(const TSceneGuid& scene, const std::string& name) const;
    // An empty value removes the key.
    void SetSceneString(const TSceneGuid& scene, const std::string& key, const std::string& value);
    std::string GetSceneString(const TSceneGuid& scene, const std::string& key) const;

    const std::string& GetName() const { return m_Name; }
    CInventory& GetInventory() { return m_Inventory; }
    const CInventory& GetInventory() const { return m_Inventory; }
    Quest::CQuestEngine& GetQuestEngine() { return m_QuestEngine; }
    const Quest::CQuestEngine& GetQuestEngine() const { return m_QuestEngine; }
    HiddenObjectLists& GetHiddenObjectLists() { return m_HiddenObjects; }
    const HiddenObjectLists& GetHiddenObjectLists() const { return m_HiddenObjects; }
    // The dependencies that ran once in this game; not written.
    std::set<TRecordGuid>& GetOnceSet() { return m_OnceSet; }
    const SceneFlags& GetSceneFlags() const { return m_SceneFlags; }
    const SceneStrings& GetSceneStrings() const { return m_SceneStrings; }
    const std::string& GetLastVisitedScene() const { return m_LastVisitedScene; }
    void SetLastVisitedScene(const std::string& scene) { m_LastVisitedScene = scene; }
    bool IsAutosave() const { return m_Autosave; }
    bool GetShowTutorial() const { return m_ShowTutorial; }
    void SetShowTutorial(bool show) { m_ShowTutorial = show; }
    EDifficulty GetDifficulty() const { return m_Difficulty; }
    // Set on a new game made because the player's file failed to read.
    bool GetPlayerLoadError() const { return m_PlayerLoadError; }
    void ResetPlayerLoadError() { m_PlayerLoadError = false; }

  private:
    friend class boost::serialization::access;
    // Made by the reader, which then reads the members.
    CSavedGame();
    template <class Archive> void serialize(Archive& archive, unsigned int version);

    // Members in declaration order.
    u32 m_LastSaveTime = 0;
    std::string m_Name;
    CInventory m_Inventory{*this};
    Quest::CQuestEngine m_QuestEngine{*this};
    HiddenObjectLists m_HiddenObjects;
    std::set<TRecordGuid> m_OnceSet;
    SceneFlags m_SceneFlags;
    SceneStrings m_SceneStrings;
    std::string m_LastVisitedScene;
    bool m_Autosave = true;
    bool m_ShowTutorial = false;
    EDifficulty m_Difficulty = EDifficulty::NORMAL;
    bool m_PlayerLoadError = false;
};
} // namespace Zell
