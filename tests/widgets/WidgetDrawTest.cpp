/*
 * Draws widgets through recording sprites and checks what CWidget::Draw does, in which order and
 * with which values. Widgets, sprites and fake render animators write into one journal, so the
 * passes, the picture and the children can be compared as a single list of strings. What is drawn
 * depends on the widget's own fields, its parent, the scene's clock and the application's screen,
 * mouse, boxes and drags, and the tables mostly vary these a little at a time. SetUp registers the
 * textures first, because SetImage finds pictures through the application's storages. One test
 * uses plain widgets and a picture in a memory pack instead of recording sprites.
 */
#include "../graphics/GraphicsFixture.h"
#include "FakeAnimator.h"
#include "RecordingSprite.h"
#include "WidgetFixture.h"
#include "graphics/CSpriteStandalone.h"
#include "storage/CStorageSet.h"
#include "widgets/CEnvelopeAnimator.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
// The first word of each identifier also becomes the number in the file name: PICTURE leads to
// "picture1", the name under which the storage test packs its image.
const TTextureGuid PICTURE(1, 0, 0, 1);
const TTextureGuid ROLLOVER(2, 0, 0, 2);
const TTextureGuid JPEG(3, 0, 0, 3);

class WidgetDrawTest : public WidgetFixture
{
  protected:
    // The base set-up goes first because AddTexture works on the application's storages.
    void SetUp() override
    {
        WidgetFixture::SetUp();
        AddTexture(PICTURE, 1);
        AddTexture(ROLLOVER, 1);
        // Format 0 marks the jpg24 kind, which is drawn without blending; the other two textures
        // use format 1.
        AddTexture(JPEG, 0);
    }

    void AddTexture(const TTextureGuid& guid, s32 format)
    {
        auto info = std::make_shared<CTextureInfo>(TResourcePath("locations/test/scene/tex"));
        info->uid = guid;
        info->file = "picture" + std::to_string(guid.Word(0));
        info->format = format;
        app->GetStorages().GetTextures().Set(guid, info);
    }

    // An opaque 100 x 100 widget at the scene's origin with a picture and a rollover picture.
    RecordingWidget& Add(WidgetTestScene& in, u32 n, const std::string& name, IWidget* parent = nullptr)
    {
        RecordingWidget& widget =
            parent != nullptr ? in.AddChild<RecordingWidget>(*parent, n) : in.AddTop<RecordingWidget>(n);
        widget.journal = &journal;
        widget.id = name;
        widget.SetWidth(100);
        widget.SetHeight(100);
        // Three different channel values make a swapped channel show up. In hexadecimal they are
        // 0A, 14 and 1E.
        widget.SetColor(TColor_t(10, 20, 30, 255));
        widget.SetImage(PICTURE);
        widget.SetRollImage(ROLLOVER);
        return widget;
    }

    irr::video::IVideoDriver* driver() const { return app->GetVideoDriver(); }

    std::vector<std::string> journal;
};
} // namespace

TEST_F(WidgetDrawTest, DrawRunsThePassesAroundThePictureThenTheChildren)
{
    WidgetTestScene scene;
    RecordingWidget& widget = Add(scene, 1, "w");
    widget.SetPositionXY(200, 300);
    RecordingWidget& child = Add(scene, 2, "c", &widget);
    const auto before = std::make_shared<FakeAnimator>("before", &journal);
    before->renderBefore = true;
    widget.AddRenderAnimator(before);
    widget.AddRenderAnimator(std::make_shared<FakeAnimator>("after", &journal));
    scene.time = 40;
    widget.Draw(40);
    // The journal shows the full order: the "before" pass, filter, background, blend, quad,
    // foreground, the "after" pass, and only then the child with the same steps. The blend is 4
    // because an alpha of 255 counts as nearly opaque.
    EXPECT_EQ(journal, (std::vector<std::string>{"before@40", "w filter off", "w background", "w blend 4", "w quad",
                                                 "w foreground", "after@40", "c filter off", "c background",
                                                 "c blend 4", "c quad", "c foreground"}));
    const RecordingSprite& picture = *widget.Picture();
    // The corners start at the widget's position and go round the rectangle: first the width is
    // added to x, then the height to y, then x goes back. With a size of 100 x 100 at (200, 300)
    // the opposite corner is (300, 400).
    EXPECT_EQ(picture.quad[0], irr::core::vector3df(200, 300, 500));
    EXPECT_EQ(picture.quad[1], irr::core::vector3df(300, 300, 500));
    EXPECT_EQ(picture.quad[2], irr::core::vector3df(300, 400, 500));
    EXPECT_EQ(picture.quad[3], irr::core::vector3df(200, 400, 500));
    // Alpha comes first, then red, green and blue: 255, 10, 20, 30 gives FF 0A 14 1E.
    EXPECT_EQ(picture.quadColour, 0xFF0A141Eu);

    // The colour takes the inherited alpha but the widget's own red, green and blue.
    widget.SetColor(TColor_t(255, 255, 255, 128));
    // Both inheritance flags are set, yet only alpha shows in the drawn colour. The child's 255
    // combined with the parent's 128 comes out as 127, or 7F, while 0A141E remains the child's own
    // and not the parent's white.
    child.i_alpha = true;
    child.i_rgba = true;
    widget.Draw(0);
    EXPECT_EQ(child.Picture()->quadColour, 0x7F0A141Eu);
    EXPECT_EQ(child.Picture()->blend, 0) << "alpha 127 keeps the widget's own blend";
}

