/*
 * Runs ReplaceFile with writers that succeed or fail and then looks at the target and its folder.
 * The writer gets the path of a temporary file and reports by its return value whether the content
 * is complete; only then does the target change. Counting the folder's entries shows that no
 * temporary file stays behind.
 */
#include "platform/ReplaceFile.h"

#include "TempDir.h"

#include <boost/filesystem.hpp>
#include <fstream>
#include <gtest/gtest.h>

using namespace ZellTest;
using Zell::Platform::ReplaceFile;

namespace
{
std::size_t FileCount(const std::string& folder)
{
    // A default-constructed directory iterator marks the end.
    return static_cast<std::size_t>(std::distance(boost::filesystem::directory_iterator(folder), {}));
}
} // namespace

TEST(ReplaceFile, ReplacesOnlyWithACompleteFile)
{
    TempDir folder;
    const std::string path = folder.File("settings.ini");
    WriteFile(path, "old");

    std::string seen;
    EXPECT_FALSE(ReplaceFile(path,
                             [&](const std::string& temporary)
                             {
                                 seen = temporary;
                                 // The unnamed stream closes at the end of the statement, so the
                                 // text is written before the writer returns.
                                 std::ofstream(temporary) << "half";
                                 return false;
                             }));
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(boost::filesystem::path(seen).parent_path(), boost::filesystem::path(folder.Path()));
    EXPECT_EQ(boost::filesystem::path(seen).extension(), ".ini");
    EXPECT_NE(seen, path);
    EXPECT_EQ(FileCount(folder.Path()), 1u);

    EXPECT_TRUE(ReplaceFile(path,
                            [](const std::string& temporary)
                            {
                                std::ofstream(temporary) << "new";
                                return true;
                            }));
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(FileCount(folder.Path()), 1u);

    // The writer reports success, so the failure comes from the missing folder.
    EXPECT_FALSE(ReplaceFile(folder.File("missing/settings.ini"), [](const std::string&) { return true; }));
}

TEST(ReplaceFile, TemporaryNamedAfterTheWholeNameDoesNotEndInTheExtension)
{
    TempDir folder;
    const std::string path = folder.File("anna.save");
    std::string seen;
    EXPECT_TRUE(ReplaceFile(
        path,
        [&](const std::string& temporary)
        {
            seen = temporary;
            std::ofstream(temporary) << "game";
            return true;
        },
        Zell::Platform::ETemporaryName::AFTER_NAME));
    // Searching backwards from position 0 can match just at the start, which makes this a prefix
    // test.
    EXPECT_EQ(seen.rfind(path + ".", 0), 0u) << seen;
    EXPECT_NE(boost::filesystem::path(seen).extension(), ".save");
    EXPECT_EQ(ReadFile(path), "game");
    EXPECT_EQ(FileCount(folder.Path()), 1u);
}
