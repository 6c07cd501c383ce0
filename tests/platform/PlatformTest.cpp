/*
 * Checks small platform services separately: the translation of console attributes into ANSI
 * escapes, the choice of the data folder from the environment, the system clock's sleep and a
 * bounded retry loop. The retry loop gets a fake clock that records its sleeps, so its timing can
 * be compared exactly. The cases share no objects.
 */
#include "FakePlatform.h"
#include "TempDir.h"
#include "platform/BriefRetry.h"
#include "platform/CSystemClock.h"
#include "platform/CTerminalConsole.h"
#include "platform/UserFolders.h"

#include <cstdio>
#include <gtest/gtest.h>

using namespace Zell;
using namespace Zell::Platform;

TEST(TerminalConsole, MapsConsoleAttributesToAnsiColours)
{
    // The low nibble is the text colour, the high one the background. Both orders swap the red and
    // blue bits, and 8 means bright: 12 = 8 + 4 is bright red, 91. 0x72 is green, 32, on white,
    // 47.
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
    // The buffer and its size are valid only after a flush or close, and the caller has to free
    // the buffer.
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
        // A relative path is passed over, and the folder is derived from HOME instead.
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
    // Unsigned subtraction gives the right difference even if the counter wraps during the sleep.
    EXPECT_GE(clock.GetTickCount() - before, 20u);
}

TEST(BriefRetry, TriesUntilSuccessOrUntilTheBoundHasPassed)
{
    struct Case
    {
        int failuresBeforeSuccess;
        bool expectSuccess;
        int expectAttempts;
    };
    // A bound of 100 ms in steps of 20 ms: the first try and five more.
    const Case cases[] = {{0, true, 1}, {3, true, 4}, {5, true, 6}, {6, false, 6}, {1000, false, 6}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.failuresBeforeSuccess);
        ZellTest::FakeClock clock;
        int attempts = 0;
        const bool succeeded = RetryBriefly(
            clock, [&] { return ++attempts > c.failuresBeforeSuccess; }, 100, 20);
        EXPECT_EQ(succeeded, c.expectSuccess);
        EXPECT_EQ(attempts, c.expectAttempts);
        // Sleeps lie between attempts, with none after the last: six attempts make five sleeps of
        // 20 ms.
        EXPECT_EQ(clock.slept, std::vector<u32>(static_cast<std::size_t>(c.expectAttempts - 1), 20u));
    }
}
