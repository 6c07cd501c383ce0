// The application's current saved game: made at start-up for the last player, saved when the loop
// ends and before a relaunch, replaced when the player changes.
#include "TestApplication.h"
#include "scenes/CSavedGame.h"

#include <gtest/gtest.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
// The flags are filed under this scene id. Writing and reading must use the same one.
const TSceneGuid HALL(0xaaaa0000u, 0, 0, 1);

// WriteGame and WriteConfig prepare the user's files and have to come before Start, because
// start-up picks the last player from them.
class PlayersTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    // A start-up as the program makes it, over an empty data folder.
    std::unique_ptr<TestApplication> Start()
    {
        auto app = std::make_unique<TestApplication>(platform);
        // The name decides the scene type: "mg/puzzle" becomes a minigame, every other name a game
        // scene. The test of the last visited scene depends on this.
        app->factory = [](const std::string& name, EApplicationSceneLayer layer) -> std::unique_ptr<IScene> {
            return std::make_unique<FakeScene>(name, layer,
                                               name == "mg/puzzle" ? SceneType::MINIGAME : SceneType::GAME);
        };
        app->Init();
        app->SetBaseDirectory(data.Path());
        return app;
    }

    // A file of the player holding one flag of the hall, written by an application of its own.
    void WriteGame(const std::string& player, const std::string& flag)
    {
        TestApplication writer(platform);
        CSavedGame game(player, EDifficulty::NORMAL);
        game.SetSceneFlag(HALL, flag, true);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(game.SaveSnapshot(SavePath(player)));
    }

    std::string SavePath(const std::string& player) const { return UserFolder() + "/" + player + ".save"; }

    static bool HasFlag(const CSavedGame& game, const std::string& flag) { return game.GetSceneFlag(HALL, flag); }

    void RunFor(TestApplication& app, u32 gameTime)
    {
        // The time is a delay from the scheduler's present time. Run returns after the quit, so
        // the captured reference stays valid.
        app.GetScheduler().Schedule(gameTime, [&app] { app.Quit(); });
        app.Run();
    }

    TempDir data;
};
} // namespace

TEST_F(PlayersTest, TheGameBeforeStartUpIsAnonymous)
{
    TestApplication app(platform);
    // Neither Init nor a base directory is needed for this: a game exists from construction, so
    // callers before start-up get no null pointer.
    ASSERT_NE(app.GetSavedGame(), nullptr);
    EXPECT_EQ(app.GetSavedGame()->GetName(), "");
}

TEST_F(PlayersTest, StartUpLoadsTheLastPlayersGameAndTheEndOfTheLoopSavesIt)
{
    WriteGame("anna", "door");
    WriteConfig("last_player=\"anna\"");
    {
        const auto app = Start();
        CSavedGame& game = *app->GetSavedGame();
        EXPECT_EQ(game.GetName(), "anna");
        EXPECT_TRUE(HasFlag(game, "door"));
        // The flag is set in memory only, while the file holds just "door". Finding "lamp" in the
        // file later proves that the end of the loop wrote it.
        game.SetSceneFlag(HALL, "lamp", true);
        RunFor(*app, 300);
        EXPECT_NE(AppLog().find("[APP] Game saved for player anna"), std::string::npos);
    }
    // The first application is gone by now, so the check reads what is on disk and not its live
    // game.
    TestApplication reader(platform);
    bool loadError = true;
    const auto saved = CSavedGame::LoadSnapshot(SavePath("anna"), loadError);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(HasFlag(*saved, "lamp"));
}

TEST_F(PlayersTest, WithoutALastPlayerTheGameIsNewAndNeverWritten)
{
    {
        const auto app = Start();
        EXPECT_EQ(app->GetSavedGame()->GetName(), "");
        EXPECT_NE(AppLog().find("[APP] New game created"), std::string::npos);
        RunFor(*app, 300);
    }
    // Looked at after the application is destroyed, so this covers its destruction as well as the
    // end of the loop. A game without a player name has no file to go to.
    EXPECT_EQ(AppLog().find("Game saved"), std::string::npos);
    EXPECT_TRUE(CSavedGame::ListPlayers(UserFolder()).empty());
}

