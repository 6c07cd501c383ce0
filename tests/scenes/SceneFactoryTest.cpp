// The engine's scene factory: the scene class it makes for each layer and name.
#include "SceneFixture.h"
#include "scenes/CGameScene.h"

#include <gtest/gtest.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
using Layer = EApplicationSceneLayer;

using SceneFactoryTest = SceneTest;

// The layer decides the class, not the name: "test/room" gives a game scene on SCENE, a base scene
// on DIALOG and nothing on POCKET.
TEST_F(SceneFactoryTest, EngineFactoryMakesTheClassOfTheLayer)
{
    WriteSceneRecord("ui/inv");
    WriteSceneRecord("test/room");
    struct TCase
    {
        const char* name;
        Layer layer;
        const char* made; // "game", "base" or null
    };
    const TCase cases[] = {
        {"test/room", Layer::SCENE, "game"},
        {"ui/inv", Layer::UI, "base"},
        {"test/room", Layer::DIALOG, "base"},
        {"test/room", Layer::POCKET, nullptr},
        {"test/tutorial_msg_box", Layer::TUTORIAL, nullptr},
        {"test/room", Layer::TUTORIAL, nullptr},
        {"ui/msgbox", Layer::POPUPS, nullptr},
        {"test/room", Layer::POPUPS, nullptr},
    };
    for (const TCase& row : cases)
    {
        // The qualified call bypasses virtual dispatch, so the engine's own factory runs even if
        // the test application overrides it.
        const std::unique_ptr<IScene> scene = app->CApplication::CreateScene(row.name, row.layer);
        if (row.made == nullptr)
        {
            // A layer the engine makes no scene for must give null, and the checks below would
            // dereference it.
            EXPECT_EQ(scene, nullptr) << row.name;
            continue;
        }
        ASSERT_NE(scene, nullptr) << row.name;
        EXPECT_EQ(scene->GetLayer(), row.layer);
        EXPECT_EQ(scene->GetName(), row.name);
        EXPECT_TRUE(scene->IsBaseScene());
        // Compares both ways: a "base" row fails if the scene turns out to be a CGameScene.
        EXPECT_EQ(dynamic_cast<CGameScene*>(scene.get()) != nullptr, std::string(row.made) == "game") << row.name;
    }
}
} // namespace
