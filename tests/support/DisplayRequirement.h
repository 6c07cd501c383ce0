#pragma once

#include <cstdlib>
#include <gtest/gtest.h>

namespace ZellTest
{
// True when the run must not pass without a display: the CI's test command sets ZELL_REQUIRE_DISPLAY.
inline bool IsDisplayRequired()
{
    const char* value = std::getenv("ZELL_REQUIRE_DISPLAY");
    return value != nullptr && *value != '\0' && *value != '0';
}
} // namespace ZellTest

// Skips the test when the Xvfb server did not start, or fails it where a display is required.
#define ZELL_SKIP_WITHOUT_XVFB(xvfb)                                                                                   \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(xvfb).IsRunning())                                                                                       \
        {                                                                                                              \
            if (ZellTest::IsDisplayRequired())                                                                         \
                FAIL() << "no Xvfb, and this run requires a display";                                                  \
            GTEST_SKIP() << "no Xvfb";                                                                                 \
        }                                                                                                              \
    } while (false)
