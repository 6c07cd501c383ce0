/*
 * Runs the application's main loop on fake platform services and checks what the scenes saw of it.
 * The fixture's factory hands out fake scenes and keeps a plain pointer to each, so a test can
 * compare the recorded update steps and draw counts with its expectations. A test sets onCreate
 * before the scene is made, starts the game, then runs the loop until a scheduled call, a scene
 * callback or a signal ends it. The callbacks steer the fake clock and window from inside the
 * loop. One separate test checks the 2D matrices without any loop.
 */
#include "TestApplication.h"
#include "platform/CQuitSignals.h"

#include <csignal>
#include <gtest/gtest.h>
#include <irrlicht.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
// The loop runs on a fake tick count that each 5 ms sleep advances; the first update is 166 ms
// and the first scene arrives at the end of that frame.
class MainLoopTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    void SetUp() override
    {
        app = std::make_unique<TestApplication>(platform);
        app->factory = [this](const std::string& name, EApplicationSceneLayer layer) -> std::unique_ptr<IScene>
        {
            auto owned = std::make_unique<FakeScene>(name, layer);
            FakeScene* scene = owned.get();
            // The application owns the scene. This pointer holds only while it keeps that scene,
            // and a later scene on the same layer replaces the entry.
            scenes[layer] = scene;
            // Read when a scene is made, not in SetUp, so a test can still assign onCreate after
            // the fixture is ready.
            if (onCreate)
                onCreate(*scene);
            return owned;
        };
        app->Init();
    }

    void RunUntilGameTime(u32 gameTime)
    {
        // Schedule takes a delay, so the present game time is subtracted. The values are unsigned:
        // gameTime must not lie before the present time.
        app->GetScheduler().Schedule(gameTime - app->GetGameTime(), [this] { app->Quit(); });
        app->Run();
    }

    std::unique_ptr<TestApplication> app;
    std::map<EApplicationSceneLayer, FakeScene*> scenes;
    std::function<void(FakeScene&)> onCreate;
};
} // namespace

TEST_F(MainLoopTest, FirstUpdateIsCappedThenFollowsTheTickCount)
{
    app->StartGame("MISC/2LOGO");
    RunUntilGameTime(186);
    // Checked first because operator[] would insert a null pointer for a layer that never got a
    // scene.
    ASSERT_TRUE(scenes.count(EApplicationSceneLayer::SCENE));
    // The scene misses the 166 ms update and sees those at 171, 176, 181 and 186 ms.
    EXPECT_EQ(scenes[EApplicationSceneLayer::SCENE]->updates, (std::vector<u32>{5, 5, 5, 5}));
    EXPECT_EQ(app->GetGameTime(), 186u);
    for (u32 slept : platform.clock->slept)
        EXPECT_EQ(slept, 5u);
}

TEST_F(MainLoopTest, StallGivesOneCappedUpdate)
{
    onCreate = [this](FakeScene& scene)
    {
        scene.onUpdate = [this, &scene](u32)
        {
            // The jump comes during the second update, so it shows up in the third: 2005 ms have
            // passed by then and are cut to 166.
            if (scene.updates.size() == 2)
                platform.clock->now += 2000;
        };
    };
    app->StartGame("MISC/2LOGO");
    RunUntilGameTime(166 + 5 + 5 + 166 + 5);
    EXPECT_EQ(scenes[EApplicationSceneLayer::SCENE]->updates, (std::vector<u32>{5, 5, 166, 5}));
}

TEST_F(MainLoopTest, SameMillisecondGivesNoUpdate)
{
    int drawsWhileFrozen = -1;
    onCreate = [&](FakeScene& scene)
    {
        scene.onUpdate = [&](u32)
        {
            // Freezes the clock once only. The second update finds the counter at 3 and leaves the
            // clock running.
            if (drawsWhileFrozen < 0)
            {
                drawsWhileFrozen = 0;
                // The unsigned value wraps, so adding it to the 5 ms of a sleep gives 0.
                platform.clock->extraPerSleep = static_cast<u32>(-5); // sleeping moves no time
            }
        };
        scene.onDraw = [&]
        {
            // The first counted draw belongs to the turn that froze the clock. Two more follow
            // without an update, then time moves again and the second update brings the fourth
            // draw.
            if (drawsWhileFrozen >= 0 && ++drawsWhileFrozen == 3)
                platform.clock->extraPerSleep = 0;
        };
    };
    app->StartGame("MISC/2LOGO");
    RunUntilGameTime(166 + 5 + 5);
    EXPECT_EQ(scenes[EApplicationSceneLayer::SCENE]->updates, (std::vector<u32>{5, 5}));
    EXPECT_EQ(scenes[EApplicationSceneLayer::SCENE]->draws, 4);
}

TEST_F(MainLoopTest, InactiveWindowStopsTheGameClockButKeepsDrawing)
{
    onCreate = [this](FakeScene& scene)
    {
        scene.onUpdate = [this](u32) { platform.display->window = {false, false, false}; };
        scene.onDraw = [this, &scene]
        {
            if (scene.draws == 20)
                app->Quit();
        };
    };
    app->StartGame("MISC/2LOGO");
    // Run is called directly: the game clock stands still at 166 + 5 = 171, so a quit scheduled
    // for a later game time would never come due. The twentieth draw quits instead.
    app->Run();
    EXPECT_EQ(app->GetGameTime(), 171u);
    EXPECT_EQ(scenes[EApplicationSceneLayer::SCENE]->updates.size(), 1u);
    EXPECT_EQ(scenes[EApplicationSceneLayer::SCENE]->draws, 20);
}

