// Scene layers and crossfades frame by frame: each frame is one update on the game clock
// followed by the frame itself, as one turn of the main loop.
#include "TestApplication.h"
#include "app/CCrossfadeStates.h"

#include <gtest/gtest.h>
#include <set>

using namespace Zell;
using namespace ZellTest;

namespace
{
using Layer = EApplicationSceneLayer;

class LayerTimelineTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    void SetUp() override
    {
        app = std::make_unique<TestApplication>(platform);
        app->factory = [this](const std::string& name, Layer layer) -> std::unique_ptr<IScene>
        {
            // Stands for a name the factory cannot serve; the application then has to cope with a
            // null scene.
            if (refused.count(name) != 0)
                return nullptr;
            auto owned = std::make_unique<FakeScene>(name, layer);
            FakeScene* scene = owned.get();
            // As a main scene does once it has loaded its files, before its setup script runs.
            if (layer == Layer::SCENE && app->GetFadeLevel() > 0.1f)
                app->GetCrossfade().SetState(std::make_unique<Internal::CCrossfadeState_FADEIN>());
            // The fixture's hook is looked up when the scene loads and not when it is built, so a
            // test may set it after SetUp. It runs for scenes on any layer, and hooks therefore
            // check the scene's name.
            scene->onLoad = [this, scene]
            {
                if (onLoad)
                    onLoad(*scene);
            };
            // The name is captured by value, because the factory's parameter is a reference that
            // need not outlive the call.
            scene->onUnload = [this, name] { unloaded.push_back(name); };
            return owned;
        };
        app->Init();
    }

    void TearDown() override
    {
        // Goes first: scenes unloaded while the application shuts down may still add to the list,
        // which is cleared afterwards. The hook is dropped as well, as it may refer to a test case
        // that has ended.
        app.reset();
        unloaded.clear();
        onLoad = nullptr;
    }

    // One turn of the main loop.
    void Frame(u32 dt)
    {
        app->Update(dt);
        app->ProcessFrame();
    }

    // Gives "-" for an empty layer, so that timelines can compare plain strings.
    std::string On(Layer layer) const
    {
        const IScene* scene = app->GetLayerScene(layer);
        return scene != nullptr ? scene->GetName() : "-";
    }

    std::string Fade() const
    {
        const auto* state = app->GetCrossfade().GetState();
        if (state == nullptr)
            return "none";
        if (dynamic_cast<const Internal::CCrossfadeState_FADEOUT*>(state) != nullptr)
            return "out";
        return dynamic_cast<const Internal::CCrossfadeState_FADEIN*>(state) != nullptr ? "in" : "other";
    }

    // Starts the game and lets the first scene fade in completely.
    void ShowFirstScene(const std::string& name)
    {
        app->StartGame(name);
        // The first frame ends the opening fade-out and brings the scene in at level 1. The 400 ms
        // of the next one are more than the 396 ms a fade-in needs.
        Frame(166);
        Frame(400);
        // A failed ASSERT leaves only this helper, and the calling test would carry on.
        ASSERT_EQ(Fade(), "none");
        ASSERT_EQ(app->GetFadeLevel(), 0.0f);
    }

    // The log holds this whole line after its time stamp.
    bool HasLine(const std::string& line) const
    {
        // The line break at the end makes the match exact, so "Change scene a" is not found in
        // "Change scene a -> b". One is added to the text so that the last line can match too.
        return (PageText(AppLog()) + "\n").find(":  [APP] " + line + "\n") != std::string::npos;
    }

    struct Step
    {
        u32 dt;
        std::string scene;
        std::string fade;
        f32 level;
    };

    // Each step gives the time that passes and then the state expected after that frame. Levels
    // move by 1 in 400 ms, so 100 ms are worth 0.25.
    void ExpectTimeline(const std::vector<Step>& steps)
    {
        for (std::size_t i = 0; i < steps.size(); ++i)
        {
            Frame(steps[i].dt);
            SCOPED_TRACE("frame " + std::to_string(i) + " at game time " + std::to_string(app->GetGameTime()));
            EXPECT_EQ(On(Layer::SCENE), steps[i].scene);
            EXPECT_EQ(Fade(), steps[i].fade);
            EXPECT_NEAR(app->GetFadeLevel(), steps[i].level, 1e-4f);
        }
    }

    // Compared with the names the factory receives, which are already in lower case for scenes
    // requested through ChangeScene.
    std::set<std::string> refused;
    std::function<void(FakeScene&)> onLoad;
    // Names in the order of unloading. Tests use it to prove both which scenes went and which were
    // never loaded.
    std::vector<std::string> unloaded;
    // Last, so that its scenes go before what their hooks use.
    std::unique_ptr<TestApplication> app;
};

