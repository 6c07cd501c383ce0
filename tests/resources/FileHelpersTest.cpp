/*
 * Checks the OS helpers that take paths apart and join them, convert text and work on files and
 * folders. The plain tests compare strings and need no files, while those on the fixture write
 * under its data folder and expect full paths back. Loading reports trouble through its outputs
 * and the error log, whereas conversion and folder creation can throw, so the tests watch
 * different channels. The log is compared as a whole, so a check that it is empty has to come
 * before the first failure a test provokes.
 */
#include "resources/FileHelpers.h"

#include "ResourceTestFixture.h"

#include <boost/filesystem.hpp>
#include <utf8.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
class FileHelpersTest : public ResourceTest
{
};
} // namespace

TEST(PathHelpers, JoinPath)
{
    // One slash joins the parts whichever side brings a separator, and backslashes come out as
    // slashes. An empty part adds no slash. Neither does a folder ending in a colon: on Windows
    // "c:b" is relative to the drive's current folder, and "c:/b" would be another path.
    const struct
    {
        const char* folder;
        const char* name;
        const char* joined;
    } cases[] = {
        {"a", "b", "a/b"},   {"a/", "b", "a/b"}, {"a\\b", "c", "a/b/c"},
        {"", "b", "b"},      {"a", "", "a"},     {"a", "/b", "a/b"},
        {"a", "\\b", "a/b"}, {"c:", "b", "c:b"}, {"a/b", "c/d", "a/b/c/d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OS::JoinPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

TEST(PathHelpers, FileNameStemAndExtension)
{
    const struct
    {
        const char* path;
        const char* name;
        const char* stem;
        // Position of the dot in the whole path, not in the name: "players/" takes 8 characters
        // and "save1" 5, which gives 13. A dot in a folder does not count, so "a.b/c" gives npos.
        std::string::size_type extension;
    } cases[] = {
        {"players/save1.save", "save1.save", "save1", 13},
        {"readme", "readme", "readme", std::string::npos},
        {"a.b/c", "c", "c", std::string::npos},
        {"tex/x.rgb.jpg", "x.rgb.jpg", "x.rgb", 9},
        {"dir/", "", "", std::string::npos},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(OS::GetFileName(c.path), c.name);
        EXPECT_EQ(OS::GetFileStem(c.path), c.stem);
        EXPECT_EQ(OS::FindExtension(c.path), c.extension);
    }
}

TEST(PathHelpers, LocalizedVariantKeepsFolderAndExtension)
{
    // The code is part of the expected names, so it is asked for instead of written out. The tag
    // goes before the last dot only: "x.rgb.jpg" keeps ".rgb" in front of it.
    const std::string edition = OS::GetEditionCode();
    EXPECT_FALSE(edition.empty());
    EXPECT_EQ(OS::GetLocalizedVariant("locations/x/tex/x.rgb.jpg"), "locations/x/tex/x.rgb," + edition + ",EN.jpg");
    EXPECT_EQ(OS::GetLocalizedVariant("readme"), "readme," + edition + ",EN");
    EXPECT_EQ(OS::GetLocalizedVariant("a\\b.xml"), "a/b," + edition + ",EN.xml");
}

TEST(TextConversion, RoundTripAndInvalidInput)
{
    const std::string text = "Hall \xE5\xBB\x8A\xE4\xB8\x8B \xF0\x9F\x8E\xA9"; // two CJK characters, one emoji
    const std::u16string wide = OS::Utf8ToWide(text);
    // Counts UTF-16 units: 5 for "Hall ", 2 for the CJK characters, 1 for the space and 2 for the
    // emoji, which needs a surrogate pair.
    EXPECT_EQ(wide.size(), 10u);
    EXPECT_EQ(OS::WideToUtf8(wide), text);
    // A lead byte without its continuation byte, and below it a high surrogate without its
    // partner: both directions throw instead of putting in a replacement character.
    EXPECT_THROW(OS::Utf8ToWide("\xC3"), utf8::exception);
    EXPECT_THROW(OS::WideToUtf8(std::u16string(1, char16_t(0xD800))), utf8::exception);
}

TEST_F(FileHelpersTest, LoadFileReadsWholeFilesAndLogsFailures)
{
    // The length is given because the text holds a 0 byte, at which a plain literal would end
    // after "ab".
    WriteData("a.txt", std::string("ab\0c", 4));
    WriteData("empty.txt", "");
    boost::filesystem::create_directory(data.File("folder"));

    TResourceBuffer bytes;
    u32 length = 99;
    OS::LoadFileUtf8(data.File("a.txt"), bytes, length);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes.get()), length), std::string("ab\0c", 4));

    // An empty file still gives a buffer, which is how a caller tells it from a failed load.
    OS::LoadFileUtf8(data.File("empty.txt"), bytes, length);
    EXPECT_TRUE(bytes);
    EXPECT_EQ(length, 0u);
    EXPECT_TRUE(ErrorLines().empty());

    // The buffer is still set from the empty file and the length is not 0, so the checks below
    // prove that a failure resets both.
    length = 5;
    OS::LoadFileUtf8(data.File("missing.txt"), bytes, length);
    EXPECT_FALSE(bytes);
    EXPECT_EQ(length, 0u);
    OS::LoadFileUtf8(data.File("folder"), bytes, length);
    EXPECT_FALSE(bytes);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{"OS.LoadFile: Not found " + data.File("missing.txt"),
                                                      "OS.LoadFile: Exists but open error - " + data.File("folder")}));
}

