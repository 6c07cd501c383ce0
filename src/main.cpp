/*
 * Hands the program's identity and a factory for the application object to RunProgram, whose
 * result becomes the exit code.
 */
#include "app/ProgramEntry.h"
#include "game/CApplicationDorv2.h"

#include <memory>

int main(int argc, char** argv)
{
    const Zell::TProgramIdentity identity{"Halvorn Games", "Aftermoor: Quellmark", "Aftermoor-2", "MISC/2LOGO"};
    return Zell::RunProgram(
        argc, argv, identity,
        [](const std::string& commandLine, const Zell::TProgramIdentity& id)
        { return std::make_unique<CApplicationDorv2>(commandLine, id.companyName, id.windowTitle, id.gameId); });
}
