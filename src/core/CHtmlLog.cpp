/*
 * Writes log pieces to an HTML file and echoes them to a console. The << operators turn their
 * value into UTF-8 or plain text and pass it to WritePiece, which stamps a new line, echoes the
 * raw piece and writes it escaped. BeginError opens a block that the next NewLine, or the
 * destructor, closes. The echo colour lasts for one piece, after which the saved colour returns.
 */
#include "core/CHtmlLog.h"

#include "core/IConsole.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <utf8.h>

namespace Zell
{
namespace
{
// Ends with a link to error0, the anchor BeginError gives the first error.
const char* const HEADER =
    "<HTML><HEAD><STYLE>\n"
    "body { color: gray; font-size: 8pt; }\n"
    ".e { color: red; font-size: 10pt; }\n"
    ".s { color: blue; font-size: 10pt; }\n"
    "a.nav { border:1px solid gray; font-decoration:none; background:#ffa; color:red; padding:2px; "
    "margin-right:4px; } \n"
    "</STYLE></HEAD>\n<BODY><PRE>\n"
    "<a class='nav' href='#error0'>find error</a>\n";

const char* const FOOTER = "</PRE></BODY></HTML>";

// Logged text is shown as text: the page's own markup is written unescaped elsewhere.
std::string EscapeHtml(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text)
    {
        switch (c)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The classic locale keeps the decimal point a dot. The stream's default of six significant digits
// applies, so 1234567.0 comes out as 1.23457e+06.
std::string FormatFloat(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}
} // namespace

CHtmlLog::CHtmlLog(u16 normalColour)
    : m_NormalColour(normalColour), m_CurrentColour(normalColour), m_SavedColour(normalColour),
      m_TimeStamp(&CHtmlLog::LocalTimeStamp)
{
}

CHtmlLog::~CHtmlLog()
{
    if (m_File.is_open())
    {
        // An error line still open is closed so that the markup stays balanced.
        if (m_ErrorOpen)
            WriteRaw("</div>");
        WriteRaw(FOOTER);
        m_File.close();
    }
}

void CHtmlLog::Open(const std::string& path)
{
    // Binary mode keeps line ends as written. If opening fails, later file writes do nothing and
    // only the console echo is left.
    m_File.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    WriteRaw(HEADER);
}

void CHtmlLog::SetNormalColour(u16 colour)
{
    // Setting all three makes the colour apply at once and drops a pending highlight.
    m_NormalColour = m_CurrentColour = m_SavedColour = colour;
}

std::string CHtmlLog::LocalTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The classic locale's day names, whatever the process locale is.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::put_time(&local, "%a, %H:%M:%S: ");
    return out.str();
}

void CHtmlLog::WriteRaw(const std::string& text)
{
    if (!m_File.is_open())
        return;
    m_File << text;
    // Flushing after every write keeps what was logged in the file if the process later crashes.
    m_File.flush();
}

CHtmlLog& CHtmlLog::WritePiece(const std::string& piece)
{
    // The stamp waits for the first piece of a line, so an empty line has none, and in an error
    // line it follows the "[ERROR] " markup. It goes to the file only.
    if (m_AtLineStart)
    {
        m_AtLineStart = false;
        if (m_File.is_open())
            m_File << m_TimeStamp() << ' ';
    }
    if (m_Console != nullptr)
    {
        m_Console->SetTextAttribute(m_CurrentColour);
        m_Console->Write(piece);
        m_CurrentColour = m_SavedColour;
    }
    WriteRaw(EscapeHtml(piece));
    return *this;
}

void CHtmlLog::NewLine()
{
    if (m_Console != nullptr)
        m_Console->EndLine();
    // The line end goes out before the closing tag, so it belongs to the error block.
    WriteRaw("\n");
    m_AtLineStart = true;
    if (m_ErrorOpen)
    {
        m_ErrorOpen = false;
        WriteRaw("</div>");
        m_SavedColour = m_CurrentColour;
        m_CurrentColour = m_NormalColour;
    }
}

CHtmlLog& CHtmlLog::BeginError()
{
    const int n = m_ErrorCount;
    m_ErrorOpen = true;
    std::string markup;
    // Errors count from 0. The third one, n = 2, is named error2 and links back to error1 and on
    // to error3, which is written before it is known whether a fourth will come.
    if (n > 0)
        markup += "<a class='nav' href='#error" + std::to_string(n - 1) + "'>&laquo; prev</a>";
    markup += "<a class='nav' href='#error" + std::to_string(n + 1) + "'>next &raquo;</a>";
    markup += "<a name='error" + std::to_string(n) + "' />";
    markup += "<div class='e'>[ERROR] ";
    WriteRaw(markup);
    m_ErrorCount = n + 1;
    // Saved so that WritePiece can return to it after echoing the first piece in red.
    m_SavedColour = m_CurrentColour;
    m_CurrentColour = COLOUR_BRIGHT_RED;
    return *this;
}

void CHtmlLog::HighlightNextPiece(u16 colour)
{
    m_SavedColour = m_CurrentColour;
    m_CurrentColour = colour;
}

CHtmlLog& CHtmlLog::operator<<(const std::string& text)
{
    return WritePiece(text);
}

CHtmlLog& CHtmlLog::operator<<(const char* text)
{
    // A null pointer counts as an empty piece, which still starts the line and uses up a
    // highlight.
    return WritePiece(text != nullptr ? std::string(text) : std::string());
}

CHtmlLog& CHtmlLog::operator<<(const std::wstring& text)
{
    std::string utf8;
    for (wchar_t c : text)
    {
        const auto codePoint = static_cast<utf8::uint32_t>(c);
        // Each wchar_t is taken as one code point. Surrogates and values beyond Unicode become
        // U+FFFD, since append would throw on them.
        utf8::append(utf8::internal::is_code_point_valid(codePoint) ? codePoint : 0xfffdu, std::back_inserter(utf8));
    }
    return WritePiece(utf8);
}

CHtmlLog& CHtmlLog::operator<<(const std::u16string& text)
{
    std::string utf8;
    try
    {
        utf8::utf16to8(text.begin(), text.end(), std::back_inserter(utf8));
    }
    catch (const utf8::exception&)
    {
        // The text converted before the bad surrogate stays, one U+FFFD follows and the rest is
        // dropped.
        utf8 += "\xef\xbf\xbd";
    }
    return WritePiece(utf8);
}

CHtmlLog& CHtmlLog::operator<<(char c)
{
    return WritePiece(std::string(1, c));
}

CHtmlLog& CHtmlLog::operator<<(bool value)
{
    // The integer template leaves out bool and char, so each has its own overload; this one writes
    // a digit.
    return WritePiece(value ? "1" : "0");
}

CHtmlLog& CHtmlLog::operator<<(f32 value)
{
    return WritePiece(FormatFloat(static_cast<double>(value)));
}

CHtmlLog& CHtmlLog::operator<<(double value)
{
    return WritePiece(FormatFloat(value));
}
} // namespace Zell
