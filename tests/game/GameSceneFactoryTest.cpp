// The game's scene factory: its own location scene on the SCENE layer, the engine's elsewhere.
#include "TestApplication.h"
#include "game/CApplicationDorv2.h"
#include "game/CGameSceneDorv2.h"

#include <gtest/gtest.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
using Layer = EApplicationSceneLayer;

// The fixture base is constructed before the members, so platform is ready when app asks it for
// its services. Moving platform into this class below app would break that.
class GameSceneFactoryTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    CApplicationDorv2 app{"", "Halvorn Games", "Aftermoor: Quellmark", "Aftermoor-2", platform.Services()};
};

TEST_F(GameSceneFactoryTest, MainLayerGetsTheGamesLocationScene)
{
    // The mixed-case name comes back in lower case from GetName.
    const std::unique_ptr<IScene> scene = app.CreateScene("Intro/Hall", Layer::SCENE);
    ASSERT_NE(dynamic_cast<CGameSceneDorv2*>(scene.get()), nullptr);
    EXPECT_EQ(scene->GetLayer(), Layer::SCENE);
    EXPECT_EQ(scene->GetName(), "intro/hall");
}

TEST_F(GameSceneFactoryTest, OtherLayersGetTheEnginesScenes)
{
    const std::unique_ptr<IScene> dialog = app.CreateScene("intro/hall", Layer::DIALOG);
    ASSERT_NE(dialog, nullptr);
    // The dialog is neither a CGameScene nor anything derived from it.
    EXPECT_EQ(dynamic_cast<CGameScene*>(dialog.get()), nullptr);
    EXPECT_EQ(dialog->GetLayer(), Layer::DIALOG);

    const std::unique_ptr<IScene> headUp = app.CreateScene("ui/inv", Layer::UI);
    ASSERT_NE(headUp, nullptr);
    EXPECT_EQ(headUp->GetLayer(), Layer::UI);

    // A layer without a scene for the name gives null, so callers have to check the result.
    EXPECT_EQ(app.CreateScene("ui/something", Layer::POPUPS), nullptr);
}
} // namespace
