// Saved games in the per-user folder: when they are written, how a file that cannot be read is met,
// the players of the folder, and saves cut short.
#include "SavedGameFixture.h"

#include <boost/filesystem.hpp>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
const TSceneGuid HALL(0xaaaa0000u, 0, 0, 1);

// Returns the bare names directly inside the folder, subfolders included, so tests can compare the
// whole listing and notice any stray file.
std::vector<std::string> FilesOf(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : boost::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so sorting makes the lists comparable. It goes by byte
    // value: "QuestLog.html" comes before "anna.save".
    std::sort(names.begin(), names.end());
    return names;
}

// Matches the whole line with its line feed, so "anna" does not also count a longer name that
// begins with it. Plain() adds the final line feed, which lets the last line match too.
std::size_t SaveLines(const std::string& plainLog, const std::string& player)
{
    return CountOccurrences(plainLog, "[APP] Game saved for player " + player + "\n");
}
} // namespace

TEST_F(SavedGameTest, SavesOnlyWhenTheGameClockMovedAndReadsBackWhatItWrote)
{
    {
        // The inner scope ends the game's life before the file is read back, because the
        // destructor is one of the savers under test.
        CSavedGame game("anna", EDifficulty::CHALLENGE);
        game.SetSceneFlag(HALL, "door", true);
        game.SetSceneString(HALL, "mood", "calm");
        game.SetLastVisitedScene("locations/intro/hall");
        game.SetShowTutorial(true);
        game.Save(); // the clock has not moved since the game began
        EXPECT_FALSE(FileExists(SavePath("anna")));
        Tick();
        game.Save();
        // The clock stands where the previous save left it, so this call writes nothing and the
        // count stays at 1.
        game.Save();
        EXPECT_EQ(SaveLines(PlainAppLog(), "anna"), 1u);
        Tick();
        game.SetSceneFlag(HALL, "lamp", true);
    } // saves itself once more
    EXPECT_EQ(SaveLines(PlainAppLog(), "anna"), 2u);

    // Starts as true so that the check below proves a successful load clears it.
    bool loadError = true;
    const std::unique_ptr<CSavedGame> game = CSavedGame::LoadSnapshot(SavePath("anna"), loadError);
    ASSERT_TRUE(game);
    EXPECT_FALSE(loadError);
    EXPECT_EQ(game->GetName(), "anna");
    EXPECT_EQ(game->GetDifficulty(), EDifficulty::CHALLENGE);
    EXPECT_TRUE(game->GetSceneFlag(HALL, "door"));
    EXPECT_TRUE(game->GetSceneFlag(HALL, "lamp"));
    EXPECT_EQ(game->GetSceneString(HALL, "mood"), "calm");
    EXPECT_EQ(game->GetLastVisitedScene(), "locations/intro/hall");
    EXPECT_TRUE(game->GetShowTutorial());
    // The exact listing also shows that no temporary file stays behind after the saves.
    EXPECT_EQ(FilesOf(UserFolder()), (std::vector<std::string>{"AppLog.html", "QuestLog.html", "anna.save"}));
}

TEST_F(SavedGameTest, AnonymousAndDeletedGamesAreNeverWritten)
{
    {
        CSavedGame anonymous("", EDifficulty::NORMAL);
        Tick();
        anonymous.Save();
    }
    EXPECT_FALSE(FileExists(SavePath("")));

    WriteFile(SavePath("anna"), "old");
    {
        CSavedGame game("anna", EDifficulty::NORMAL);
        game.Delete();
        EXPECT_FALSE(FileExists(SavePath("anna")));
        // With the clock moved, neither Save() nor the destructor can skip for lack of game time.
        // Only the earlier Delete() keeps the file from coming back.
        Tick();
        game.Save();
    }
    EXPECT_FALSE(FileExists(SavePath("anna")));
    EXPECT_TRUE(AppErrors().empty()) << AppLog();
}