TEST_F(WidgetDrawTest, BlendBecomesAlphaTestForNearlyOpaqueWidgets)
{
    WidgetTestScene scene;
    struct Case
    {
        u8 alpha;
        int blend;
        int drawn;
    };
    // From alpha 253 up, blends 0, 1 and 2 are drawn as 4, while 3 keeps its own mode. At 252 the
    // widget's blend is used unchanged, so the 252 and 253 rows pin the limit from both sides.
    const Case cases[] = {{252, 0, 0}, {253, 0, 4}, {255, 0, 4}, {253, 1, 4}, {253, 2, 4},
                          {253, 3, 3}, {252, 3, 3}, {252, 1, 1}, {3, 2, 2},   {255, 4, 4}};
    for (const Case& c : cases)
    {
        RecordingWidget& widget = Add(scene, 1, "w");
        widget.SetAlpha(c.alpha);
        widget.SetBlend(c.blend);
        widget.Draw(0);
        EXPECT_EQ(widget.Picture()->blend, c.drawn) << int(c.alpha) << " " << c.blend;
    }
}

TEST_F(WidgetDrawTest, AlphaAboveTwoAndVisibilityDecideWhatIsDrawn)
{
    WidgetTestScene scene;
    RecordingWidget& widget = Add(scene, 1, "w");
    Add(scene, 2, "c", &widget);
    widget.AddRenderAnimator(std::make_shared<FakeAnimator>("render", &journal));
    widget.SetAlpha(2);
    widget.Draw(0);
    // The render animator still runs at alpha 2, and the child is drawn with its own alpha of 255.
    // Only the steps of "w" itself are missing.
    EXPECT_EQ(journal, (std::vector<std::string>{"render@0", "c filter off", "c background", "c blend 4", "c quad",
                                                 "c foreground"}))
        << "alpha 2 draws nothing of its own; the children are drawn";

    journal.clear();
    widget.SetAlpha(3);
    widget.Draw(0);
    EXPECT_EQ(journal.front(), "w filter off");
    EXPECT_EQ(widget.Picture()->blend, 0);

    journal.clear();
    widget.SetVisible(false);
    widget.Draw(0);
    // Visibility is stricter than a low alpha: the child disappears as well. The widget's render
    // animators go on running all the same, so their time does not stop while it is hidden.
    EXPECT_EQ(journal, (std::vector<std::string>{"render@0"})) << "an invisible widget hides its subtree";

    journal.clear();
    widget.SetVisible(true);
    // A zero identifier drops the picture. The filter, background, blend and quad steps go with
    // it, which is why the foreground is the first entry below.
    widget.SetImage(TTextureGuid());
    EXPECT_EQ(widget.GetSprite(), nullptr);
    widget.Draw(0);
    EXPECT_EQ(journal[0], "w foreground") << "a widget without a picture still draws its foreground";
    EXPECT_EQ(journal[1], "render@0") << "after the foreground";
}

