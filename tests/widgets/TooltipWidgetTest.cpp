/*
 * Checks where a tooltip that follows the cursor lands, when it is placed and drawn at all, and
 * how its alpha byte is set. A test puts the tooltip into a scene at (-1, -1), a spot that means
 * "not placed", moves the mouse, then calls PlaceAtCursor or draws the tooltip and compares the
 * position. Placement needs a shown head-up scene and an entry for the current cursor in the
 * cursor map, so both have to exist before that call. The first fixture runs on the null driver,
 * where a cursor's picture has no size; the second one repeats the placement on OpenGL with a real
 * picture.
 */
#include "HeadUpWidgetFixture.h"
#include "XvfbServer.h"
#include "graphics/CCursorInfo.h"
#include "graphics/CSpriteStandalone.h"
#include "widgets/CTasklistWidget.h"
#include "widgets/CTooltipWidget.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
const char* const CURSOR_TEXTURE = "0c1d2e3f-0000-4000-8000-0000000000c1";

// A cursor of that name in the application's cursor map.
CCursorInfo& AddCursor(CStorageSet& storages, const std::string& name)
{
    std::shared_ptr<CCursorInfo> cursor = NewCursorInfo();
    cursor->id = name;
    AddCursorInfo(cursor, storages.GetCursors());
    return *cursor;
}

// Tooltips of the head-up scene in the text widget's 20-pixel box font, whose letters are 10 wide;
// the current cursor is "arrow".
class TooltipWidgetTest : public HeadUpWidgetFixture
{
  protected:
    void SetUp() override
    {
        HeadUpWidgetFixture::SetUp();
        LoadBoxFont(*app, *files, CTextWidget::DEFAULT_FONT, 20);
        ASSERT_EQ(app->GetCurrentCursorName(), "arrow");
    }

    // A tooltip made by the factory in the scene, with a text of that many letters.
    CTooltipWidget& AddTooltip(WidgetTestScene& scene, std::size_t letters, f32 width = 300, f32 height = 30)
    {
        // The tree takes ownership of the new widget, and the returned reference lives as long as
        // the scene. The cast to a reference throws if the factory makes something other than a
        // tooltip.
        auto made = app->CreateWidget(&scene, nullptr, "tooltip");
        auto& tooltip = dynamic_cast<CTooltipWidget&>(*scene.tree.Adopt(std::move(made)));
        scene.tree.AddTopLevel(&tooltip);
        tooltip.uid = WidgetUid(7);
        tooltip.SetColor(TColor_t(255, 255, 255, 255));
        tooltip.SetWidth(width);
        tooltip.SetHeight(height);
        // The letter count sets the text's width: 20 letters are 200 wide and fit the default box
        // of 300.
        tooltip.SetText(std::string(letters, 'a'), "");
        tooltip.SetPositionXY(-1, -1);
        return tooltip;
    }

    // The head-up scene's "inventory_label", its top at y 700.
    static void AddInventoryLabel(HeadUpTestScene& headUp)
    {
        // With the label's top at 700, a tooltip 30 high fits below the cursor down to y 670.
        CWidget& label = headUp.AddNamed(1, "inventory_label");
        label.SetPositionXY(0, 700);
        label.SetWidth(1024);
        label.SetHeight(68);
    }
};
} // namespace

TEST_F(TooltipWidgetTest, FactoryMakesCentredTooltipsThatFollowTheCursorAndTaskLists)
{
    HeadUpTestScene& headUp = ShowHeadUpScene();
    CWidget& parent = headUp.AddTop(1);
    IWidget* made = headUp.tree.Adopt(app->CreateWidget(&headUp, &parent, "tooltip"));
    auto* tooltip = dynamic_cast<CTooltipWidget*>(made);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->GetFollowCursor());
    EXPECT_EQ(tooltip->GetPrinter().GetAlignment(), static_cast<s32>(EAlignType::CENTER));
    EXPECT_EQ(tooltip->subclass, "tooltip");
    EXPECT_EQ(tooltip->GetParent(), &parent);
    EXPECT_FALSE(CTooltipWidget(nullptr, &headUp, "").GetFollowCursor()) << "the factory sets the flag";

    const std::unique_ptr<IWidget> list = app->CreateWidget(&headUp, nullptr, "tasklist");
    EXPECT_NE(dynamic_cast<CTasklistWidget*>(list.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CTextWidget*>(list.get()), nullptr);
    EXPECT_EQ(list->subclass, "tasklist");
    // The factory compares subclass names exactly: another letter case or a trailing space gives
    // neither kind of widget.
    for (const char* other : {"Tooltip", "TaskList", "tooltip "})
    {
        const std::unique_ptr<IWidget> widget = app->CreateWidget(&headUp, nullptr, other);
        EXPECT_EQ(dynamic_cast<CTooltipWidget*>(widget.get()), nullptr) << other;
        EXPECT_EQ(dynamic_cast<CTasklistWidget*>(widget.get()), nullptr) << other;
    }
}

