#include "BoxFont.h"
#include "WidgetFixture.h"
#include "graphics/CBitmapFont.h"
#include "graphics/SpriteMaterial.h"
#include "storage/CStorageSet.h"
#include "widgets/CTextWidget.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
// The text widget's own font, read from its files through the pack.
class TextWidgetTest : public WidgetFixture
{
  protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        auto pack = std::make_unique<MemoryPack>();
        // The reference is taken before the pack moves into the application. Moving the unique_ptr
        // leaves the pack itself in place, so files can still be added through it.
        MemoryPack& files = *pack;
        app->resourcePack = std::move(pack);
        LoadBoxFont(*app, files, CTextWidget::DEFAULT_FONT, 20);
        // A missing font would make text widths 0 and spoil the other checks, so the setup stops
        // here.
        ASSERT_NE(app->GetFonts().FindFont(CTextWidget::DEFAULT_FONT), nullptr);
    }

    CTextWidget& Add(u32 n)
    {
        CTextWidget& widget = scene.AddTop<CTextWidget>(n);
        widget.SetColor(TColor_t(10, 20, 30, 255));
        return widget;
    }

    // Triangles drawn by the widget's foreground.
    irr::u32 TrianglesOf(CTextWidget& widget)
    {
        irr::video::IVideoDriver& driver = *app->GetVideoDriver();
        // Mode 0 of the primitive count reports the last finished frame, so the drawing has to be
        // enclosed in a frame that is ended before the count is read.
        driver.beginScene(true, false);
        widget.Draw(0);
        driver.endScene();
        return driver.getPrimitiveCountDrawn(0);
    }

    WidgetTestScene scene;
};

// Fifty characters, spaces included, make 500 pixels. The first six words with their spaces take
// exactly 300, so at that width the text breaks into two lines.
const std::string TEXT_500 = "abcde bcde cdef defg efgh fghi ghij hijk ijkl jklm";
} // namespace

TEST_F(TextWidgetTest, StartsCentredInItsFontWithAWideLayout)
{
    CTextWidget& widget = Add(1);
    EXPECT_EQ(widget.GetFont(), app->GetFonts().FindFont("serif_28_euro"));
    EXPECT_EQ(widget.GetPrinter().GetAlignment(), 1);
    EXPECT_EQ(widget.GetPrinter().GetWidth(), 2000.0f);
    EXPECT_FALSE(widget.GetAutoSize());
    EXPECT_EQ(widget.GetMaxWidth(), 300.0f);
    EXPECT_TRUE(widget.shade) << "a text widget is shadowed unless its element says otherwise";
}

TEST_F(TextWidgetTest, AutoSizeFitsTheTextWithinTheMaximumWidth)
{
    struct Case
    {
        const char* name;
        std::string text;
        // The order is left, right, top, bottom. In the margin case the width is 100 + 8 + 5 + 7 =
        // 120 and the height 20 + 3 + 4 = 27.
        f32 margins[4];
        f32 maxWidth;
        f32 width;
        f32 height;
    };
    const Case cases[] = {
        {"500 pixels of text wrap at 300", TEXT_500, {0, 0, 0, 0}, 300, 300, 40},
        {"a short text gets 8 more", "abcdefghij", {0, 0, 0, 0}, 300, 108, 20},
        {"margins add to the box", "abcdefghij", {5, 7, 3, 4}, 300, 120, 27},
        {"a word wider than the maximum stays on one line", "abcdefghij", {0, 0, 0, 0}, 50, 50, 20},
    };
    for (const Case& c : cases)
    {
        CTextWidget& widget = Add(1);
        // Size limit and margins are in place before the text arrives, and the box is read right
        // after SetText, without a draw.
        widget.SetAutoSize(true);
        widget.SetMaxWidth(c.maxWidth);
        widget.SetMargins(c.margins[0], c.margins[1], c.margins[2], c.margins[3]);
        widget.SetText(c.text, "");
        EXPECT_EQ(widget.GetWidth(), c.width) << c.name;
        EXPECT_EQ(widget.GetHeight(), c.height) << c.name;
        EXPECT_EQ(widget.GetTextHeight(), c.height - c.margins[2] - c.margins[3]) << c.name;
        EXPECT_EQ(widget.GetText(), c.text);
    }
    EXPECT_EQ(Add(2).GetTextWidth(), 0.0f);
}

TEST_F(TextWidgetTest, WithoutAutoSizeTheBoxStaysAndThePrinterFollowsTheMargins)
{
    CTextWidget& widget = Add(1);
    widget.SetWidth(400);
    widget.SetHeight(50);
    // Setting the width reaches the printer at once; the side margins then take 50 + 50 off it.
    EXPECT_EQ(widget.GetPrinter().GetWidth(), 400.0f);
    widget.SetMargins(50, 50, 0, 0);
    EXPECT_EQ(widget.GetPrinter().GetWidth(), 300.0f);
    widget.SetText(TEXT_500, "");
    EXPECT_EQ(widget.GetWidth(), 400.0f);
    EXPECT_EQ(widget.GetHeight(), 50.0f);
    EXPECT_EQ(widget.GetTextHeight(), 40.0f) << "wrapped at 300";

    // Drawing sets the box width less the margins plus 2, which is within a tenth and ignored.
    widget.Draw(0);
    EXPECT_EQ(widget.GetPrinter().GetWidth(), 300.0f);
}