TEST_F(WidgetDrawTest, DistortionOrAStartedSequenceReplaceTheQuad)
{
    WidgetTestScene scene;
    RecordingWidget& widget = Add(scene, 1, "w");
    const auto sequencer = std::make_shared<FakeAnimator>("sequencer");
    sequencer->type = 5;
    sequencer->startTime = 500;
    widget.AddRenderAnimator(sequencer);
    // The clock is set one tick before the sequencer's start time of 500, so this draw still
    // produces the quad. At exactly 500 the next one does not.
    scene.time = 499;
    widget.Draw(0);
    EXPECT_EQ(widget.Picture()->quads, 1);
    scene.time = 500;
    widget.Draw(0);
    // quads is a running total over all draws, so staying at 1 means that the second draw added
    // none. The steps around the quad still happen, as the foreground entry shows.
    EXPECT_EQ(widget.Picture()->quads, 1) << "the scene's clock, not the draw time 0, starts the sequence";
    EXPECT_EQ(journal.back(), "w foreground");

    widget.ClearRenderAnimators();
    const auto distort = std::make_shared<FakeAnimator>("distort");
    distort->type = 4;
    widget.AddRenderAnimator(distort);
    // The sequencer has been cleared, so it is the distort animator alone that keeps the total at
    // 1 here.
    widget.Draw(0);
    EXPECT_EQ(widget.Picture()->quads, 1);
}

TEST_F(WidgetDrawTest, FilterFollowsTheModeTheScreenAndTheMotion)
{
    WidgetTestScene scene;
    struct Case
    {
        const char* name;
        s32 mode;
        bool scaled;
        bool fullscreen;
        Vec2f scale;
        f32 angle;
        bool movingParent;
        bool filter;
    };
    // Mode 2 decides by itself, 0 is on and 1 is off. Full screen, a scale off 1, a turn or a
    // moving parent switch only the automatic mode on, and the "false" row sets several of them at
    // once to prove it. A scaled screen overrides even mode 1. The scale has a tolerance of 1e-6:
    // 1.00001 is outside it and 1.0000005 inside.
    const Case cases[] = {
        {"auto, still", 2, false, false, {1, 1}, 0, false, false},
        {"auto, scaled screen", 2, true, false, {1, 1}, 0, false, true},
        {"auto, full screen", 2, false, true, {1, 1}, 0, false, true},
        {"auto, scale off 1", 2, false, false, {1.00001f, 1}, 0, false, true},
        {"auto, scale within 1e-6", 2, false, false, {1.0000005f, 1}, 0, false, false},
        {"auto, turned", 2, false, false, {1, 1}, 0.00001f, false, true},
        {"auto, moving parent", 2, false, false, {1, 1}, 0, true, true},
        {"true", 0, false, false, {1, 1}, 0, false, true},
        {"false", 1, false, true, {1, 1}, 0.5f, true, false},
        {"false, scaled screen", 1, true, false, {1, 1}, 0, false, true},
    };
    for (const Case& c : cases)
    {
        widgetApp->scaled = c.scaled;
        widgetApp->fullscreen = c.fullscreen;
        RecordingWidget& parent = Add(scene, 1, "p");
        parent.tex_filter = 1;
        RecordingWidget& widget = Add(scene, 2, "w", &parent);
        // With inheritance left on, the parent's mode 1 would replace the mode under test.
        widget.i_tex_filter = false;
        widget.tex_filter = c.mode;
        widget.SetScale(c.scale);
        widget.SetRotation(c.angle);
        if (c.movingParent)
        {
            // The animator goes on the parent because adding one to the widget itself would turn
            // its mode 2 into 0, and the filter would then be on for another reason than motion.
            const auto mover = std::make_shared<FakeAnimator>();
            mover->field = 1;
            parent.AddAnimator(mover);
        }
        // Drawing starts at the parent, which draws the widget under test as its child.
        parent.Draw(0);
        EXPECT_EQ(widget.Picture()->filter, c.filter) << c.name;
    }
}

TEST_F(WidgetDrawTest, InheritedFilterModeReplacesTheOwnOne)
{
    WidgetTestScene scene;
    RecordingWidget& parent = Add(scene, 1, "p");
    parent.tex_filter = 1;
    RecordingWidget& child = Add(scene, 2, "c", &parent);
    // Parent and child are set to opposite modes, off and on, so the result tells which one was
    // used. The inherited mode is also written back into the child's tex_filter, as the last check
    // on the child shows.
    child.tex_filter = 0;
    parent.Draw(0);
    EXPECT_FALSE(child.Picture()->filter) << "i_tex_filter is set by default";
    EXPECT_EQ(child.tex_filter, 1);

    RecordingWidget& top = Add(scene, 3, "t");
    top.tex_filter = 0;
    top.Draw(0);
    EXPECT_TRUE(top.Picture()->filter) << "without a parent the own mode holds";
}

