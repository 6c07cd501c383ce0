// The particle file of a scene folder, read at scene load into the scene's particle loader.
#include "SceneFixture.h"
#include "particles/CSparkLoader.h"

#include <gtest/gtest.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
// Builds scene folders on disk and checks which particle loader the scene made from them holds.
// The folder's files have to be written before MakeScene, since the particle file is read while
// the scene is made. The tests go from a complete file to a missing one, a cut-off one and a
// folder where the scene itself fails to load.
class SceneParticlesTest : public SceneTest
{
  protected:
    void WriteRoom(const std::string& folder) const
    {
        WriteSceneRecord(folder);
        WriteWidgets(folder, Widget(1, "back", ""));
    }
};

TEST_F(SceneParticlesTest, ParticleFileOfTheFolderBecomesTheSceneLoader)
{
    WriteRoom("Test/Room");
    // The folder and file names carry capitals while the scene is asked for as test/room, so the
    // file is found whatever the case of its name.
    WriteData("locations/Test/Room/Particles/Particles.xml",
              "<System><Group name=\"dust\"><Model name=\"m\"/></Group>"
              "<Group name=\"smoke\" capacity=\"-4\"><Model name=\"m\"/></Group></System>");

    const CBaseScene& scene = MakeScene("test/room");

    const std::shared_ptr<Vosk::CSparkLoader> loader = scene.GetParticleLoader();
    ASSERT_NE(loader, nullptr);
    EXPECT_NE(loader->FindGroupData("dust"), nullptr);
    EXPECT_NE(loader->FindGroupData("smoke"), nullptr);
    EXPECT_EQ(loader->GetGroups().size(), 2u);
    // Error lines of the loader name the scene's file.
    EXPECT_NE(loader->CreateGroup("smoke", "", -4), nullptr);
    // The count covers the load as well as the CreateGroup call: the capacity of -4 gives one
    // error line in all, and the group is still created.
    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    // With position 0, rfind can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(errors[0].rfind("locations/test/room/particles/particles.xml: ", 0), 0u) << errors[0];
}

TEST_F(SceneParticlesTest, SceneWithoutAParticleFileHasNoLoader)
{
    WriteRoom("test/bare");
    const CBaseScene& scene = MakeScene("test/bare");
    EXPECT_EQ(scene.GetParticleLoader(), nullptr);
    EXPECT_TRUE(ErrorLines().empty());
    // The particle step still runs and logs its line, so a missing file is a normal case and not
    // an error.
    EXPECT_NE(AppLog().find("--- Load particles"), std::string::npos);
}

TEST_F(SceneParticlesTest, DamagedParticleFileGivesTheGroupsThatParsed)
{
    WriteRoom("test/damaged");
    // The text breaks off inside the second group's name attribute; the group closed before that
    // point must survive.
    WriteData("locations/test/damaged/particles/particles.xml",
              "<System><Group name=\"whole\"><Model name=\"m\"/></Group><Group name=\"cut");
    const CBaseScene& scene = MakeScene("test/damaged");
    ASSERT_NE(scene.GetParticleLoader(), nullptr);
    EXPECT_NE(scene.GetParticleLoader()->FindGroupData("whole"), nullptr);
}

TEST_F(SceneParticlesTest, SceneThatFailsToLoadReadsNoParticles)
{
    WriteData("locations/test/broken/widgets.xml", "<Scene/>");
    WriteData("locations/test/broken/particles/particles.xml", "<System><Group name=\"g\"/></System>");
    // This folder gets widgets but no scene record, and the particle file beside them must not
    // produce a loader.
    const CBaseScene& scene = MakeScene("test/broken");
    EXPECT_EQ(scene.GetParticleLoader(), nullptr);
}
} // namespace
