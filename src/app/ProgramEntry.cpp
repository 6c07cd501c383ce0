/*
 * Runs the program from command line to exit code. RunProgram waits for a relaunching process if
 * asked, makes the application and hands it to RunApplication, which initialises it and runs the
 * main loop. Exceptions are caught at two levels, since only the inner one has an application log
 * to write to.
 */
#include "app/ProgramEntry.h"

#include "app/CApplication.h"
#include "core/StringUtils.h"
#include "core/XProcessExit.h"
#include "platform/CQuitSignals.h"
#include "platform/CRestartHandOver.h"
#include "platform/UserFolders.h"

#include <boost/filesystem.hpp>
#include <cstdio>
#include <exception>

namespace Zell
{
namespace
{
std::string JoinArguments(int argc, char** argv, int first)
{
    std::string line;
    for (int i = first; i < argc; ++i)
    {
        if (!line.empty())
            line += ' ';
        // Arguments are joined without quoting, so one that contains a space can't be told from
        // two.
        line += argv[i];
    }
    return line;
}

int RunApplication(CApplication& app, const std::string& dataRoot, const std::string& firstScene)
{
    try
    {
        app.Init();
        app.SetBaseDirectory(dataRoot);
        app.StartGame(firstScene);
        app.Run();
        // Reached only when Run returns normally; an exception from any step above skips it.
        app.ReleaseRestartMutex();
    }
    catch (const XProcessExit& stop)
    {
        return stop.GetExitCode();
    }
    catch (const std::exception& error)
    {
        // Caught here, while the application still exists, so the error reaches its log as well as
        // stderr.
        app.Log().BeginError() << "Fatal error: " << error.what();
        std::fprintf(stderr, "Fatal error: %s\n", error.what());
        return 1;
    }
    return 0;
}
} // namespace

int RunProgram(int argc, char** argv, const TProgramIdentity& identity, const ApplicationMaker& makeApplication)
{
    try
    {
        // The wait comes before the application is made, so the new process doesn't start up
        // beside the old one.
        if (Contains(JoinArguments(argc, argv, 0), "--restart"))
            Platform::WaitForRestartMutex(
                Platform::RestartLockPath(Platform::MakeUserDataFolder(identity.companyName, identity.gameId)));
        const std::string dataRoot = (boost::filesystem::initial_path() / "data").generic_string();
        // Installed after the wait, which a quit signal still ends at once.
        const Platform::CQuitSignals quitSignals;
        // Declared after quitSignals and so destroyed before it. The command line passed on starts
        // at index 1, without the program name.
        const std::unique_ptr<CApplication> app = makeApplication(JoinArguments(argc, argv, 1), identity);
        return RunApplication(*app, dataRoot, identity.firstScene);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "Fatal error: %s\n", error.what());
        return 1;
    }
}
} // namespace Zell