// Its test needs an application started with "--console", so it must not inherit the one that
// LayerTimelineTest creates in SetUp.
class SceneChangeLogTest : public ::testing::Test, protected ApplicationFixtureBase
{
};
} // namespace

TEST_F(LayerTimelineTest, FirstSceneAppearsAtOnceThenFadesIn)
{
    app->StartGame("MISC/2LOGO");
    // Names are lowered when the request is stored, and all later comparisons use that form.
    EXPECT_EQ(app->GetPendingSceneName(Layer::SCENE), "misc/2logo");
    EXPECT_EQ(Fade(), "out");
    // The fade-out starts at level 1, so it ends on its first update; the fade-in takes 396 ms
    // to reach 0.01 and goes in that frame.
    ExpectTimeline({{166, "misc/2logo", "in", 1.0f},
                    {100, "misc/2logo", "in", 0.75f},
                    {200, "misc/2logo", "in", 0.25f},
                    {95, "misc/2logo", "in", 0.0125f},
                    {1, "misc/2logo", "none", 0.0f}});
    EXPECT_EQ(app->GetPendingSceneName(Layer::SCENE), "");
}

TEST_F(LayerTimelineTest, MainSceneChangeFadesOutSwitchesAndFadesIn)
{
    ShowFirstScene("misc/2logo");
    // The first 100 ms do not count towards the fade. After that 100 + 200 + 99 ms give 0.9975,
    // and one more millisecond reaches 1, where the scenes are switched in the same frame. The old
    // scene stays in place until then.
    app->ChangeScene(Layer::SCENE, "LOCATIONS/Hall");
    EXPECT_EQ(Fade(), "out");
    // The fade starts on the first frame after the request.
    ExpectTimeline({{100, "misc/2logo", "out", 0.0f},
                    {100, "misc/2logo", "out", 0.25f},
                    {200, "misc/2logo", "out", 0.75f},
                    {99, "misc/2logo", "out", 0.9975f},
                    {1, "locations/hall", "in", 1.0f},
                    {200, "locations/hall", "in", 0.5f},
                    {196, "locations/hall", "none", 0.0f}});
    // Only the old scene was unloaded, and only once.
    EXPECT_EQ(unloaded, std::vector<std::string>{"misc/2logo"});
    EXPECT_TRUE(HasLine("Change scene misc/2logo -> locations/hall requested")) << AppLog();
    EXPECT_TRUE(HasLine("Change scene misc/2logo -> locations/hall")) << AppLog();
}

// After 100 ms of fade-in the level is 0.75. The request takes it to 0 at once, and the new
// fade-out needs its full 400 ms after the frame that starts it.
TEST_F(LayerTimelineTest, ChangeDuringFadeInRestartsTheFadeOutFromClear)
{
    app->StartGame("misc/2logo");
    Frame(166);
    Frame(100);
    // The fade-in's exit clears the screen before the new fade-out starts from there.
    app->ChangeScene(Layer::SCENE, "locations/hall");
    EXPECT_EQ(app->GetFadeLevel(), 0.0f);
    ExpectTimeline(
        {{200, "misc/2logo", "out", 0.0f}, {200, "misc/2logo", "out", 0.5f}, {200, "locations/hall", "in", 1.0f}});
}

// The second request pushes the level from 0.25 straight to 1, so the new fade-out is over on its
// first update and 5 ms suffice. The hall is never loaded, which is why it is missing from the
// unloaded names.
TEST_F(LayerTimelineTest, SecondChangeDuringFadeOutSwitchesAtOnceToTheLastName)
{
    ShowFirstScene("misc/2logo");
    app->ChangeScene(Layer::SCENE, "locations/hall");
    Frame(100);
    Frame(100);
    ASSERT_NEAR(app->GetFadeLevel(), 0.25f, 1e-4f);
    app->ChangeScene(Layer::SCENE, "locations/garden");
    EXPECT_EQ(app->GetFadeLevel(), 1.0f);
    ExpectTimeline({{5, "locations/garden", "in", 1.0f}});
    EXPECT_EQ(unloaded, std::vector<std::string>{"misc/2logo"});
}

