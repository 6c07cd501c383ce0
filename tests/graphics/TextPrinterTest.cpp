/*
 * Checks how printers turn marked-up text into spans, lay the spans out in lines and draw them.
 * SetText cuts the text into words with a colour and a line-end flag; the word-wrapping printer
 * also sets line ends where a line would grow too wide. Widths, heights and offsets are then read
 * from that layout, and a draw is checked through the shared sprite quad, which holds the last
 * glyph drawn. The expected numbers rest on the test font, whose letters and spaces advance by 10
 * and whose lines are 20 high.
 */
#include "FontFixture.h"
#include "graphics/COneLineTextPrinter.h"
#include "graphics/CWordWrapTextPrinter.h"
#include "graphics/SpriteMaterial.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
// Opaque colour of an item in the default style.
constexpr u32 ITEM = 0xFF66CC66;

struct TSpanView
{
    std::string text;
    bool lineEnd;
    bool coloured;
    u32 colour;
    // The colour counts only for coloured spans, since a plain span takes the printer's default
    // colour.
    bool operator==(const TSpanView& o) const
    {
        return text == o.text && lineEnd == o.lineEnd && coloured == o.coloured && (!coloured || colour == o.colour);
    }
};

// Lets a failed comparison print readable spans: a bar marks a line end. The colour's value is
// left out.
std::ostream& operator<<(std::ostream& out, const TSpanView& s)
{
    return out << "{" << s.text << (s.lineEnd ? " |" : "") << (s.coloured ? " coloured" : "") << "}";
}

// Copies the fields under test into values that can be compared and printed in one expectation.
std::vector<TSpanView> Spans(const CBaseTextPrinter& printer)
{
    std::vector<TSpanView> spans;
    for (const TTextSpan& span : printer.GetSpans())
        spans.push_back({span.text, span.lineEnd, span.coloured, span.colour});
    return spans;
}

std::vector<bool> LineEnds(const CBaseTextPrinter& printer)
{
    std::vector<bool> ends;
    for (const TTextSpan& span : printer.GetSpans())
        ends.push_back(span.lineEnd);
    return ends;
}

class TextPrinterTest : public FontFixture
{
};
} // namespace

TEST_F(TextPrinterTest, MarkupColoursTheWordsOfARun)
{
    COneLineTextPrinter printer("test");
    printer.SetText("Find the [[item:Golden key]] now");
    // Words are cut at spaces, inside a run as well, and both words of the run carry its colour.
    // The last word of the text closes its line.
    EXPECT_EQ(Spans(printer), (std::vector<TSpanView>{{"Find", false, false, 0},
                                                      {"the", false, false, 0},
                                                      {"Golden", false, true, ITEM},
                                                      {"key", false, true, ITEM},
                                                      {"now", true, false, 0}}));

    // Spaces at the start and end give no spans, but the second of two spaces in the middle gives
    // an empty one, between Docks and x.
    printer.SetText("  Ask [[character:Mara\nat the]] [[location:Docks]]  x\r\n[[ui:Map]]  ");
    EXPECT_EQ(Spans(printer), (std::vector<TSpanView>{{"Ask", false, false, 0},
                                                      {"Mara", true, true, 0xFF80C0FF},
                                                      {"at", false, true, 0xFF80C0FF},
                                                      {"the", false, true, 0xFF80C0FF},
                                                      {"Docks", false, true, 0xFFFF8070},
                                                      {"", false, false, 0},
                                                      {"x", true, false, 0},
                                                      {"", true, false, 0},
                                                      {"Map", true, true, 0xFFFF66CC}}))
        << "a run goes on across lines; a carriage return and line feed give an empty line between";

    // Style 1 has its own colours for the same four kinds of markup; it is set before the text is.
    printer.SetStyle(1);
    printer.SetText("[[item:Key]] [[ui:Map]] [[location:Docks]] [[character:Mara]]");
    const std::vector<u32> styleOne = {0xFF008800, 0xFF6600CC, 0xFFC02020, 0xFF2020C0};
    for (std::size_t i = 0; i < styleOne.size(); ++i)
        EXPECT_EQ(printer.GetSpans()[i].colour, styleOne[i]) << i;
}

