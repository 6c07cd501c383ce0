/*
 * Checks how a resource pack joins a data folder with an archive: a loose file wins, a packed one
 * fills the gaps, listings merge both, and a name found in neither is logged once. SetUp writes a
 * small archive into the temporary folder, and each test may add loose files beside it. The pack
 * is then built directly through MakePack or by the application through SetBaseDirectory. Failures
 * are judged by the error lines in the application's log as well as by the returned text.
 */
#include "ResourceTestFixture.h"
#include "packer/CArchiveBuilder.h"
#include "resources/CSmartResourcePack.h"
#include "resources/XResourceError.h"

#include <boost/filesystem.hpp>

using namespace Zell;
using namespace Zell::Internal;
using namespace Zell::Tools;
using namespace ZellTest;

namespace
{
class SmartResourcePackTest : public ResourceTest
{
  protected:
    void SetUp() override
    {
        CArchiveBuilder builder;
        builder.AddFile("scene.xml", "packed scene");
        builder.AddFile("empty-loose.txt", "packed text");
        // The bytes EF BB BF are the UTF-8 byte order mark. The last escape ends before x because
        // x is no hex digit; a letter from a to f there would become part of it.
        builder.AddFile("bom.txt", "\xEF\xBB\xBFx");
        builder.AddFile("only-bom.txt", "\xEF\xBB\xBF");
        builder.AddFile("locations/intro/scene.xml", "intro");
        builder.AddFile("locations/hall/scene.xml", "hall");
        builder.AddFile("named/folder.txt", "packed file");
        builder.Write(data.File("resources.bin"));
    }

    // Opens the folder and the archive anew on each call; the constructor throws XResourceError if
    // the archive is broken.
    std::unique_ptr<CSmartResourcePack> MakePack() const
    {
        return std::make_unique<CSmartResourcePack>(data.Path(), data.File("resources.bin"));
    }
};
} // namespace

TEST_F(SmartResourcePackTest, LooseFilesOverridePackedOnes)
{
    WriteData("scene.xml", "loose scene");
    WriteData("empty-loose.txt", "");
    // Writing inner.txt makes named/folder.txt a folder on disk. A folder must not hide the packed
    // file of the same name.
    WriteData("named/folder.txt/inner.txt", "a folder where the archive has a file");
    const auto pack = MakePack();

    EXPECT_EQ(pack->GetResource("scene.xml"), "loose scene");
    // The file goes away after the pack was built, so the next read must look at the disk again
    // instead of trusting an earlier result.
    boost::filesystem::remove(data.File("scene.xml"));
    EXPECT_EQ(pack->GetResource("scene.xml"), "packed scene");

    TResourceBuffer bytes;
    u32 length = 0;
    // An empty loose file gives way to the packed one, so length becomes 11, the size of "packed
    // text".
    pack->GetResourceData("empty-loose.txt", bytes, length);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes.get()), length), "packed text");
    EXPECT_EQ(pack->GetResource("named/folder.txt"), "packed file");
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SmartResourcePackTest, GetResourceDropsAUtf8ByteOrderMarkBeforeMoreText)
{
    WriteData("loose-bom.txt", "\xEF\xBB\xBFloose");
    const auto pack = MakePack();
    EXPECT_EQ(pack->GetResource("bom.txt"), "x");
    // With nothing after the mark, the three bytes are returned as they are.
    EXPECT_EQ(pack->GetResource("only-bom.txt"), "\xEF\xBB\xBF");
    EXPECT_EQ(pack->GetResource("loose-bom.txt"), "loose");
}

TEST_F(SmartResourcePackTest, QueriesAndListingsJoinBothPlaces)
{
    WriteData("locations/intro/loose.xml", "l");
    WriteData("locations/HALL/loose.xml", "l");
    WriteData("locations/attic/scene.xml", "a");
    const auto pack = MakePack();

    EXPECT_TRUE(pack->Exists("locations/attic"));
    EXPECT_TRUE(pack->Exists("locations/hall/scene.xml"));
    EXPECT_TRUE(pack->DirectoryExists("locations/intro"));
    EXPECT_FALSE(pack->Exists("locations/cellar"));

    std::set<std::string> folders;
    EXPECT_TRUE(pack->ListDirectories("locations", folders));
    // Alike names appear once; names that differ in case only, once per spelling.
    EXPECT_EQ(folders,
              (std::set<std::string>{"locations/HALL", "locations/attic", "locations/hall", "locations/intro"}));
    std::set<std::string> files;
    EXPECT_TRUE(pack->ListFiles("locations/intro", files));
    EXPECT_EQ(files, (std::set<std::string>{"locations/intro/loose.xml", "locations/intro/scene.xml"}));
    // ListFiles adds to the set without clearing it: two names from intro and one from attic make
    // 3, and the failed call for cellar adds none.
    EXPECT_TRUE(pack->ListFiles("locations/attic", files));
    EXPECT_FALSE(pack->ListFiles("locations/cellar", files));
    EXPECT_EQ(files.size(), 3u);
}

TEST_F(SmartResourcePackTest, AResourceMissingEverywhereIsReportedOnce)
{
    const auto pack = MakePack();
    EXPECT_EQ(pack->GetResource("nowhere.xml"), "");
    // The lookup tries two places, yet the miss may leave only one line in the log.
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{"ResPack: File entry not found - nowhere.xml"}));
}

TEST_F(SmartResourcePackTest, SetBaseDirectoryOpensTheDataFoldersArchive)
{
    WriteData("loose.txt", "loose");
    app.SetBaseDirectory(data.Path());
    IResourcePack* pack = app.GetResourcePack();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetResource("locations/intro/scene.xml"), "intro");
    EXPECT_EQ(pack->GetResource("loose.txt"), "loose");
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SmartResourcePackTest, ADamagedArchiveIsLoggedAndLooseFilesServeTheGame)
{
    WriteData("resources.bin", std::string(8, '\0'));
    WriteData("loose.txt", "loose");
    // Building the pack directly passes the exception on and logs nothing, which is why the log
    // below holds a single line about the broken file.
    EXPECT_THROW(MakePack(), XResourceError);

    // The application survives the same archive: it logs the error and still provides a pack that
    // serves the folder.
    app.SetBaseDirectory(data.Path());
    IResourcePack* pack = app.GetResourcePack();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetResource("loose.txt"), "loose");
    EXPECT_EQ(pack->GetResource("scene.xml"), "");
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{"ResPack: Broken file - " + data.File("resources.bin"),
                                                      "ResPack: File entry not found - scene.xml"}));
}