// Horizontally the tooltip must end 5 short of the 1024 wide screen, at 1019. At x 900 a text 200
// wide would end at 1100, so x becomes 1019 - 200 = 819. The width that counts is the smaller of
// text and box: the same text in a box of 100 at x 950 goes to 1019 - 100 = 919.
TEST_F(TooltipWidgetTest, PlacementKeepsInsideTheRightEdgeAndAboveTheInventoryLabel)
{
    const struct
    {
        const char* name;
        Vec2f mouse;
        std::size_t letters;
        f32 width;
        // Only the label limits the height. In the case without it y stays 740, although the
        // tooltip then ends at 770, below the 768 high screen.
        bool label;
        // When the tooltip would reach below the label's top at 700, its bottom goes to the mouse
        // or to that top, whichever is higher. At y 680 it would end at 710, so it moves to 680 -
        // 30 = 650; at y 720 the mouse is below the top already, so it moves to 700 - 30 = 670.
        Vec2f expected;
    } cases[] = {
        {"beside the cursor", {100, 100}, 5, 300, true, {100, 100}},
        {"200 wide at 900 moves left by 81", {900, 100}, 20, 300, true, {819, 100}},
        {"a box narrower than its text counts the box", {950, 100}, 20, 100, true, {919, 100}},
        {"5 short of the edge stays", {819, 100}, 20, 300, true, {819, 100}},
        {"reaching the label goes above the cursor", {400, 680}, 5, 300, true, {400, 650}},
        {"with the cursor below the label's top, above the label", {400, 720}, 5, 300, true, {400, 670}},
        {"ending at the label's top stays", {400, 670}, 5, 300, true, {400, 670}},
        {"without a label only the edge counts", {950, 740}, 20, 300, false, {819, 740}},
    };
    for (const auto& c : cases)
    {
        // The scene is shown anew for each case, as the last one needs a scene to which no label
        // was added.
        HeadUpTestScene& headUp = ShowHeadUpScene();
        if (c.label)
            AddInventoryLabel(headUp);
        CTooltipWidget& tooltip = AddTooltip(headUp, c.letters, c.width);
        // This cursor gets no picture or hotspot here, so the place before the limits is the mouse
        // position itself.
        AddCursor(app->GetStorages(), "arrow");
        MoveMouse(c.mouse.x, c.mouse.y);
        tooltip.PlaceAtCursor();
        EXPECT_EQ(tooltip.GetPosition(), c.expected) << c.name;
    }
}

// The place is the mouse plus (picture size - hotspot) * scale on each axis. With size 0 that is
// 100 - 4 * 2 = 92 across and 100 - 2 * 0.5 = 99 down.
TEST_F(TooltipWidgetTest, CursorPictureMovesThePlaceByItsSizeLessTheHotspotScaled)
{
    // The null driver's textures have no size: only the hotspot is left to subtract.
    StoreTexture(CURSOR_TEXTURE, "arrow", 32, 24);
    CCursorInfo& arrow = AddCursor(app->GetStorages(), "arrow");
    arrow.img = TTextureGuid::FromString(CURSOR_TEXTURE);
    arrow.hotspot = Vec2f(4, 2);
    arrow.scale = Vec2f(2, 0.5f);
    HeadUpTestScene& headUp = ShowHeadUpScene();
    AddInventoryLabel(headUp);
    CTooltipWidget& tooltip = AddTooltip(headUp, 5);
    MoveMouse(100, 100);
    tooltip.PlaceAtCursor();
    EXPECT_EQ(tooltip.GetPosition(), Vec2f(92, 99));
    // The moved place is y 689, and 689 + 30 = 719 passes the label's top. Going above the mouse
    // gives 690 - 30 = 660; going above the moved place would give 659.
    MoveMouse(100, 690);
    tooltip.PlaceAtCursor();
    EXPECT_EQ(tooltip.GetPosition(), Vec2f(92, 660)) << "above the mouse itself, not above the moved place";
}

