/*
 * Lays out a message box once, in the constructor, and afterwards only draws it and feeds it
 * input. The text is wrapped to a width taken from the screen and the font, and Layout derives the
 * centred rectangles from the wrapped lines. OnEvent and Draw share the button rectangle and the
 * pressed flag, so the button that is drawn is the one that can be clicked. The font is kept by
 * reference and has to outlive the box.
 */
#include "platform/CMessageBoxOverlay.h"

#include <algorithm>
#include <irrlicht.h>

namespace Zell::Platform
{
namespace
{
constexpr s32 PADDING = 12;
constexpr s32 SCREEN_MARGIN = 20;
constexpr u32 MIN_TEXT_WIDTH = 240;
constexpr u32 MAX_TEXT_WIDTH = 520;
constexpr s32 BUTTON_WIDTH = 80;
constexpr s32 BUTTON_HEIGHT = 24;

const irr::video::SColor BOX_COLOUR(255, 212, 208, 200);
const irr::video::SColor EDGE_COLOUR(255, 64, 64, 64);
const irr::video::SColor CAPTION_COLOUR(255, 40, 70, 130);
const irr::video::SColor CAPTION_TEXT_COLOUR(255, 255, 255, 255);
const irr::video::SColor TEXT_COLOUR(255, 0, 0, 0);
const irr::video::SColor BUTTON_COLOUR(255, 232, 232, 232);
const irr::video::SColor BUTTON_PRESSED_COLOUR(255, 180, 180, 180);

u32 Measure(irr::gui::IGUIFont& font, const std::wstring& text)
{
    return font.getDimension(text.c_str()).Width;
}

// Appends the word to the lines, broken into pieces where it is wider than a line.
void AppendWord(std::vector<std::wstring>& lines, const std::wstring& word, u32 maxWidth,
                const CMessageBoxOverlay::TextMeasure& measure)
{
    // This reference may dangle once emplace_back below has grown the vector, so the later code
    // asks for lines.back() afresh. The vector must hold at least one line on entry.
    std::wstring& line = lines.back();
    const std::wstring joined = line.empty() ? word : line + L" " + word;
    // With one unit per character and a limit of 10, "hello" and "world" join to 11 units, so
    // "world" goes to a new line.
    if (measure(joined) <= maxWidth)
    {
        line = joined;
        return;
    }
    if (!line.empty())
        lines.emplace_back();
    for (const wchar_t c : word)
    {
        // An empty line takes its character even if that alone is too wide; otherwise blank lines
        // would pile up ahead of it.
        if (!lines.back().empty() && measure(lines.back() + c) > maxWidth)
            lines.emplace_back();
        lines.back() += c;
    }
}
} // namespace

CMessageBoxOverlay::CMessageBoxOverlay(const std::wstring& caption, const std::wstring& text,
                                       const irr::core::dimension2du& screen, irr::gui::IGUIFont& font)
    : m_Font(font), m_Caption(caption)
{
    // The subtraction is signed and clamped at zero, because a screen narrower than 64 pixels
    // would otherwise wrap round to a huge unsigned width.
    const auto screenWidth =
        static_cast<u32>(std::max<s32>(0, static_cast<s32>(screen.Width) - 2 * (SCREEN_MARGIN + PADDING)));
    // The unwrapped width is one of the limits, so a short message gets a narrow box, and the
    // minimum is applied last and wins even on a tiny screen. For text measuring 900 on a screen
    // 800 wide, the smallest of 520, 736 and 900 gives 520.
    const u32 textWidth = std::max(MIN_TEXT_WIDTH, std::min({MAX_TEXT_WIDTH, screenWidth, Measure(font, text)}));
    m_Lines = WrapText(text, textWidth, [&font](const std::wstring& piece) { return Measure(font, piece); });
    // A font that reports no height still moves each line down by one pixel.
    m_LineHeight = std::max(font.getDimension(L"Ag").Height, 1u);
    Layout(screen);
}

std::vector<std::wstring> CMessageBoxOverlay::WrapText(const std::wstring& text, u32 maxWidth,
                                                       const TextMeasure& measure)
{
    std::vector<std::wstring> lines(1);
    std::wstring word;
    // The added line break flushes the last word but also opens one line too many, which pop_back
    // removes after the loop. Empty text therefore gives a single empty line.
    for (const wchar_t c : text + L"\n")
    {
        if (c == L' ' || c == L'\t' || c == L'\n')
        {
            // Skipping empty words makes a run of blanks count as one space and drops blanks at
            // the start of a line.
            if (!word.empty())
                AppendWord(lines, word, maxWidth, measure);
            word.clear();
            if (c == L'\n')
                lines.emplace_back();
            continue;
        }
        // Carriage returns are dropped, so "\r\n" counts as one line break.
        if (c != L'\r')
            word += c;
    }
    lines.pop_back();
    return lines;
}

void CMessageBoxOverlay::Layout(const irr::core::dimension2du& screen)
{
    // The caption is not wrapped, so it can make the box wider than the text limit.
    u32 widest = Measure(m_Font, m_Caption);
    for (const std::wstring& line : m_Lines)
        widest = std::max(widest, Measure(m_Font, line));
    const s32 width = std::max<s32>(static_cast<s32>(std::max(widest, MIN_TEXT_WIDTH)), BUTTON_WIDTH) + 2 * PADDING;
    const auto lineHeight = static_cast<s32>(m_LineHeight);
    const s32 captionHeight = lineHeight + PADDING;
    const s32 textHeight = lineHeight * static_cast<s32>(m_Lines.size());
    // Two lines of height 14 give a caption bar of 26 and a total of 26 + 12 + 28 + 12 + 24 + 12 =
    // 114, which puts the top at 243 on a screen 600 high.
    const s32 height = captionHeight + PADDING + textHeight + PADDING + BUTTON_HEIGHT + PADDING;

    const s32 left = (static_cast<s32>(screen.Width) - width) / 2;
    const s32 top = (static_cast<s32>(screen.Height) - height) / 2;
    m_Box = irr::core::recti(left, top, left + width, top + height);
    m_CaptionBar = irr::core::recti(left, top, left + width, top + captionHeight);
    const s32 textTop = top + captionHeight + PADDING;
    m_TextArea = irr::core::recti(left + PADDING, textTop, left + width - PADDING, textTop + textHeight);
    const s32 buttonLeft = left + (width - BUTTON_WIDTH) / 2;
    const s32 buttonTop = top + height - PADDING - BUTTON_HEIGHT;
    m_OkButton = irr::core::recti(buttonLeft, buttonTop, buttonLeft + BUTTON_WIDTH, buttonTop + BUTTON_HEIGHT);
}

bool CMessageBoxOverlay::OnEvent(const irr::SEvent& event)
{
    if (!m_Open)
        return false;
    if (event.EventType == irr::EET_KEY_INPUT_EVENT && event.KeyInput.PressedDown &&
        (event.KeyInput.Key == irr::KEY_RETURN || event.KeyInput.Key == irr::KEY_ESCAPE))
        m_Open = false;
    if (event.EventType == irr::EET_MOUSE_INPUT_EVENT)
    {
        const bool onButton = m_OkButton.isPointInside(irr::core::position2di(event.MouseInput.X, event.MouseInput.Y));
        if (event.MouseInput.Event == irr::EMIE_LMOUSE_PRESSED_DOWN)
            m_ButtonPressed = onButton;
        else if (event.MouseInput.Event == irr::EMIE_LMOUSE_LEFT_UP)
        {
            // Both the press and the release have to be on the button: dragging off it before
            // letting go cancels the click, and a release after a press elsewhere does nothing.
            m_Open = !(m_ButtonPressed && onButton);
            m_ButtonPressed = false;
        }
    }
    // The box was open on entry, so being closed here means that this very event closed it.
    return !m_Open;
}

void CMessageBoxOverlay::Draw(irr::video::IVideoDriver& driver) const
{
    driver.draw2DRectangle(BOX_COLOUR, m_Box);
    driver.draw2DRectangle(CAPTION_COLOUR, m_CaptionBar);
    driver.draw2DRectangleOutline(m_Box, EDGE_COLOUR);
    irr::core::recti captionText = m_CaptionBar;
    captionText.UpperLeftCorner.X += PADDING;
    m_Font.draw(m_Caption.c_str(), captionText, CAPTION_TEXT_COLOUR, false, true);

    irr::core::recti line = m_TextArea;
    line.LowerRightCorner.Y = line.UpperLeftCorner.Y + static_cast<s32>(m_LineHeight);
    for (const std::wstring& text : m_Lines)
    {
        m_Font.draw(text.c_str(), line, TEXT_COLOUR);
        line += irr::core::position2di(0, static_cast<s32>(m_LineHeight));
    }

    // The flag changes only on a press or a release, so the button stays drawn as pressed while
    // the pointer is dragged off it.
    driver.draw2DRectangle(m_ButtonPressed ? BUTTON_PRESSED_COLOUR : BUTTON_COLOUR, m_OkButton);
    driver.draw2DRectangleOutline(m_OkButton, EDGE_COLOUR);
    m_Font.draw(L"OK", m_OkButton, TEXT_COLOUR, true, true);
}
} // namespace Zell::Platform
