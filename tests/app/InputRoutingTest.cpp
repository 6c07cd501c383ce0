// Device events to engine events in design space, and their offer to the layers from the top down.
#include "IrrlichtFixtures.h"
#include "TestApplication.h"
#include "app/CCrossfadeStates.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
using Layer = EApplicationSceneLayer;

// Sets the type and leaves the rest value-initialised, which is enough for events that are told
// apart by type alone.
irr::SEvent OtherEvent(irr::EEVENT_TYPE type)
{
    irr::SEvent event{};
    event.EventType = type;
    return event;
}

TInputEvent Click(f32 x = 10.0f, f32 y = 20.0f)
{
    TInputEvent event;
    event.kind = TInputEvent::LMOUSE_DOWN;
    event.x = x;
    event.y = y;
    return event;
}

class InputRoutingTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    // Also called by hand from tests that need a new application for each case.
    void SetUp() override
    {
        app = std::make_unique<TestApplication>(platform);
        app->factory = [](const std::string& name, Layer layer) -> std::unique_ptr<IScene>
        { return std::make_unique<FakeScene>(name, layer); };
    }

    // Installs a scene at once, without a request or a fade. The cast holds because the factory
    // above creates nothing but FakeScene. The reference is good until the layer's scene is
    // replaced or the application is reset.
    FakeScene& Put(Layer layer, bool takesInput = false)
    {
        app->ApplyPendingScene("scene" + std::to_string(LayerIndex(layer)), layer);
        auto& scene = static_cast<FakeScene&>(*app->GetLayerScene(layer));
        scene.takesInput = takesInput;
        return scene;
    }

    // An empty layer and a scene that got no event both give 0.
    std::size_t Seen(Layer layer) const
    {
        const auto* scene = static_cast<const FakeScene*>(app->GetLayerScene(layer));
        return scene != nullptr ? scene->events.size() : 0;
    }

    std::unique_ptr<TestApplication> app;
};
} // namespace

// In widescreen full screen the picture is 1.33 times the height: 1080 * 1.33 = 1436.4 wide, with
// a border of (1920 - 1436.4) / 2 = 241.8. So x = 960 becomes (960 - 241.8) / 1436.4 * 1024 = 512.
// A screen narrower than that, such as 1280x1024, is stretched over its full width, and 100
// becomes 100 * 1024 / 1280 = 80. Points on the border are not clamped, hence the negative x in
// the last case.
TEST(WindowToDesign, WindowScaledFullScreenAndPillarBox)
{
    struct Case
    {
        bool fullscreen, widescreen;
        TSize2u screen;
        Vec2f window, design;
    };
    const Case cases[] = {
        {false, true, {1024, 768}, {100, 200}, {100, 200}},
        {true, true, {1920, 1080}, {960, 540}, {512, 384}},
        {true, true, {1920, 1080}, {241.8f, 0}, {0, 0}},
        {true, true, {1920, 1080}, {1678.2f, 1080}, {1024, 768}},
        {true, true, {1280, 1024}, {640, 512}, {512, 384}},
        {true, true, {1280, 1024}, {100, 0}, {80, 0}},
        {true, false, {1920, 1080}, {960, 270}, {512, 192}},
        {true, false, {1280, 1024}, {1280, 1024}, {1024, 768}},
        // The limit is 1.33, not 4/3: at 4:3 the picture is taken as 1021.44 pixels wide.
        {true, true, {1024, 768}, {1, 767}, {-0.2807f, 767}},
    };
    for (const Case& c : cases)
    {
        const Vec2f design = CApplication::WindowToDesign(c.window, c.fullscreen, c.widescreen, c.screen, {1024, 768});
        // The tolerance is tight enough to tell 1.33 from 4/3: with 4/3 the third case would give
        // about 1.28 instead of 0.
        EXPECT_NEAR(design.x, c.design.x, 0.05f) << c.screen.width << " x=" << c.window.x;
        EXPECT_NEAR(design.y, c.design.y, 0.05f) << c.screen.width << " y=" << c.window.y;
    }
}