TEST_F(FileHelpersTest, ListingsAddFullPathsOfOneLevel)
{
    WriteData("top/a.txt", "a");
    WriteData("top/sub/b.txt", "b");
    boost::filesystem::create_directory(data.File("empty"));

    // The entry already present shows that a listing adds to the set and does not clear it.
    std::set<std::string> files{"kept"};
    EXPECT_TRUE(OS::ListFiles(data.File("top"), files));
    EXPECT_EQ(files, (std::set<std::string>{"kept", data.File("top/a.txt")}));
    std::set<std::string> folders;
    EXPECT_TRUE(OS::ListDirectories(data.File("top"), folders));
    EXPECT_EQ(folders, (std::set<std::string>{data.File("top/sub")}));

    std::set<std::string> none;
    // The result tells whether the folder could be listed, not whether it held anything. A path to
    // a file counts as a failure too.
    EXPECT_TRUE(OS::ListFiles(data.File("empty"), none));
    EXPECT_FALSE(OS::ListFiles(data.File("missing"), none));
    EXPECT_FALSE(OS::ListDirectories(data.File("top/a.txt"), none));
    EXPECT_TRUE(none.empty());
}

TEST_F(FileHelpersTest, CreateAndRemove)
{
    EXPECT_TRUE(OS::CreateDirectory(data.File("new")));
    EXPECT_FALSE(OS::CreateDirectory(data.File("new")));
    try
    {
        OS::CreateDirectory(data.File("no/such/parent"));
        FAIL() << "expected a file-system error";
    }
    catch (const boost::filesystem::filesystem_error& error)
    {
        // Only the start of the message is compared, since the rest depends on the platform and
        // the path.
        EXPECT_EQ(std::string(error.what()).rfind("boost::filesystem::create_directory", 0), 0u) << error.what();
    }

    WriteData("gone.txt", "x");
    OS::RemoveFile(data.File("gone.txt"));
    EXPECT_FALSE(OS::Exists(data.File("gone.txt")));
    EXPECT_NO_THROW(OS::RemoveFile(data.File("gone.txt")));
}

TEST_F(FileHelpersTest, LocalizedPathPrefersTheVariant)
{
    // Must come before the lookups, which resolve resource paths against this directory.
    app.SetBaseDirectory(data.Path());
    const std::string variant = OS::GetLocalizedVariant("tex/logo.png");
    WriteData("tex/only," + std::string(OS::GetEditionCode()) + ",EN.png", "variant only");
    // With neither file there for this name, the plain path comes back, so a result does not prove
    // that the file exists.
    EXPECT_EQ(OS::GetLocalizedPath(TResourcePath("tex/logo.png")), data.File("tex/logo.png"));
    WriteData("tex/logo.png", "plain");
    EXPECT_EQ(OS::GetLocalizedPath(TResourcePath("tex/logo.png")), data.File("tex/logo.png"));
    WriteData(variant, "variant");
    EXPECT_EQ(OS::GetLocalizedPath(TResourcePath("tex/logo.png")), data.File(variant));
    EXPECT_EQ(OS::GetLocalizedPath(TResourcePath("tex/only.png")), data.File(OS::GetLocalizedVariant("tex/only.png")));
}
