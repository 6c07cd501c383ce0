#pragma once

#include "core/Types.h"
#include "graphics/CAtlasSprite.h"
#include "graphics/CTextureAtlasSet.h"

#include <SColor.h>
#include <string>
#include <unordered_map>

namespace Zell
{
// Where a glyph lies on its page and how it is placed relative to the pen.
struct TGlyph
{
    s32 x = 0;
    s32 y = 0;
    s32 width = 0;
    s32 height = 0;
    s32 xoffset = 0;
    s32 yoffset = 0;
    s32 xadvance = 0;
    s32 page = 0;
};

// A bitmap font: glyphs on pages held in texture atlases, drawn one quad per code point.
class CBitmapFont
{
  public:
    static constexpr u32 MINIMUM_PAGE_WIDTH = 512;

    // The page set is named "$" + the font's id.
    explicit CBitmapFont(const std::string& id);
    CBitmapFont(const CBitmapFont&) = delete;
    CBitmapFont& operator=(const CBitmapFont&) = delete;

    // Width of UTF-8 text: advances and kerning; a code point without a glyph still counts for kerning.
    f32 MeasureText(const std::string& text, f32 scale) const;
    // Draws UTF-8 text with its pen at (x, y) and returns the pen's x after it.
    f32 DrawText(const std::string& text, f32 x, f32 y, irr::video::SColor colour, f32 scale);

    // The line height of the printers, in pixels.
    s32 GetSize() const { return m_Size; }
    void SetSize(s32 size) { m_Size = size; }
    void SetInversePageSize(f32 inverseWidth, f32 inverseHeight);
    f32 GetInversePageWidth() const { return m_InversePageWidth; }
    f32 GetInversePageHeight() const { return m_InversePageHeight; }

    void SetGlyph(s32 codePoint, const TGlyph& glyph) { m_Glyphs[codePoint] = glyph; }
    const TGlyph* FindGlyph(u32 codePoint) const;
    std::size_t GetGlyphCount() const { return m_Glyphs.size(); }
    // Kerning pairs are keyed by the low 16 bits of both characters.
    void SetKerning(u32 first, u32 second, s32 amount);
    s32 GetKerning(u32 first, u32 second) const;

    CTextureAtlasSet& GetPages() { return m_Pages; }
    const CTextureAtlasSet& GetPages() const { return m_Pages; }
    const CAtlasSprite& GetGlyphSprite() const { return m_GlyphSprite; }

  private:
    static u32 KerningKey(u32 first, u32 second) { return (first & 0xFFFF) << 16 | (second & 0xFFFF); }

    f32 m_InversePageWidth = 0.0f;
    f32 m_InversePageHeight = 0.0f;
    CAtlasSprite m_GlyphSprite;
    s32 m_Size = 0;
    CTextureAtlasSet m_Pages;
    std::unordered_map<u32, s32> m_Kerning;
    std::unordered_map<s32, TGlyph> m_Glyphs;
};
} // namespace Zell
