#include "TempDir.h"
#include "platform/CSystemClock.h"
#include "platform/CTerminalConsole.h"
#include "platform/UserFolders.h"

#include <cstdio>
#include <gtest/gtest.h>

using namespace Zell;
using namespace Zell::Platform;

TEST(TerminalConsole, MapsConsoleAttributesToAnsiColours)
{
    const std::pair<u16, const char*> cases[] = {{7, "\x1b[0;37m"}, {3, "\x1b[0;36m"},       {12, "\x1b[0;91m"},
                                                 {6, "\x1b[0;33m"}, {0x72, "\x1b[0;32;47m"}, {15, "\x1b[0;97m"}};
    for (const auto& [attribute, escape] : cases)
        EXPECT_EQ(CTerminalConsole::EscapeFor(attribute), escape) << attribute;
}

TEST(TerminalConsole, WritesColouredPiecesAndLineEnds)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    {
        CTerminalConsole console(out);
        console.SetTextAttribute(12);
        console.Write("red");
        console.EndLine();
    }
    std::fclose(out);
    EXPECT_EQ(std::string(buffer, size), "\x1b[0;91mred\x1b[0m\n");
    std::free(buffer);
}

TEST(UserFolders, DataHomeFromTheEnvironment)
{
    ZellTest::TempDir dir;
    {
        ZellTest::ScopedEnv data("XDG_DATA_HOME", dir.Path());
        EXPECT_EQ(GetUserDataBase(), dir.Path());
    }
    {
        ZellTest::ScopedEnv data("XDG_DATA_HOME", "relative/ignored");
        ZellTest::ScopedEnv home("HOME", dir.Path());
        EXPECT_EQ(GetUserDataBase(), dir.Path() + "/.local/share");
    }
}

TEST(SystemClock, SleepAdvancesTheTickCount)
{
    CSystemClock clock;
    const u32 before = clock.GetTickCount();
    clock.Sleep(20);
    EXPECT_GE(clock.GetTickCount() - before, 20u);
}
