#include "app/XProcessExit.h"
#include "game/CApplicationDorv2.h"

#include <boost/filesystem.hpp>

#include <cstdio>
#include <exception>
#include <string>

namespace
{
std::string JoinArguments(int argc, char** argv, int first)
{
    std::string line;
    for (int i = first; i < argc; ++i)
    {
        if (!line.empty())
            line += ' ';
        line += argv[i];
    }
    return line;
}

int RunGame(const std::string& commandLine, const std::string& dataRoot)
{
    CApplicationDorv2 app(commandLine, "Halvorn Games", "Aftermoor: Quellmark", "Aftermoor-2");
    try
    {
        app.Init();
        app.SetBaseDirectory(dataRoot);
        app.StartGame("MISC/2LOGO");
        app.Run();
    }
    catch (const Zell::XProcessExit& stop)
    {
        return stop.GetExitCode();
    }
    catch (const std::exception& error)
    {
        app.Log().BeginError() << "Fatal error: " << error.what();
        std::fprintf(stderr, "Fatal error: %s\n", error.what());
        return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string fullCommandLine = JoinArguments(argc, argv, 0);
    // Waiting for the previous process when the line holds "--restart" comes with the restart hand-over.
    static_cast<void>(fullCommandLine);
    int exitCode = 1;
    try
    {
        const std::string dataRoot = (boost::filesystem::initial_path() / "data").generic_string();
        exitCode = RunGame(JoinArguments(argc, argv, 1), dataRoot);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "Fatal error: %s\n", error.what());
        exitCode = 1;
    }
    // Releasing the restart lock comes here, with the restart hand-over.
    return exitCode;
}
