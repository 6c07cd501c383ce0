/*
 * Checks how sound files are found by name in the resource pack and how a reader moves inside its
 * data. Names go through the factory, while the position tests build CReadFile directly from a
 * string. A seek outside the data returns false but still moves, to the nearest existing byte.
 */
#include "SoundTestFixture.h"
#include "sound/CReadFile.h"
#include "sound/CResourcePackFileFactory.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
class ReadFileTest : public SoundTest
{
  protected:
    // A reader of the factory over the pack, or none.
    TIrrPtr<SoundKit::IFileReader> Open(const char* name)
    {
        return TIrrPtr<SoundKit::IFileReader>(factory->createFileReader(name));
    }

    TIrrPtr<CResourcePackFileFactory> factory{new CResourcePackFileFactory()};
};
} // namespace

// Lookup ignores case, but the reader's own name keeps it: only the slashes are unified and the
// "." folders removed.
TEST_F(ReadFileTest, OpensTheSameFileWhateverSlashesAndDotFoldersTheNameHas)
{
    WriteData("locations/INTRO/HALL/sound/Tick.ogg", "0123456789");
    for (const char* name : {"locations/intro/hall/sound/tick.ogg", "locations\\INTRO\\HALL\\sound\\Tick.ogg",
                             "locations/./intro/hall/./sound/tick.ogg"})
    {
        const TIrrPtr<SoundKit::IFileReader> reader = Open(name);
        ASSERT_TRUE(reader) << name;
        EXPECT_EQ(reader->getSize(), 10) << name;
    }
    EXPECT_STREQ(Open("locations\\./INTRO\\HALL/sound/Tick.ogg")->getFileName(), "locations/INTRO/HALL/sound/Tick.ogg");
    EXPECT_FALSE(Open("locations/intro/hall/sound/tock.ogg"));
}

TEST_F(ReadFileTest, ReadsAndSeeksInsideTheFileOnly)
{
    // 110 bytes, so the last one is at 109. Seeking to 110 is refused, yet reading may leave the
    // position there, which marks the end.
    Internal::CReadFile file("sound/x.ogg", std::string(100, 'a') + "0123456789");
    char buffer[100] = {};

    EXPECT_FALSE(file.seek(110, false));
    EXPECT_EQ(file.getPos(), 109);
    EXPECT_EQ(file.read(buffer, 1), 1);
    EXPECT_EQ(buffer[0], '9');

    EXPECT_FALSE(file.seek(-1, false));
    EXPECT_EQ(file.getPos(), 0);

    EXPECT_TRUE(file.seek(100, false));
    EXPECT_EQ(file.read(buffer, 100), 10);
    EXPECT_EQ(std::string(buffer, 10), "0123456789");
    EXPECT_EQ(file.getPos(), 110);
    EXPECT_EQ(file.read(buffer, 100), 0);
    EXPECT_EQ(file.read(buffer, -5), 0);

    EXPECT_TRUE(file.seek(-10, true));
    EXPECT_EQ(file.getPos(), 100);
    // From 100 this sum would overflow 32 bits; it has to end at the last byte, not before the
    // start.
    EXPECT_FALSE(file.seek(std::numeric_limits<s32>::max(), true));
    EXPECT_EQ(file.getPos(), 109);
    EXPECT_FALSE(file.seek(std::numeric_limits<s32>::min(), true));
    EXPECT_EQ(file.getPos(), 0);
}

TEST_F(ReadFileTest, AnEmptyFileKeepsItsPositionAtZero)
{
    Internal::CReadFile file("sound/empty.ogg", "");
    char byte = 0;
    // Size minus one would be -1 here, so zero needs its own limit.
    EXPECT_FALSE(file.seek(0, false));
    EXPECT_EQ(file.getPos(), 0);
    EXPECT_EQ(file.read(&byte, 1), 0);
}