TEST_F(TextPrinterTest, DrawMultipliesTheAlphaAndStepsLines)
{
    COneLineTextPrinter printer("test");
    printer.SetText("ab cd\nef");
    printer.SetLineSpacing(4);
    // A line takes 20 for the font plus 4 of spacing, and Draw returns the height of both lines.
    EXPECT_FLOAT_EQ(printer.Draw(5, 7), 48.0f) << "two line ends of 24";
    const Internal::TSpriteQuad& quad = Internal::GetDefaultSpriteQuad();
    EXPECT_EQ(quad[0].Color.color, 0xFEFFFFFFu) << "255 x 255 >> 8 is 254";
    // The x is the start 5, plus 10 for the e before it, plus the glyph's own offset of 1. The y
    // is 7, plus one line of 24, plus an offset of 2.
    EXPECT_EQ(quad[0].Pos, irr::core::vector3df(5 + 10 + 1, 7 + 24 + 2, 500)) << "the f of the second line";

    printer.SetAlpha(128);
    printer.SetText("[[item:x]]");
    printer.Draw(0, 0);
    // The printer's alpha scales that of the markup colour: 128 * 255 >> 8 = 127, or 0x7F. The
    // colour channels stay as they are.
    EXPECT_EQ(quad[0].Color.color, 0x7F66CC66u);

    printer.SetText("ab cd");
    EXPECT_FLOAT_EQ(printer.GetTextWidth(), 50.0f);
    printer.SetText("ab [[item:cd]]");
    // The string has 14 characters with its brackets and the word item, so 14 * 10, although two
    // letters and the brackets' contents are not drawn alike.
    EXPECT_FLOAT_EQ(printer.GetTextWidth(), 140.0f) << "measured with the markup";
}

TEST_F(TextPrinterTest, HeightCountsLineEnds)
{
    COneLineTextPrinter printer("test");
    printer.SetScale(1.5f);
    printer.SetLineSpacing(4);
    printer.SetText("one line");
    // The scale applies to the font's height but not to the spacing: 20 * 1.5 + 4 = 34. Three
    // lines give 3 * 34 = 102.
    EXPECT_FLOAT_EQ(printer.GetHeight(), 34.0f);
    printer.SetText("one\ntwo\nthree");
    EXPECT_FLOAT_EQ(printer.GetHeight(), 102.0f);
}

TEST_F(TextPrinterTest, PrinterWithoutFontDrawsAndMeasuresNothing)
{
    // An unknown font name leaves the printer without a font; setting text, measuring and drawing
    // must still work and give 0.
    CWordWrapTextPrinter printer("unregistered", 100);
    printer.SetText("some words here");
    EXPECT_EQ(printer.GetFont(), nullptr);
    EXPECT_EQ(printer.GetTextWidth(), 0.0f);
    EXPECT_EQ(printer.Draw(0, 0), 0.0f);
    EXPECT_EQ(app->GetFonts().FindFont("unregistered"), nullptr);
    COneLineTextPrinter empty("");
    EXPECT_EQ(empty.GetFont(), nullptr);
}

TEST_F(TextPrinterTest, WordWrapBreaksBeforeTheWordThatReachesTheWidth)
{
    struct Case
    {
        const char* text;
        f32 width;
        std::vector<bool> lineEnds;
        std::vector<f32> lineWidths;
    };
    // Letters are 10 wide, and so is a space.
    const Case cases[] = {
        {"abc abc abc abc", 100, {false, true, false, true}, {70, 70}},
        {"abc abc abc abc", 111, {false, false, true, true}, {110, 30}},
        {"abcdefghijkl ab", 50, {true, true}, {120, 20}}, // a wide word stays alone on its line
        {"abcdefghijkl", 50, {true}, {120}},              // the first word never breaks
        {"abc abc\nabc abc abc", 100, {false, true, false, true, true}, {70, 70, 30}},
        {"abc abc\x01 abc abc", 100, {false, false, true, true}, {100, 30}}, // a glued word keeps the next one
    };
    for (const Case& c : cases)
    {
        CWordWrapTextPrinter printer("test", c.width);
        printer.SetText(c.text);
        EXPECT_EQ(LineEnds(printer), c.lineEnds) << c.text;
        EXPECT_EQ(printer.GetLineWidths(), c.lineWidths) << c.text;
    }
    CWordWrapTextPrinter glued("test", 100);
    glued.SetText("abc abc\x01 abc abc");
    // The glued word is followed by no space, while the plain word before it has one.
    EXPECT_EQ(glued.GetSpans()[1].spaces, 0.0f);
    EXPECT_EQ(glued.GetSpans()[0].spaces, 1.0f);
}

