// The sample game's data folder with the archive the build packs from it.
#include "ChildProcess.h"
#include "ResourceTestFixture.h"
#include "resources/CSmartResourcePack.h"

using namespace Zell;
using namespace Zell::Internal;
using namespace ZellTest;

namespace
{
const std::string SAMPLE_DATA = std::string(ZELL_SAMPLE_DIR) + "/data";

class SampleArchiveTest : public ResourceTest
{
};
} // namespace

TEST_F(SampleArchiveTest, TheLooseFileOverridesItsPackedCopy)
{
    const CSmartResourcePack pack(SAMPLE_DATA, SAMPLE_DATA + "/resources.bin");
    EXPECT_EQ(pack.GetResource("packinfo.txt"), "This loose file overrides the packed one.\n");
    // GetArchive looks past the loose files, so the same name yields the packed text here.
    EXPECT_EQ(pack.GetArchive().GetResource("packinfo.txt"), "This text comes from the archive.\n");
    EXPECT_FALSE(pack.GetLooseFiles().Exists("packonly.txt"));
    // rfind with start 0 can match only at the very beginning, so a result of 0 means the text has
    // this prefix.
    EXPECT_EQ(pack.GetResource("packonly.txt").rfind("Line 1 of a text that only the archive holds", 0), 0u);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SampleArchiveTest, TheArchiveIsWhatItsListPacks)
{
    // The new archive goes to the temporary folder, which leaves the sample's own archive
    // untouched for the comparison.
    const std::string repacked = data.File("resources.bin");
    ChildProcess pack({ZELL_PACK_EXE, SAMPLE_DATA, repacked, SAMPLE_DATA + "/resources.list"}, data.Path());
    ASSERT_TRUE(pack.Started());
    ASSERT_EQ(pack.Wait(60000), 0);
    // Equal bytes need repeatable packer output, so resources.bin must be rebuilt whenever the
    // list or a packed file changes.
    EXPECT_EQ(ReadFile(repacked), ReadFile(SAMPLE_DATA + "/resources.bin"));
}
