#pragma once

#include "GraphicsFixture.h"
#include "core/TIrrPtr.h"
#include "graphics/CBitmapFont.h"

#include <memory>
#include <string>

namespace ZellTest
{
// A font of size 20 whose printable ASCII glyphs are 8 x 8 boxes on one page, each advancing 10 pixels,
// registered as "test".
class FontFixture : public NullDriverFixture
{
  protected:
    void SetUp() override
    {
        NullDriverFixture::SetUp();
        font = std::make_shared<Zell::CBitmapFont>("test");
        font->SetSize(20);
        const Zell::TIrrPtr<irr::video::IImage> page(
            driver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(64, 64)));
        font->GetPages().AddPage(page.Get());
        font->GetPages().FinalizeAll();
        for (Zell::s32 c = 32; c < 127; ++c)
            font->SetGlyph(c, Zell::TGlyph{0, 0, 8, 8, 1, 2, 10, 0});
        app->GetFonts().AddFont("test", font);
    }

    std::shared_ptr<Zell::CBitmapFont> font;
};
} // namespace ZellTest