TEST_F(PlayersTest, ChangingPlayerSavesTheCurrentGameFirst)
{
    WriteGame("anna", "door");
    WriteConfig("last_player=\"anna\"");
    const auto app = Start();
    app->GetScheduler().Update(10);
    app->GetSavedGame()->SetSceneFlag(HALL, "lamp", true);
    // The same player again: the progress since the last save is kept.
    app->ChangePlayer("anna", EDifficulty::NORMAL);
    // The game is fetched again because a change of player can replace the object. A reference
    // kept from before might dangle.
    EXPECT_TRUE(HasFlag(*app->GetSavedGame(), "lamp"));

    app->GetScheduler().Update(10);
    app->GetSavedGame()->SetSceneFlag(HALL, "bell", true);
    app->ChangePlayer("bob", EDifficulty::CHALLENGE);
    CSavedGame& bob = *app->GetSavedGame();
    EXPECT_EQ(bob.GetName(), "bob");
    EXPECT_EQ(bob.GetDifficulty(), EDifficulty::CHALLENGE);
    // Bob has no file, so he starts with a new game and takes over nothing from anna.
    EXPECT_FALSE(HasFlag(bob, "lamp"));
    EXPECT_EQ(app->GetConfig().last_player, "bob");
    // The new name is in the file at once, while the application is still running.
    EXPECT_NE(ReadFile(ConfigFile()).find("last_player=\"bob\""), std::string::npos);

    bool loadError = true;
    const auto anna = CSavedGame::LoadSnapshot(SavePath("anna"), loadError);
    ASSERT_TRUE(anna);
    // "bell" was set after the first change of player, so only the change to bob can have written
    // it.
    EXPECT_TRUE(HasFlag(*anna, "bell"));
    // Bob is the current player but not listed yet, as his game has not been saved.
    EXPECT_EQ(CSavedGame::EnumSaveGames(), std::vector<std::string>{"anna"});
}

TEST_F(PlayersTest, ADeletedPlayerIsNotWrittenAgainEvenAtTheEnd)
{
    WriteGame("anna", "door");
    WriteConfig("last_player=\"anna\"");
    {
        const auto app = Start();
        app->DeletePlayer();
        EXPECT_FALSE(FileExists(SavePath("anna")));
        // The end of the loop normally saves the current game. After the deletion it must not
        // bring the file back.
        RunFor(*app, 300);
    }
    EXPECT_FALSE(FileExists(SavePath("anna")));
}

TEST_F(PlayersTest, ARelaunchSavesTheGameFirst)
{
    // Only the configuration names anna; no saved game is prepared, so the file read below comes
    // from this run.
    WriteConfig("last_player=\"anna\"");
    const auto app = Start();
    app->GetScheduler().Update(10);
    app->GetSavedGame()->SetSceneFlag(HALL, "lamp", true);
    app->ToggleFullscreen();
    // The fake restart records one end with the value 0 and lets the test go on, so the saved file
    // can be read afterwards.
    ASSERT_EQ(platform.restart->endedWith, std::vector<int>{0});
    bool loadError = true;
    const auto saved = CSavedGame::LoadSnapshot(SavePath("anna"), loadError);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(HasFlag(*saved, "lamp"));
}

TEST_F(PlayersTest, AMainSceneOfTheGameOrACutSceneIsTheLastVisitedScene)
{
    const auto app = Start();
    // Drives the application by hand instead of through Run: 20 turns of 50 ms give a scene change
    // one second to finish.
    auto Frames = [&app]
    {
        for (int i = 0; i < 20; ++i)
        {
            app->Update(50);
            app->ProcessFrame();
        }
    };
    app->ChangeScene(EApplicationSceneLayer::SCENE, "locations/hall");
    Frames();
    ASSERT_NE(app->GetLayerScene(EApplicationSceneLayer::SCENE), nullptr);
    EXPECT_EQ(app->GetSavedGame()->GetLastVisitedScene(), "locations/hall");
    app->ChangeScene(EApplicationSceneLayer::SCENE, "mg/puzzle");
    Frames();
    EXPECT_EQ(app->GetLayerScene(EApplicationSceneLayer::SCENE)->GetName(), "mg/puzzle");
    // The minigame is on the main layer now, yet the hall stays recorded.
    EXPECT_EQ(app->GetSavedGame()->GetLastVisitedScene(), "locations/hall");
}
