/*
 * Runs whole application frames over widgets that record their drawing, and checks the drawing
 * order and the mouse notifications. Scenes are shown first, widgets are added next, and then
 * ProcessFrame does the work. Draw entries land in a journal the widgets share, while enter and
 * leave notifications are counted in the application's log. The hovered widget, the tooltip owner
 * and the queue of late draws live in the application between frames, so what a frame does depends
 * on the frames before it.
 */
#include "RecordingSprite.h"
#include "WidgetFixture.h"
#include "storage/CStorageSet.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
const TTextureGuid PICTURE(1, 0, 0, 1);

// The application's frame with widgets on its layers: what is drawn after the head-up layer, and
// the leave and enter notifications for the widget under the mouse.
class WidgetFrameTest : public WidgetFixture
{
  protected:
    void SetUp() override
    {
        // The base set-up creates and initialises the application, so it has to run before the
        // storages are used.
        WidgetFixture::SetUp();
        auto info = std::make_shared<CTextureInfo>(TResourcePath("locations/test/scene/tex"));
        info->uid = PICTURE;
        info->format = 1;
        app->GetStorages().GetTextures().Set(PICTURE, info);
    }

    // An opaque clickable 100 x 100 widget at (x, 0) with a picture.
    RecordingWidget& Add(WidgetTestScene& scene, u32 n, const std::string& name, f32 x = 0, IWidget* parent = nullptr)
    {
        RecordingWidget& widget =
            parent != nullptr ? scene.AddChild<RecordingWidget>(*parent, n) : scene.AddTop<RecordingWidget>(n);
        // With one journal for the widgets of several scenes, its order is the drawing order
        // across layers.
        widget.journal = &journal;
        widget.id = name;
        widget.SetPositionXY(x, 0);
        widget.SetWidth(100);
        widget.SetHeight(100);
        widget.SetColor(TColor_t(255, 255, 255, 255));
        widget.SetClickable(true);
        widget.SetImage(PICTURE);
        return widget;
    }

    std::vector<std::string> Quads() const
    {
        std::vector<std::string> quads;
        // The length test comes first because size() - 5 would wrap round for a shorter entry and
        // compare would throw. "below quad" has ten characters and is compared from position 5.
        for (const std::string& entry : journal)
            if (entry.size() > 5 && entry.compare(entry.size() - 5, 5, " quad") == 0)
                quads.push_back(entry);
        return quads;
    }

    // The closing newline is part of the match, so a longer line that merely starts with this text
    // is not counted.
    std::size_t LogCount(const std::string& line) const { return CountOccurrences(AppLog(), "[APP] " + line + "\n"); }

    std::vector<std::string> journal;
};
} // namespace

TEST_F(WidgetFrameTest, QueuedWidgetsAreDrawnRightAfterTheHeadUpLayer)
{
    WidgetTestScene& scene = ShowScene(EApplicationSceneLayer::SCENE);
    scene.time = 100;
    Add(scene, 1, "below");
    RecordingWidget& late = Add(scene, 2, "late", 200);
    Add(scene, 3, "late child", 0, &late);
    // The flag is set on the parent alone; its child moves behind the head-up layer with it, as
    // the second list of quads shows.
    late.SetRenderAfterUi(true);

    for (int frame = 0; frame < 3; ++frame)
        app->ProcessFrame();
    EXPECT_EQ(Quads(), (std::vector<std::string>{"below quad", "below quad", "below quad"}))
        << "without a head-up scene the queued widget waits";
    EXPECT_EQ(app->DrawAfterUiQueue().size(), 1u) << "queued once, not once a frame";

    WidgetTestScene& headUp = ShowScene(EApplicationSceneLayer::UI);
    Add(headUp, 1, "head-up");
    WidgetTestScene& popup = ShowScene(EApplicationSceneLayer::POPUPS);
    Add(popup, 1, "popup");
    journal.clear();
    app->ProcessFrame();
    EXPECT_EQ(Quads(),
              (std::vector<std::string>{"below quad", "head-up quad", "late quad", "late child quad", "popup quad"}));
    EXPECT_TRUE(app->DrawAfterUiQueue().empty());

    // A reference that no longer resolves is skipped.
    journal.clear();
    // The first reference names a widget number the scene does not have, the second a layer
    // without a scene. Both have to leave the queue as well, or they would be tried again in later
    // frames.
    app->QueueDrawAfterUi({EApplicationSceneLayer::SCENE, WidgetUid(99)});
    app->QueueDrawAfterUi({EApplicationSceneLayer::NONE, WidgetUid(2)});
    // Removing the parent takes its child off the screen too: neither name is in the list expected
    // below.
    scene.tree.RemoveWidget(&late);
    app->ProcessFrame();
    EXPECT_EQ(Quads(), (std::vector<std::string>{"below quad", "head-up quad", "popup quad"}));
    EXPECT_TRUE(app->DrawAfterUiQueue().empty());
}

