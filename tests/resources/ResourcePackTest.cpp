/*
 * Writes archives to disk and reads them through CResourcePack, covering path lookup, listings,
 * unpacking and damage. CArchiveBuilder makes the regular archives, while NodeHeader, FileEntry
 * and RawArchive put together by hand those that need odd or broken contents. The index is checked
 * when the pack is constructed, so an archive must be written before that, and a damaged index
 * throws there. A damaged entry shows only when it is read: it is logged and gives either no
 * buffer or an empty one, and the other entries stay readable.
 */
#include "ArchiveBytes.h"
#include "ResourceTestFixture.h"
#include "packer/CArchiveBuilder.h"
#include "packer/LzmaEncoding.h"
#include "resources/CResourcePack.h"
#include "resources/XResourceError.h"

using namespace Zell;
using namespace Zell::Internal;
using namespace Zell::Tools;
using namespace ZellTest;

namespace
{
// Repeats itself so that compression has something to work on.
const std::string TEXT = "A text that repeats. A text that repeats. A text that repeats. A text that repeats.";

class ResourcePackTest : public ResourceTest
{
  protected:
    // Each call uses the same file name, so a second archive in a test takes the place of the
    // first.
    std::string WriteArchive(const std::string& bytes) const
    {
        WriteData("resources.bin", bytes);
        return data.File("resources.bin");
    }

    // Covers the storage kinds, an empty file, files in the root and nested folders. The tests
    // below expect exactly these names in their listings, so a file added here changes their
    // results.
    std::string WriteSampleArchive() const
    {
        CArchiveBuilder builder;
        builder.AddFile("fonts/a.fnt", "font a", EEntryStorage::STORED);
        builder.AddFile("root.txt", "root");
        builder.AddFile("locations/intro/scene.xml", TEXT, EEntryStorage::COMPRESSED);
        builder.AddFile("locations/intro/marked.xml", TEXT, EEntryStorage::COMPRESSED_WITH_END_MARKER);
        builder.AddFile("empty.txt", "", EEntryStorage::STORED);
        return WriteArchive(builder.Build());
    }

    // The resource's bytes, checking the terminating 0 after them.
    std::string Read(const CResourcePack& pack, const std::string& path) const
    {
        TResourceBuffer bytes;
        u32 length = 77;
        pack.GetResourceData(path, bytes, length);
        // Keeps a null buffer apart from an empty one, which reads as "". The tests on damaged
        // entries depend on this difference.
        if (!bytes)
            return "<none>";
        EXPECT_EQ(bytes[length], 0) << path;
        return std::string(reinterpret_cast<char*>(bytes.get()), length);
    }
};
} // namespace