TEST_F(TextWidgetTest, ForegroundPrintsAtTheScreenBoxWithTheAlphaTwice)
{
    CTextWidget& widget = Add(1);
    widget.SetPositionXY(100, 50);
    widget.SetWidth(100);
    widget.SetHeight(20);
    widget.SetMargins(5, 0, 7, 0);
    widget.SetTextAlign(EAlignType::LEFT);
    widget.SetColor(TColor_t(10, 20, 30, 200));
    // Without the shadow the single letter is the only quad, which makes two triangles.
    widget.shade = false;
    widget.SetText("A", "");
    EXPECT_EQ(TrianglesOf(widget), 2u);
    const Internal::TSpriteQuad& quad = Internal::GetDefaultSpriteQuad();
    // Left margin 5 and top margin 7 shift the text from the widget's corner; the glyph adds its
    // own 1 and 2.
    EXPECT_EQ(quad[0].Pos, irr::core::vector3df(100 + 5 + 1, 50 + 7 + 2, 500));
    EXPECT_EQ(quad[0].Color.color, 0x9C0A141Eu) << "(200 x 200) >> 8: the alpha is applied twice";
    EXPECT_EQ(widget.GetPrinter().GetDefaultColour(), 0xC80A141Eu);

    widget.shade = true;
    EXPECT_EQ(TrianglesOf(widget), 4u) << "a shadow, then the text";
    EXPECT_EQ(quad[0].Pos, irr::core::vector3df(106, 59, 500)) << "the text comes last";

    widget.SetAlpha(2);
    EXPECT_EQ(TrianglesOf(widget), 0u);
    widget.SetAlpha(0);
    EXPECT_EQ(TrianglesOf(widget), 0u) << "a widget without rgba prints nothing";

    // A turned widget prints upright at the corner of its screen box, as wide as the box.
    widget.SetAlpha(255);
    widget.SetMargins(0, 0, 0, 0);
    // A quarter turn makes the 100 x 20 widget a box 20 wide that reaches from x 80 to 100. The
    // printer gets 20 + 2, a change large enough to be taken over, and the glyph starts at 81.
    widget.SetRotation(1.5707964f);
    TrianglesOf(widget);
    EXPECT_EQ(widget.GetPrinter().GetWidth(), 22.0f);
    EXPECT_NEAR(quad[0].Pos.X, 100 - 20 + 1, 0.001f);
}

TEST_F(TextWidgetTest, InheritedAlphaDividesBy255)
{
    CWidget& parent = scene.AddTop(1);
    parent.SetAlpha(128);
    CTextWidget& text = scene.AddChild<CTextWidget>(parent, 2);
    CWidget& plain = scene.AddChild(parent, 3);
    // The cast gives both list elements the type CWidget*, which the braced list needs to deduce
    // one type.
    for (CWidget* w : {static_cast<CWidget*>(&text), &plain})
    {
        w->SetAlpha(255);
        w->i_alpha = true;
    }
    // 255 x 128 / 255 gives 128 in the text widget, while the plain widget arrives at 127, as a
    // division by 256 would give.
    EXPECT_EQ(text.GetAlpha(), 128);
    EXPECT_EQ(plain.GetAlpha(), 127);
    text.i_alpha = false;
    EXPECT_EQ(text.GetAlpha(), 255);
}

TEST_F(TextWidgetTest, LocalisedTextsAndFonts)
{
    const TRecordGuid group(0xabc, 0, 0, 1);
    GetStringGroup(app->GetStorages().GetStrings(), group, true)->emplace("TITLE", TIntlStringEntry{"Old harbour", 0});
    CTextWidget& widget = Add(1);
    widget.SetText("before", "");
    widget.SetTextByUid(group.ToString(), "TITLE", "");
    EXPECT_EQ(widget.GetText(), "Old harbour");
    widget.SetTextByUid(group.ToString(), "MISSING", "");
    EXPECT_EQ(widget.GetText(), "Old harbour");
    EXPECT_EQ(GetStringGroup(app->GetStorages().GetStrings(), group, false)->count("MISSING"), 0u)
        << "nothing is added";
    // A group that does not exist and a string that is no identifier both leave the text as it
    // was, just like a missing key.
    widget.SetTextByUid(TRecordGuid(1, 2, 3, 4).ToString(), "TITLE", "");
    widget.SetTextByUid("no identifier", "TITLE", "");
    EXPECT_EQ(widget.GetText(), "Old harbour");

    CBitmapFont* font = widget.GetFont();
    widget.SetText("same font", "");
    EXPECT_EQ(widget.GetFont(), font) << "an empty font name keeps the font";
    widget.SetText("no such font", "unregistered");
    EXPECT_EQ(widget.GetFont(), nullptr);
    EXPECT_EQ(widget.GetTextWidth(), 0.0f);
    // The width of 120 belongs to the twelve characters of "no such font": the text was kept while
    // the widget had no font and is measured again once it has one.
    widget.SetFont("serif_28_euro");
    EXPECT_EQ(widget.GetFont(), font);
    EXPECT_EQ(widget.GetTextWidth(), 120.0f);
    // An empty name means something else here than in SetText, where it keeps the current font.
    widget.SetFont("");
    EXPECT_EQ(widget.GetFont(), nullptr) << "the printer's own rule: an empty name sets none";
}
