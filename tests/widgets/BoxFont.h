#pragma once

#include "../graphics/GraphicsFixture.h"
#include "graphics/CFontManager.h"

#include <string>

namespace ZellTest
{
// A bitmap font file of the size whose printable ASCII glyphs are 8 x 8 boxes, 1 right and 2 down
// from the pen, each advancing 10 pixels, on the one page of that file name.
inline std::string BoxFontFile(int size, const std::string& page)
{
    std::string text = "info face=\"Box\" size=" + std::to_string(size) +
                       "\n"
                       "common lineHeight=24 base=20 scaleW=64 scaleH=64 pages=1\n"
                       "page id=0 file=\"" +
                       page + "\"\n";
    for (int c = 32; c < 127; ++c)
        text += "char id=" + std::to_string(c) + " x=0 y=0 width=8 height=8 xoffset=1 yoffset=2 xadvance=10 page=0\n";
    return text;
}

// Puts the box font's file "fonts/<id>.fnt" and its page into the pack that serves the application's
// reads and loads the font under the id.
inline void LoadBoxFont(TestApplication& app, MemoryPack& pack, const std::string& id, int size)
{
    irr::video::IVideoDriver& driver = *app.GetVideoDriver();
    pack.Add("fonts/" + id + ".fnt", BoxFontFile(size, id + "_0.png"));
    pack.Add("fonts/" + id + "_0.png",
             EncodePicture(*app.GetDevice(), SolidPicture(driver, 64, 64, irr::video::SColor(0xFFFFFFFF)).Get(),
                           "page.png"));
    app.GetFonts().LoadFont(id, Zell::TResourcePath("fonts/" + id + ".fnt"));
}
} // namespace ZellTest