TEST_F(SavedGameTest, FlagsAndStringsOfAScene)
{
    CSavedGame game("anna", EDifficulty::NORMAL);
    // Clearing a value in a scene that has no entries must not create any. Clearing one that was
    // set, further down, leaves the scene's entry in place.
    game.SetSceneFlag(HALL, "door", false);
    game.SetSceneString(HALL, "mood", "");
    EXPECT_TRUE(game.GetSceneFlags().empty());
    EXPECT_TRUE(game.GetSceneStrings().empty());

    game.SetSceneFlag(HALL, "door", true);
    game.SetSceneString(HALL, "mood", "calm");
    EXPECT_TRUE(game.GetSceneFlag(HALL, "door"));
    EXPECT_FALSE(game.GetSceneFlag(HALL, "lamp"));
    EXPECT_FALSE(game.GetSceneFlag(TSceneGuid(1, 1, 1, 1), "door"));
    EXPECT_EQ(game.GetSceneString(HALL, "mood"), "calm");
    EXPECT_EQ(game.GetSceneString(HALL, "weather"), "");

    game.SetSceneFlag(HALL, "door", false);
    game.SetSceneString(HALL, "mood", "");
    EXPECT_FALSE(game.GetSceneFlag(HALL, "door"));
    EXPECT_EQ(game.GetSceneString(HALL, "mood"), "");
    // The scene keeps its (empty) entries.
    EXPECT_EQ(game.GetSceneFlags().count(HALL), 1u);
    EXPECT_EQ(game.GetSceneStrings().count(HALL), 1u);
}

TEST_F(SavedGameTest, UnreadableFilesGiveANewGameUnderTheSameName)
{
    std::string goodFile;
    {
        CSavedGame game("anna", EDifficulty::NORMAL);
        game.SetSceneFlag(HALL, "door", true);
        Tick();
        game.Save();
        // A real save supplies the bytes that the truncated case cuts in half. It holds the door
        // flag and NORMAL difficulty, neither of which may show up in the recreated games.
        goodFile = ReadFile(SavePath("anna"));
    }
    struct Case
    {
        const char* what;
        std::string content; // no file when empty and missing is set
        bool missing;
        // The beginning of the expected error entry, not its full text. The random bytes case
        // gives just the common prefix.
        std::string error;
        // False for a missing file or another version, true where reading the content itself
        // fails.
        bool loadError;
    };
    const std::string path = SavePath("anna");
    // The random bytes are built with an explicit length of 9, since they contain a zero byte that
    // would otherwise end the string early.
    const Case cases[] = {
        {"missing", "", true, "ERR Can't open saved game: " + path, false},
        {"another version", "22 serialization::archive 6 7 0 1 0 0 4 anna\n", false,
         "ERR Incompatible saved game. Progress lost. " + path, false},
        {"truncated", goodFile.substr(0, goodFile.size() / 2), false, "SavedGame.LoadSnapshot: input stream error",
         true},
        {"empty", "", false, "SavedGame.LoadSnapshot: input stream error", true},
        {"random bytes", std::string("\x8f\x01 \xffzz\n\x00\x13", 9), false, "SavedGame.LoadSnapshot: ", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        boost::filesystem::remove(path);
        if (!c.missing)
            WriteFile(path, c.content);
        // The log grows over all cases, so each case must add exactly one entry to the count taken
        // here.
        const std::size_t errorsBefore = AppErrors().size();
        // CHALLENGE differs from the saved NORMAL, which tells a new game from one that was partly
        // loaded.
        const std::unique_ptr<CSavedGame> game = CSavedGame::CreateOrLoad("anna", EDifficulty::CHALLENGE);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->GetName(), "anna");
        EXPECT_EQ(game->GetDifficulty(), EDifficulty::CHALLENGE);
        EXPECT_FALSE(game->GetSceneFlag(HALL, "door"));
        EXPECT_EQ(game->GetPlayerLoadError(), c.loadError);
        const std::vector<std::string> errors = AppErrors();
        ASSERT_EQ(errors.size(), errorsBefore + 1);
        EXPECT_EQ(errors.back().rfind(c.error, 0), 0u) << errors.back();
        EXPECT_NE(PlainAppLog().find("[APP] Can't read existing saved gamme. New game recreated for player anna\n"),
                  std::string::npos);
        game->ResetPlayerLoadError();
        EXPECT_FALSE(game->GetPlayerLoadError());
    }
}