TEST_F(ResourcePackTest, WalksPathsByTheArchivesRules)
{
    const CResourcePack pack(WriteSampleArchive());
    // A single leading "data" may stand for the root, repeated separators count as one, and the
    // case of the path asked for does not matter. Whatever follows a file's name is ignored, so
    // "fonts/a.fnt/x" still finds the font. A leading slash or a second "data" finds nothing, and
    // "fonts/" fails although "fonts" is a folder.
    const struct
    {
        const char* path;
        bool file;
        // Also true for paths that lead to a file, so it does not mean that the path can be
        // listed.
        bool directory;
    } cases[] = {
        {"fonts/a.fnt", true, true},
        {"data/fonts/a.fnt", true, true},
        {"fonts//a.fnt", true, true},
        {"fonts\\a.fnt", true, true},
        {"data\\\\fonts\\a.fnt", true, true},
        {"FONTS/A.FNT", true, true},
        {"fonts/a.fnt/x", true, true},
        {"fonts/a.fnt/", true, true},
        {"/fonts/a.fnt", false, false},
        {"data/data/fonts/a.fnt", false, false},
        {"fonts/b.fnt", false, false},
        {"fonts", false, true},
        {"fonts/", false, false},
        {"data", false, true},
        {"", false, false},
        {"locations/intro", false, true},
        {"root.txt", true, true},
        {"data/root.txt", true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(pack.Exists(c.path), c.file);
        EXPECT_EQ(pack.DirectoryExists(c.path), c.directory);
    }
    EXPECT_EQ(Read(pack, "data\\fonts//a.fnt"), "font a");
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ResourcePackTest, ListsFoldersAndFilesByTheirPaths)
{
    const CResourcePack pack(WriteSampleArchive());
    std::set<std::string> names{"kept"};
    EXPECT_TRUE(pack.ListFiles("data", names));
    // Files in the root are listed with a leading slash, but folders in the root without one. A
    // listed name such as "/root.txt" is therefore no path to look up as it stands, because a
    // leading slash finds nothing.
    EXPECT_EQ(names, (std::set<std::string>{"/empty.txt", "/root.txt", "kept"}));
    names.clear();
    EXPECT_TRUE(pack.ListDirectories("data", names));
    EXPECT_EQ(names, (std::set<std::string>{"fonts", "locations"}));
    names.clear();
    EXPECT_TRUE(pack.ListDirectories("locations", names));
    // Adds to the folder found by the call before, so the expected set holds the results of both.
    EXPECT_TRUE(pack.ListFiles("locations/intro", names));
    EXPECT_EQ(names,
              (std::set<std::string>{"locations/intro", "locations/intro/marked.xml", "locations/intro/scene.xml"}));
    names.clear();
    EXPECT_FALSE(pack.ListFiles("nowhere", names));
    // The root is listed as "data" here; the empty path finds nothing.
    EXPECT_FALSE(pack.ListDirectories("", names));
    EXPECT_TRUE(names.empty());
}

TEST_F(ResourcePackTest, ReadsStoredAndCompressedEntries)
{
    const CResourcePack pack(WriteSampleArchive());
    EXPECT_EQ(Read(pack, "fonts/a.fnt"), "font a");
    EXPECT_EQ(Read(pack, "locations/intro/scene.xml"), TEXT);
    EXPECT_EQ(Read(pack, "locations/intro/marked.xml"), TEXT);
    EXPECT_EQ(pack.GetResource("root.txt"), "root");

    TResourceBuffer bytes;
    u32 length = 5;
    pack.GetResourceData("empty.txt", bytes, length);
    ASSERT_TRUE(bytes);
    // Readable despite the length of 0, because the buffer still holds the terminating 0.
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(length, 0u);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ResourcePackTest, MissingEntriesAndFoldersAreReportedOnce)
{
    const CResourcePack pack(WriteSampleArchive());
    // A folder has no bytes and is logged in the same words as a name that does not exist.
    EXPECT_EQ(Read(pack, "fonts"), "<none>");
    EXPECT_EQ(Read(pack, "data"), "<none>");
    EXPECT_EQ(pack.GetResource("fonts/missing.fnt"), "");
    EXPECT_EQ(ErrorLines(),
              (std::vector<std::string>{"ResPack: File entry not found - fonts", "ResPack: File entry not found - data",
                                        "ResPack: File entry not found - fonts/missing.fnt"}));
}

TEST_F(ResourcePackTest, AFileThatDoesNotOpenLeavesThePackEmpty)
{
    // Construction neither throws nor logs when the file cannot be opened. The one log line
    // expected below comes from the read.
    const CResourcePack pack(data.File("no-such.bin"));
    EXPECT_FALSE(pack.DirectoryExists("data/x"));
    EXPECT_EQ(Read(pack, "x"), "<none>");
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{"ResPack: File entry not found - x"}));
}

