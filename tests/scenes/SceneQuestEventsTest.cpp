// What scenes tell the saved game and its quest engine: visits and loads, the quest check of a scene
// load, clicks on quest objects, completed hidden-object scenes, saves when a scene leaves, and their
// flags and strings; and the story moving on from a scene when a quest completes there.
#include "SceneFixture.h"
#include "scenes/CGameScene.h"
#include "scenes/CSavedGame.h"
#include "storage/CStorageSet.h"

#include <gtest/gtest.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
using Layer = EApplicationSceneLayer;

// Runs scenes against quests, widgets and a storyline graph written to disk, then reads the
// outcome from the quest engine, the saved game, the quest log and the name of the pending scene.
// SetUp writes what the tests share: the key item, the start scene and the graph edge from it to
// the hall. A test adds the hall and its quests and calls OpenHall, which loads the storages
// before it shows the hall, so quests have to be written before that call.
const std::string HALL = "aaaa0000-0000-0000-0000-000000000001";
const std::string START = "bbbb0000-0000-0000-0000-000000000002";
const std::string DOOR = "dddd0000-1111-2222-3333-444455556666";
const std::string KEY = "00070000-0000-0000-0000-000000000007";
const std::string Q1 = "11110000-0000-0000-0000-000000000001";
const std::string Q2 = "22220000-0000-0000-0000-000000000002";

class SceneQuestEventsTest : public SceneTest
{
  protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        app->SetFadeLevel(0.0f);
        app->factory = [](const std::string& name, Layer layer) -> std::unique_ptr<IScene>
        {
            // OpenHall casts the main layer's scene to CGameScene by reference, which throws
            // std::bad_cast for any other type, so this layer has to get the derived class.
            if (layer == Layer::SCENE)
                return std::make_unique<CGameScene>(name, layer);
            return std::make_unique<CBaseScene>(name, layer);
        };
        WriteData("locations/INTRO/items.xml", "<Items><Item uid=\"" + KEY + "\" Id=\"key\"/></Items>");
        WriteData("locations/INTRO/start/scene.xml", "<Scene uid=\"" + START + "\"/>");
        WriteSceneScript("intro/start", "");
        // The edge runs from the start scene to the hall. When the story moves on from the hall,
        // the tests expect intro/start, the other end of this edge.
        WriteData("locations/INTRO/navigation.xml", "<StorylineGraph><Edges><Edge startuid=\"" + START +
                                                        "\" enduid=\"" + HALL + "\"/></Edges></StorylineGraph>");
    }

    void WriteHall(const std::string& type)
    {
        WriteData("locations/INTRO/hall/scene.xml", "<Scene uid=\"" + HALL + "\" scenetype=\"" + type + "\"/>");
        WriteSceneScript("intro/hall", "");
        // The door covers 0 to 100 on both axes, so a click at 50, 50 lands inside it.
        WriteWidgets("INTRO/hall", "<Widget uid=\"" + DOOR +
                                       "\" id=\"door\" xy=\"0;0\" size=\"100;100\" cli=\"True\" vis=\"True\"/>");
    }
    void WriteQuest(const std::string& uid, const std::string& attributes)
    {
        // The file name and the quest id are the first four characters of the uid, so Q1 becomes
        // 1111.xml with the id 1111. Two quests whose uids begin alike would overwrite each
        // other's file.
        WriteData("locations/INTRO/quests/" + uid.substr(0, 4) + ".xml", "<Quest uid=\"" + uid + "\" id=\"" +
                                                                             uid.substr(0, 4) + "\" scene=\"" + HALL +
                                                                             "\" " + attributes + "/>");
    }
    // The storages with the quests, then the hall on the main layer.
    CGameScene& OpenHall()
    {
        app->GetStorages().Load();
        app->ApplyPendingScene("intro/hall", Layer::SCENE);
        return dynamic_cast<CGameScene&>(*app->GetLayerScene(Layer::SCENE));
    }

    Quest::CQuestEngine& Engine() { return app->GetSavedGame()->GetQuestEngine(); }
    std::string QuestLog() const { return ReadFile(UserFolder() + "/QuestLog.html"); }
    static TQuestGuid Quest(const std::string& uid) { return TQuestGuid::FromString(uid); }
};
} // namespace

TEST_F(SceneQuestEventsTest, ASceneLoadVisitsTheSceneAndStartsItsQuests)
{
    WriteHall("none");
    WriteQuest(Q1, "obj=\"none\" restart=\"True\"");
    OpenHall();
    EXPECT_TRUE(Engine().IsSceneVisited(TSceneGuid::FromString(HALL)));
    EXPECT_TRUE(Engine().IsQuestInProgress(Quest(Q1)));
    const std::string log = QuestLog();
    const std::size_t visited = log.find("Scene visited: Scene=aaaa\n");
    const std::size_t started = log.find("Quest start: 1111 -- Quest=1111\n");
    ASSERT_NE(visited, std::string::npos) << log;
    // The visit is logged ahead of the quest start, since entering the scene is what sets its
    // quests going.
    EXPECT_LT(visited, started);

    // Loaded again, the restart quest starts again.
    app->ApplyPendingScene("intro/hall", Layer::SCENE);
    EXPECT_EQ(CountOccurrences(QuestLog(), "Quest start: 1111 -- Quest=1111"), 2u);
}

