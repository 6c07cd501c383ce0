/*
 * Reads a real folder through CFileSystemResourcePack, asking mostly in lower case for names that
 * are spelled otherwise on disk. Tests often ask the same pack before and after they change the
 * folder, so that anything it remembers from the first answer would show as a wrong second one.
 * Missing resources give empty results and leave the error log empty.
 */
#include "ResourceTestFixture.h"
#include "resources/CFileSystemResourcePack.h"
#include "resources/FileHelpers.h"

#include <boost/filesystem.hpp>

using namespace Zell;
using namespace Zell::Internal;
using namespace ZellTest;

namespace
{
class FileSystemResourcePackTest : public ResourceTest
{
  protected:
    // The base class sets up the data folder before this member is built. The pack is thus older
    // than the files a test writes and cannot have found them while it was constructed.
    CFileSystemResourcePack pack{data.Path()};
};
} // namespace

TEST_F(FileSystemResourcePackTest, FindsNamesOnDiskRegardlessOfCase)
{
    WriteData("locations/INTRO/HALL/scene.xml", "<Scene/>");
    WriteData("locations/INTRO/HALL/Tex/Logo,STD,EN.png", "variant");
    WriteData("locations/INTRO/strings/en.xml", "<Strings/>");

    EXPECT_EQ(pack.GetResource("locations/intro/hall/scene.xml"), "<Scene/>");
    EXPECT_TRUE(pack.Exists("locations/intro/hall/scene.xml"));
    EXPECT_TRUE(pack.DirectoryExists("Locations/Intro"));
    EXPECT_FALSE(pack.Exists("locations/intro/hall/missing.xml"));
    // The file written above carries the STD tag, so the plain name leads to it only when that is
    // the edition code.
    if (std::string(OS::GetEditionCode()) == "STD")
    {
        EXPECT_EQ(pack.GetResource("locations/intro/hall/tex/logo.png"), "variant");
    }

    std::set<std::string> folders;
    EXPECT_TRUE(pack.ListDirectories("locations/intro", folders));
    // The results are spelled as on disk, not as asked for: "intro" comes back as "INTRO".
    EXPECT_EQ(folders, (std::set<std::string>{"locations/INTRO/HALL", "locations/INTRO/strings"}));
    std::set<std::string> files;
    EXPECT_TRUE(pack.ListFiles("locations/intro/hall", files));
    EXPECT_EQ(files, (std::set<std::string>{"locations/INTRO/HALL/scene.xml"}));
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(FileSystemResourcePackTest, ExactNameWinsOverOneAlikeButForCase)
{
    // On a case-sensitive file system these are two files, and the one spelled as asked must be
    // read.
    WriteData("fonts/a.fnt", "lower");
    WriteData("fonts/A.fnt", "upper");
    // Neither spelling equals "music/b.ogg". "B.ogg" comes first because 'B' is 0x42 and 'b' is
    // 0x62.
    WriteData("Music/B.ogg", "first");
    WriteData("Music/b.OGG", "second");
    EXPECT_EQ(pack.GetResource("fonts/a.fnt"), "lower");
    // Of several names alike but for case the first in byte order serves.
    EXPECT_EQ(pack.GetResource("music/b.ogg"), "first");
}

TEST_F(FileSystemResourcePackTest, SeesFilesAddedAndRemovedWhileRunning)
{
    // Makes the folder exist, so that the first question misses a file in a folder the pack can
    // look through.
    WriteData("Sounds/other.ogg", "o");
    EXPECT_FALSE(pack.Exists("sounds/new.ogg"));
    WriteData("Sounds/NEW.ogg", "new");
    EXPECT_EQ(pack.GetResource("sounds/new.ogg"), "new");
    boost::filesystem::remove(data.File("Sounds/NEW.ogg"));
    EXPECT_FALSE(pack.Exists("sounds/new.ogg"));
    // A missing resource gives the same empty string as an empty file; only Exists or the buffer
    // of GetResourceData tells them apart.
    EXPECT_EQ(pack.GetResource("sounds/new.ogg"), "");
}

TEST_F(FileSystemResourcePackTest, SeesFoldersReplacedWhileRunning)
{
    WriteData("Maps/Level/a.xml", "old");
    // This read and the miss after it give the pack something to remember. Once the folder is
    // replaced, a kept "Level" would lead nowhere and a kept miss would hide "Other".
    EXPECT_EQ(pack.GetResource("maps/level/a.xml"), "old");
    EXPECT_FALSE(pack.Exists("maps/other/b.xml"));
    boost::filesystem::remove_all(data.File("Maps/Level"));
    WriteData("Maps/LEVEL/a.xml", "new");
    WriteData("Maps/Other/b.xml", "b");
    EXPECT_EQ(pack.GetResource("maps/level/a.xml"), "new");
    EXPECT_TRUE(pack.Exists("maps/other/b.xml"));
    boost::filesystem::remove_all(data.File("Maps/LEVEL"));
    EXPECT_FALSE(pack.Exists("maps/level/a.xml"));
}

TEST_F(FileSystemResourcePackTest, FoldersAndEmptyFilesGiveNoBytes)
{
    WriteData("empty.txt", "");
    WriteData("folder/inner.txt", "x");

    // Buffer and length start out set, so the checks show that asking for a folder resets both.
    TResourceBuffer bytes(new u8[4]);
    u32 length = 3;
    pack.GetResourceData("folder", bytes, length);
    EXPECT_FALSE(bytes);
    EXPECT_EQ(length, 0u);
    // Exists accepts a folder and DirectoryExists a path to a file, so neither promises that there
    // are bytes to read or entries to list.
    EXPECT_TRUE(pack.Exists("folder"));
    EXPECT_TRUE(pack.DirectoryExists("folder/inner.txt"));

    pack.GetResourceData("empty.txt", bytes, length);
    EXPECT_TRUE(bytes);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(pack.GetResource("empty.txt"), "");
    pack.GetResourceData("missing.txt", bytes, length);
    EXPECT_FALSE(bytes);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(FileSystemResourcePackTest, ListingsAreRelativeToTheDataRootAndOnlyAdd)
{
    WriteData("cursors.xml", "c");
    WriteData("fonts/a.fnt", "a");

    std::set<std::string> files{"kept"};
    // The empty path stands for the root, and its entries carry no leading slash.
    EXPECT_TRUE(pack.ListFiles("", files));
    EXPECT_EQ(files, (std::set<std::string>{"cursors.xml", "kept"}));
    std::set<std::string> folders;
    EXPECT_TRUE(pack.ListDirectories("", folders));
    EXPECT_EQ(folders, (std::set<std::string>{"fonts"}));

    std::set<std::string> none;
    EXPECT_FALSE(pack.ListFiles("nowhere", none));
    EXPECT_FALSE(pack.ListDirectories("cursors.xml", none));
    EXPECT_TRUE(none.empty());
}

TEST_F(FileSystemResourcePackTest, ListingsSeeEntriesAddedAndRemovedWhileRunning)
{
    WriteData("Sounds/a.ogg", "a");
    // A folder left alone for a while has its listing kept until the folder changes.
    const std::string folder = data.File("Sounds");
    // Moves the folder's write time back by an hour, so that it counts as left alone. Otherwise
    // the folder would be freshly changed and the first listing might not be kept, leaving the
    // later checks with nothing outdated to catch.
    boost::filesystem::last_write_time(folder, boost::filesystem::last_write_time(folder) - 3600);
    const auto list = [this](bool folders)
    {
        std::set<std::string> names;
        const bool found = folders ? pack.ListDirectories("sounds", names) : pack.ListFiles("sounds", names);
        // The marker keeps a folder that cannot be listed apart from one with no matching entries,
        // which gives an empty set.
        return found ? names : std::set<std::string>{"<none>"};
    };
    EXPECT_EQ(list(false), (std::set<std::string>{"Sounds/a.ogg"}));
    WriteData("Sounds/B.ogg", "b");
    WriteData("Sounds/Inner/c.ogg", "c");
    EXPECT_EQ(list(false), (std::set<std::string>{"Sounds/B.ogg", "Sounds/a.ogg"}));
    EXPECT_EQ(list(true), (std::set<std::string>{"Sounds/Inner"}));
    boost::filesystem::remove(data.File("Sounds/a.ogg"));
    boost::filesystem::remove_all(data.File("Sounds/Inner"));
    // The same name returns as a file, so it has to move from one listing to the other.
    WriteData("Sounds/Inner", "now a file");
    EXPECT_EQ(list(false), (std::set<std::string>{"Sounds/B.ogg", "Sounds/Inner"}));
    EXPECT_EQ(list(true), std::set<std::string>{});
    boost::filesystem::remove_all(data.File("Sounds"));
    EXPECT_EQ(list(false), std::set<std::string>{"<none>"});
}
