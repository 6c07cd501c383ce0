// The location scene: its modes, misclick counter, load steps, skip button and the way back
// along the storyline.
#include "SceneFixture.h"
#include "scenes/CGameScene.h"

#include <gtest/gtest.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
using Layer = EApplicationSceneLayer;

// These tests write a scene's data files, build a CGameScene over them, and then drive it by
// direct calls, clicks or the game clock. WriteSceneRecord and the other writers come before
// MakeScene or LoadScene, because the scene takes its modes, widgets and script from what is on
// disk then. Results are read back from the scene's own fields and counters, from the application
// state it shares with the other scenes (input lock, external drag, pending scene) and from the
// script log.
class GameSceneTest : public SceneTest
{
  protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // No fade: the application then passes every event on.
        app->SetFadeLevel(0.0f);
    }

    // Advances the game clock alone.
    void PassGameTime(u32 ms) { app->GetScheduler().Update(ms); }
};

TEST_F(GameSceneTest, AutoModesTakeTheSceneTypesDefaults)
{
    // The mode values can be read off the last part of the test: "true" in the data gives 1 and
    // "false" gives 2.
    struct TCase
    {
        const char* type;
        std::array<s32, 6> modes; // skipcomics, hint, skip, help, inventory, strategy
    };
    // The types pocket, interface and tutorial have no defaults of their own, so all six modes end
    // as 0.
    const TCase cases[] = {
        {"none", {2, 1, 2, 2, 1, 1}},     {"ho", {2, 1, 2, 2, 1, 1}},     {"comics", {1, 2, 2, 2, 2, 2}},
        {"mg", {2, 2, 1, 1, 1, 1}},       {"pocket", {0, 0, 0, 0, 0, 0}}, {"interface", {0, 0, 0, 0, 0, 0}},
        {"tutorial", {0, 0, 0, 0, 0, 0}},
    };
    for (const TCase& row : cases)
    {
        // The same record is overwritten for each row, so it has to be written before the scene is
        // made.
        WriteSceneRecord("test/room", std::string("scenetype=\"") + row.type + "\"");
        CGameScene& scene = MakeScene<CGameScene>("test/room");
        scene.ApplySceneModes();
        // The order here must match the order of TCase::modes, since the arrays are compared
        // position by position.
        const std::array<s32, 6> modes = {scene.skipcomics, scene.hint,      scene.skip,
                                          scene.help,       scene.inventory, scene.strategy};
        EXPECT_EQ(modes, row.modes) << row.type;
    }

    // Modes set in the data stay, whatever the type.
    WriteSceneRecord("test/room", "scenetype=\"mg\" skip=\"false\" hint=\"true\"");
    // By its type alone an mg scene would get skip 1 and hint 2; the data turns both round. Help
    // is absent from the data and still takes the default 1.
    CGameScene& scene = MakeScene<CGameScene>("test/room");
    scene.ApplySceneModes();
    EXPECT_EQ(scene.skip, 2);
    EXPECT_EQ(scene.hint, 1);
    EXPECT_EQ(scene.help, 1);
}

TEST_F(GameSceneTest, MisclicksAreForgivenAndDecay)
{
    WriteSceneRecord("test/room");
    CGameScene& scene = MakeScene<CGameScene>("test/room", Layer::SCENE);
    EXPECT_EQ(scene.GetMisclickCount(), 0);
    // A new scene counts from its creation, so the first decay is measured from there.
    EXPECT_EQ(scene.GetMisclickTime(), app->GetGameTime());

    for (int i = 0; i < 3; ++i)
        scene.CountMisclick();
    PassGameTime(100);
    scene.ReduceMisclicks();
    // One call takes off two misclicks, 3 - 2 = 1, and moves the misclick time to now.
    EXPECT_EQ(scene.GetMisclickCount(), 1);
    EXPECT_EQ(scene.GetMisclickTime(), app->GetGameTime());
    // One is not taken below none.
    scene.ReduceMisclicks();
    EXPECT_EQ(scene.GetMisclickCount(), 0);
    scene.ReduceMisclicks();
    EXPECT_EQ(scene.GetMisclickCount(), 0);

    // A misclick is forgotten when more than 3000 ms of game clock passed since the last change.
    scene.CountMisclick();
    scene.CountMisclick();
    PassGameTime(3000);
    scene.Draw();
    // Exactly 3000 ms is not yet enough; the next millisecond makes it 3001 and Draw takes off
    // one.
    EXPECT_EQ(scene.GetMisclickCount(), 2);
    PassGameTime(1);
    scene.Draw();
    EXPECT_EQ(scene.GetMisclickCount(), 1);
    // The previous Draw restarted the wait, so a second one at the same game time takes nothing
    // off.
    scene.Draw();
    EXPECT_EQ(scene.GetMisclickCount(), 1);
    PassGameTime(3001);
    scene.Draw();
    EXPECT_EQ(scene.GetMisclickCount(), 0);
}