TEST_F(SceneQuestEventsTest, FlagsAndStringsOfAScenePersistInTheSavedGame)
{
    WriteHall("none");
    CBaseScene& hall = MakeScene("INTRO/hall");
    hall.SetFlag("door_open", true);
    hall.SetString("code", "1234");
    const TSceneGuid uid = TSceneGuid::FromString(HALL);
    // The value was set through the scene and is read back here from the saved game under the
    // scene's uid. That is why it outlasts the scene object.
    EXPECT_TRUE(app->GetSavedGame()->GetSceneFlag(uid, "door_open"));
    EXPECT_EQ(app->GetSavedGame()->GetSceneString(uid, "code"), "1234");

    // Another scene object of the same scene sees them; a scene with another identifier does not.
    CBaseScene& again = MakeScene("INTRO/hall");
    EXPECT_TRUE(again.GetFlag("door_open"));
    EXPECT_EQ(again.GetString("code"), "1234");
    CBaseScene& start = MakeScene("INTRO/start");
    EXPECT_FALSE(start.GetFlag("door_open"));
    EXPECT_EQ(start.GetString("code"), "");
}

TEST_F(SceneQuestEventsTest, AClickQuestTakesTheClickAndTheObject)
{
    WriteHall("none");
    WriteQuest(Q1, "obj=\"click\" objparam=\"" + DOOR + "\"");
    CGameScene& hall = OpenHall();
    EXPECT_TRUE(Click(hall, 50, 50));
    EXPECT_TRUE(Engine().IsQuestCompleted(Quest(Q1)));
    // The widget record makes the door clickable; the click that completes the quest switches that
    // off.
    EXPECT_FALSE(hall.FindWidget("door")->GetClickable());
    EXPECT_NE(QuestLog().find("Object clicked: Scene=aaaa Widget=dddd:door\n"), std::string::npos) << QuestLog();
}

TEST_F(SceneQuestEventsTest, LeavingTheMainSceneSavesTheGame)
{
    WriteHall("none");
    OpenHall();
    app->ChangePlayer("anna", EDifficulty::NORMAL);
    app->GetScheduler().Update(10);
    // Nothing here asks for a save: taking the scene off the main layer causes it, under the name
    // of the player set above.
    app->RemoveLayerScene(Layer::SCENE);
    EXPECT_NE(ApplicationFixtureBase::AppLog().find("[APP] Game saved for player anna"), std::string::npos);
    EXPECT_TRUE(FileExists(UserFolder() + "/anna.save"));
}

TEST_F(SceneQuestEventsTest, AHiddenObjectSceneWhoseListIsAllFoundIsCompletedWhenItLoads)
{
    WriteHall("ho");
    const TSceneGuid hall = TSceneGuid::FromString(HALL);
    // This is a reference into the saved game, so setting found further down changes the very list
    // that the next load of the hall checks.
    CSavedGame::HiddenObjectList& list = app->GetSavedGame()->GetHiddenObjectLists()[hall];
    list.emplace_back(THiddenObjectGuid(1, 0, 0, 1), true, true);
    // One of the two entries is still unfound, so the first load must leave the scene uncompleted.
    list.emplace_back(THiddenObjectGuid(2, 0, 0, 2), false, true);
    OpenHall();
    EXPECT_FALSE(Engine().IsSceneCompleted(hall));

    list.back().found = true;
    app->ApplyPendingScene("intro/hall", Layer::SCENE);
    EXPECT_TRUE(Engine().IsSceneCompleted(hall));
    EXPECT_NE(QuestLog().find("Scene/Minigame completed: Scene=aaaa"), std::string::npos);
}

TEST_F(SceneQuestEventsTest, AnAwardInAHiddenObjectSceneMovesTheStoryOn)
{
    WriteHall("ho");
    WriteQuest(Q1, "obj=\"script\" objparam=\"found all\" award=\"" + KEY + "\"");
    OpenHall();
    app->ApplyPendingScene("ui/inv", Layer::UI);
    Engine().OnScriptObjectiveReached("found all");
    EXPECT_TRUE(app->GetSavedGame()->GetInventory().HasItem(TInventoryItemGuid::FromString(KEY)));
    // The award puts the key into the inventory and also requests the next scene. The change is
    // still pending at this point, so the test reads the requested name and not the layer's scene.
    EXPECT_EQ(app->GetPendingSceneName(Layer::SCENE), "intro/start");
}

TEST_F(SceneQuestEventsTest, AFinishedMiniGameMovesTheStoryOn)
{
    WriteHall("mg");
    WriteQuest(Q1, "obj=\"mg\" objparam=\"" + HALL + "\"");
    WriteQuest(Q2, "obj=\"script\" objparam=\"other\"");
    OpenHall();
    // Completing a script quest without an award does not move the story on from a mini-game
    // scene, so no scene is pending yet.
    Engine().OnScriptObjectiveReached("other");
    EXPECT_EQ(app->GetPendingSceneName(Layer::SCENE), "");
    // Completing the hall fulfils the mini-game quest whose objparam is the hall's uid, and that
    // does request the next scene.
    Engine().OnSceneCompleted(TSceneGuid::FromString(HALL));
    EXPECT_TRUE(Engine().IsQuestCompleted(Quest(Q1)));
    EXPECT_EQ(app->GetPendingSceneName(Layer::SCENE), "intro/start");
}