TEST_F(SavedGameTest, AnEmptyNameIsANewAnonymousGame)
{
    const std::unique_ptr<CSavedGame> game = CSavedGame::CreateOrLoad("", EDifficulty::CHALLENGE);
    EXPECT_EQ(game->GetName(), "");
    EXPECT_EQ(game->GetDifficulty(), EDifficulty::CHALLENGE);
    EXPECT_NE(PlainAppLog().find("[APP] New game created\n"), std::string::npos);
    // Unlike a named player without a file, an empty name logs no error.
    EXPECT_TRUE(AppErrors().empty());
}

TEST_F(SavedGameTest, AFailedWriteIsAnErrorAndKeepsTheOldFile)
{
    CSavedGame game("anna", EDifficulty::NORMAL);
    // A folder where the file should be: the temporary file cannot replace it.
    boost::filesystem::create_directory(SavePath("anna"));
    Tick();
    game.Save();
    EXPECT_EQ(SaveLines(PlainAppLog(), "anna"), 0u);
    ASSERT_EQ(AppErrors(), std::vector<std::string>{"ERR Can't write saved game: " + SavePath("anna")});
    // Here "anna.save" is the folder made above. The listing shows that the failed save removed
    // its temporary file.
    EXPECT_EQ(FilesOf(UserFolder()), (std::vector<std::string>{"AppLog.html", "QuestLog.html", "anna.save"}));

    // The save was not done, so the next one is tried again at the same clock.
    boost::filesystem::remove(SavePath("anna"));
    game.Save();
    EXPECT_EQ(SaveLines(PlainAppLog(), "anna"), 1u);
    // FilesOf() would list a folder under this name as well, so the check asks for a regular file.
    EXPECT_TRUE(boost::filesystem::is_regular_file(SavePath("anna")));
}

TEST_F(SavedGameTest, NamesThatWouldLeaveTheUserFolderAreRefused)
{
    const std::string outside = home.File("Halvorn Games/x.save");
    // Since ".save" is appended, "../x" would name x.save one level above the user folder. The
    // last name needs its length of 3 to keep the zero byte.
    const std::string names[] = {"../x", "a/b", "a\\b", ".", "..", std::string("a\0b", 3)};
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        WriteFile(outside, "someone else's file");
        const std::size_t errorsBefore = AppErrors().size();
        {
            const std::unique_ptr<CSavedGame> game = CSavedGame::CreateOrLoad(name, EDifficulty::NORMAL);
            EXPECT_EQ(game->GetName(), name);
            // Without this the save would be skipped for an unmoved clock, and the refusal would
            // not be tested.
            Tick();
            game->Save();
            game->Delete();
        }
        EXPECT_EQ(ReadFile(outside), "someone else's file");
        EXPECT_EQ(FilesOf(UserFolder()), (std::vector<std::string>{"AppLog.html", "QuestLog.html"}));
        const std::vector<std::string> errors = AppErrors();
        // Loading, saving and deleting may each log an error, so the number is left open and only
        // the first new entry is compared.
        ASSERT_GT(errors.size(), errorsBefore);
        EXPECT_EQ(errors[errorsBefore].rfind("ERR Player name refused, it would leave the user folder: ", 0), 0u);
    }
    EXPECT_EQ(AppLog().find("Game saved"), std::string::npos);
    // The zero byte must appear in the log as a visible backslash and 0.
    EXPECT_NE(AppLog().find("refused, it would leave the user folder: \"a\\0b\""), std::string::npos) << AppLog();
}

