#include "graphics/CWordWrapTextPrinter.h"

#include "core/StringUtils.h"

#include <algorithm>

namespace Zell
{
CWordWrapTextPrinter::CWordWrapTextPrinter(const std::string& fontName, f32 width)
    : CBaseTextPrinter(fontName), m_Width(width)
{
}

void CWordWrapTextPrinter::SetWidth(f32 width)
{
    const f32 low = 0.9f * m_Width;
    const f32 high = 1.1f * m_Width;
    if (width >= std::min(low, high) && width <= std::max(low, high))
        return;
    m_Width = width;
    Layout();
}

void CWordWrapTextPrinter::Layout()
{
    ParseMarkupText();
    m_LineWidths.clear();
    const f32 space = Measure(" ");
    // The width of the current line so far, with a space after each word.
    f32 running = 0.0f;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < m_Spans.size(); ++i)
    {
        const f32 width = Measure(m_Spans[i].text);
        running += width;
        bool glued = false;
        // The first word of a line never breaks.
        if (running >= m_Width && i > lineStart)
        {
            TTextSpan& before = m_Spans[i - 1];
            glued = EndsWith(before.text, "\x01");
            if (glued)
            {
                // A glued word keeps the next one on its line, with no space between them.
                before.spaces = 0.0f;
            }
            else
            {
                before.lineEnd = true;
                m_LineWidths.push_back(running - width - space);
                running = width;
                lineStart = i;
            }
        }
        if (m_Spans[i].lineEnd)
        {
            m_LineWidths.push_back(running);
            running = 0.0f;
            lineStart = i + 1;
        }
        else if (!glued)
        {
            running += space;
        }
    }
}

f32 CWordWrapTextPrinter::GetLineOffset(u32 line) const
{
    if (m_Text.empty() || line >= m_LineWidths.size())
        return 0.0f;
    const f32 lineWidth = m_LineWidths[line];
    f32 offset = 0.0f;
    if (m_Alignment == 1)
        offset = (m_Width - lineWidth) * 0.5f;
    else if (m_Alignment == 2)
        offset = m_Width - lineWidth;
    return std::max(offset, 0.0f);
}
} // namespace Zell
