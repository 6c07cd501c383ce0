#pragma once

#include <string>

namespace irr::video
{
class IVideoDriver;
}

namespace Zell
{
class IResourcePack;

// The running application's parts for code that also runs without an application (the tools,
// some tests): null, or nothing written, when there is none.
IResourcePack* CurrentResourcePack();
irr::video::IVideoDriver* CurrentVideoDriver();
// Writes a line, or an error line, to the application log.
void LogLine(const std::string& text);
void LogErrorLine(const std::string& text);
// Writes a line to the quest log.
void QuestLogLine(const std::string& text);
} // namespace Zell