TEST_F(TooltipWidgetTest, StaysWithAnUnknownCursorOrWithoutAHeadUpScene)
{
    MoveMouse(900, 100);
    AddCursor(app->GetStorages(), "arrow");
    // The order matters: the first round needs the UI layer still empty, and the scene shown in
    // the second round stays there.
    for (const bool plainSceneOnUi : {false, true})
    {
        if (plainSceneOnUi)
            ShowScene(EApplicationSceneLayer::UI);
        WidgetTestScene scene;
        CTooltipWidget& tooltip = AddTooltip(scene, 20);
        tooltip.PlaceAtCursor();
        EXPECT_EQ(tooltip.GetPosition(), Vec2f(-1, -1)) << (plainSceneOnUi ? "a plain scene on UI" : "UI empty");
    }

    // This removes the "arrow" added above. The mouse is still at (900, 100), where a placed
    // tooltip of 20 letters would be moved to x 819, so a stray placement cannot pass for the
    // mark.
    app->GetStorages().GetCursors().clear();
    CTooltipWidget& tooltip = AddTooltip(ShowHeadUpScene(), 20);
    tooltip.PlaceAtCursor();
    EXPECT_EQ(tooltip.GetPosition(), Vec2f(-1, -1)) << "no \"arrow\" in the cursor map";
    AddCursor(app->GetStorages(), "hand");
    tooltip.PlaceAtCursor();
    EXPECT_EQ(tooltip.GetPosition(), Vec2f(-1, -1)) << "only \"hand\"";
    app->SetCurrentCursorName("hand");
    tooltip.PlaceAtCursor();
    EXPECT_EQ(tooltip.GetPosition(), Vec2f(819, 100)) << "the current cursor counts";
}

TEST_F(TooltipWidgetTest, OnlyAShownTooltipIsPlacedAndDrawn)
{
    HeadUpTestScene& headUp = ShowHeadUpScene();
    AddCursor(app->GetStorages(), "arrow");
    CTooltipWidget& tooltip = AddTooltip(headUp, 3);
    // Without the shade the letters alone are counted: 3 letters of two triangles each make 6.
    tooltip.shade = false;
    MoveMouse(200, 100);
    const struct
    {
        const char* name;
        u8 alpha;
        bool visible;
        bool follow;
        bool placed;
        irr::u32 triangles;
    } cases[] = {
        {"shown", 255, true, true, true, 6},
        {"fully transparent", 0, true, true, false, 0},
        {"hidden", 255, false, true, false, 0},
        {"not following", 255, true, false, false, 6},
        {"alpha 1: placed, drawing nothing", 1, true, true, true, 0},
    };
    for (const auto& c : cases)
    {
        // Back to the mark, or the place left by an earlier case would pass for a placement in
        // this one.
        tooltip.SetPositionXY(-1, -1);
        tooltip.SetAlpha(c.alpha);
        tooltip.SetVisible(c.visible);
        tooltip.SetFollowCursor(c.follow);
        // Drawing is what places the tooltip here, as PlaceAtCursor is not called; the position
        // must therefore be read after this line.
        EXPECT_EQ(TrianglesOf(tooltip), c.triangles) << c.name;
        EXPECT_EQ(tooltip.GetPosition(), c.placed ? Vec2f(200, 100) : Vec2f(-1, -1)) << c.name;
    }
}

