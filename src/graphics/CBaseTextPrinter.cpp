/*
 * Turns text with inline colour markup into word spans and draws them with a bitmap font. SetText
 * stores the text and calls Layout, which a derived class supplies and which can use
 * ParseMarkupText to fill the spans. Draw then walks the spans and asks the derived class where
 * each line starts. Changing the font or scale does not lay the text out again.
 */
#include "graphics/CBaseTextPrinter.h"

#include "core/IApplication.h"
#include "core/StringUtils.h"
#include "graphics/CBitmapFont.h"
#include "graphics/CFontManager.h"

namespace Zell
{
namespace
{
struct TMarkup
{
    const char* prefix;
    u32 colours[2];
};

// Tested in this order.
constexpr TMarkup MARKUPS[] = {
    {"[[item:", {0xFF66CC66, 0xFF008800}},
    {"[[ui:", {0xFFFF66CC, 0xFF6600CC}},
    {"[[location:", {0xFFFF8070, 0xFFC02020}},
    {"[[character:", {0xFF80C0FF, 0xFF2020C0}},
};

// The markup run a word starts, or none.
const TMarkup* FindMarkup(const std::string& word)
{
    // Markup counts only at the very start of a word; the first matching prefix wins.
    for (const TMarkup& markup : MARKUPS)
        if (StartsWith(word, markup.prefix))
            return &markup;
    return nullptr;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    // Starts with one line, so an empty text still gives one empty line.
    std::vector<std::string> lines(1);
    for (char c : text)
    {
        if (c == '\n' || c == '\r')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

u32 WithAlpha(u32 colour, u8 alpha)
{
    // The shift divides by 256, so 255 with alpha 255 gives 254, and 255 with alpha 128 gives 127.
    const u32 a = ((colour >> 24) * alpha) >> 8;
    return (colour & 0x00FFFFFFu) | a << 24;
}
} // namespace

CBaseTextPrinter::CBaseTextPrinter(const std::string& fontName)
{
    CBaseTextPrinter::SetFont(fontName);
}

void CBaseTextPrinter::SetFont(const std::string& fontName)
{
    // Without a font, measuring gives 0 and Draw does nothing.
    m_Font = fontName.empty() || g_Application == nullptr ? nullptr : g_Application->GetFonts().FindFont(fontName);
}

// Ignored here; a printer that depends on a width has to override it.
void CBaseTextPrinter::SetWidth(f32) {}

void CBaseTextPrinter::SetText(const std::string& text)
{
    m_Text = text;
    Layout();
}

f32 CBaseTextPrinter::Measure(const std::string& text) const
{
    return m_Font != nullptr ? m_Font->MeasureText(text, m_Scale) : 0.0f;
}

f32 CBaseTextPrinter::GetTextWidth() const
{
    return Measure(m_Text);
}

f32 CBaseTextPrinter::GetLineHeight() const
{
    const f32 size = m_Font != nullptr ? static_cast<f32>(m_Font->GetSize()) : 0.0f;
    // The spacing is not scaled: size 20, scale 1.5 and spacing 4 give 34.
    return size * m_Scale + m_LineSpacing;
}

void CBaseTextPrinter::ParseMarkupText()
{
    m_Spans.clear();
    // The run state carries on from word to word and from line to line.
    TTextSpan run;
    std::vector<std::string> words;
    for (const std::string& line : SplitLines(m_Text))
    {
        SplitWords(line, words);
        for (std::string& word : words)
        {
            if (const TMarkup* markup = FindMarkup(word))
            {
                word.erase(0, std::char_traits<char>::length(markup->prefix));
                // Any style other than 1 uses the first colour column.
                run.colour = markup->colours[m_Style == 1 ? 1 : 0];
                run.coloured = true;
            }
            // Copied before the run is closed, so the word that carries "]]" is still coloured. In
            // "[[ui:Open door]] now", both "Open" and "door" are coloured and "now" is not.
            TTextSpan span = run;
            if (Contains(word, "]]"))
            {
                span.text = ReplaceAll(word, "]]", "");
                run.coloured = false;
            }
            else
            {
                span.text = word;
            }
            m_Spans.push_back(std::move(span));
        }
        // Needs a span to exist, so the first line has to yield at least one word, even when it is
        // empty.
        m_Spans.back().lineEnd = true;
    }
}

f32 CBaseTextPrinter::Draw(f32 x, f32 y)
{
    if (m_Text.empty() || m_Font == nullptr)
        return 0.0f;
    const f32 top = y;
    const f32 lineHeight = GetLineHeight();
    const f32 space = Measure(" ");
    u32 line = 0;
    f32 pen = x + GetLineOffset(0);
    for (const TTextSpan& span : m_Spans)
    {
        const u32 colour = WithAlpha(span.coloured ? span.colour : m_DefaultColour, m_Alpha);
        pen = m_Font->DrawText(span.text, pen, y, irr::video::SColor(colour), m_Scale);
        if (span.lineEnd)
        {
            ++line;
            y += lineHeight;
            // This also runs after the last line, so GetLineOffset has to accept an index equal to
            // the number of lines.
            pen = x + GetLineOffset(line);
        }
        else
        {
            pen += span.spaces * space;
        }
    }
    return y - top;
}

f32 CBaseTextPrinter::GetHeight() const
{
    std::size_t lines = 0;
    for (const TTextSpan& span : m_Spans)
        lines += span.lineEnd ? 1 : 0;
    // An empty text still takes up one line, although Draw returns 0 for it.
    return GetLineHeight() * static_cast<f32>(lines > 1 ? lines : 1);
}

template <typename DrawFunction> f32 CBaseTextPrinter::DrawWithShadow(f32 x, f32 y, f32 offset, DrawFunction draw)
{
    const u32 colour = m_DefaultColour;
    // Draw reads the default colour for each plain word, so swapping it is enough to blacken the
    // first pass. It is restored before the second pass, whose height is returned.
    m_DefaultColour = 0xFF000000;
    draw(x + offset, y + offset);
    m_DefaultColour = colour;
    return draw(x, y);
}

f32 CBaseTextPrinter::DrawShadowed(f32 x, f32 y, f32 offset)
{
    return DrawWithShadow(x, y, offset, [this](f32 at, f32 top) { return Draw(at, top); });
}

f32 CBaseTextPrinter::DrawShadowedAt(f32 x, f32 y, f32 offset)
{
    // Goes through the virtual DrawAt, so an override places both the shadow and the text.
    return DrawWithShadow(x, y, offset, [this](f32 at, f32 top) { return DrawAt(at, top); });
}
} // namespace Zell
