#pragma once

#include "core/TPathTemplate.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Zell
{
class CBitmapFont;

// The text format of ".fnt" files: "info", "common", "page", "char" and "kerning" lines of key=value pairs.
class CBitmapFontBmfont
{
  public:
    // Reads the file through the resource pack, parses it into the font and finalises its pages.
    // Throws XFontLoadingError for a page that is not PNG.
    static void Load(CBitmapFont& font, const TResourcePath& path);
    static void Parse(CBitmapFont& font, const std::string& text);
    // The line after a font's failure line that says why the font failed.
    static void LogFailureReason(const TResourcePath& path, const std::exception& error);
};

// The first pair of the tokens (after the line kind) whose key is the given one: key and value, the value
// trimmed and stripped of surrounding quotes; both empty when there is none.
std::pair<std::string, std::string> FindFntKeyValue(const std::vector<std::string>& tokens, const std::string& key);

// Optional sign and leading digits; the rest is ignored, and no digits give 0.
int ParseFntInteger(const std::string& value);
} // namespace Zell
