// zell-fontgen: renders a TrueType font at one pixel size into a bitmap font in the text ".fnt" format,
// with its glyphs packed onto PNG pages (white, coverage in alpha) and the font's kerning pairs.
//
//   zell-fontgen FONT.ttf PIXELS en|euro OUTPUT-FOLDER NAME [--oblique]
//
// writes OUTPUT-FOLDER/NAME.fnt and OUTPUT-FOLDER/NAME_0.png, NAME_1.png ...
#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <irrlicht.h>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Room left around each glyph, so that filtering never reaches a neighbour.
constexpr int PADDING = 2;

// One character on its way to the output: RenderGlyph fills in the metrics and coverage, Pack
// later sets x, y and page, and WritePage and FontText read the result.
struct TGlyph
{
    unsigned codePoint = 0;
    // The font's own glyph number, which the kerning lookup needs in place of the code point.
    unsigned index = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
    // One byte per pixel, row by row, exactly width * height long with no row padding.
    std::vector<unsigned char> coverage;
    int x = 0;
    int y = 0;
    int page = 0;
};

// Both sets hold printable ASCII plus curly quotes, dashes and the ellipsis, 95 + 7 = 102
// characters. "euro" adds the 96 from 0xA0 to 0xFF and 8 more, among them the euro sign, for 206.
// A name other than "euro" gets the basic set, so main checks the name first.
std::vector<unsigned> CharacterSet(const std::string& name)
{
    std::vector<unsigned> set;
    for (unsigned c = 32; c < 127; ++c)
        set.push_back(c);
    for (unsigned c : {0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2013u, 0x2014u, 0x2026u})
        set.push_back(c);
    if (name == "euro")
    {
        for (unsigned c = 0xA0; c <= 0xFF; ++c)
            set.push_back(c);
        for (unsigned c : {0x20ACu, 0x152u, 0x153u, 0x160u, 0x161u, 0x17Du, 0x17Eu, 0x178u})
            set.push_back(c);
    }
    return set;
}

// Joins family and style, leaving out the style "Book". FreeType may give null for either name.
std::string FaceName(FT_Face face)
{
    std::string name = face->family_name != nullptr ? face->family_name : "";
    if (face->style_name != nullptr && std::strcmp(face->style_name, "Book") != 0)
        name += std::string(" ") + face->style_name;
    return name;
}

// Returns false when the font lacks the character or the glyph fails to load; main then leaves it
// out of the font. The pixel size and any shear must be set on the face beforehand, as they take
// effect on loading.
bool RenderGlyph(FT_Face face, unsigned codePoint, TGlyph& glyph)
{
    glyph.codePoint = codePoint;
    glyph.index = FT_Get_Char_Index(face, codePoint);
    // Index 0 is FreeType's answer for a character the font does not have.
    if (glyph.index == 0 || FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
        return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.xoffset = slot->bitmap_left;
    // FreeType measures up from the baseline, the font file down from the top of the line. With an
    // ascender of 19 pixels and a bitmap top of 14, the glyph starts 5 pixels down.
    glyph.yoffset = static_cast<int>(face->size->metrics.ascender >> 6) - slot->bitmap_top;
    // Advances are in 1/64 pixel, and adding 32 rounds to the nearest: 680 is 10.6 pixels and
    // gives 712 >> 6 = 11.
    glyph.xadvance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width * glyph.height));
    // The bitmap's rows may be padded, so they are copied one at a time into the tight buffer. The
    // copy is needed because the next load reuses the glyph slot.
    for (int row = 0; row < glyph.height; ++row)
        std::memcpy(glyph.coverage.data() + row * glyph.width, bitmap.buffer + row * bitmap.pitch,
                    static_cast<std::size_t>(glyph.width));
    return true;
}

// Shelf packing, tallest glyphs first; returns the number of pages.
int Pack(std::vector<TGlyph*> glyphs, int pageSize)
{
    // Sorts only the pointers, so the glyphs themselves stay in character order for the text file.
    // A stable sort keeps equal heights in that order too.
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](const TGlyph* a, const TGlyph* b) { return a->height > b->height; });
    int page = 0;
    int x = PADDING;
    int y = PADDING;
    int shelf = 0;
    for (TGlyph* glyph : glyphs)
    {
        // On a 256 pixel page, a glyph 15 wide at x = 240 would need 240 + 15 + 2 = 257, so it
        // opens a new shelf below the tallest glyph of this one.
        if (x + glyph->width + PADDING > pageSize)
        {
            x = PADDING;
            y += shelf + PADDING;
            shelf = 0;
        }
        // Tested after the shelf change, because the new shelf may itself no longer fit on the
        // page.
        if (y + glyph->height + PADDING > pageSize)
        {
            ++page;
            x = PADDING;
            y = PADDING;
            shelf = 0;
        }
        glyph->x = x;
        glyph->y = y;
        glyph->page = page;
        x += glyph->width + PADDING;
        shelf = std::max(shelf, glyph->height);
    }
    // Pages count from 0. Even an empty list gives one page.
    return page + 1;
}

bool WritePage(irr::video::IVideoDriver& driver, const std::vector<TGlyph>& glyphs, int page, int pageSize,
               const std::string& path)
{
    irr::video::IImage* image =
        driver.createImage(irr::video::ECF_A8R8G8B8,
                           irr::core::dimension2du(static_cast<irr::u32>(pageSize), static_cast<irr::u32>(pageSize)));
    // The background is white with zero alpha, so that filtering at a glyph's edge blends with
    // white and leaves no dark fringe.
    image->fill(irr::video::SColor(0, 255, 255, 255));
    for (const TGlyph& glyph : glyphs)
    {
        if (glyph.page != page)
            continue;
        for (int row = 0; row < glyph.height; ++row)
            for (int column = 0; column < glyph.width; ++column)
                image->setPixel(static_cast<irr::u32>(glyph.x + column), static_cast<irr::u32>(glyph.y + row),
                                irr::video::SColor(glyph.coverage[static_cast<std::size_t>(row * glyph.width + column)],
                                                   255, 255, 255));
    }
    const bool written = driver.writeImageToFile(image, path.c_str());
    // The image came from a create call, so this function holds the reference and has to drop it.
    image->drop();
    return written;
}