TEST_F(WidgetDrawTest, RolloverPictureShowsUnlessABoxOrADragIsInTheWay)
{
    WidgetTestScene& scene = ShowScene(EApplicationSceneLayer::SCENE);
    RecordingWidget& widget = Add(scene, 1, "w");
    widget.SetClickable(true);
    widget.cursor = "hand";
    // The point lies inside the 100 x 100 widget at the origin, so it counts as hovered until the
    // mouse moves away near the end of the test.
    MoveMouse(50, 50);
    // Entry 3 is the quad, after filter, background and blend. Clearing the journal keeps that
    // index right for each draw, and resetting the cursor to "arrow" shows whether this draw
    // claimed it. at() throws if the widget drew too little, instead of reading past the end.
    const auto drawnWith = [&]
    {
        journal.clear();
        app->SetCurrentCursorName("arrow");
        widget.Draw(0);
        return journal.at(3);
    };
    EXPECT_EQ(drawnWith(), "w roll quad");
    EXPECT_EQ(app->GetCurrentCursorName(), "hand");

    WidgetTestScene& box = ShowScene(EApplicationSceneLayer::POPUPS);
    box.yesNoBox = true;
    EXPECT_EQ(drawnWith(), "w quad") << "a yes/no box of another scene is open";
    EXPECT_EQ(app->GetCurrentCursorName(), "arrow");
    widget.cursor = "care";
    drawnWith();
    EXPECT_EQ(app->GetCurrentCursorName(), "care") << "\"care\" claims the cursor anyway";
    widget.cursor = "hand";
    // The scene on the popup layer stays where it is; only its yes/no flag goes, and that is
    // enough to bring the rollover back.
    box.yesNoBox = false;
    EXPECT_EQ(drawnWith(), "w roll quad") << "other boxes on the top layer do not count";

    WidgetTestScene& dialog = ShowScene(EApplicationSceneLayer::DIALOG);
    EXPECT_EQ(drawnWith(), "w quad") << "a base scene on the dialog layer";
    // The dialog blocks only while it is a base scene. It is switched back on below to show that
    // the block does not reach the widgets of the blocking scene itself.
    dialog.baseScene = false;
    EXPECT_EQ(drawnWith(), "w roll quad");
    dialog.baseScene = true;
    WidgetTestScene& inDialog = dialog;
    RecordingWidget& dialogWidget = Add(inDialog, 2, "d");
    journal.clear();
    dialogWidget.Draw(0);
    EXPECT_EQ(journal.at(3), "d roll quad") << "the dialog's own widgets show their rollover";

    // The dialog has to be gone before the drag is tried, since it alone would give "w quad" and
    // the check would prove nothing about dragging.
    app->DestroyScene(EApplicationSceneLayer::DIALOG);
    app->ProcessFrame();
    app->SetExternalDragActive(true);
    EXPECT_EQ(drawnWith(), "w quad") << "a drag is under way";
    app->SetExternalDragActive(false);

    MoveMouse(500, 500);
    EXPECT_EQ(drawnWith(), "w quad");
    EXPECT_EQ(app->GetCurrentCursorName(), "arrow");
}

TEST_F(WidgetDrawTest, CursorIsClaimedByHoveredClickableWidgets)
{
    WidgetTestScene scene;
    RecordingWidget& widget = Add(scene, 1, "w");
    struct Case
    {
        const char* cursor;
        bool clickable;
        bool visible;
        Vec2f mouse;
        const char* result;
    };
    // "hand" needs the widget clickable, visible and under the mouse; each failing row takes one
    // of these away. An empty name claims nothing. "care" needs only a clickable widget: it is
    // claimed even while hidden and with the mouse at x = 150, outside the width of 100.
    const Case cases[] = {
        {"hand", true, true, {50, 50}, "hand"},   {"hand", false, true, {50, 50}, "arrow"},
        {"", true, true, {50, 50}, "arrow"},      {"hand", true, true, {150, 50}, "arrow"},
        {"hand", true, false, {50, 50}, "arrow"}, {"care", true, false, {150, 50}, "care"},
        {"care", false, true, {50, 50}, "arrow"},
    };
    for (const Case& c : cases)
    {
        widget.cursor = c.cursor;
        widget.SetClickable(c.clickable);
        widget.SetVisible(c.visible);
        MoveMouse(c.mouse.x, c.mouse.y);
        app->SetCurrentCursorName("arrow");
        widget.Draw(0);
        EXPECT_EQ(app->GetCurrentCursorName(), c.result) << c.cursor << " " << c.clickable << c.visible;
    }
}