TEST_F(ResourcePackTest, DamagedIndexesThrowBrokenFile)
{
    // Each header announces one folder inside it and no files, so the chain goes 100000 levels
    // down. The pack has to give up at a limit, as a reader that recursed without one could
    // exhaust the stack.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += NodeHeader("d", 1, 0);
    // The archive starts with a four-byte index offset, so the data begins at 4 and the index at 4
    // + 3 = 7.
    const std::string valid = RawArchive("abc", NodeHeader("", 0, 1) + FileEntry("x", 4, 3, 3, 0));
    // Each case breaks one rule. An offset of 2 points into the four-byte header, 400 lies past
    // the end, and 4 in a file of four bytes leaves no room for an index. The counts of 65535
    // announce entries that never follow.
    const struct
    {
        const char* label;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"empty", "", "Broken file"},
        {"shorter than the offset", "\x08\x00", "Broken file"},
        {"zero offset", Le(0, 4) + NodeHeader("", 0, 0), "Broken file"},
        {"offset inside the header", Le(2, 4) + NodeHeader("", 0, 0), "Broken file: index offset inside the header"},
        {"offset past the end", Le(400, 4) + NodeHeader("", 0, 0), "Broken file: index offset past the end"},
        {"offset at the end", Le(4, 4), "Broken file: index truncated"},
        {"truncated entry", valid.substr(0, valid.size() - 3), "Broken file: index truncated"},
        {"counts beyond the index", RawArchive("", NodeHeader("", 65535, 65535)), "Broken file: index truncated"},
        {"nested without end", RawArchive("", deep), "Broken file: directories nested too deep"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::string file = WriteArchive(c.bytes);
        try
        {
            CResourcePack pack(file);
            ADD_FAILURE() << "expected XResourceError";
        }
        catch (const XResourceError& error)
        {
            // The whole text is compared, so each case has to fail at its own check and not merely
            // somewhere.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // Proves that the truncated case above fails because of the cut and not through a mistake in
    // the archive it was cut from.
    EXPECT_NO_THROW(CResourcePack{WriteArchive(valid)});
}

TEST_F(ResourcePackTest, DamagedEntriesAreLoggedAndGiveNoBytes)
{
    const std::string stream = CompressLzma(TEXT, false);
    // An entry's packed size leaves out the 13 bytes of LZMA header at its offset: one of
    // properties, four of dictionary size and eight of unpacked size.
    const auto packed = static_cast<u32>(stream.size() - 13);
    const auto size = static_cast<u32>(TEXT.size());
    std::string badData = stream;
    // The first byte after the header, which is 0 in a valid LZMA stream, so decoding fails on the
    // data.
    badData[13] = '\xFF';
    std::string badProperties = stream;
    // 0xE1 is 225, one more than the highest properties byte LZMA allows, 9 * 5 * 5 - 1 = 224.
    badProperties[0] = '\xE1';
    // Room for a stream long enough that only the fixed cap refuses its announced size.
    const u32 capPacked = (256u << 20) / 8192 + 1;
    // Three streams of equal length, then zeros. capPacked is 268435456 / 8192 + 1 = 32769, and at
    // 8192 to one that many bytes could announce 268443648. The 268435457 of "over-cap" stays
    // below this, so the ratio check lets it through and only the cap refuses it.
    const std::string region = stream + badData + badProperties + std::string(13 + capPacked, '\0');
    const u32 at = 4;
    const u32 second = at + static_cast<u32>(stream.size());
    const u32 third = second + static_cast<u32>(stream.size());
    const u32 padding = third + static_cast<u32>(stream.size());
    // Where the data region stops and the index begins; an entry's bytes have to lie between 4 and
    // here.
    const u32 end = 4 + static_cast<u32>(region.size());
    // In 32 bits the sums for the overflow entries would wrap to small numbers: 0xFFFFFFF0 + 0x20
    // gives 0x10, and 4 + 0xFFFFFFFF gives 3. The range check must not be fooled by that.
    // "past-region" is stored, so its unpacked size counts, and it runs 4 bytes over the end.
    // "ratio" announces a single byte more than 8192 to one. "tiny" has 3 bytes, fewer than the 5
    // an LZMA decoder needs to start.
    const std::string entries[] = {
        FileEntry("after", end, 1, 1, 0),
        FileEntry("header", 2, 1, 1, 0),
        FileEntry("overflow", 0xFFFFFFF0u, 0x20, 0x20, 0),
        FileEntry("overflow-packed", at, 0xFFFFFFFFu, size, 1),
        FileEntry("past-region", at, packed, end, 0),
        FileEntry("data-error", second, packed, size, 1),
        FileEntry("unsupported", third, packed, size, 1),
        FileEntry("short", at, packed / 2, size, 1),
        FileEntry("tiny", at, 3, size, 1),
        FileEntry("ratio", at, packed, packed * 8192 + 1, 1),
        FileEntry("over-cap", padding, capPacked, (256u << 20) + 1, 1),
        FileEntry("good", at, packed, size, 1),
    };
    std::string index = NodeHeader("", 0, static_cast<u16>(std::size(entries)));
    for (const std::string& entry : entries)
        index += entry;
    const CResourcePack pack(WriteArchive(RawArchive(region, index)));

    // These are refused before any unpacking and give no buffer.
    for (const char* name : {"after", "header", "overflow", "overflow-packed", "past-region", "ratio", "over-cap"})
        EXPECT_EQ(Read(pack, name), "<none>") << name;
    // Here unpacking starts and fails, which leaves a buffer of length 0.
    for (const char* name : {"data-error", "unsupported", "short", "tiny"})
        EXPECT_EQ(Read(pack, name), "") << name;
    EXPECT_EQ(Read(pack, "good"), TEXT);
    // The lines follow the order of the reads above, so a name added to either loop needs its line
    // at the same place here.
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{
                                "ResPack: Entry outside the data region - after",
                                "ResPack: Entry outside the data region - header",
                                "ResPack: Entry outside the data region - overflow",
                                "ResPack: Entry outside the data region - overflow-packed",
                                "ResPack: Entry outside the data region - past-region",
                                "ResPack: Implausible unpacked size - ratio",
                                "ResPack: Implausible unpacked size - over-cap",
                                "LZMA SZ_ERROR_DATA data-error",
                                "LZMA SZ_ERROR_UNSUPPORTEDunsupported",
                                "LZMA SZ_ERROR_INPUT_EOFshort",
                                "LZMA SZ_ERROR_INPUT_EOFtiny",
                            }));
}