TEST_F(TextPrinterTest, SmallWidthChangesAreIgnored)
{
    CWordWrapTextPrinter printer("test");
    // The words take 1000 + 10 + 800 = 1810, which fits the default width of 2000 on one line.
    printer.SetText(std::string(100, 'a') + " " + std::string(80, 'b'));
    EXPECT_EQ(LineEnds(printer), (std::vector<bool>{false, true}));
    // Steps of 100 and 200 away from 2000 are ignored, so the width and the layout stay. The step
    // of 300 to 1700 is taken, and the text is laid out again without another SetText, now on two
    // lines because 1810 no longer fits.
    printer.SetWidth(1900);
    EXPECT_FLOAT_EQ(printer.GetWidth(), 2000.0f);
    EXPECT_EQ(LineEnds(printer), (std::vector<bool>{false, true}));
    printer.SetWidth(2200);
    EXPECT_FLOAT_EQ(printer.GetWidth(), 2000.0f);
    printer.SetWidth(1700);
    EXPECT_FLOAT_EQ(printer.GetWidth(), 1700.0f);
    EXPECT_EQ(LineEnds(printer), (std::vector<bool>{true, true}));
}

TEST_F(TextPrinterTest, AlignmentOffsetsEachLine)
{
    CWordWrapTextPrinter printer("test", 500);
    printer.SetText(std::string(30, 'a'));
    // The line is 300 wide in a width of 500. Centring leaves (500 - 300) / 2 = 100 in front,
    // right alignment 200, and an unknown value such as 7 behaves like left.
    const std::pair<s32, f32> cases[] = {{0, 0}, {1, 100}, {2, 200}, {7, 0}};
    for (const auto& [alignment, offset] : cases)
    {
        printer.SetAlignment(alignment);
        EXPECT_FLOAT_EQ(printer.GetLineOffset(0), offset) << alignment;
    }
    printer.SetAlignment(1);
    printer.Draw(40, 0);
    // The start 40, the centring offset 100, 29 letters before the last one and the glyph's offset
    // of 1.
    EXPECT_FLOAT_EQ(Internal::GetDefaultSpriteQuad()[0].Pos.X, 40 + 100 + 290 + 1) << "the last glyph";
    EXPECT_FLOAT_EQ(printer.GetLineOffset(5), 0.0f) << "a line that was not laid out";
    // 600 is wider than 500, and the centring formula would give -50; the line starts at 0 instead
    // of sticking out on the left.
    printer.SetText(std::string(60, 'a'));
    EXPECT_FLOAT_EQ(printer.GetLineOffset(0), 0.0f) << "wider than the width";

    COneLineTextPrinter oneLine("test");
    // This printer has no width to align within, so right alignment moves nothing.
    oneLine.SetAlignment(2);
    oneLine.SetText("abc");
    EXPECT_FLOAT_EQ(oneLine.GetLineOffset(0), 0.0f);
}

TEST_F(TextPrinterTest, ShadowRestoresTheDefaultColour)
{
    COneLineTextPrinter printer("test");
    printer.SetDefaultColour(0xFF123456);
    printer.SetText("ab");
    // Two passes are drawn, but the height returned is that of one line.
    EXPECT_FLOAT_EQ(printer.DrawShadowed(0, 0, 2), 20.0f);
    EXPECT_EQ(printer.GetDefaultColour(), 0xFF123456u);
    // The b of the text pass is at 10 + 1; the shadow pass would have left 13 in the quad.
    // DrawShadowed must also put back the default colour it changes for the shadow.
    EXPECT_EQ(Internal::GetDefaultSpriteQuad()[0].Pos.X, 11.0f) << "the text pass comes last";

    // The copy has to bring both the laid-out spans and the default colour.
    const COneLineTextPrinter copy = printer;
    EXPECT_EQ(Spans(copy), Spans(printer));
    EXPECT_EQ(copy.GetDefaultColour(), 0xFF123456u);
}
