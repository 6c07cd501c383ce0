#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Zell
{
class CApplication;

// What names the program: its per-user folder, its window and its first scene.
struct TProgramIdentity
{
    std::string companyName;
    std::string windowTitle;
    std::string gameId;
    std::string firstScene;
};

using ApplicationMaker =
    std::function<std::unique_ptr<CApplication>(const std::string& commandLine, const TProgramIdentity& identity)>;

// The entry sequence: with "--restart" anywhere on the command line, waits until the process
// that relaunched this one has gone; then builds the application, initialises it, bases it on
// the folder "data" of the working folder, starts the first scene and runs the main loop.
// Returns the exit code: 0, or 1 when something failed (an XProcessExit gives its own).
int RunProgram(int argc, char** argv, const TProgramIdentity& identity, const ApplicationMaker& makeApplication);
} // namespace Zell