TEST_F(ResourcePackTest, TheMostCompressibleDataStillUnpacks)
{
    // Zeros compress best: far beyond a thousand to one, yet inside the bound on announced sizes.
    const std::string zeros(8u << 20, '\0');
    CArchiveBuilder builder;
    builder.AddFile("zeros.bin", zeros, EEntryStorage::COMPRESSED);
    const std::string archive = builder.Build();
    // 8388608 / 5000 is 1677, so the archive must be smaller than that. If the zeros packed less
    // tightly, the read below would pass without coming near the bound of 8192 to one, hence the
    // check before it.
    ASSERT_LT(archive.size(), zeros.size() / 5000);
    const CResourcePack pack(WriteArchive(archive));
    EXPECT_EQ(Read(pack, "zeros.bin"), zeros);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ResourcePackTest, NamesAreMatchedExactlyAndLaterSiblingsWin)
{
    // The data "uab" starts at 4, so the two entries named "twice" hold "a" at 5 and "b" at 6. The
    // root's own name appears in no path or listing.
    const std::string index = NodeHeader("root name", 0, 3) + FileEntry("Upper.txt", 4, 1, 1, 0) +
                              FileEntry("twice", 5, 1, 1, 0) + FileEntry("twice", 6, 1, 1, 0);
    const CResourcePack pack(WriteArchive(RawArchive("uab", index)));
    // The path asked for is lowered to "upper.txt" but the stored name is not, so even the exact
    // spelling misses. An archive has to store its names in lower case for them to be found,
    // though a listing still shows the others.
    EXPECT_FALSE(pack.Exists("Upper.txt"));
    EXPECT_EQ(pack.GetResource("twice"), "b");
    std::set<std::string> names;
    pack.ListFiles("data", names);
    EXPECT_EQ(names, (std::set<std::string>{"/Upper.txt", "/twice"}));
}
