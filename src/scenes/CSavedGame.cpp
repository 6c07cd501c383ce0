/*
 * Moves a player's progress between memory and the save file, and keeps flags and strings for each
 * scene. CreateOrLoad goes through LoadSnapshot and ReadFrom, and falls back to a new game; Save
 * goes through SaveSnapshot and WriteTo. Both directions share one serialize, so the field order
 * there is the file format. The autosave switch decides whether Save, and with it the destructor,
 * may write.
 */
#include "scenes/CSavedGame.h"

#include "core/CHtmlLog.h"
#include "core/IApplication.h"
#include "core/StringUtils.h"
#include "platform/ReplaceFile.h"
#include "resources/FileHelpers.h"
#include "scenes/SavedGameSerialization.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Zell
{
namespace
{
const char* const SAVE_EXTENSION = ".save";
const char* const DEBUG_SAVE_EXTENSION = ".debug.save";

// The name as a log line can show it.
std::string Printable(const std::string& name)
{
    std::string shown;
    // A NUL is spelled out, so a name of "a", NUL and "b" is logged as "a\0b" in quotes.
    for (const char c : name)
        shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    return "\"" + shown + "\"";
}

void LogRefusedName(const std::string& name)
{
    g_Application->Log().BeginError() << "ERR Player name refused, it would leave the user folder: " << Printable(name);
}
} // namespace

CSavedGame::CSavedGame() = default;

CSavedGame::CSavedGame(const std::string& name, EDifficulty difficulty) : m_Name(name), m_Difficulty(difficulty) {}

CSavedGame::~CSavedGame()
{
    // Save reads the clock and writes the log through the application, so it cannot run once that
    // is gone.
    if (m_Autosave && g_Application != nullptr)
        Save();
}

bool CSavedGame::IsAllowedPlayerName(const std::string& name)
{
    // The explicit length 3 keeps the NUL in the searched set; read as a C string, the literal
    // would end after the backslash. An empty name passes, so callers test for it separately.
    return name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string CSavedGame::GetSavePath(const std::string& name)
{
    // Joins the parts without testing them: Save, CreateOrLoad and Delete check the name first.
    return g_Application->GetUserDataPath() + "/" + name + SAVE_EXTENSION;
}

std::unique_ptr<CSavedGame> CSavedGame::CreateOrLoad(const std::string& name, EDifficulty difficulty)
{
    if (name.empty())
    {
        g_Application->Log() << "New game created";
        return std::make_unique<CSavedGame>(name, difficulty);
    }
    if (!IsAllowedPlayerName(name))
    {
        LogRefusedName(name);
        auto game = std::make_unique<CSavedGame>(name, difficulty);
        // With autosave off, neither Save nor the destructor writes this game.
        game->m_Autosave = false;
        return game;
    }
    bool loadError = false;
    if (std::unique_ptr<CSavedGame> game = LoadSnapshot(GetSavePath(name), loadError))
        return game;
    g_Application->Log() << "Can't read existing saved gamme. New game recreated for player " << name;
    auto game = std::make_unique<CSavedGame>(name, difficulty);
    // Set only when reading threw an exception. A file that cannot be opened or has another format
    // version also gives a new game, but without the error.
    game->m_PlayerLoadError = loadError;
    return game;
}

void CSavedGame::Save()
{
    const u32 now = g_Application->GetGameTime();
    // A new or freshly read game has a last save time of 0, so nothing is written while the clock
    // still stands at 0.
    if (now == m_LastSaveTime || m_Name.empty() || !m_Autosave)
        return;
    // Reading a file replaces the name with the stored one, which the check in CreateOrLoad has
    // not seen.
    if (!IsAllowedPlayerName(m_Name))
    {
        LogRefusedName(m_Name);
        return;
    }
    const std::string path = GetSavePath(m_Name);
    if (!SaveSnapshot(path))
    {
        g_Application->Log().BeginError() << "ERR Can't write saved game: " << path;
        return;
    }
    g_Application->Log() << "Game saved for player " << m_Name;
    // Reached only after a successful write, so a failed one can be tried again at the same clock
    // value.
    m_LastSaveTime = g_Application->GetGameTime();
}

bool CSavedGame::SaveSnapshot(const std::string& path) const
{
    return Platform::ReplaceFile(
        path,
        [this](const std::string& temporaryPath)
        {
            std::ofstream stream;
            OS::OpenOutputFile(temporaryPath, stream);
            if (!stream)
                return false;
            try
            {
                WriteTo(stream);
            }
            catch (const std::exception&)
            {
                return false;
            }
            // Closing flushes what is still buffered, so a late write error shows only in the test
            // after it.
            stream.close();
            return !stream.fail();
        },
        Platform::ETemporaryName::AFTER_NAME);
}

void CSavedGame::WriteTo(std::ostream& stream) const
{
    Internal::CSavedGameOArchive archive(stream);
    const int version = FORMAT_VERSION;
    archive << version;
    const CSavedGame* self = this;
    // Written through a pointer because ReadFrom expects a pointer record after the version;
    // writing the object itself would give another layout.
    archive << self;
}

std::unique_ptr<CSavedGame> CSavedGame::ReadFrom(const std::string& text, int& formatVersion)
{
    std::istringstream stream(text);
    Internal::CSavedGameIArchive archive(stream);
    archive >> formatVersion;
    // Tested before any member is read, since another version may have other fields.
    if (formatVersion != FORMAT_VERSION)
        return nullptr;
    Internal::CSavedGameIArchive::TPointerClass gameClass;
    unsigned int objectId = 0;
    // A null pointer or a reference to an earlier object is refused here.
    if (archive.LoadPointer(gameClass, objectId) != Internal::CSavedGameIArchive::EPointerTarget::NEW_OBJECT)
        throw std::runtime_error("the file holds no saved game");
    // The default constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<CSavedGame> game(new CSavedGame());
    try
    {
        game->serialize(archive, 0);
    }
    catch (...)
    {
        // What was read so far is discarded; it must not save itself.
        game->m_Autosave = false;
        // LoadSnapshot catches this and reports it as a load error.
        throw;
    }
    return game;
}

std::unique_ptr<CSavedGame> CSavedGame::LoadSnapshot(const std::string& path, bool& loadError)
{
    loadError = false;
    std::ifstream stream;
    OS::OpenInputFile(path, stream);
    if (!stream)
    {
        g_Application->Log().BeginError() << "ERR Can't open saved game: " << path;
        return nullptr;
    }
    try
    {
        std::ostringstream text;
        text << stream.rdbuf();
        int formatVersion = 0;
        std::unique_ptr<CSavedGame> game = ReadFrom(text.str(), formatVersion);
        if (!game)
        {
            g_Application->Log().BeginError() << "ERR Incompatible saved game. Progress lost. " << path;
            return nullptr;
        }
        // Runs after the whole game is read, because it moves quests between sets that must
        // already be filled.
        game->m_QuestEngine.AfterLoad();
        return game;
    }
    catch (const std::exception& error)
    {
        g_Application->Log().BeginError() << "SavedGame.LoadSnapshot: " << error.what();
        loadError = true;
        return nullptr;
    }
}

void CSavedGame::Delete()
{
    // Switched off before any return, or the destructor would write the removed file again.
    m_Autosave = false;
    if (m_Name.empty() || g_Application == nullptr)
        return;
    if (!IsAllowedPlayerName(m_Name))
    {
        LogRefusedName(m_Name);
        return;
    }
    const std::string path = GetSavePath(m_Name);
    try
    {
        OS::RemoveFile(path);
    }
    catch (const std::exception& error)
    {
        g_Application->Log().BeginError() << "ERR Can't remove saved game: " << path << " - " << error.what();
    }
}

std::vector<std::string> CSavedGame::EnumSaveGames()
{
    return ListPlayers(g_Application->GetUserDataPath());
}

std::vector<std::string> CSavedGame::ListPlayers(const std::string& folder)
{
    std::set<std::string> files;
    OS::ListFiles(folder, files);
    std::vector<std::string> players;
    for (const std::string& file : files)
    {
        const std::string name = OS::GetFileName(file);
        // A debug save also ends in ".save", so "Ann.debug.save" passes the first test and needs
        // the second.
        if (!EndsWith(name, SAVE_EXTENSION) || EndsWith(name, DEBUG_SAVE_EXTENSION))
            continue;
        // "Ann.save" has 8 characters, less 5 for the extension, which leaves "Ann"; a file named
        // just ".save" leaves an empty name and is skipped.
        const std::string player = name.substr(0, name.size() - std::char_traits<char>::length(SAVE_EXTENSION));
        // No game could be read or written under these.
        if (!player.empty() && IsAllowedPlayerName(player))
            players.push_back(player);
    }
    return players;
}

void CSavedGame::SetSceneFlag(const TSceneGuid& scene, const std::string& name, bool on)
{
    const auto found = m_SceneFlags.find(scene);
    if (found != m_SceneFlags.end())
    {
        if (on)
            found->second.insert(name);
        else
            found->second.erase(name);
    }
    else if (on)
    {
        // Only setting a flag creates the scene's entry; clearing one in an unknown scene changes
        // nothing.
        m_SceneFlags[scene].insert(name);
    }
}

bool CSavedGame::GetSceneFlag(const TSceneGuid& scene, const std::string& name) const
{
    const auto found = m_SceneFlags.find(scene);
    return found != m_SceneFlags.end() && found->second.count(name) != 0;
}

void CSavedGame::SetSceneString(const TSceneGuid& scene, const std::string& key, const std::string& value)
{
    const auto found = m_SceneStrings.find(scene);
    if (found != m_SceneStrings.end())
    {
        // Reading a missing key gives an empty string too, so dropping empty values loses nothing.
        if (value.empty())
            found->second.erase(key);
        else
            found->second[key] = value;
    }
    else if (!value.empty())
    {
        m_SceneStrings[scene][key] = value;
    }
}

std::string CSavedGame::GetSceneString(const TSceneGuid& scene, const std::string& key) const
{
    const auto found = m_SceneStrings.find(scene);
    if (found == m_SceneStrings.end())
        return std::string();
    const auto value = found->second.find(key);
    return value != found->second.end() ? value->second : std::string();
}

// Runs for both writing and reading. Adding, removing or reordering a field changes the layout, so
// FORMAT_VERSION must change with it. The once set, the last save time, autosave and the load
// error are left out and start from their defaults in a read game.
template <class Archive> void CSavedGame::serialize(Archive& archive, unsigned int)
{
    archive& m_Name;
    archive& m_LastVisitedScene;
    archive& m_Inventory;
    archive& m_QuestEngine;
    archive& m_SceneFlags;
    archive& m_HiddenObjects;
    archive& m_SceneStrings;
    // The difficulty travels as an int: writing stores the copy and assigns the same value back,
    // while reading overwrites the copy first.
    int difficulty = static_cast<int>(m_Difficulty);
    archive& difficulty;
    m_Difficulty = static_cast<EDifficulty>(difficulty);
    archive& m_ShowTutorial;
}

ZELL_SAVED_GAME_SERIALIZE(CSavedGame);
} // namespace Zell