// The fraction is multiplied by 255, cut to a whole number and kept in one byte without clamping:
// 0.5 gives 127.5 and so 127, while 1.5 gives 382, which wraps to 382 - 256 = 126.
TEST_F(TooltipWidgetTest, AlphaFractionSetsTheByteWithoutSetAlpha)
{
    class CountingTooltip : public CTooltipWidget
    {
      public:
        using CTooltipWidget::CTooltipWidget;
        // Counts calls through the virtual method, so the test notices if SetAlphaF begins to go
        // through it.
        void SetAlpha(u8 alpha) override
        {
            ++calls;
            CTooltipWidget::SetAlpha(alpha);
        }
        int calls = 0;
    };
    WidgetTestScene scene;
    CountingTooltip tooltip(nullptr, &scene, "tooltip");
    const struct
    {
        f32 fraction;
        u8 alpha;
    } cases[] = {{0.0f, 0}, {0.5f, 127}, {1.0f, 255}, {1.5f, 126}};
    for (const auto& c : cases)
    {
        tooltip.SetAlphaF(c.fraction);
        EXPECT_EQ(tooltip.GetAlpha(), c.alpha) << c.fraction;
    }
    EXPECT_EQ(tooltip.calls, 0);
}

namespace
{
// The cursor's picture with its real size, on the OpenGL driver under Xvfb.
class TooltipCursorPictureTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    void SetUp() override
    {
        if (!xvfb.IsRunning())
            GTEST_SKIP() << "no Xvfb";
        // The driver type and the configuration have to be set before the application is made and
        // initialised from them.
        platform.driverType = irr::video::EDT_OPENGL;
        WriteConfig("fullscreen=\"False\"");
        auto made = std::make_unique<WidgetTestApplication>(platform);
        app = made.get();
        application = std::move(made);
        app->factory = [](const std::string&, EApplicationSceneLayer) { return std::make_unique<HeadUpTestScene>(); };
        app->Init();
        auto pack = std::make_unique<MemoryPack>();
        pack->Add("cursors/tex/arrow.png",
                  EncodePicture(*app->GetDevice(),
                                SolidPicture(*app->GetVideoDriver(), 32, 24, irr::video::SColor(0xFFFFFFFF)).Get(),
                                "a.png"));
        app->resourcePack = std::move(pack);
        // Folder and file name together must lead to the packed "cursors/tex/arrow.png", or the
        // cursor gets no picture.
        auto texture = std::make_shared<CTextureInfo>(TResourcePath("cursors/tex"));
        texture->uid = TTextureGuid::FromString(CURSOR_TEXTURE);
        texture->file = "arrow";
        texture->rawsz = Vec2i(32, 24);
        app->GetStorages().GetTextures().Set(texture->uid, texture);
        app->ApplyPendingScene("ui/inv", EApplicationSceneLayer::UI);
    }

    // Declared before the application so that it is destroyed after it: the OpenGL window closes
    // while its X server still runs.
    XvfbServer xvfb;
    std::unique_ptr<TestApplication> application;
    // The same object as "application" under its own type, without ownership; it stays null when
    // the test is skipped.
    WidgetTestApplication* app = nullptr;
};
} // namespace

TEST_F(TooltipCursorPictureTest, TopLeftCornerSitsAtTheDrawnCursorsBottomRight)
{
    CCursorInfo& arrow = AddCursor(app->GetStorages(), "arrow");
    arrow.img = TTextureGuid::FromString(CURSOR_TEXTURE);
    arrow.hotspot = Vec2f(4, 2);
    arrow.scale = Vec2f(1.5f, 2);
    // Makes sure that the picture was loaded. With size 0 the place would be (94, 96), and the
    // failure below would look like an error in the formula.
    ASSERT_NE(arrow.GetSprite(), nullptr);
    ASSERT_EQ(arrow.GetSprite()->GetWidth(), 32u);

    IScene& headUp = *app->GetLayerScene(EApplicationSceneLayer::UI);
    CTooltipWidget tooltip(nullptr, &headUp, "tooltip");
    app->mouse = Vec2f(100, 100);
    tooltip.PlaceAtCursor();
    // In numbers (142, 144): 28 * 1.5 = 42 across and 22 * 2 = 44 down from the mouse. Neither the
    // screen's edge nor a label interferes.
    EXPECT_EQ(tooltip.GetPosition(), Vec2f(100 + (32 - 4) * 1.5f, 100 + (24 - 2) * 2));
}
