/*
 * Checks that archives written by CArchiveBuilder read back through CResourcePack, that pack lists
 * are parsed into archive and source paths, and that the packer program joins both when run as a
 * child process. The builder tests fill a CArchiveBuilder, then look at the bytes from Build or
 * hand the builder to Reopen, which writes it to the fixture's temporary folder and opens that
 * file with the reader. The program tests lay out a source tree in the same folder and judge the
 * run by its exit code and what it leaves on disk.
 */
#include "ChildProcess.h"
#include "TestApplication.h"
#include "packer/CArchiveBuilder.h"
#include "packer/PackList.h"
#include "resources/CResourcePack.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>
#include <random>

using namespace Zell;
using namespace Zell::Internal;
using namespace Zell::Tools;
using namespace ZellTest;

namespace
{
class PackerTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    // The archive as the game's reader sees it.
    std::unique_ptr<CResourcePack> Reopen(const CArchiveBuilder& builder) const
    {
        // The file name is fixed, so a test that needs two packs side by side must not take both
        // from here.
        builder.Write(work.File("test.bin"));
        return std::make_unique<CResourcePack>(work.File("test.bin"));
    }

    // The flag byte of the only file of a one-file archive in its root.
    static char CompressedFlag(const std::string& archive) { return archive.back(); }

    TestApplication app{platform};
    TempDir work;
};

// The seed is fixed, so two calls with the same size return equal strings; the tests rely on this
// to build the expected value with a second call.
std::string RandomBytes(std::size_t size)
{
    std::mt19937 generator(7);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator());
    return bytes;
}
} // namespace

TEST_F(PackerTest, LowerCasedNamesReadBackInEveryStorage)
{
    const std::string text(5000, 'z');
    CArchiveBuilder builder;
    builder.AddFile("Locations\\INTRO/Scene.XML", text, EEntryStorage::STORED);
    builder.AddFile("locations/intro/compressed.xml", text, EEntryStorage::COMPRESSED);
    builder.AddFile("locations/intro/marked.xml", text, EEntryStorage::COMPRESSED_WITH_END_MARKER);
    builder.AddFile("empty.txt", "");
    builder.AddDirectory("Music/Empty");
    // The four AddFile calls count, the added directory does not. The two compressed ones are
    // COMPRESSED and COMPRESSED_WITH_END_MARKER.
    EXPECT_EQ(builder.GetFileCount(), 4u);
    EXPECT_EQ(builder.GetCompressedCount(), 2u);

    const auto pack = Reopen(builder);
    for (const char* name : {"scene.xml", "compressed.xml", "marked.xml"})
        EXPECT_EQ(pack->GetResource(std::string("locations/intro/") + name), text) << name;
    EXPECT_TRUE(pack->Exists("empty.txt"));
    EXPECT_TRUE(pack->DirectoryExists("music/empty"));
    std::set<std::string> names;
    pack->ListDirectories("data", names);
    // "data" stands for the archive's root here, so the result is the top-level folders; empty.txt
    // lies beside them but is a file.
    EXPECT_EQ(names, (std::set<std::string>{"locations", "music"}));
}

TEST_F(PackerTest, SmallestStorageCompressesOnlyWhatShrinks)
{
    CArchiveBuilder repetitive;
    repetitive.AddFile("a", std::string(4000, 'a'));
    const std::string compressed = repetitive.Build();
    // The default storage picks compression when it pays: 4000 equal letters fit, headers
    // included, in under 200 bytes, while the random bytes below are stored as they are with flag
    // 0.
    EXPECT_EQ(CompressedFlag(compressed), 1);
    EXPECT_LT(compressed.size(), 200u);

    CArchiveBuilder random;
    random.AddFile("a", RandomBytes(4000));
    EXPECT_EQ(CompressedFlag(random.Build()), 0);
    EXPECT_EQ(Reopen(random)->GetResource("a"), RandomBytes(4000));
}

TEST_F(PackerTest, RefusesNamesTheArchiveCannotHold)
{
    CArchiveBuilder builder;
    builder.AddFile("fonts/a.fnt", "a");
    // The refusals in turn: a duplicate once case is ignored, a file named like an existing
    // folder, a file used as a folder, a name one character over the limit of 255, and a path of
    // separators with no name in it.
    EXPECT_THROW(builder.AddFile("FONTS/A.fnt", "b"), std::invalid_argument);
    EXPECT_THROW(builder.AddFile("fonts", "c"), std::invalid_argument);
    EXPECT_THROW(builder.AddFile("fonts/a.fnt/x", "d"), std::invalid_argument);
    EXPECT_THROW(builder.AddFile(std::string(256, 'n'), "e"), std::invalid_argument);
    EXPECT_THROW(builder.AddFile("//", "f"), std::invalid_argument);
    EXPECT_NO_THROW(builder.AddFile(std::string(255, 'n'), "g"));
    // The refused additions leave the builder usable: it still writes an archive that holds the
    // longest permitted name.
    EXPECT_EQ(Reopen(builder)->GetResource(std::string(255, 'n')), "g");
}

