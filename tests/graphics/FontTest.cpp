/*
 * Checks bitmap fonts from the bottom up: UTF-8 decoding and font text parsing first, then
 * measuring and drawing, then loading through the font manager. The drawing tests change glyphs
 * and kerning of a ready-made font and read the result from the returned x position, the triangle
 * count and the shared sprite quad, which holds the last glyph drawn. The loading tests put font
 * text and a page picture into a memory pack and judge the outcome by the manager's fonts and the
 * application log. The last test loads real fonts from the sample data directory.
 */
#include "FontFixture.h"
#include "graphics/CBitmapFontBmfont.h"
#include "graphics/CFontManager.h"
#include "graphics/CTextureAtlas.h"
#include "graphics/SpriteMaterial.h"
#include "graphics/Utf8Decoder.h"
#include "graphics/XFontLoadingError.h"

#include <regex>

using namespace Zell;
using namespace ZellTest;

namespace
{
// Collects code points until Next returns false, which happens at the end of the text or at a zero
// byte.
std::vector<u32> Decode(const std::string& text)
{
    std::vector<u32> codePoints;
    CUtf8Decoder decoder(text);
    for (u32 c = 0; decoder.Next(c);)
        codePoints.push_back(c);
    return codePoints;
}
} // namespace

TEST(Utf8DecoderTest, CodePointsAndBadBytes)
{
    using namespace std::string_literals;
    // Each bad byte decodes to 63, a question mark, while a sequence that is cut off gives a
    // single 63 and ends the text. Continuation bytes only lend their low six bits: E2 41 42 gives
    // 0x2000 + (1 << 6) + 2 = 0x2042. The s suffix is needed where the text holds a zero byte,
    // since a plain literal would end there.
    const std::vector<std::pair<std::string, std::vector<u32>>> cases = {
        {"Az", {65, 122}},
        {"\xC3\xA9", {0xE9}},
        {"\xE2\x82\xAC!", {0x20AC, 33}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\x80\xBF\xF8\xFF", {63, 63, 63, 63}},
        {"\xE2\x41\x42", {0x2042}}, // continuation bytes are not tested
        {"A\0B"s, {65}},
        {"A\xC3", {65, 63}},     // cut off by the end
        {"\xE2\x82\0AB"s, {63}}, // cut off by a zero byte
        {"\xF0\x9F\x98", {63}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Decode(text), expected) << text;
}

TEST(FntFormatTest, KeyValuesAndIntegers)
{
    // The tokens look like a line split at spaces, so a quoted name with a space in it arrives as
    // two of them. White space around a value is dropped, here the space and the carriage return
    // around 12.
    const std::vector<std::string> tokens = {"page", "id=0", "file=\"page", "0.png\"", "x=", "size= 12\r", "q=\""};
    EXPECT_EQ(FindFntKeyValue(tokens, "file").second, "\"page") << "a value with spaces is cut at the space";
    EXPECT_EQ(FindFntKeyValue(tokens, "size").second, "12");
    EXPECT_EQ(FindFntKeyValue(tokens, "x"), (std::pair<std::string, std::string>{"x", ""}));
    // Quotes are removed as a pair, so a lone one stays part of the value, while id="65" further
    // down loses both.
    EXPECT_EQ(FindFntKeyValue(tokens, "q").second, "\"");
    EXPECT_EQ(FindFntKeyValue(tokens, "page").first, "") << "the line kind is not a pair";
    EXPECT_EQ(FindFntKeyValue({"char", "id=\"65\""}, "id").second, "65");

    // Digits are read up to the first other character, and text that does not start with a number
    // gives 0. Values too large for an int stop at the largest one. The smallest int is written as
    // a subtraction because 2147483648 by itself does not fit an int.
    const std::pair<const char*, int> numbers[] = {{"42", 42},
                                                   {"-7px", -7},
                                                   {"+3", 3},
                                                   {"x1", 0},
                                                   {"", 0},
                                                   {"-", 0},
                                                   {"99999999999", 2147483647},
                                                   {"-2147483648", -2147483647 - 1}};
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(ParseFntInteger(text), value) << text;
}

TEST_F(FontFixture, ParseReadsSizeGlyphsAndKerning)
{
    CBitmapFont parsed("parsed");
    // The text mixes both kinds of line ending, repeated spaces, incomplete lines, an unknown line
    // kind and an empty line, and none of them may stop the parse.
    CBitmapFontBmfont::Parse(parsed,
                             "info face=\"DejaVu Sans\" size=16 bold=0\r\n"
                             "common lineHeight=19 base=15 scaleW=256 scaleH=128 pages=1\r\n"
                             "chars count=3\n"
                             "char id=65   x=1 y=2 width=9 height=11 xoffset=-1 yoffset=3 xadvance=10 page=0\r\n"
                             "char id=66 x=12 y=2\n"
                             "char id=67 width=5\n"
                             "kerning first=65 second=86 amount=-2\n"
                             "kerning first=65 second=87\n"
                             "unknown id=1\n\n");
    EXPECT_EQ(parsed.GetSize(), 16);
    EXPECT_FLOAT_EQ(parsed.GetInversePageWidth(), 1 / 256.0f);
    EXPECT_FLOAT_EQ(parsed.GetInversePageHeight(), 1 / 128.0f);
    // The line for 67 has no x and y and is dropped, which leaves 65 and 66.
    EXPECT_EQ(parsed.GetGlyphCount(), 2u) << "a char line needs id, x and y";
    const TGlyph* a = parsed.FindGlyph(65);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x, 1);
    EXPECT_EQ(a->height, 11);
    EXPECT_EQ(a->xoffset, -1);
    EXPECT_EQ(a->xadvance, 10) << "values survive repeated spaces and a carriage return";
    // Fields that a char line leaves out read as 0.
    EXPECT_EQ(parsed.FindGlyph(66)->xadvance, 0);
    EXPECT_EQ(parsed.GetKerning(65, 86), -2);
    // A pair without an amount reads the same as a pair that was never set.
    EXPECT_EQ(parsed.GetKerning(65, 87), 0);
    // 0x10041 & 0xFFFF is 65 and 0x20056 & 0xFFFF is 86, so this finds the pair set above.
    EXPECT_EQ(parsed.GetKerning(0x10041, 0x20056), -2) << "pairs are keyed by the low 16 bits";
    // The pages=1 of the common line creates nothing; pages come from page lines.
    EXPECT_EQ(parsed.GetPages().GetPageCount(), 0u);
}

TEST_F(FontFixture, PagesMustBePng)
{
    // Another format, a page line without a file and an extension in capitals are all refused, so
    // the check on the extension is case-sensitive.
    for (const char* line : {"page id=0 file=\"page0.dds\"", "page id=0", "page id=0 file=page0.PNG"})
    {
        CBitmapFont parsed("bad");
        EXPECT_THROW(CBitmapFontBmfont::Parse(parsed, line), XFontLoadingError) << line;
        // EXPECT_THROW checks the type but does not hand over the exception, so the line is parsed
        // a second time to read the message.
        try
        {
            CBitmapFontBmfont::Parse(parsed, line);
        }
        catch (const XFontLoadingError& error)
        {
            EXPECT_STREQ(error.what(), "Font texture must be in PNG format");
        }
    }
}

TEST_F(FontFixture, KerningMovesTheSecondGlyphAndShortensTheWidth)
{
    font->SetGlyph('A', TGlyph{0, 0, 8, 8, 0, 0, 10, 0});
    font->SetGlyph('V', TGlyph{0, 0, 8, 8, 0, 0, 10, 0});
    // Two advances of 10 at scale 1.5 give 30. The kerning of -2 is scaled as well, so the width
    // below becomes (20 - 2) * 1.5 = 27.
    EXPECT_FLOAT_EQ(font->MeasureText("AV", 1.5f), 30.0f);
    font->SetKerning('A', 'V', -2);
    EXPECT_FLOAT_EQ(font->MeasureText("AV", 1.5f), 27.0f);
    // DrawText returns the x position after the last glyph, not a width: 100 + 27.
    EXPECT_FLOAT_EQ(font->DrawText("AV", 100, 0, irr::video::SColor(0xFFFFFFFF), 1.5f), 127.0f);
    // V starts at 100 + (10 - 2) * 1.5 = 112, where it would be 115 without kerning.
    EXPECT_FLOAT_EQ(Internal::GetDefaultSpriteQuad()[0].Pos.X, 112.0f) << "V drawn 3 pixels further left";
}

TEST_F(FontFixture, DrawPlacesGlyphQuadsByOffsetAndScale)
{
    // At scale 2 the letter a moves the pen from 10 to 30, and the euro sign leaves it there. The
    // offsets 2 and 5 then put this glyph's corner at (34, 30), its size of 6 x 12 puts the
    // opposite corner at (46, 54), and its advance of 7 ends the text at 44.
    font->SetGlyph('g', TGlyph{16, 8, 6, 12, 2, 5, 7, 0});
    const irr::u32 triangles = TrianglesDrawnBy(
        [&]
        { EXPECT_FLOAT_EQ(font->DrawText("a\xE2\x82\xACg", 10, 20, irr::video::SColor(0x80FFFFFF), 2.0f), 44.0f); });
    // Each drawn glyph is a quad of two triangles.
    EXPECT_EQ(triangles, 4u) << "the euro sign has no glyph and draws nothing";
    const Internal::TSpriteQuad& quad = Internal::GetDefaultSpriteQuad();
    EXPECT_EQ(quad[0].Pos, irr::core::vector3df(30 + 4, 20 + 10, 500));
    EXPECT_EQ(quad[2].Pos, irr::core::vector3df(34 + 12, 30 + 24, 500));
    EXPECT_EQ(quad[0].Color.color, 0x80FFFFFFu);
    EXPECT_FLOAT_EQ(quad[0].TCoords.X, 16 / 512.0f) << "the page is a 512 x 512 atlas";
}

TEST_F(FontFixture, MeasureCountsAGlyphlessCharacterForKerningButDrawDoesNot)
{
    // Measuring takes the euro sign as the character before a, which gives 10 + 5 + 10 = 25.
    // Drawing skips it and still has b as the previous character, which gives 10 - 4 + 10 = 16.
    // The two pairs have different amounts so that the results show which one was applied.
    font->SetKerning(0x20AC, 'a', 5);
    font->SetKerning('b', 'a', -4);
    EXPECT_FLOAT_EQ(font->MeasureText("b\xE2\x82\xAC"
                                      "a",
                                      1.0f),
                    25.0f);
    EXPECT_FLOAT_EQ(font->DrawText("b\xE2\x82\xAC"
                                   "a",
                                   0, 0, irr::video::SColor(0xFFFFFFFF), 1.0f),
                    16.0f);
}

TEST_F(FontFixture, GlyphsOnMissingPagesAreSkipped)
{
    // Page 3 does not exist and y has no width. Neither glyph draws or advances, so the 10 pixels
    // and two triangles below belong to z alone.
    font->SetGlyph('x', TGlyph{0, 0, 8, 8, 0, 0, 10, 3});
    font->SetGlyph('y', TGlyph{0, 0, 0, 8, 0, 0, 10, 0});
    EXPECT_EQ(TrianglesDrawnBy(
                  [&] { EXPECT_FLOAT_EQ(font->DrawText("xyz", 0, 0, irr::video::SColor(0xFFFFFFFF), 1.0f), 10.0f); }),
              2u);
}

TEST_F(FontFixture, ManagerLoadsOnceAndFindsWithoutRegistering)
{
    CFontManager& fonts = app->GetFonts();
    EXPECT_EQ(fonts.FindFont("nothing"), nullptr);
    EXPECT_EQ(fonts.GetCount(), 1u) << "asking for a font registers nothing";
    // The id is already registered, so the load ends before the file is even named in the log, and
    // the first font stays in place.
    fonts.LoadFont("test", TResourcePath("fonts/other.fnt"));
    EXPECT_EQ(fonts.FindFont("test"), font.get());
    EXPECT_EQ(AppLog().find("other.fnt"), std::string::npos);
}

namespace
{
// Runs the application on a memory pack that holds one page picture, so each test adds just the
// font text it needs.
class FontLoadingTest : public NullDriverFixture
{
  protected:
    void SetUp() override
    {
        NullDriverFixture::SetUp();
        pack = &UseMemoryPack();
        pack->Add("fonts/page_0.png", Encode(SolidPicture(300, 40, irr::video::SColor(0xFFFFFFFF)).Get(), "p.png"));
    }

    // Not owned: the application holds the pack, so this is valid only while that pack stays
    // installed.
    MemoryPack* pack = nullptr;
};

// The page name is relative to the font's own directory: a font under fonts/ finds
// fonts/page_0.png.
const char* const FONT_FILE = "info face=\"Sans\" size=16\n"
                              "common lineHeight=19 scaleW=512 scaleH=512 pages=1\n"
                              "page id=0 file=\"page_0.png\"\n"
                              "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=9 page=0\n";
} // namespace

TEST_F(FontLoadingTest, LoadsPagesThroughThePackAndFinalisesThem)
{
    pack->Add("fonts/good.fnt", FONT_FILE);
    // The capital in the path is deliberate. The pack's key is lower-case, so the load works only
    // because the path is lowered first.
    app->GetFonts().LoadFont("good", TResourcePath("fonts/Good.fnt"));
    const CBitmapFont* font = app->GetFonts().FindFont("good");
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(font->GetPages().GetPageCount(), 1u);
    EXPECT_EQ(font->GetPages().GetName(), "$good");
    // The picture is 300 pixels wide, but the page that holds it is 512 wide.
    EXPECT_EQ(font->GetPages().GetPage(0)->GetWidth(), 512u);
    EXPECT_FALSE(font->GetPages().GetPage(0)->IsOpenForWrite());
    // The DDS form is asked for first even though the font text names a PNG. Only the first two
    // requests are compared.
    EXPECT_EQ(std::vector<std::string>(pack->asked.begin(), pack->asked.begin() + 2),
              (std::vector<std::string>{"fonts/page_0.dds", "fonts/page_0.png"}));
    const std::string log = AppLog();
    EXPECT_NE(log.find("[APP] [FONT] Loading font id=good file=fonts/good.fnt"), std::string::npos) << log;
    EXPECT_NE(log.find("[APP] TEX-DEBUG: Atlas.FinalizeWriting $good"), std::string::npos) << log;
    EXPECT_EQ(log.find("not loaded."), std::string::npos) << log;
}

TEST_F(FontLoadingTest, BadFontsAreLoggedAndSurvived)
{
    pack->Add("fonts/bmp.fnt", "info size=16\npage id=0 file=\"page_0.bmp\"\nchar id=65 x=0 y=0\n");
    pack->Add("fonts/empty.fnt", "");
    // The named page picture does not exist and the second glyph points to page 4, so neither
    // glyph has a page to draw from.
    pack->Add("fonts/nopage.fnt", "info size=16\nchar id=65 x=0 y=0 width=8 height=8 xadvance=9 page=0\n"
                                  "char id=66 x=0 y=0 width=8 height=8 xadvance=9 page=4\n"
                                  "page id=0 file=\"missing.png\"\n");
    // Makes reading the font text throw, unlike an absent file, which reads as empty text.
    pack->failures["fonts/unreadable.fnt"] = "out of memory";
    CFontManager& fonts = app->GetFonts();
    fonts.LoadFont("bmp", TResourcePath("fonts/bmp.fnt"));
    fonts.LoadFont("unreadable", TResourcePath("fonts/unreadable.fnt"));
    fonts.LoadFont("empty", TResourcePath("fonts/empty.fnt"));
    fonts.LoadFont("nopage", TResourcePath("fonts/nopage.fnt"));
    fonts.LoadFont("absent", TResourcePath("fonts/absent.fnt"));

    EXPECT_EQ(fonts.FindFont("bmp"), nullptr) << "a page that is not PNG ends the load";
    ASSERT_NE(fonts.FindFont("empty"), nullptr) << "a font without glyphs is still registered";
    ASSERT_NE(fonts.FindFont("nopage"), nullptr);
    ASSERT_NE(fonts.FindFont("absent"), nullptr);
    const std::string log = AppLog();
    // Each failure line is followed, on the next line, by its reason.
    EXPECT_EQ(CountOccurrences(log, "[ERROR] CFontManager::LoadFont\n"), 1u) << log;
    // The log is HTML, so the reason follows the closing tag of the error line. The pattern ties
    // the two together, which separate searches would not.
    EXPECT_TRUE(
        std::regex_search(log, std::regex("\\[ERROR\\] CFontManager::LoadFont\n</div>[^\n]*\\[APP\\] \\[FONT\\] "
                                          "fonts/bmp\\.fnt: Font texture must be in PNG format\n")))
        << log;
    ASSERT_NE(fonts.FindFont("unreadable"), nullptr) << "a font whose text fails keeps what it read";
    EXPECT_TRUE(std::regex_search(
        log,
        std::regex(
            "\\[APP\\] Font loading error\\.\n[^\n]*\\[APP\\] \\[FONT\\] fonts/unreadable\\.fnt: out of memory\n")))
        << log;
    EXPECT_NE(log.find("[APP] CBitmapFontBmfont::LoadFont id=fonts/empty.fnt not loaded."), std::string::npos);
    EXPECT_NE(log.find("[APP] CBitmapFontBmfont::LoadFont id=fonts/nopage.fnt not loaded."), std::string::npos);
    EXPECT_NE(log.find("[ERROR] _LoadImage: PNG and JPG versions not found: fonts/missing"), std::string::npos);

    CBitmapFont& nopage = *fonts.FindFont("nopage");
    // A page whose picture cannot be loaded is not added, not even as an empty page.
    EXPECT_EQ(nopage.GetPages().GetPageCount(), 0u);
    // The returned x stays at 0 because skipped glyphs do not advance either.
    EXPECT_EQ(TrianglesDrawnBy(
                  [&] { EXPECT_FLOAT_EQ(nopage.DrawText("AB", 0, 0, irr::video::SColor(0xFFFFFFFF), 1), 0.0f); }),
              0u)
        << "glyphs on missing pages are skipped";
}

TEST_F(FontLoadingTest, StartUpRegistersTheGameFonts)
{
    // This is the only game font in the pack. The other seven have no text and are registered
    // without glyphs, so the count still reaches 8.
    pack->Add("fonts/script.fnt", FONT_FILE);
    app->GetFonts().RegisterGameFonts();
    EXPECT_EQ(app->GetFonts().GetCount(), 8u);
    EXPECT_EQ(app->GetFonts().FindFont("script")->GetGlyphCount(), 1u);
    const std::string log = AppLog();
    std::size_t at = 0;
    for (const char* line :
         {"id=arial_16 file=fonts/arial16_en.fnt", "id=serif_28_euro file=fonts/serif_28_euro.fnt",
          "id=script file=fonts/script.fnt", "id=franklin36_euro file=fonts/franklin36_euro.fnt",
          "id=arial20_en file=fonts/arial20_en.fnt", "id=campanile50_en file=fonts/campanile50_en.fnt",
          "id=campanile32_en file=fonts/campanile32_en.fnt", "id=campanile26_en file=fonts/campanile26_en.fnt"})
    {
        // Each search starts at the previous match, so the fonts must be logged in this order.
        // Once a line is not found, at is npos and the later searches fail too.
        at = log.find(std::string("[FONT] Loading font ") + line, at);
        EXPECT_NE(at, std::string::npos) << line;
    }
}

TEST_F(NullDriverFixture, BaseDirectoryRegistersTheSampleGameFonts)
{
    // Must be set before the base directory, since the fonts are expected right after that call
    // with no separate call to register them.
    app->registerFonts = true;
    app->SetBaseDirectory(ZELL_SAMPLE_DIR "/data");
    for (const char* id : {"arial_16", "serif_28_euro", "script", "franklin36_euro", "arial20_en", "campanile50_en",
                           "campanile32_en", "campanile26_en"})
    {
        const CBitmapFont* font = app->GetFonts().FindFont(id);
        ASSERT_NE(font, nullptr) << id;
        EXPECT_GT(font->GetSize(), 0) << id;
        // 95 is the number of printable ASCII characters, 32 to 126.
        EXPECT_GE(font->GetGlyphCount(), 95u) << id;
        EXPECT_GE(font->GetPages().GetPageCount(), 1u) << id;
        // The pair must be narrower than its letters measured apart, which shows that negative
        // kerning was read from each font.
        EXPECT_LT(font->MeasureText("AV", 1.0f), font->MeasureText("A", 1.0f) + font->MeasureText("V", 1.0f)) << id;
    }
    // Covers a font whose glyphs are spread over more than one page.
    EXPECT_EQ(app->GetFonts().FindFont("serif_28_euro")->GetPages().GetPageCount(), 2u);
    EXPECT_NE(app->GetFonts().FindFont("franklin36_euro")->FindGlyph(0x20AC), nullptr);
    const std::string log = AppLog();
    EXPECT_EQ(log.find("not loaded."), std::string::npos) << log;
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
}
