/*
 * Gathers script output until a newline arrives, then logs the whole buffer, trimmed, in yellow.
 */
#include "scripting/CPyAppLogger.h"

#include "core/CHtmlLog.h"
#include "core/IApplication.h"
#include "core/StringUtils.h"

namespace Zell::Scripting
{
void CPyAppLogger::write(const std::string& text)
{
    m_Buffer += text;
    // Without an application the text stays buffered for a later write.
    if (m_Buffer.find('\n') == std::string::npos || g_Application == nullptr)
        return;
    CHtmlLog& log = g_Application->Log();
    log.HighlightNextPiece(CHtmlLog::COLOUR_YELLOW);
    log << TrimAscii(m_Buffer);
    log.HighlightNextPiece(log.GetNormalColour());
    m_Buffer.clear();
}
} // namespace Zell::Scripting