TEST_F(WidgetDrawTest, HoverRecordHoldsTheLastHoveredClickableWidgetOfABaseScene)
{
    struct Case
    {
        const char* name;
        SceneType sceneType;
        bool baseScene;
        bool clickable;
        bool visible;
        bool ignoreMouseMove;
        bool recorded;
    };
    MoveMouse(50, 50);
    // The first row records a hover and the others differ from it in one setting. A tutorial scene
    // or one that is not a base scene leaves no record, while a pocket scene does.
    const Case cases[] = {
        {"clickable", SceneType::GAME, true, true, true, false, true},
        {"not clickable", SceneType::GAME, true, false, true, false, false},
        {"invisible", SceneType::GAME, true, true, false, false, false},
        {"ignoremmov", SceneType::GAME, true, true, true, true, false},
        {"tutorial scene", SceneType::TUTORIAL, true, true, true, false, false},
        {"pocket scene", SceneType::POCKET, true, true, true, false, true},
        {"not a base scene", SceneType::GAME, false, true, true, false, false},
    };
    for (const Case& c : cases)
    {
        WidgetTestScene scene(EApplicationSceneLayer::UI, c.sceneType);
        scene.baseScene = c.baseScene;
        RecordingWidget& widget = Add(scene, 1, "w");
        widget.SetClickable(c.clickable);
        widget.SetVisible(c.visible);
        widget.ignoremmov = c.ignoreMouseMove;
        // The record lives in the application and would survive from the case before, so a row
        // that expects none must start from an empty one.
        app->SetHoverWidget(TWidgetReference());
        widget.Draw(0);
        const TWidgetReference expected =
            c.recorded ? TWidgetReference{EApplicationSceneLayer::UI, WidgetUid(1)} : TWidgetReference();
        EXPECT_EQ(app->CurrentHover(), expected) << c.name;
    }

    WidgetTestScene scene(EApplicationSceneLayer::SCENE);
    RecordingWidget& lower = Add(scene, 1, "lower");
    RecordingWidget& upper = Add(scene, 2, "upper");
    lower.SetClickable(true);
    upper.SetClickable(true);
    // Both widgets cover the mouse at (50, 50), and each writes the record as it is drawn, so the
    // later one overwrites the earlier. SendToBack below reverses the drawing order and with it
    // the result.
    scene.Draw();
    EXPECT_EQ(app->CurrentHover().guid, WidgetUid(2)) << "the widget drawn last";
    upper.SendToBack();
    scene.Draw();
    EXPECT_EQ(app->CurrentHover().guid, WidgetUid(1));
}

TEST_F(WidgetDrawTest, WidgetsDueAfterTheHeadUpLayerAreQueuedInstead)
{
    WidgetTestScene scene(EApplicationSceneLayer::SCENE);
    scene.time = 1000;
    RecordingWidget& widget = Add(scene, 1, "w");
    // The return value is the deadline on the scene's clock: 1000 now plus 300 gives 1300.
    EXPECT_EQ(widget.SetRenderAfterUiTimer(300), 1300u);
    struct Case
    {
        u32 time;
        bool queued;
    };
    // The deadline is inclusive: 1300 is still queued and 1301 is drawn directly. A draw time of 0
    // bypasses the queue although it lies before the deadline.
    for (const Case c : {Case{1000, true}, Case{1300, true}, Case{0, false}, Case{1301, false}})
    {
        app->DrawAfterUiQueue().clear();
        journal.clear();
        widget.Draw(c.time);
        // A queued widget must draw nothing now, or it would appear twice, so an empty journal and
        // one queue entry belong together.
        EXPECT_EQ(journal.empty(), c.queued) << c.time;
        EXPECT_EQ(app->DrawAfterUiQueue().size(), c.queued ? 1u : 0u) << c.time;
    }
    // This flag has no deadline: at 5000, far past 1300, the widget is still queued. The queue was
    // empty before this draw, as the last case cleared it and added nothing.
    widget.SetRenderAfterUi(true);
    widget.Draw(5000);
    ASSERT_EQ(app->DrawAfterUiQueue().size(), 1u);
    EXPECT_EQ(app->DrawAfterUiQueue()[0], (TWidgetReference{EApplicationSceneLayer::SCENE, WidgetUid(1)}));
}