TEST_F(LayerTimelineTest, SameNameAgainWhilePendingStartsNoSecondFade)
{
    app->StartGame("MISC/2LOGO");
    // Comparing the state's address shows that the running fade was left alone and not replaced by
    // an equal one. An empty name is ignored in the same way.
    const auto* first = app->GetCrossfade().GetState();
    app->ChangeScene(Layer::SCENE, "misc/2logo");
    app->ChangeScene(Layer::SCENE, "");
    EXPECT_EQ(app->GetCrossfade().GetState(), first);
    EXPECT_EQ(CountOccurrences(AppLog(), "Change scene misc/2logo requested"), 1u);
}

TEST_F(LayerTimelineTest, ChangeRequestedWhileTheSceneLoadsGetsItsOwnFadeOut)
{
    onLoad = [this](FakeScene& scene)
    {
        // Without the check, the hall would make the same request when it loads in its turn.
        if (scene.name == "misc/2logo")
            app->ChangeScene(Layer::SCENE, "locations/hall");
    };
    app->StartGame("misc/2logo");
    // The factory has just set a fade-in, which the request from the hook replaces, so the first
    // frame already ends with a fade-out at level 0. That fade has started within the frame, and
    // the next 200 ms count in full: 0.5, then 1 and the switch.
    ExpectTimeline(
        {{166, "misc/2logo", "out", 0.0f}, {200, "misc/2logo", "out", 0.5f}, {200, "locations/hall", "in", 1.0f}});
    // The head-up scene came with the location, and the POPUPS layer was marked for removal.
    EXPECT_EQ(On(Layer::UI), "ui/inv");
}

TEST_F(LayerTimelineTest, UpperLayersChangeAtTheEndOfTheFrame)
{
    ShowFirstScene("misc/2logo");
    auto* logo = dynamic_cast<FakeScene*>(app->GetLayerScene(Layer::SCENE));
    ASSERT_NE(logo, nullptr);
    // A change asked for while the layers draw never shows in that frame's drawing.
    logo->onDraw = [this] { app->ChangeScene(Layer::POPUPS, "ui/msgbox"); };
    Frame(5);
    // Otherwise the logo would ask for the box again in each later frame.
    logo->onDraw = nullptr;
    auto* box = dynamic_cast<FakeScene*>(app->GetLayerScene(Layer::POPUPS));
    ASSERT_NE(box, nullptr);
    // Loaded once but not drawn yet: the change was carried out after the drawing of the frame in
    // which it was requested.
    EXPECT_EQ(box->draws, 0);
    EXPECT_EQ(box->loads, 1);
    EXPECT_EQ(app->GetPendingSceneName(Layer::POPUPS), "");
    Frame(5);
    EXPECT_EQ(box->draws, 1);

    // Layers above the main scene change without a fade, so a 5 ms frame is enough, and several of
    // them can change in the same one.
    app->ChangeScene(Layer::POCKET, "locations/hall/drawer");
    app->ChangeScene(Layer::DIALOG, "dialog/talk");
    EXPECT_EQ(On(Layer::POCKET), "-");
    Frame(5);
    EXPECT_EQ(On(Layer::POCKET), "locations/hall/drawer");
    EXPECT_EQ(On(Layer::DIALOG), "dialog/talk");
}

TEST_F(LayerTimelineTest, HeadUpSceneIsNeverReplacedNorRemoved)
{
    ShowFirstScene("misc/2logo");
    app->ChangeScene(Layer::UI, "UI/INV");
    Frame(5);
    // The layer is filled by now, so the request is refused on the spot and does not even become
    // pending. The later DestroyScene has no effect either.
    app->ChangeScene(Layer::UI, "ui/other");
    EXPECT_EQ(app->GetPendingSceneName(Layer::UI), "");
    app->DestroyScene(Layer::UI);
    Frame(5);
    EXPECT_EQ(On(Layer::UI), "ui/inv");
    EXPECT_TRUE(unloaded.empty());
}

TEST_F(LayerTimelineTest, DestroyingTheMainSceneTakesThePocketInTheSameFrame)
{
    ShowFirstScene("locations/hall");
    app->ChangeScene(Layer::POCKET, "locations/hall/drawer");
    app->ChangeScene(Layer::POPUPS, "ui/msgbox");
    Frame(5);
    // Only marks the scene, which is still there until the next frame ends. The pocket goes with
    // it although nobody asked for that, after the main scene; the popup is independent and stays.
    app->DestroyScene(Layer::SCENE);
    EXPECT_EQ(On(Layer::SCENE), "locations/hall");
    Frame(5);
    EXPECT_EQ(On(Layer::SCENE), "-");
    EXPECT_EQ(On(Layer::POCKET), "-");
    EXPECT_EQ(On(Layer::POPUPS), "ui/msgbox");
    EXPECT_EQ(unloaded, (std::vector<std::string>{"locations/hall", "locations/hall/drawer"}));
}

