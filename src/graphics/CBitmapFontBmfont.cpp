/*
 * Fills a bitmap font from a text description in the BMFont format. Load fetches the text from the
 * resource pack, Parse splits it into lines and tokens, and the first token of a line picks the
 * function that reads the rest as key=value pairs. Results go straight into the font, so a failure
 * half way leaves it partly filled. At the end, Load logs a font that lacks a size, glyphs or
 * pages, and finalises the pages.
 */
#include "graphics/CBitmapFontBmfont.h"

#include "core/CHtmlLog.h"
#include "core/IApplication.h"
#include "core/StringUtils.h"
#include "graphics/CBitmapFont.h"
#include "graphics/XFontLoadingError.h"
#include "resources/IResourcePack.h"

#include <limits>

namespace Zell
{
namespace
{
// Empty parts are kept, so "a,,b" split at a comma gives "a", "" and "b". The result has at least
// one part even for an empty text, which Parse relies on when it takes the first token.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start))
    {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A key counts only with a value.
bool Has(const std::vector<std::string>& tokens, const char* key)
{
    const auto pair = FindFntKeyValue(tokens, key);
    return !pair.first.empty() && !pair.second.empty();
}

int Integer(const std::vector<std::string>& tokens, const char* key)
{
    // A missing key gives an empty text, which is read as 0.
    return ParseFntInteger(FindFntKeyValue(tokens, key).second);
}

void ParseCommon(CBitmapFont& font, const std::vector<std::string>& tokens)
{
    const int scaleW = Integer(tokens, "scaleW");
    const int scaleH = Integer(tokens, "scaleH");
    // A missing or zero size gives 0 and avoids a division by zero; a scaleW of 512 gives 1/512.
    font.SetInversePageSize(scaleW > 0 ? 1.0f / static_cast<f32>(scaleW) : 0.0f,
                            scaleH > 0 ? 1.0f / static_cast<f32>(scaleH) : 0.0f);
}

void ParsePage(CBitmapFont& font, const std::vector<std::string>& tokens)
{
    const std::string file = FindFntKeyValue(tokens, "file").second;
    // Tested before the id, so a page line without a file name also throws.
    if (!EndsWith(file, ".png"))
        throw XFontLoadingError("Font texture must be in PNG format");
    // Pages are added in the order of their lines; the id itself is not used.
    if (Has(tokens, "id"))
        font.GetPages().AddPage(TResourcePath("fonts/" + file.substr(0, file.size() - 4)));
}

void ParseChar(CBitmapFont& font, const std::vector<std::string>& tokens)
{
    // Only these three keys are required; the others become 0 when they are missing.
    if (!Has(tokens, "id") || !Has(tokens, "x") || !Has(tokens, "y"))
        return;
    TGlyph glyph;
    glyph.x = Integer(tokens, "x");
    glyph.y = Integer(tokens, "y");
    glyph.width = Integer(tokens, "width");
    glyph.height = Integer(tokens, "height");
    glyph.xoffset = Integer(tokens, "xoffset");
    glyph.yoffset = Integer(tokens, "yoffset");
    glyph.xadvance = Integer(tokens, "xadvance");
    glyph.page = Integer(tokens, "page");
    // A later line with the same id replaces the earlier glyph.
    font.SetGlyph(Integer(tokens, "id"), glyph);
}

void ParseKerning(CBitmapFont& font, const std::vector<std::string>& tokens)
{
    if (Has(tokens, "first") && Has(tokens, "second") && Has(tokens, "amount"))
        font.SetKerning(static_cast<u32>(Integer(tokens, "first")), static_cast<u32>(Integer(tokens, "second")),
                        Integer(tokens, "amount"));
}
} // namespace

std::pair<std::string, std::string> FindFntKeyValue(const std::vector<std::string>& tokens, const std::string& key)
{
    // The "=" keeps a short key from matching a longer one: "x=" does not match "xoffset=3".
    const std::string prefix = key + "=";
    // Token 0 is the kind of the line and is never a pair.
    for (std::size_t i = 1; i < tokens.size(); ++i)
    {
        if (!StartsWith(tokens[i], prefix))
            continue;
        // Trimmed before the quotes are tested, so that space after the closing quote does not
        // hide it. As the line was split at spaces, a quoted value reaches only to its first
        // space.
        std::string value = TrimAscii(tokens[i].substr(prefix.size()));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return {key, value};
    }
    // An absent key gives two empty texts, while a key with an empty value still returns its name.
    return {};
}

// Reads an optional sign and the digits after it, and stops at the first other character: "-12px"
// gives -12, and a text without leading digits gives 0.
int ParseFntInteger(const std::string& value)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < value.size() && (value[at] == '-' || value[at] == '+'))
        negative = value[at++] == '-';
    long long number = 0;
    for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at)
    {
        // Numbers too large for an int stop growing.
        if (number <= std::numeric_limits<int>::max())
            number = number * 10 + (value[at] - '0');
    }
    if (negative)
        number = -number;
    // The value can pass the int range by one digit at most, which a long long holds:
    // "99999999999" stops at 9999999999 and returns 2147483647.
    if (number > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (number < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

void CBitmapFontBmfont::Parse(CBitmapFont& font, const std::string& text)
{
    for (const std::string& line : Split(text, '\n'))
    {
        const std::vector<std::string> tokens = Split(line, ' ');
        // Compared as a whole word, so count lines such as "chars" and "kernings" are ignored.
        const std::string& kind = tokens.front();
        if (kind == "info")
            font.SetSize(Integer(tokens, "size"));
        else if (kind == "common")
            ParseCommon(font, tokens);
        else if (kind == "page")
            ParsePage(font, tokens);
        else if (kind == "char")
            ParseChar(font, tokens);
        else if (kind == "kerning")
            ParseKerning(font, tokens);
    }
}

// Adds to the font without clearing it first, so loading twice would append the pages again.
void CBitmapFontBmfont::Load(CBitmapFont& font, const TResourcePath& path)
{
    if (g_Application == nullptr)
        return;
    try
    {
        if (const IResourcePack* pack = g_Application->GetResourcePack())
            Parse(font, pack->GetResource(path));
    }
    catch (const XFontLoadingError&)
    {
        // Goes on to the caller, so the check and the finalising below are skipped. Other standard
        // exceptions are logged and loading carries on.
        throw;
    }
    catch (const std::exception& error)
    {
        // What was parsed before stays.
        g_Application->Log() << "Font loading error.";
        LogFailureReason(path, error);
    }
    // The caller gets no result, so a failed load shows only in this message and in the font's own
    // counts. A missing resource pack ends up here too.
    if (font.GetSize() == 0 || font.GetGlyphCount() == 0 || font.GetPages().GetPageCount() == 0)
        g_Application->Log() << "CBitmapFontBmfont::Load"
                             << "Font id=" << path.GetPath() << " not loaded.";
    font.GetPages().FinalizeAll();
}

void CBitmapFontBmfont::LogFailureReason(const TResourcePath& path, const std::exception& error)
{
    if (g_Application != nullptr)
        g_Application->Log() << "[FONT] " << path.GetPath() << ": " << error.what();
}
} // namespace Zell