TEST_F(SavedGameTest, PlayersAreTheSaveFilesButTheDebugOnes)
{
    for (const char* file :
         {"anna.save", "anna.debug.save", "bob.save", "notes.txt", "bob.save.Xy12Ab", ".save", "...save", "Zed.save"})
        WriteFile(UserFolder() + "/" + file, "");
    // The files are empty, so players are found by file name alone. Left out are the debug save,
    // the name with a suffix after ".save", and ".save" and "...save", whose stems would be "" and
    // "..".
    EXPECT_EQ(CSavedGame::EnumSaveGames(), (std::vector<std::string>{"Zed", "anna", "bob"}));
    EXPECT_TRUE(CSavedGame::ListPlayers(home.File("nowhere")).empty());
}

TEST_F(SavedGameTest, AProcessKilledWhileSavingLeavesTheLastSaveReadable)
{
    // Large enough that writing and syncing take a while; the clock stays at 0, so no game saves itself.
    auto MakeGame = [](const std::string& flagPrefix)
    {
        auto game = std::make_unique<CSavedGame>("anna", EDifficulty::NORMAL);
        for (int i = 0; i < 20000; ++i)
            game->SetSceneFlag(HALL, flagPrefix + std::to_string(i), true);
        return game;
    };
    const std::string path = SavePath("anna");
    std::unique_ptr<CSavedGame> previous = MakeGame("round0_");
    // SaveSnapshot() writes without the clock having moved, unlike Save(). This file is what round
    // 1 expects as the previous save.
    ASSERT_TRUE(previous->SaveSnapshot(path));
    int killedWhileATemporaryExisted = 0;
    for (int round = 1; round <= 8; ++round)
    {
        const std::string prefix = "round" + std::to_string(round) + "_";
        std::unique_ptr<CSavedGame> next = MakeGame(prefix);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            // The child must never leave this loop, or it would run the rest of the test a second
            // time.
            for (;;)
                next->SaveSnapshot(path);
        }
        // Kill it as soon as a save is under way: while its temporary file exists.
        bool sawTemporary = false;
        // Bounds the wait: 20000 pauses of 100 microseconds are about 2 seconds, plus the time for
        // the listings.
        for (int wait = 0; wait < 20000 && !sawTemporary; ++wait)
        {
            // The trailing dot matters: "anna.save" itself does not match, a name with a suffix
            // does.
            for (const std::string& name : FilesOf(UserFolder()))
                sawTemporary = sawTemporary || name.rfind("anna.save.", 0) == 0;
            if (!sawTemporary)
                usleep(100);
        }
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that nothing can change the file while it is
        // read.
        waitpid(child, nullptr, 0);
        killedWhileATemporaryExisted += sawTemporary ? 1 : 0;

        bool loadError = true;
        const std::unique_ptr<CSavedGame> read = CSavedGame::LoadSnapshot(path, loadError);
        ASSERT_TRUE(read) << "round " << round;
        const bool isPrevious = read->GetSceneFlag(HALL, "round" + std::to_string(round - 1) + "_19999");
        const bool isNext = read->GetSceneFlag(HALL, prefix + "19999");
        // Exactly one of the two sets may be there. In round 3 the file holds either
        // "round2_19999" or "round3_19999"; both or neither would mean a mixed or damaged save.
        EXPECT_TRUE(isPrevious != isNext) << "round " << round;
        // The last flag alone would not reveal lost ones, so the full count is checked too.
        EXPECT_EQ(read->GetSceneFlags().at(HALL).size(), 20000u);
        // The next round starts from a known file.
        ASSERT_TRUE(next->SaveSnapshot(path));
        previous = std::move(next);
    }
    // Timing decides what each round catches, so one sighting in eight rounds is enough.
    EXPECT_GT(killedWhileATemporaryExisted, 0);
    // What a killed save leaves behind is no player.
    EXPECT_EQ(CSavedGame::EnumSaveGames(), std::vector<std::string>{"anna"});
}