TEST_F(PackerTest, ArchivesAreReproducible)
{
    // Each call fills a new builder, so any byte that depended on more than the added content,
    // such as a time stamp, would make the two strings differ.
    const auto build = []
    {
        CArchiveBuilder builder;
        builder.AddFile("b/z.txt", std::string(3000, 'q'));
        builder.AddFile("a.txt", "first");
        builder.AddFile("b/y.txt", RandomBytes(100));
        return builder.Build();
    };
    EXPECT_EQ(build(), build());
}

TEST(PackList, ParsesPathsRenamesAndComments)
{
    // The comment and the blank line give no entry, which leaves four. Spaces and the carriage
    // return are trimmed, the left side of "=" is the archive path, and "." becomes the empty path
    // of the root.
    const auto sources = ParsePackList("# comment\n\nfonts\n  music/a.ogg  \r\n. = packed\nui/x.txt = other/x.txt\n");
    ASSERT_EQ(sources.size(), 4u);
    EXPECT_EQ(sources[0].archivePath, "fonts");
    EXPECT_EQ(sources[0].sourcePath, "fonts");
    EXPECT_EQ(sources[1].sourcePath, "music/a.ogg");
    EXPECT_EQ(sources[2].archivePath, "");
    EXPECT_EQ(sources[2].sourcePath, "packed");
    EXPECT_EQ(sources[3].archivePath, "ui/x.txt");
    EXPECT_EQ(sources[3].sourcePath, "other/x.txt");
    EXPECT_THROW(ParsePackList("x = \n"), std::runtime_error);
}

TEST_F(PackerTest, ProgramPacksTheListedPartsOfAFolder)
{
    WriteFile(work.File("data/fonts/A.fnt"), "font");
    WriteFile(work.File("data/packed/Scenes/one.xml"), "<Scene/>");
    WriteFile(work.File("data/loose/skip.txt"), "not listed");
    // "fonts" keeps its name, while the second line puts the content of "packed" straight into the
    // root: packed/Scenes/one.xml is read back as scenes/one.xml.
    WriteFile(work.File("data/list.txt"), "fonts\n. = packed\n");
    const std::string archive = work.File("data/resources.bin");
    ChildProcess pack({ZELL_PACK_EXE, work.File("data"), archive, work.File("data/list.txt")}, work.Path());
    ASSERT_TRUE(pack.Started());
    ASSERT_EQ(pack.Wait(30000), 0);

    const CResourcePack reader(archive);
    EXPECT_EQ(reader.GetResource("fonts/a.fnt"), "font");
    EXPECT_EQ(reader.GetResource("scenes/one.xml"), "<Scene/>");
    EXPECT_FALSE(reader.DirectoryExists("loose"));

    // A whole folder, without packing the archive into itself.
    ChildProcess again({ZELL_PACK_EXE, work.File("data"), archive}, work.Path());
    ASSERT_EQ(again.Wait(30000), 0);
    const CResourcePack whole(archive);
    EXPECT_TRUE(whole.Exists("loose/skip.txt"));
    EXPECT_TRUE(whole.Exists("list.txt"));
    // The first run left its archive inside the folder being packed, so the second run meets it
    // among its own sources and has to skip it.
    EXPECT_FALSE(whole.Exists("resources.bin"));
}

TEST_F(PackerTest, ProgramFailureLeavesNoArchive)
{
    WriteFile(work.File("data/a.txt"), "a");
    // Differs from a.txt by case alone, so packing the whole folder meets the same archive name
    // twice. This needs a file system that tells the two apart.
    WriteFile(work.File("data/A.TXT"), "b");
    WriteFile(work.File("list.txt"), "missing-folder\n");
    const std::string archive = work.File("out/resources.bin");
    boost::filesystem::create_directories(work.File("out"));
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{ZELL_PACK_EXE, work.File("data"), archive, work.File("list.txt")},
          std::vector<std::string>{ZELL_PACK_EXE, work.File("data"), archive},
          std::vector<std::string>{ZELL_PACK_EXE, work.File("data"), work.File("no/such/folder/resources.bin")}})
    {
        ChildProcess pack(arguments, work.Path());
        EXPECT_EQ(pack.Wait(30000), 1) << arguments.size();
    }
    // The folder was created empty, so a half-written archive or a leftover temporary file would
    // show up here.
    EXPECT_TRUE(boost::filesystem::is_empty(work.File("out")));
}
