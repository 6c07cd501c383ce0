#pragma once

#include "TestApplication.h"
#include "scenes/CSavedGame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ZellTest
{
// An application whose per-user folder holds the saved games, and readers of its logs.
class SavedGameTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    // The texts of the log's error entries so far.
    static std::vector<std::string> ErrorEntries(const std::string& log)
    {
        const std::string marker = "<div class='e'>[ERROR] ";
        std::vector<std::string> entries;
        for (auto at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1))
        {
            const auto start = at + marker.size();
            entries.push_back(log.substr(start, log.find("</div>", start) - start));
        }
        return entries;
    }
    std::vector<std::string> AppErrors() const { return ErrorEntries(AppLog()); }
    // The log without its markup; every line, the last one too, ends with a line feed.
    static std::string Plain(const std::string& log)
    {
        std::string plain;
        bool inTag = false;
        for (const char c : log)
        {
            if (c == '<')
                inTag = true;
            else if (c == '>')
                inTag = false;
            else if (!inTag)
                plain += c;
        }
        return plain + "\n";
    }
    std::string PlainAppLog() const { return Plain(AppLog()); }
    std::string QuestLog() const { return ReadFile(UserFolder() + "/QuestLog.html"); }
    std::string SavePath(const std::string& player) const { return UserFolder() + "/" + player + ".save"; }

    // Moves the game clock, so that the next save writes.
    void Tick(Zell::u32 ms = 10) { app.GetScheduler().Update(ms); }

    TestApplication app{platform};
};
} // namespace ZellTest
