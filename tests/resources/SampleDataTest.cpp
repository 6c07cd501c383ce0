// The sample game's data loads into the storages without an error.
#include "ResourceTestFixture.h"
#include "storage/CStorageSet.h"

using namespace Zell;
using namespace ZellTest;

TEST_F(ResourceTest, SampleDataLoadsIntoTheStorages)
{
    // The folder is set before a storage is asked for, because the lookups below need the sample's
    // data.
    app.SetBaseDirectory(std::string(ZELL_SAMPLE_DIR) + "/data");
    CStorageSet& storages = app.GetStorages();

    std::shared_ptr<TSceneInfoCacheItem> logo;
    // A failed lookup must end the test, since the next line dereferences the pointer that Find
    // fills.
    ASSERT_TRUE(storages.GetSceneInfos().Find(TSceneGuid::FromString("d59feb2c-45f8-4c06-a2c5-cff730332310"), logo));
    EXPECT_EQ(logo->name, "MISC/2LOGO");
    std::shared_ptr<TSceneInfoCacheItem> desk;
    ASSERT_TRUE(storages.GetSceneInfos().Find(TSceneGuid::FromString("4596fcf1-34aa-4b60-b9a0-b5678a5e86ab"), desk));
    EXPECT_EQ(desk->name, "INTRO/DESK");
    EXPECT_EQ(desk->sceneType, static_cast<s32>(SceneType::POCKET));
    // This location is served by the archive, whose names are lower case.
    std::shared_ptr<TSceneInfoCacheItem> docks;
    ASSERT_TRUE(storages.GetSceneInfos().Find(TSceneGuid::FromString("885970ae-feae-4b16-8a8b-84843250e1cf"), docks));
    EXPECT_EQ(docks->name, "london/docks");
    // The location's own GUID also keys a group of strings, so a scene's title is found without a
    // second identifier.
    ASSERT_NE(FindStringByGuid(TSceneGuid::FromString("885970ae-feae-4b16-8a8b-84843250e1cf"), "TITLE"), nullptr);

    const std::string* resolution =
        FindStringByGuid(TRecordGuid::FromString("eaede86a-72fe-4b10-9c42-869dde546e57"), "RES_NOT_SUPPORTED");
    ASSERT_NE(resolution, nullptr);
    EXPECT_FALSE(resolution->empty());
    const TIntlStringGroup* badDrops =
        GetStringGroup(storages.GetStrings(), TRecordGuid::FromString("d662dce9-6608-443b-83bc-b79330053b54"), false);
    ASSERT_NE(badDrops, nullptr);
    EXPECT_EQ(badDrops->size(), 3u);

    // Textures are checked against lower bounds, so the sample can gain more of them. The child,
    // edge and string counts are exact and must follow a change to the sample data.
    EXPECT_GE(storages.GetTextures().GetCount(), 7u);
    EXPECT_GE(storages.GetItemTextures().GetCount(), 2u);
    const auto* amulet =
        storages.GetItemTree().FindNode(TInventoryItemGuid::FromString("347c3fcd-3cb1-43c4-9232-1963c258f79a"));
    ASSERT_NE(amulet, nullptr);
    EXPECT_EQ(amulet->GetChildren().size(), 2u);
    EXPECT_EQ(storages.GetStoryline("INTRO").GetEdges().size(), 2u);
    // This check stands last so that an error logged by one of the lookups above also fails the
    // test; the whole log is then printed.
    EXPECT_TRUE(ErrorLines().empty()) << AppLog();
}