TEST(InputReceiver, KeepsSevenKindsAndDropsTheRest)
{
    struct Case
    {
        irr::SEvent event;
        int kind; // -1: dropped
    };
    // A key counts only when pressed, and double or triple clicks are dropped along with the wheel
    // and the middle button. A GUI event is kept by its type alone, without looking at what it
    // carries.
    const Case cases[] = {
        {MouseEvent(irr::EMIE_LMOUSE_PRESSED_DOWN, 1, 2), TInputEvent::LMOUSE_DOWN},
        {MouseEvent(irr::EMIE_LMOUSE_LEFT_UP, 1, 2), TInputEvent::LMOUSE_UP},
        {MouseEvent(irr::EMIE_RMOUSE_PRESSED_DOWN, 1, 2), TInputEvent::RMOUSE_DOWN},
        {MouseEvent(irr::EMIE_RMOUSE_LEFT_UP, 1, 2), TInputEvent::RMOUSE_UP},
        {MouseEvent(irr::EMIE_MOUSE_MOVED, 1, 2), TInputEvent::MOUSE_MOVE},
        {KeyEvent(irr::KEY_KEY_A, L'a', true), TInputEvent::KEY_DOWN},
        {OtherEvent(irr::EET_GUI_EVENT), TInputEvent::GUI_EVENT},
        {KeyEvent(irr::KEY_KEY_A, L'a', false), -1},
        {MouseEvent(irr::EMIE_MMOUSE_PRESSED_DOWN, 1, 2), -1},
        {MouseEvent(irr::EMIE_MMOUSE_LEFT_UP, 1, 2), -1},
        {MouseEvent(irr::EMIE_MOUSE_WHEEL, 1, 2), -1},
        {MouseEvent(irr::EMIE_LMOUSE_DOUBLE_CLICK, 1, 2), -1},
        {MouseEvent(irr::EMIE_LMOUSE_TRIPLE_CLICK, 1, 2), -1},
        {OtherEvent(irr::EET_JOYSTICK_INPUT_EVENT), -1},
        {OtherEvent(irr::EET_LOG_TEXT_EVENT), -1},
        {OtherEvent(irr::EET_USER_EVENT), -1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const auto input = Internal::CInputReceiver::Translate(cases[i].event);
        EXPECT_EQ(input ? static_cast<int>(input->kind) : -1, cases[i].kind) << "case " << i;
    }
    // The key code and the character are deliberately unrelated here, so neither can have been
    // derived from the other.
    const auto key = Internal::CInputReceiver::Translate(KeyEvent(irr::KEY_KEY_Z, L'\u00e9', true));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->keyCode, static_cast<u32>(irr::KEY_KEY_Z));
    EXPECT_EQ(key->character, 0xe9u);
    const auto move = Internal::CInputReceiver::Translate(MouseEvent(irr::EMIE_MOUSE_MOVED, 30, 40));
    EXPECT_EQ(move->x, 30.0f);
    EXPECT_EQ(move->y, 40.0f);
}

TEST_F(InputRoutingTest, DeviceEventsReachTheScenesInDesignSpace)
{
    // Must precede Init, which takes the screen size from the desktop. Positions are rescaled only
    // in full screen, so the ASSERT below guards the numbers that follow.
    platform.display->desktop = {1920, 1080};
    app->Init();
    ASSERT_TRUE(app->GetConfig().fullscreen);
    FakeScene& scene = Put(Layer::SCENE);
    irr::SEvent press = MouseEvent(irr::EMIE_LMOUSE_PRESSED_DOWN, 960, 540);
    // The result is false although the scene receives the press, so Irrlicht does not regard the
    // event as used up.
    EXPECT_FALSE(app->GetDevice()->getEventReceiver()->OnEvent(press));
    app->GetDevice()->postEventFromUser(MouseEvent(irr::EMIE_MOUSE_MOVED, 1678, 0));
    // A key release is not translated, which is why two events are expected after three were sent.
    app->GetDevice()->postEventFromUser(KeyEvent(irr::KEY_KEY_A, L'a', false));
    ASSERT_EQ(scene.events.size(), 2u);
    EXPECT_EQ(scene.events[0].kind, TInputEvent::LMOUSE_DOWN);
    EXPECT_NEAR(scene.events[0].x, 512.0f, 0.05f);
    EXPECT_NEAR(scene.events[0].y, 384.0f, 0.05f);
    // (1678 - 241.8) / 1436.4 * 1024 = 1023.86, just inside the right edge of the design space.
    EXPECT_NEAR(app->GetMousePosition().x, 1023.86f, 0.01f);
}

