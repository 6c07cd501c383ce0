/*
 * Translates console text attributes into ANSI escapes and writes them, with the text, to a stream
 * that it does not close. Colours last until the next attribute or EndLine; the destructor resets
 * them too, if Open succeeded.
 */
#include "platform/CTerminalConsole.h"

#include <fcntl.h>

namespace Zell::Platform
{
namespace
{
// Console attribute bits are blue 1, green 2, red 4; ANSI colour numbers are red 1, green 2, blue 4.
int AnsiColourIndex(u16 bits)
{
    return ((bits & 4) ? 1 : 0) | ((bits & 2) ? 2 : 0) | ((bits & 1) ? 4 : 0);
}
} // namespace

CTerminalConsole::~CTerminalConsole()
{
    if (m_Open)
    {
        std::fputs("\x1b[0m", m_Out);
        std::fflush(m_Out);
    }
}

bool CTerminalConsole::Open()
{
    // Reading the descriptor's flags fails when it is closed, which shows whether there is an
    // output at all.
    m_Open = fcntl(fileno(m_Out), F_GETFD) != -1;
    return m_Open;
}

std::string CTerminalConsole::EscapeFor(u16 attribute)
{
    // The low four bits colour the text and the next four the background, with 8 meaning bright in
    // each: 0x1E becomes "0;93;44", bright yellow on blue.
    const u16 fg = attribute & 0x0f;
    const u16 bg = (attribute >> 4) & 0x0f;
    std::string escape = "\x1b[0;";
    escape += std::to_string(((fg & 8) ? 90 : 30) + AnsiColourIndex(fg));
    // Background 0 is left out, so the terminal's default background shows instead of a painted
    // black.
    if (bg != 0)
        escape += ";" + std::to_string(((bg & 8) ? 100 : 40) + AnsiColourIndex(bg));
    return escape + "m";
}

void CTerminalConsole::SetTextAttribute(u16 attribute)
{
    std::fputs(EscapeFor(attribute).c_str(), m_Out);
}

void CTerminalConsole::Write(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), m_Out);
}

void CTerminalConsole::EndLine()
{
    std::fputs("\x1b[0m\n", m_Out);
    std::fflush(m_Out);
}
} // namespace Zell::Platform
