/*
 * Forwards each request to g_Application, which is looked up anew on every call. Callers therefore
 * need no check of their own before logging, but must test a returned pointer for null.
 */
#include "core/ApplicationLookup.h"

#include "core/CHtmlLog.h"
#include "core/IApplication.h"

namespace Zell
{
IResourcePack* CurrentResourcePack()
{
    return g_Application != nullptr ? g_Application->GetResourcePack() : nullptr;
}

irr::video::IVideoDriver* CurrentVideoDriver()
{
    return g_Application != nullptr ? g_Application->GetVideoDriver() : nullptr;
}

void LogLine(const std::string& text)
{
    if (g_Application != nullptr)
        g_Application->Log() << text;
}

void LogErrorLine(const std::string& text)
{
    if (g_Application != nullptr)
        g_Application->Log().BeginError() << text;
}

void QuestLogLine(const std::string& text)
{
    if (g_Application != nullptr)
        g_Application->QuestLog() << text;
}
} // namespace Zell
