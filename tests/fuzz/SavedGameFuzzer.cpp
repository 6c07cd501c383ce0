// Reads each input as a player's saved game; a game that reads must write a file that reads back alike.
#include "FuzzEnvironment.h"
#include "scenes/CSavedGame.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

namespace
{
std::string Written(const Zell::CSavedGame& game)
{
    std::ostringstream text;
    game.WriteTo(text);
    return text.str();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ZellFuzz::FuzzEnvironment& environment = ZellFuzz::FuzzEnvironment::Get();
    const std::string path = environment.WriteInput("input.save", data, size);
    bool loadError = false;
    const std::unique_ptr<Zell::CSavedGame> game = Zell::CSavedGame::LoadSnapshot(path, loadError);
    if (!game)
        return 0;
    const std::string written = Written(*game);
    int version = 0;
    const std::unique_ptr<Zell::CSavedGame> again = Zell::CSavedGame::ReadFrom(written, version);
    if (!again || Written(*again) != written)
        __builtin_trap();
    return 0;
}
