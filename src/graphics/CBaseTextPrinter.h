#pragma once

#include "core/Types.h"

#include <string>
#include <vector>

namespace Zell
{
class CBitmapFont;

// One laid-out word.
struct TTextSpan
{
    std::string text;
    bool lineEnd = false;
    bool coloured = false;
    // Space widths drawn after the word.
    f32 spaces = 1.0f;
    u32 colour = 0;
};

// Lays out UTF-8 text with inline colour markup in a bitmap font and draws it word by word.
class CBaseTextPrinter
{
  public:
    static constexpr u32 DEFAULT_COLOUR = 0xFFFFFFFF;

    explicit CBaseTextPrinter(const std::string& fontName);
    CBaseTextPrinter(const CBaseTextPrinter&) = default;
    CBaseTextPrinter& operator=(const CBaseTextPrinter&) = default;
    virtual ~CBaseTextPrinter() = default;

    // The registered font of that name; an unknown or empty name leaves the printer without a font.
    virtual void SetFont(const std::string& fontName);
    virtual CBitmapFont* GetFont() const { return m_Font; }
    virtual void SetWidth(f32 width);
    // Stores the text and lays it out again.
    virtual void SetText(const std::string& text);
    virtual const std::string& GetText() const { return m_Text; }
    // The whole text measured at the printer's scale, markup included.
    virtual f32 GetTextWidth() const;
    virtual f32 GetBlockWidth() const { return GetTextWidth(); }
    // Draws the laid-out lines from (x, y) and returns the height of the lines drawn.
    virtual f32 Draw(f32 x, f32 y);
    virtual f32 DrawAt(f32 x, f32 y) { return Draw(x, y); }
    virtual f32 GetHeight() const;
    // A black shadow pass at (x + offset, y + offset), then the text itself; coloured words keep their colour.
    virtual f32 DrawShadowed(f32 x, f32 y, f32 offset);
    virtual f32 DrawShadowedAt(f32 x, f32 y, f32 offset);
    virtual void Layout() = 0;
    // Where a laid-out line starts, from the left edge.
    virtual f32 GetLineOffset(u32 line) const = 0;

    // The column of the markup colours: 0 for widgets, 1 for the strategy guide's paragraphs.
    void SetStyle(s32 style) { m_Style = style; }
    s32 GetStyle() const { return m_Style; }
    void SetScale(f32 scale) { m_Scale = scale; }
    f32 GetScale() const { return m_Scale; }
    void SetLineSpacing(f32 spacing) { m_LineSpacing = spacing; }
    f32 GetLineSpacing() const { return m_LineSpacing; }
    void SetDefaultColour(u32 colour) { m_DefaultColour = colour; }
    u32 GetDefaultColour() const { return m_DefaultColour; }
    // 0 left, 1 centre, 2 right.
    void SetAlignment(s32 alignment) { m_Alignment = alignment; }
    s32 GetAlignment() const { return m_Alignment; }
    void SetAlpha(u8 alpha) { m_Alpha = alpha; }
    u8 GetAlpha() const { return m_Alpha; }

    const std::vector<TTextSpan>& GetSpans() const { return m_Spans; }

  protected:
    // Splits the text into lines and words and colours the words of markup runs.
    void ParseMarkupText();
    f32 Measure(const std::string& text) const;
    f32 GetLineHeight() const;

    s32 m_Style = 0;
    std::string m_Text;
    std::vector<TTextSpan> m_Spans;
    std::vector<f32> m_LineWidths;
    CBitmapFont* m_Font = nullptr;
    f32 m_Scale = 1.0f;
    f32 m_LineSpacing = 0.0f;
    u32 m_DefaultColour = DEFAULT_COLOUR;
    s32 m_Alignment = 0;
    u8 m_Alpha = 255;

  private:
    template <typename DrawFunction> f32 DrawWithShadow(f32 x, f32 y, f32 offset, DrawFunction draw);
};
} // namespace Zell
