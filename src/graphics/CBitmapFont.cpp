/*
 * Stores glyphs and kerning pairs, and measures and draws UTF-8 text with them. Drawing looks up
 * each code point, points one shared sprite at the glyph's page and rectangle, and moves a pen
 * along by kerning and advance. Glyphs and pages have to be filled in before text is drawn.
 */
#include "graphics/CBitmapFont.h"

#include "core/IApplication.h"
#include "graphics/Utf8Decoder.h"

namespace Zell
{
CBitmapFont::CBitmapFont(const std::string& id) : m_Pages("$" + id, MINIMUM_PAGE_WIDTH) {}

void CBitmapFont::SetInversePageSize(f32 inverseWidth, f32 inverseHeight)
{
    m_InversePageWidth = inverseWidth;
    m_InversePageHeight = inverseHeight;
}

const TGlyph* CBitmapFont::FindGlyph(u32 codePoint) const
{
    const auto found = m_Glyphs.find(static_cast<s32>(codePoint));
    return found != m_Glyphs.end() ? &found->second : nullptr;
}

void CBitmapFont::SetKerning(u32 first, u32 second, s32 amount)
{
    // The order of the pair matters: 0x41 then 0x56 gives the key 0x00410056, the reverse gives
    // 0x00560041. Setting a pair again replaces its amount.
    m_Kerning[KerningKey(first, second)] = amount;
}

s32 CBitmapFont::GetKerning(u32 first, u32 second) const
{
    const auto found = m_Kerning.find(KerningKey(first, second));
    return found != m_Kerning.end() ? found->second : 0;
}

f32 CBitmapFont::MeasureText(const std::string& text, f32 scale) const
{
    f32 width = 0.0f;
    u32 previous = 0;
    CUtf8Decoder decoder(text);
    for (u32 c = 0; decoder.Next(c);)
    {
        if (const TGlyph* glyph = FindGlyph(c))
            width += static_cast<f32>(glyph->xadvance) * scale;
        if (previous != 0)
            width += static_cast<f32>(GetKerning(previous, c)) * scale;
        // Kept for characters without a glyph too, whereas DrawText keeps only those it drew.
        previous = c;
    }
    return width;
}

f32 CBitmapFont::DrawText(const std::string& text, f32 x, f32 y, irr::video::SColor colour, f32 scale)
{
    m_GlyphSprite.SetBilinearFilter(g_Application != nullptr && g_Application->IsScaled());
    f32 pen = x;
    u32 previous = 0;
    CUtf8Decoder decoder(text);
    for (u32 c = 0; decoder.Next(c);)
    {
        const TGlyph* glyph = FindGlyph(c);
        if (glyph == nullptr)
            continue;
        // A glyph on a page that is missing leaves the sprite without an atlas.
        m_GlyphSprite.SetAtlas(m_Pages.GetPage(glyph->page));
        // Has to follow SetAtlas, because the texture coordinates depend on the size of the new
        // page.
        m_GlyphSprite.SetSourceRect(glyph->x, glyph->y, glyph->width, glyph->height);
        // A glyph with no width or height is skipped without moving the pen, though MeasureText
        // counts its advance.
        if (!m_GlyphSprite.IsValid())
            continue;
        if (previous != 0)
            pen += static_cast<f32>(GetKerning(previous, c)) * scale;
        // Offsets move the quad but not the pen: pen 100, xoffset 2 and scale 1.5 put the left
        // edge at 103, and a width of 10 puts the right edge at 118.
        const f32 left = pen + static_cast<f32>(glyph->xoffset) * scale;
        const f32 top = y + static_cast<f32>(glyph->yoffset) * scale;
        const f32 right = left + static_cast<f32>(glyph->width) * scale;
        const f32 bottom = top + static_cast<f32>(glyph->height) * scale;
        const irr::core::vector3df corners[4] = {{left, top, CSpriteBase::SPRITE_DEPTH},
                                                 {right, top, CSpriteBase::SPRITE_DEPTH},
                                                 {right, bottom, CSpriteBase::SPRITE_DEPTH},
                                                 {left, bottom, CSpriteBase::SPRITE_DEPTH}};
        m_GlyphSprite.DrawQuad(colour, corners);
        pen += static_cast<f32>(glyph->xadvance) * scale;
        previous = c & 0xFFFF;
    }
    return pen;
}
} // namespace Zell