TEST_F(GameSceneTest, DragStartsAndDropsForgiveMisclicks)
{
    WriteSceneRecord("test/room", "dragdropmode=\"False\"");
    // The two widgets overlap from 5;5 to 10;10. The clicks at 2;2 lie in the first alone, so they
    // cannot hit the target.
    WriteWidgets("test/room", Widget(1, "drag", "xy=\"0;0\" size=\"10;10\" cli=\"True\"") +
                                  Widget(2, "target", "xy=\"5;5\" size=\"10;10\" cli=\"True\""));
    WriteDragDrops("test/room", "<DragDrop draguid=\"" + Uid(1) + "\" dropuid=\"" + Uid(2) + "\"/>");
    WriteSceneScript("test/room", "");
    CGameScene& scene = LoadScene<CGameScene>("test/room", Layer::SCENE);
    scene.Draw();
    for (int i = 0; i < 5; ++i)
        scene.CountMisclick();
    EXPECT_TRUE(Click(scene, 2, 2));
    // Starting the drag takes off two, 5 - 2 = 3, and the second click, which ends it, two more.
    EXPECT_EQ(scene.GetMisclickCount(), 3);
    EXPECT_TRUE(Click(scene, 2, 2));
    EXPECT_EQ(scene.GetMisclickCount(), 1);
}

TEST_F(GameSceneTest, LoadEndsTheInputLockAndBindsTheButtonHandlers)
{
    WriteSceneRecord("test/room");
    // The handler logs before it raises, so the test can tell that it ran and also that its
    // exception was reported.
    WriteSceneScript("test/room", "    def BUTTON_SKIP(self):\n"
                                  "        self.log.append('skip')\n"
                                  "        raise LookupError('skip')\n");
    // A lock far in the future, so that its end moving to the current game time can come from the
    // load alone.
    app->SetInputLockEnd(50000);
    CGameScene& scene = LoadScene<CGameScene>("test/room", Layer::SCENE);
    EXPECT_EQ(app->GetInputLockEnd(), app->GetGameTime());
    // The script's exception does not leave this call; it becomes one error line that names the
    // method.
    scene.PlayerClickSkip();
    EXPECT_EQ(ScriptLog(scene), "['skip']");
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Script error in GameScene.PlayerClickSkip"});
}

TEST_F(GameSceneTest, DestroyingTheSceneEndsAScriptDrag)
{
    WriteSceneRecord("test/room");
    app->SetExternalDragActive(true);
    {
        // Built as a local object instead of through MakeScene, so that its destructor runs at the
        // closing brace.
        CGameScene scene("test/room", Layer::SCENE);
        EXPECT_TRUE(app->IsExternalDragActive());
    }
    EXPECT_FALSE(app->IsExternalDragActive());
}

TEST_F(GameSceneTest, LeavesToTheSceneTheStorylineLinksFrom)
{
    WriteData("locations/test/start/scene.xml", "<Scene uid=\"" + Uid(300) + "\"/>");
    WriteSceneRecord("test/room");
    // The first edge has nothing to do with the room. The other two both end at it, and the first
    // of them in file order, from 300, decides. No scene here has the uid 402.
    WriteData("locations/test/navigation.xml", "<StorylineGraph><Edges>"
                                               "<Edge startuid=\"" +
                                                   Uid(400) + "\" enduid=\"" + Uid(401) +
                                                   "\"/>"
                                                   "<Edge startuid=\"" +
                                                   Uid(300) + "\" enduid=\"" + Uid(100) +
                                                   "\"/>"
                                                   "<Edge startuid=\"" +
                                                   Uid(402) + "\" enduid=\"" + Uid(100) +
                                                   "\"/>"
                                                   "</Edges></StorylineGraph>");
    // The scene infos are loaded after start/scene.xml is written, so that uid 300 can be turned
    // back into the name test/start.
    app->GetStorages().GetSceneInfos().Load(TResourcePath());

    // The mixed case of the name does not keep the scene from finding its location's navigation
    // file.
    MakeScene<CGameScene>("Test/Room", Layer::SCENE).LeaveToLinkingScene();
    EXPECT_EQ(app->GetPendingSceneName(Layer::SCENE), "test/start");

    // A scene that no link leads to stays.
    app->ChangeScene(Layer::SCENE, "test/room");
    WriteData("locations/test/lonely/scene.xml", "<Scene uid=\"" + Uid(500) + "\"/>");
    MakeScene<CGameScene>("test/lonely", Layer::SCENE).LeaveToLinkingScene();
    // The pending scene was set to test/room just before, so a wrongly taken link would show as
    // another name.
    EXPECT_EQ(app->GetPendingSceneName(Layer::SCENE), "test/room");
}

} // namespace