std::string FontText(FT_Face face, int pixels, const std::string& name, const std::vector<TGlyph>& glyphs, int pageSize,
                     int pages, bool oblique)
{
    std::ostringstream out;
    out << "info face=\"" << FaceName(face) << "\" size=" << pixels << " bold=0 italic=" << (oblique ? 1 : 0)
        << " charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=" << PADDING << "," << PADDING
        << " outline=0\n";
    // The base is the same truncated ascender that RenderGlyph used for yoffset. The two must stay
    // in step, or glyphs shift against the baseline.
    out << "common lineHeight=" << (face->size->metrics.height >> 6) << " base=" << (face->size->metrics.ascender >> 6)
        << " scaleW=" << pageSize << " scaleH=" << pageSize << " pages=" << pages
        << " packed=0 alphaChnl=0 redChnl=4 greenChnl=4 blueChnl=4\n";
    for (int page = 0; page < pages; ++page)
        out << "page id=" << page << " file=\"" << name << "_" << page << ".png\"\n";
    out << "chars count=" << glyphs.size() << "\n";
    for (const TGlyph& g : glyphs)
        out << "char id=" << g.codePoint << " x=" << g.x << " y=" << g.y << " width=" << g.width
            << " height=" << g.height << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
            << " xadvance=" << g.xadvance << " page=" << g.page << " chnl=15\n";

    // Collected first, because the count line has to come before the pairs.
    std::vector<std::string> kernings;
    if (FT_HAS_KERNING(face))
    {
        for (const TGlyph& first : glyphs)
            for (const TGlyph& second : glyphs)
            {
                FT_Vector kerning{};
                if (FT_Get_Kerning(face, first.index, second.index, FT_KERNING_DEFAULT, &kerning) != 0)
                    continue;
                // Rounds the size and then restores the sign, so that both directions round alike:
                // -40 gives -(72 >> 6) = -1, and -20 gives 0 and is left out.
                const long amount = kerning.x >= 0 ? (kerning.x + 32) >> 6 : -((-kerning.x + 32) >> 6);
                if (amount != 0)
                    kernings.push_back("kerning first=" + std::to_string(first.codePoint) + " second=" +
                                       std::to_string(second.codePoint) + " amount=" + std::to_string(amount));
            }
    }
    out << "kernings count=" << kernings.size() << "\n";
    for (const std::string& line : kernings)
        out << line << "\n";
    return out.str();
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "zell-fontgen: %s\n", message.c_str());
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 6)
        return Fail("usage: zell-fontgen FONT.ttf PIXELS en|euro OUTPUT-FOLDER NAME [--oblique]");
    const std::string fontFile = argv[1];
    // Text that is not a number becomes 0 and is rejected by the check below.
    const int pixels = std::atoi(argv[2]);
    const std::string charset = argv[3];
    const std::string folder = argv[4];
    const std::string name = argv[5];
    const bool oblique = argc > 6 && std::string(argv[6]) == "--oblique";
    if (pixels <= 0 || (charset != "en" && charset != "euro"))
        return Fail("bad size or character set");

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontFile.c_str(), 0, &face) != 0)
        return Fail("cannot open " + fontFile);
    // A width of 0 tells FreeType to use the same value as the height.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    if (oblique)
    {
        // A shear of about 12 degrees stands in for an italic face.
        FT_Matrix shear{0x10000, 0x3800, 0, 0x10000};
        // FreeType applies this in each later FT_Load_Glyph, so it comes before the glyph loop.
        // The factor is 0x3800 / 0x10000 = 0.21875, which moves a point 16 pixels above the
        // baseline 3.5 to the right and leaves horizontal advances unchanged.
        FT_Set_Transform(face, &shear, nullptr);
    }

    std::vector<TGlyph> glyphs;
    for (unsigned c : CharacterSet(charset))
    {
        TGlyph glyph;
        if (RenderGlyph(face, c, glyph))
            glyphs.push_back(std::move(glyph));
    }
    const int pageSize = pixels <= 28 ? 256 : 512;
    std::vector<TGlyph*> order;
    // Pointers are taken only once the vector is complete, since a further push_back could move
    // the glyphs.
    for (TGlyph& glyph : glyphs)
        order.push_back(&glyph);
    const int pages = Pack(order, pageSize);

    irr::SIrrlichtCreationParameters params;
    // The null driver opens no window; only its image and file functions are used.
    params.DriverType = irr::video::EDT_NULL;
    params.LoggingLevel = irr::ELL_NONE;
    irr::IrrlichtDevice* device = irr::createDeviceEx(params);
    if (device == nullptr)
        return Fail("no image writer");
    bool written = true;
    // WritePage stands first in the condition, so the remaining pages are still written after one
    // fails, and the failure is remembered.
    for (int page = 0; page < pages; ++page)
        written = WritePage(*device->getVideoDriver(), glyphs, page, pageSize,
                            folder + "/" + name + "_" + std::to_string(page) + ".png") &&
                  written;
    device->drop();

    std::ofstream fnt(folder + "/" + name + ".fnt", std::ios::binary);
    // Reads metrics and kerning from the face, so the face is closed only afterwards.
    fnt << FontText(face, pixels, name, glyphs, pageSize, pages, oblique);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!written || !fnt)
        return Fail("cannot write into " + folder);
    return 0;
}
