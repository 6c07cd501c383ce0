// Parses each input as a ".fnt" file and measures and draws the input itself as UTF-8 text in that font.
#include "FuzzEnvironment.h"
#include "graphics/CBitmapFont.h"
#include "graphics/CBitmapFontBmfont.h"
#include "graphics/XFontLoadingError.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ZellFuzz::FuzzEnvironment::Get();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Zell::CBitmapFont font("fuzz");
    try
    {
        Zell::CBitmapFontBmfont::Parse(font, text);
    }
    catch (const Zell::XFontLoadingError&)
    {
    }
    font.MeasureText(text, 1.5f);
    font.DrawText(text, 0.0f, 0.0f, irr::video::SColor(0xFFFFFFFF), 1.0f);
    return 0;
}