TEST_F(WidgetDrawTest, PicturesComeFromTheTextureStorage)
{
    auto pack = std::make_unique<MemoryPack>();
    // The pack entry carries the extension .png, while the sprite's path checked below ends in
    // "picture1" without one.
    pack->Add(
        "locations/test/scene/tex/picture1.png",
        EncodePicture(*app->GetDevice(), SolidPicture(*driver(), 8, 8, irr::video::SColor(0xFF336699)).Get(), "p.png"));
    // The pack must be in place before SetImage, so that the picture can be found when the sprite
    // is made.
    app->resourcePack = std::move(pack);
    WidgetTestScene scene;
    CWidget widget(nullptr, &scene, "");
    widget.SetImage(PICTURE);
    const auto* picture = dynamic_cast<const CSpriteStandalone*>(widget.GetSprite().get());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->IsValid());
    EXPECT_EQ(picture->GetPath().GetPath(), "locations/test/scene/tex/picture1");
    EXPECT_EQ(widget.GetImageInfo()->uid, PICTURE);

    widget.SetImage(TTextureGuid(99, 0, 0, 0));
    EXPECT_EQ(widget.GetSprite().get(), picture) << "an unknown texture keeps the picture";
    // The two then differ: img holds the identifier last asked for, while the sprite still belongs
    // to the earlier one.
    EXPECT_EQ(widget.img, TTextureGuid(99, 0, 0, 0));

    widget.SetImage(JPEG);
    const auto* jpeg = dynamic_cast<const CSpriteStandalone*>(widget.GetSprite().get());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->GetMaterial().MaterialType, irr::video::EMT_SOLID) << "a jpg24 picture draws without blending";

    widget.SetRollImage(ROLLOVER);
    const ISprite* roll = widget.GetRollSprite().get();
    ASSERT_NE(roll, nullptr);
    // A zero identifier is treated differently here than in SetImage, where it drops the picture.
    widget.SetRollImage(TTextureGuid());
    widget.SetRollImage(TTextureGuid(98, 0, 0, 0));
    EXPECT_EQ(widget.GetRollSprite().get(), roll) << "a zero or unknown rollover keeps the rollover picture";

    widget.SetTexture("not an identifier");
    EXPECT_EQ(widget.GetSprite(), nullptr) << "a text that does not parse drops the picture";
    widget.SetTexture(PICTURE.ToString());
    EXPECT_NE(widget.GetSprite(), nullptr);
}

TEST_F(WidgetDrawTest, EnvelopeMovingTheParentTurnsAnAutomaticFilterOn)
{
    WidgetTestScene scene;
    RecordingWidget& parent = Add(scene, 1, "p");
    RecordingWidget& child = Add(scene, 2, "c", &parent);
    child.i_tex_filter = false;
    const auto envelope = std::make_shared<CEnvelopeAnimator>();
    // Field 1 is the position. With a duration of 100, the draw at 50 falls inside the movement
    // and the one at 200 after its end.
    envelope->animatorfield = 1;
    envelope->duration = 100;
    envelope->p_end = 50;
    parent.AddAnimator(envelope);
    EXPECT_EQ(parent.tex_filter, 0) << "auto became true";
    EXPECT_EQ(child.tex_filter, 2);

    scene.time = 50;
    // Drawing the scene also advances the animators, so no separate update is needed before the
    // parent's position is checked.
    scene.Draw();
    EXPECT_TRUE(child.Picture()->filter) << "the parent moves";
    EXPECT_GT(parent.GetX(), 0.0f);
    scene.time = 200;
    scene.Draw();
    EXPECT_EQ(parent.GetAnimatorCount(), 0u);
    // The draw at 200 is the one in which the envelope ended, so the filter is checked on a
    // further draw, with no animator left. The child still has mode 2 and decides anew, while the
    // parent's mode was changed to 0 when the envelope was added.
    scene.Draw();
    EXPECT_FALSE(child.Picture()->filter) << "once the parent stands still";
    EXPECT_TRUE(parent.Picture()->filter) << "the parent's own filter stays on for good";
}