TEST_F(LayerTimelineTest, LayerTheFactoryLeavesEmptyWritesNoChangeLine)
{
    ShowFirstScene("misc/2logo");
    refused.insert("ui/whatever");
    app->ChangeScene(Layer::POPUPS, "UI/whatever");
    Frame(5);
    EXPECT_EQ(On(Layer::POPUPS), "-");
    // The pending name is cleared even though no scene came, so the request is not tried again in
    // each frame.
    EXPECT_EQ(app->GetPendingSceneName(Layer::POPUPS), "");
    // The searched text begins both the request line and the change line. One hit, together with
    // the full request line below, proves that no change line was written.
    EXPECT_EQ(CountOccurrences(AppLog(), "Change scene ui/whatever"), 1u) << AppLog();
    EXPECT_TRUE(HasLine("Change scene ui/whatever requested"));
}

TEST_F(LayerTimelineTest, PopupsGetNoChangeLineWhenTheyOpenOverNothing)
{
    ShowFirstScene("misc/2logo");
    app->ChangeScene(Layer::POPUPS, "ui/yes_no_box");
    Frame(5);
    app->ChangeScene(Layer::POPUPS, "ui/msgbox");
    Frame(5);
    // The request line for the same box is in the log but does not match, since HasLine compares
    // whole lines. Unlike popups, a main scene gets its change line over an empty layer too, as
    // the last check shows.
    EXPECT_FALSE(HasLine("Change scene ui/yes_no_box")) << AppLog();
    EXPECT_TRUE(HasLine("Change scene ui/yes_no_box -> ui/msgbox")) << AppLog();
    EXPECT_TRUE(HasLine("Change scene misc/2logo")) << AppLog();
}

// Of these names, the ones under locations/ and misc/map bring the head-up scene, whatever their
// case. The popup is removed in every case, whether or not the head-up scene comes.
TEST_F(LayerTimelineTest, NextSceneAskedForDuringLoadOpensTheHeadUpSceneForLocationsOnly)
{
    struct Case
    {
        const char* next;
        bool opensHeadUp;
    };
    const Case cases[] = {{"locations/hall", true}, {"MISC/OPTIONS", false}, {"misc/map", true},
                          {"MISC/MAP", true},       {"ui/credits", false},   {"intro/COMICS_1", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.next);
        // Rebuilding everything is necessary because the head-up scene, once opened, is not
        // removed again and would spoil the next case.
        TearDown();
        SetUp();
        // Holding c by reference is fine here: the hook is cleared by the next TearDown before
        // another case could call it.
        onLoad = [this, &c](FakeScene& scene)
        {
            if (scene.name == "misc/2logo")
                app->ChangeScene(Layer::SCENE, c.next);
        };
        app->StartGame("misc/2logo");
        // Placed directly so that a popup is already open when the main scene loads and makes its
        // request.
        app->ApplyPendingScene("ui/msgbox", Layer::POPUPS);
        Frame(166);
        EXPECT_EQ(On(Layer::UI), c.opensHeadUp ? "ui/inv" : "-");
        EXPECT_EQ(On(Layer::POPUPS), "-");
    }
}

TEST_F(SceneChangeLogTest, SceneChangeLineIsGreenOnWhiteInTheConsole)
{
    TestApplication app(platform, "--console");
    app.factory = [](const std::string& name, Layer layer) -> std::unique_ptr<IScene>
    { return std::make_unique<FakeScene>(name, layer); };
    app.ApplyPendingScene("misc/2logo", Layer::SCENE);
    app.ApplyPendingScene("locations/hall", Layer::SCENE);
    app.Log() << "next";
    std::vector<std::pair<u16, std::string>> line;
    // Keeps only the pieces in the colour of scene changes and ignores the rest of the console
    // output. An entry arrives in three parts: prefix, text and line break. All of them must carry
    // the colour, while the entry after it is grey again.
    for (const auto& piece : platform.console->pieces)
        if (piece.first == 0x72)
            line.push_back(piece);
    EXPECT_EQ(line, (std::vector<std::pair<u16, std::string>>{{0x72, "[APP] "},
                                                              {0x72, "Change scene misc/2logo"},
                                                              {0x72, "\n"},
                                                              {0x72, "[APP] "},
                                                              {0x72, "Change scene misc/2logo -> locations/hall"},
                                                              {0x72, "\n"}}));
    EXPECT_EQ(platform.console->pieces.back(), (std::pair<u16, std::string>{CHtmlLog::COLOUR_GREY, "next"}));
}