TEST_F(WidgetFrameTest, LeaveComesBeforeEnterWhenTheHoveredWidgetChanges)
{
    WidgetTestScene& scene = ShowScene(EApplicationSceneLayer::SCENE);
    Add(scene, 1, "a");
    RecordingWidget& b = Add(scene, 2, "b", 200);

    // The widgets cover x 0 to 100 and 200 to 300, so x = 50 is over a, x = 250 over b and x = 500
    // over neither.
    MoveMouse(50, 50);
    app->ProcessFrame();
    app->ProcessFrame();
    EXPECT_EQ(LogCount("Test.a.OnMouseEnter"), 1u) << "one notification while the mouse stays";

    MoveMouse(250, 50);
    app->ProcessFrame();
    const std::string log = AppLog();
    const auto leave = log.find("Test.a.OnMouseLeave");
    const auto enter = log.find("Test.b.OnMouseEnter");
    ASSERT_NE(leave, std::string::npos) << log;
    ASSERT_NE(enter, std::string::npos) << log;
    EXPECT_LT(leave, enter);

    // A widget that is not fully opaque gets no enter notification, but its leave notification.
    MoveMouse(500, 500);
    app->ProcessFrame();
    b.SetAlpha(128);
    MoveMouse(250, 50);
    app->ProcessFrame();
    b.SetAlpha(255);
    app->ProcessFrame();
    // The one enter counted here is from the first visit. Raising the alpha changes nothing, since
    // b is already the hovered widget and the notification hangs on a change of hover.
    EXPECT_EQ(LogCount("Test.b.OnMouseEnter"), 1u) << "nor later while the mouse stays on it";
    MoveMouse(500, 500);
    app->ProcessFrame();
    // Each of the two visits to b ends with a leave, so enters and leaves need not balance.
    EXPECT_EQ(LogCount("Test.b.OnMouseLeave"), 2u);
}

TEST_F(WidgetFrameTest, LeavingTheHintedWidgetClearsTheTooltipOwner)
{
    WidgetTestScene& scene = ShowScene(EApplicationSceneLayer::SCENE);
    RecordingWidget& a = Add(scene, 1, "a");
    Add(scene, 2, "b", 200);
    MoveMouse(50, 50);
    app->ProcessFrame();
    // Set after the first frame, when a is already hovered, so that the next frame is a leave of
    // the tooltip's owner.
    app->SetTooltipOwner(MakeWidgetRef(&a));
    MoveMouse(250, 50);
    app->ProcessFrame();
    EXPECT_TRUE(app->TooltipOwner().IsNone());

    const TWidgetReference other{EApplicationSceneLayer::SCENE, WidgetUid(7)};
    app->SetTooltipOwner(other);
    MoveMouse(50, 50);
    app->ProcessFrame();
    EXPECT_EQ(app->TooltipOwner(), other) << "leaving another widget leaves the owner";
}

TEST_F(WidgetFrameTest, RemovedWidgetGetsNoLeaveNotification)
{
    WidgetTestScene& scene = ShowScene(EApplicationSceneLayer::SCENE);
    RecordingWidget& a = Add(scene, 1, "a");
    MoveMouse(50, 50);
    app->ProcessFrame();
    // The widget goes while it is still the hovered one, so the next frame finds a hover reference
    // that leads to nothing and has to drop it silently.
    scene.tree.RemoveWidget(&a);
    app->ProcessFrame();
    EXPECT_EQ(LogCount("Test.a.OnMouseLeave"), 0u);
    EXPECT_TRUE(app->CurrentHover().IsNone());
}