TEST_F(MainLoopTest, RestoringFromMinimisedSkipsTheTimeSpentMinimised)
{
    onCreate = [this](FakeScene& scene)
    {
        scene.onUpdate = [this, &scene](u32)
        {
            if (scene.updates.size() == 1)
                platform.display->window = {true, false, false};
        };
        scene.onDraw = [this, &scene]
        {
            if (scene.draws == 10)
            {
                // Drawing goes on while minimised, which is how the tenth draw is reached. The
                // minute added here must not reach the scene: the first update after the restore
                // is 1 ms, not a capped 166.
                platform.clock->now += 60000;
                platform.display->window = {false, true, true};
            }
        };
    };
    app->StartGame("MISC/2LOGO");
    RunUntilGameTime(166 + 5 + 1 + 5);
    EXPECT_EQ(scenes[EApplicationSceneLayer::SCENE]->updates, (std::vector<u32>{5, 1, 5}));
}

TEST_F(MainLoopTest, DialogHoldsTheLayersBelowButAllDraw)
{
    onCreate = [](FakeScene& scene)
    {
        // A false result from an update keeps the layers below from being updated in that turn.
        // The popup lies above the dialog and still gets its three updates.
        if (scene.layer == EApplicationSceneLayer::DIALOG)
            scene.updateResult = false;
    };
    app->StartGame("MISC/2LOGO");
    app->ChangeScene(EApplicationSceneLayer::DIALOG, "dialog");
    app->ChangeScene(EApplicationSceneLayer::POPUPS, "misc/msgbox");
    RunUntilGameTime(166 + 15);
    FakeScene* dialog = scenes[EApplicationSceneLayer::DIALOG];
    FakeScene* popup = scenes[EApplicationSceneLayer::POPUPS];
    FakeScene* main = scenes[EApplicationSceneLayer::SCENE];
    ASSERT_TRUE(dialog && popup && main);
    EXPECT_EQ(popup->updates.size(), 3u);
    EXPECT_EQ(dialog->updates.size(), 3u);
    EXPECT_TRUE(main->updates.empty());
    EXPECT_EQ(main->draws, 3);
}

TEST_F(MainLoopTest, KeepAwakeRunsEvery9900MsAfterTheFirstUpdate)
{
    std::vector<int> seen;
    // Scheduled calls run before the timers in the same update.
    for (u32 t : {166u + 9900u, 166u + 9905u, 166u + 19800u, 166u + 19805u})
        app->GetScheduler().Schedule(t, [&] { seen.push_back(platform.display->keepAwakeCalls); });
    // The first update at 166 only starts the interval, so the timer fires at 10066 and 19966. The
    // checks at exactly these times still see the old count, those 5 ms later the new one. The
    // quit is filed last, so the final check runs before it.
    RunUntilGameTime(166 + 19805);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2}));
}

TEST(Transforms2D, DesignCornersLandOnTheViewportCorners)
{
    const TSize2u design{1024, 768};
    // The view is applied first, then the projection.
    const irr::core::matrix4 viewProjection = CApplication::Make2DProjection(design) * CApplication::Make2DView(design);
    struct Case
    {
        f32 x, y;
    };
    for (const Case c : {Case{0, 0}, Case{1024, 0}, Case{0, 768}, Case{1024, 768}, Case{512, 384}})
    {
        f32 point[4] = {c.x, c.y, 500.0f, 1.0f};
        viewProjection.multiplyWith1x4Matrix(point);
        // Normalised device coordinates to viewport pixels, y downwards.
        const f32 px = (point[0] / point[3] + 1.0f) / 2.0f * 1024.0f;
        // The top edge has y = 1 in device coordinates, giving (1 - 1) / 2 * 768 = 0. The bottom
        // edge has -1 and gives 768.
        const f32 py = (1.0f - point[1] / point[3]) / 2.0f * 768.0f;
        EXPECT_NEAR(px, c.x, 1.0f) << c.x << "," << c.y;
        EXPECT_NEAR(py, c.y, 1.0f) << c.x << "," << c.y;
        // In front of the camera, inside the depth range.
        EXPECT_GT(point[2] / point[3], 0.0f);
        EXPECT_LT(point[2] / point[3], 1.0f);
    }
}

TEST_F(MainLoopTest, AQuitSignalEndsTheLoopAfterItsTurn)
{
    // Must come before quitSignals is made, so that the reset does not undo its handling. Under
    // the default action the raise below would end the whole test process.
    std::signal(SIGTERM, SIG_DFL);
    const Platform::CQuitSignals quitSignals;
    onCreate = [](FakeScene& scene)
    {
        scene.onUpdate = [&scene](u32)
        {
            if (scene.updates.size() == 3)
                std::raise(SIGTERM);
        };
    };
    app->StartGame("MISC/2LOGO");
    // The scheduled quit only ends a loop that missed the signal.
    RunUntilGameTime(10000);
    // The signal comes during the third update and no fourth follows.
    EXPECT_EQ(scenes[EApplicationSceneLayer::SCENE]->updates.size(), 3u);
    EXPECT_LT(app->GetGameTime(), 10000u);
}