TEST_F(LayerTimelineTest, FindsScenesByTheirIdentifierFromTheBottomLayer)
{
    app->ApplyPendingScene("a", Layer::POPUPS);
    app->ApplyPendingScene("b", Layer::POCKET);
    const TSceneGuid id(1, 2, 3, 4);
    // Both scenes get the same identifier, so the result depends on the search order alone. The
    // pocket lies below the popups and wins.
    for (const Layer layer : {Layer::POPUPS, Layer::POCKET})
        static_cast<FakeScene*>(app->GetLayerScene(layer))->uid = id;
    EXPECT_EQ(app->FindSceneByGuid(id), app->GetLayerScene(Layer::POCKET));
    EXPECT_EQ(app->FindSceneByGuid(TSceneGuid(9, 9, 9, 9)), nullptr);
    EXPECT_EQ(app->GetLayerScene(Layer::NONE), nullptr);
}

// The layer is looked at first, and the name's ending counts only for popups and tutorials. So
// "ui/msgbox" is a message box among the popups but nothing on the tutorial layer, and an unknown
// ending such as "ui/options" yields NONE, while the dialog layer accepts its name as a plain base
// scene.
TEST(SceneFactory, ClassByLayerAndNameEnding)
{
    using C = CApplication::ESceneClass;
    struct Case
    {
        Layer layer;
        const char* name;
        C expected;
    };
    const Case cases[] = {
        {Layer::SCENE, "locations/hall", C::GAME_SCENE},
        {Layer::POCKET, "locations/hall/drawer", C::POCKET_SCENE},
        {Layer::UI, "ui/inv", C::UI_SCENE},
        {Layer::TUTORIAL, "ui/tutorial_msg_box", C::TUTORIAL_MESSAGE_BOX},
        {Layer::TUTORIAL, "ui/msgbox", C::NONE},
        {Layer::DIALOG, "dialog/talk", C::BASE_SCENE},
        {Layer::POPUPS, "ui/msgbox", C::MESSAGE_BOX},
        {Layer::POPUPS, "ui/item_msg_box", C::ITEM_MESSAGE_BOX},
        {Layer::POPUPS, "ui/yes_no_box", C::YES_NO_BOX},
        {Layer::POPUPS, "ui/tutorial_msg_box", C::TUTORIAL_MESSAGE_BOX},
        {Layer::POPUPS, "ui/options", C::NONE},
        // The endings are tested on the stored lower-case names.
        {Layer::POPUPS, "ui/MSGBOX", C::NONE},
        {Layer::NONE, "anything", C::BASE_SCENE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CApplication::SceneClassFor(c.name, c.layer), c.expected) << c.name;
}

namespace
{
// A state that replaces itself from inside its own Update and then still uses its members.
class SelfReplacingState : public Internal::IState<int>
{
  public:
    SelfReplacingState(Internal::CStateMachine<int>& holder, std::vector<std::string>& events)
        : m_Holder(holder), m_Events(events)
    {
    }
    ~SelfReplacingState() override { m_Events.push_back("deleted"); }
    void Enter(int&) override { m_Events.push_back("enter"); }
    void Exit(int&) override { m_Events.push_back("exit"); }
    bool Update(int&) override
    {
        // Runs Exit on this very object and leaves the machine empty. The object must survive the
        // call, because the next line still uses its members.
        m_Holder.SetState(nullptr);
        m_Events.push_back("after replacement " + std::to_string(++m_Updates));
        return false;
    }

  private:
    Internal::CStateMachine<int>& m_Holder;
    std::vector<std::string>& m_Events;
    int m_Updates = 0;
};
} // namespace

TEST(StateMachine, ReplacedStateLivesUntilItsStepEnds)
{
    int owner = 0;
    // Declared before the machine and so destroyed after it; the state writes to this list from
    // its destructor.
    std::vector<std::string> events;
    Internal::CStateMachine<int> holder(owner);
    holder.SetState(std::make_unique<SelfReplacingState>(holder, events));
    holder.GetState()->Update(owner);
    // The machine reports itself empty at once, although the old state is still in memory.
    EXPECT_FALSE(holder.HasState());
    // Frees the replaced states. It may run only when no Update of theirs is still on the stack,
    // which is why "deleted" comes last and after "after replacement 1".
    holder.CollectRetired();
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit", "after replacement 1", "deleted"}));
}