// Two rules meet here. A scene that takes the event ends the search on whichever layer it sits.
// Popups, dialog and pocket end it even when they do not take the event, while the head-up and
// tutorial layers let it through.
TEST_F(InputRoutingTest, LayersFromTheTopDownUntilOneTakesOrHidesTheRest)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<Layer, bool>> scenes; // layer, takes input
        std::vector<Layer> reached;
    };
    const Case cases[] = {
        {"nothing takes it", {{Layer::UI, false}, {Layer::SCENE, false}}, {Layer::UI, Layer::SCENE}},
        {"head-up takes it", {{Layer::UI, true}, {Layer::SCENE, false}}, {Layer::UI}},
        {"popup hides what it leaves",
         {{Layer::POPUPS, false}, {Layer::UI, false}, {Layer::SCENE, false}},
         {Layer::POPUPS}},
        {"dialog hides what it leaves", {{Layer::DIALOG, false}, {Layer::TUTORIAL, false}}, {Layer::DIALOG}},
        {"tutorial passes on",
         {{Layer::TUTORIAL, false}, {Layer::POCKET, false}, {Layer::SCENE, false}},
         {Layer::TUTORIAL, Layer::POCKET}},
        {"pocket hides the main scene", {{Layer::POCKET, false}, {Layer::SCENE, false}}, {Layer::POCKET}},
        {"empty layers pass on", {{Layer::SCENE, false}}, {Layer::SCENE}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // SetUp builds the new application before its assignment frees the old one, so without
        // this reset two of them would exist at the same time.
        app.reset();
        SetUp();
        for (const auto& [layer, takes] : c.scenes)
            Put(layer, takes);
        app->OnInput(Click());
        std::vector<Layer> reached;
        // Counts from the top index down to 0; testing before the decrement keeps the unsigned
        // index from wrapping inside the loop. The list is in layer order, so it tells which
        // scenes got the click and not when.
        for (std::size_t index = SCENE_LAYER_COUNT; index-- > 0;)
            if (Seen(LayerFromIndex(index)) != 0)
                reached.push_back(LayerFromIndex(index));
        EXPECT_EQ(reached, c.reached);
    }
}

TEST_F(InputRoutingTest, DroppedDuringTheInputLockAFadeAndWhileTheWindowIsAway)
{
    Put(Layer::SCENE);
    TInputEvent move;
    move.kind = TInputEvent::MOUSE_MOVE;
    move.x = 300.0f;
    move.y = 400.0f;

    // One millisecond ahead of the game clock is enough to drop the event.
    app->SetInputLockEnd(app->GetGameTime() + 1);
    app->OnInput(move);
    EXPECT_EQ(Seen(Layer::SCENE), 0u);
    // The end of the lock is exclusive: with the end equal to the current time input is free
    // again, as the last part of the test confirms. The next drop is therefore due to the fade
    // alone.
    app->SetInputLockEnd(app->GetGameTime());
    app->GetCrossfade().SetState(std::make_unique<Internal::CCrossfadeState_FADEIN>());
    app->OnInput(move);
    EXPECT_EQ(Seen(Layer::SCENE), 0u);
    // A dropped move does not update the stored mouse position either.
    EXPECT_EQ(app->GetMousePosition().x, 0.0f);
    app->GetCrossfade().SetState(nullptr);
    app->OnInput(move);
    // One event in total: what was dropped earlier is not delivered afterwards.
    EXPECT_EQ(Seen(Layer::SCENE), 1u);
    EXPECT_EQ(app->GetMousePosition().x, 300.0f);
    EXPECT_EQ(app->GetMousePosition().y, 400.0f);
}

TEST_F(InputRoutingTest, WindowMustBeActiveOrFocused)
{
    struct Case
    {
        Platform::TWindowState window;
        bool reaches;
    };
    const Case cases[] = {{{false, true, true}, true},
                          {{false, true, false}, true},
                          {{false, false, true}, true},
                          {{false, false, false}, false}};
    for (const Case& c : cases)
    {
        app.reset();
        SetUp();
        app->Init();
        FakeScene& scene = Put(Layer::SCENE);
        // Changed after Init and before Run, since the application picks up the window state while
        // its loop turns. Either active or focused is sufficient.
        platform.display->window = c.window;
        // One loop turn reads the window state.
        scene.onDraw = [this] { app->Quit(); };
        app->Run();
        app->OnInput(Click());
        EXPECT_EQ(scene.events.size(), c.reaches ? 1u : 0u) << c.window.active << c.window.focused;
    }
}
