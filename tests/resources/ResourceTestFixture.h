#pragma once

#include "TestApplication.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ZellTest
{
// An application whose log the test reads, and a fresh data folder.
class ResourceTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    // The text of every error line written so far.
    std::vector<std::string> ErrorLines() const
    {
        const std::string log = AppLog();
        const std::string marker = "<div class='e'>[ERROR] ";
        std::vector<std::string> lines;
        for (auto at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1))
        {
            const auto start = at + marker.size();
            const auto end = std::min(log.find('\n', start), log.find("</div>", start));
            lines.push_back(log.substr(start, end - start));
        }
        return lines;
    }

    void WriteData(const std::string& relative, const std::string& content) const
    {
        WriteFile(data.File(relative), content);
    }

    TestApplication app{platform};
    TempDir data;
};
} // namespace ZellTest
