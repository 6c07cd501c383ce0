// The storage set's loaders over small data folders of their own.
#include "ResourceTestFixture.h"
#include "generated/MDependency.h"
#include "generated/MEffectBase.h"
#include "resources/CFileSystemResourcePack.h"
#include "storage/CStorageSet.h"
#include "storage/RecordLoaders.h"

#include <map>
#include <memory>

using namespace Zell;
using namespace ZellTest;

namespace
{
const std::string A = "00000001-0000-0000-0000-000000000000";
const std::string B = "00000002-0000-0000-0000-000000000000";
const std::string C = "00000003-0000-0000-0000-000000000000";

std::string Scene(const std::string& uid, const char* type = "none")
{
    return "<Scene uid=\"" + uid + "\" scenetype=\"" + type + "\"/>";
}

std::string Texture(const std::string& uid, const std::string& file, const char* format = "dxt1")
{
    return "<Texture uid=\"" + uid + "\" file=\"" + file + "\" format=\"" + format + "\"/>";
}

std::string Strings(const std::string& records)
{
    return "<Strings>" + records + "</Strings>";
}

std::string Text(const std::string& owner, const std::string& type, const std::string& en, const std::string& ru = "")
{
    return "<String uid=\"" + owner + "\" type=\"" + type + "\" en=\"" + en + "\" ru=\"" + ru + "\" uitype=\"ok\"/>";
}

// Loose files whose reads and folder listings are counted by path.
class CountingPack : public Internal::CFileSystemResourcePack
{
  public:
    using CFileSystemResourcePack::CFileSystemResourcePack;

    void GetResourceData(const TResourcePath& path, TResourceBuffer& data, u32& length) const override
    {
        ++reads[path.GetPath()];
        CFileSystemResourcePack::GetResourceData(path, data, length);
    }
    bool ListDirectories(const TResourcePath& path, std::set<std::string>& names) const override
    {
        ++folderListings[path.GetPath()];
        return CFileSystemResourcePack::ListDirectories(path, names);
    }

    mutable std::map<std::string, int> reads;
    mutable std::map<std::string, int> folderListings;
};

class DataLoadersTest : public ResourceTest
{
  protected:
    DataLoadersTest() { app.resourcePack = std::make_unique<Internal::CFileSystemResourcePack>(data.Path()); }

    bool LogHas(const std::string& text) const { return AppLog().find(text) != std::string::npos; }

    CStorageSet& storages = app.GetStorages();
};

// An animator the factory makes for "envelope" and "script" only.
class TestAnimator : public Generated::MEffectBase
{
};

std::shared_ptr<TestAnimator> MakeTestAnimator(const pugi::xml_node& element)
{
    const std::string type = element.attribute("animatortype").value();
    return type == "envelope" || type == "script" ? std::make_shared<TestAnimator>() : nullptr;
}
} // namespace

TEST_F(DataLoadersTest, SceneInfoCacheNamesScenesAsTheListingSpellsThem)
{
    WriteData("locations/INTRO/HALL/scene.xml", Scene(A, "pocket"));
    WriteData("locations/INTRO/items/scene.xml", Scene(B));
    WriteData("locations/INTRO/strings/scene.xml", Scene(B));
    WriteData("locations/INTRO/tex/textures.xml", "<Scene/>");
    WriteData("locations/INTRO/broken/scene.xml", "<Scene uid=");
    WriteData("locations/LONDON/A_FIRST/scene.xml", Scene(C, "ho"));
    WriteData("locations/LONDON/B_LATER/scene.xml", Scene(C, "mg"));
    WriteData("locations/LONDON/NOUID/scene.xml", "<Scene scenetype=\"comics\"/>");
    WriteData("locations/LONDON/OTHERROOT/scene.xml", "<Widgets/>");
    WriteData("locations/LONDON/SPACES/scene.xml", " \n");

    CSceneInfoCache& cache = storages.GetSceneInfos();
    EXPECT_TRUE(cache.Load(TResourcePath()));
    std::shared_ptr<TSceneInfoCacheItem> info;
    ASSERT_TRUE(cache.Find(TSceneGuid::FromString(A), info));
    EXPECT_EQ(info->name, "INTRO/HALL");
    EXPECT_EQ(info->sceneType, 4);
    EXPECT_FALSE(cache.Contains(TSceneGuid::FromString(B)));
    ASSERT_TRUE(cache.Find(TSceneGuid::FromString(C), info));
    EXPECT_EQ(info->name, "LONDON/B_LATER");
    EXPECT_EQ(info->sceneType, 2);
    ASSERT_TRUE(cache.Find(TSceneGuid(), info));
    EXPECT_EQ(info->name, "LONDON/NOUID");
    EXPECT_EQ(cache.GetCount(), 3u);
    // The reader reports the file that does not parse; the cache reports those that parse into no scene.
    EXPECT_EQ(ErrorLines().size(), 1u);
    EXPECT_FALSE(LogHas("broken/scene.xml load error"));
    EXPECT_TRUE(LogHas("[APP] locations/LONDON/OTHERROOT/scene.xml load error:\nNo root element 'Scene'\n"));
    EXPECT_TRUE(LogHas("[APP] locations/LONDON/SPACES/scene.xml load error:\nNo root element 'Scene'"));
}

TEST_F(DataLoadersTest, StringsTakeEnglishElseRussianAndLaterFilesWin)
{
    const std::string owner3 = "d662dce9-6608-443b-83bc-b79330053b54";
    WriteData("locations/INTRO/strings/a.xml", Strings(Text(A, "TITLE", "", "Russian") + Text(A, "TASK", "first")));
    WriteData("locations/INTRO/strings/b.txt", Strings(Text(A, "TASK", "second")));
    WriteData("locations/INTRO/SCENE1/strings/c.xml", Strings(Text(A, "TASK", "scene") + Text(B, "TITLE", "B")));
    WriteData("locations/LONDON/strings/d.xml", Strings(Text(owner3, "0", "Not here")));

    EXPECT_TRUE(LoadStringTables(storages.GetStrings()));
    EXPECT_TRUE(LogHas("[APP] Strings loaded: 3 groups"));

    TIntlStringGroup* group = GetStringGroup(storages.GetStrings(), TRecordGuid::FromString(A), false);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ((*group)["TITLE"].text, "Russian");
    EXPECT_EQ((*group)["TITLE"].messageType, 1);
    EXPECT_EQ((*group)["TASK"].text, "scene");
    EXPECT_EQ(*FindStringByGuid(TSceneGuid::FromString(owner3), "0"), "Not here");

    // A type the owner lacks is added empty; an owner without a group gives nothing.
    std::string* missing = FindStringByGuid(TQuestGuid::FromString(B), "DIALOG");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->empty());
    EXPECT_EQ(group->size(), 2u);
    EXPECT_EQ(GetStringGroup(storages.GetStrings(), TRecordGuid::FromString(B), false)->size(), 2u);
    EXPECT_EQ(FindStringByGuid(TQuestGuid::FromString(C), "TITLE"), nullptr);
    EXPECT_EQ(GetStringGroup(storages.GetStrings(), TRecordGuid::FromString(C), false), nullptr);
}

TEST_F(DataLoadersTest, StringLanguagesFallBackToEnglishThenRussian)
{
    CIntlString::Model record;
    record.ru = "ru";
    EXPECT_EQ(CIntlString::GetText(record, "EN"), "ru");
    EXPECT_EQ(CIntlString::GetText(record, "DE"), "ru");
    record.en = "en";
    EXPECT_EQ(CIntlString::GetText(record, "EN"), "en");
    EXPECT_EQ(CIntlString::GetText(record, "RU"), "ru");
    EXPECT_EQ(CIntlString::GetText(record, "JP"), "en");
    record.jp = "jp";
    EXPECT_EQ(CIntlString::GetText(record, "JP"), "jp");
}

TEST_F(DataLoadersTest, AStringsFileWithABadRecordStopsItsFolder)
{
    // A strings record has no required property, so a bad one can only come from the reader; a folder whose
    // first file fails to parse still reads the files after it.
    WriteData("locations/INTRO/strings/a.xml", "<Strings><String");
    WriteData("locations/INTRO/strings/b.xml", Strings(Text(A, "TASK", "kept")));
    LoadStringTables(storages.GetStrings());
    EXPECT_EQ(*FindStringByGuid(TRecordGuid::FromString(A), "TASK"), "kept");
    EXPECT_EQ(ErrorLines().size(), 1u);
}

TEST_F(DataLoadersTest, TextureStoragesReadSceneAndItemFiles)
{
    WriteData("locations/INTRO/HALL/scene.xml", Scene(A));
    WriteData("locations/INTRO/HALL/tex/textures.xml",
              "<Scene>" + Texture(A, "door") + Texture(B, "Wall") + "</Scene>");
    WriteData("locations/INTRO/KITCHEN/scene.xml", Scene(B));
    WriteData("locations/INTRO/KITCHEN/tex/textures.xml", "<Scene>" + Texture(A, "door2") + "</Scene>");
    WriteData("locations/INTRO/NOSCENE/tex/textures.xml", "<Scene>" + Texture(C, "lost") + "</Scene>");
    WriteData("locations/INTRO/OTHERROOT/scene.xml", "<Widgets/>");
    WriteData("locations/INTRO/OTHERROOT/tex/textures.xml", "<Scene>" + Texture(C, "lost") + "</Scene>");
    WriteData("locations/INTRO/items/scene.xml", Scene(C));
    WriteData("locations/INTRO/items/tex/textures.xml",
              "<ItemTextures>" + Texture(C, "key", "jpg24") + "</ItemTextures>");

    CTextureStorage& textures = storages.GetTextures();
    EXPECT_TRUE(textures.Load(TResourcePath()));
    EXPECT_EQ(textures.GetCount(), 2u);
    EXPECT_TRUE(LogHas("[APP] XML: Loaded 2 texture definitions"));
    EXPECT_FALSE(LogHas("load error")) << "the texture scan skips scenes without a word";
    std::shared_ptr<CTextureInfo> door;
    ASSERT_TRUE(textures.Find(TTextureGuid::FromString(A), door));
    EXPECT_EQ(door->GetFullPath(), "locations/intro/kitchen/tex/door2");
    EXPECT_EQ(door->format, 2);
    TTextureGuid id;
    ASSERT_TRUE(textures.FindIdByPath("locations/intro/hall/tex/door", id));
    EXPECT_EQ(id.ToString(), A);
    // Picture names are found whatever their case in the data, as every resource path is.
    ASSERT_TRUE(textures.FindIdByPath("locations/intro/hall/tex/wall", id));
    EXPECT_EQ(id.ToString(), B);
    EXPECT_EQ(textures.GetPathMap().size(), 3u);
    EXPECT_FALSE(textures.Contains(TTextureGuid::FromString(C)));

    CItemTextureStorage& items = storages.GetItemTextures();
    EXPECT_TRUE(items.Load(TResourcePath()));
    EXPECT_TRUE(LogHas("[APP] Loading item texture definitions\n"));
    EXPECT_TRUE(LogHas("[APP] XML: Loaded 1 texture definitions\n"));
    const std::shared_ptr<CTextureInfo> key = items.FindByFile(TResourcePath("Locations/INTRO/items/tex/key"));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->uid.ToString(), C);
    EXPECT_EQ(items.FindByFile(TResourcePath("locations/intro/items/tex/none")), nullptr);
    EXPECT_NE(items.CreateValue(), nullptr);
}

TEST_F(DataLoadersTest, ABadTextureRecordEndsTheScanAndKeepsWhatWasRead)
{
    WriteData("locations/INTRO/A/scene.xml", Scene(A));
    WriteData("locations/INTRO/A/tex/textures.xml",
              "<Scene>" + Texture(A, "a") + Texture(B, "b", "png") + Texture(C, "c") + "</Scene>");
    WriteData("locations/INTRO/B/scene.xml", Scene(B));
    WriteData("locations/INTRO/B/tex/textures.xml", "<Scene>" + Texture(C, "c") + "</Scene>");
    WriteData("locations/INTRO/items/tex/textures.xml", "<ItemTextures><Texture uid=\"" + A + "\"/></ItemTextures>");

    EXPECT_FALSE(storages.GetTextures().Load(TResourcePath()));
    EXPECT_EQ(storages.GetTextures().GetCount(), 1u);
    EXPECT_TRUE(LogHas("[APP] locations/INTRO/A/tex/textures.xml load error:\nBad value 'png' for property 'Format'"));
    EXPECT_FALSE(LogHas("texture definitions"));

    EXPECT_FALSE(storages.GetItemTextures().Load(TResourcePath()));
    EXPECT_TRUE(LogHas("[APP] locations/INTRO/items/tex/textures.xml load error:\nMissing required attribute "
                       "'format' for property 'Format'"));
}

TEST_F(DataLoadersTest, ItemTreeKeepsTheNestingOfEachLocation)
{
    WriteData("locations/INTRO/items.xml", "<Items><Item uid=\"" + A + "\" Id=\"A\"><Item uid=\"" + B +
                                               "\" Id=\"B\"/><Note/><Item uid=\"" + C + "\" Id=\"C\"/></Item></Items>");
    WriteData("locations/LONDON/items.xml", "<Items><Item uid=\"" + B + "\" Id=\"B2\" type=\"group\"/></Items>");

    CItemTreeStorage& tree = storages.GetItemTree();
    EXPECT_TRUE(tree.Load(TResourcePath("locations/INTRO/items.xml")));
    EXPECT_TRUE(tree.Load(TResourcePath("locations/LONDON/items.xml")));
    EXPECT_FALSE(tree.Load(TResourcePath("locations/PARIS/items.xml")));
    EXPECT_TRUE(LogHas("[APP] Loading Items: locations/intro/items.xml\n"));
    EXPECT_TRUE(LogHas("[APP] Loading Items: locations/paris/items.xml\n"));
    EXPECT_TRUE(LogHas("[APP] Items resource not found"));

    const auto* b = tree.FindNode(TInventoryItemGuid::FromString(B));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetItem()->Id, "B");
    EXPECT_EQ(b->GetParent()->GetItem()->Id, "A");
    EXPECT_EQ(b->GetParent()->GetChildren().size(), 2u);
    const auto& top = tree.GetRoot().GetChildren();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]->GetItem()->Id, "A");
    EXPECT_EQ(top[1]->GetItem()->Id, "B2");
    EXPECT_EQ(top[1]->GetItem()->type, 1);
    EXPECT_TRUE(top[1]->GetItem()->consume);
}

TEST_F(DataLoadersTest, StorylinesLoadOncePerLocation)
{
    WriteData("locations/INTRO/navigation.xml",
              "<StorylineGraph><Edges><Edge id=\"1\"/><Edge id=\"2\" startuid=\"" + A +
                  "\"/><Edge id=\"3\"/></Edges><Edges><Edge/></Edges></StorylineGraph>");
    Storyline& intro = storages.GetStoryline("INTRO");
    EXPECT_EQ(&storages.GetStoryline("INTRO"), &intro);
    ASSERT_EQ(intro.GetEdges().size(), 3u);
    EXPECT_EQ(intro.GetEdges()[1]->startuid.ToString(), A);
    EXPECT_EQ(intro.GetFolder().GetPath(), "locations/intro");
    EXPECT_EQ(CountOccurrences(AppLog(), "[APP] Storyline.LoadNavLinks: Loaded 3"), 1u);

    EXPECT_TRUE(storages.GetStoryline("LONDON").GetEdges().empty());
    storages.GetStoryline("LONDON");
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Storyline resource not found: locations/london/navigation.xml"});
}

TEST_F(DataLoadersTest, RecordListsKeepDuplicatesAndMissingFilesAreSilent)
{
    WriteData("locations/INTRO/HALL/depends.xml",
              "<Scene><Depend uid=\"" + A + "\"/><Other/><Depend uid=\"" + A + "\" repeat=\"once\"/></Scene>");
    std::vector<std::shared_ptr<Generated::MDependency>> dependencies;
    EXPECT_TRUE(LoadDependencyInfos(TResourcePath("locations/intro/hall/"), dependencies));
    ASSERT_EQ(dependencies.size(), 2u);
    EXPECT_EQ(dependencies[1]->repeat, 0);
    EXPECT_TRUE(LogHas("[APP] XML: depends.xml - Loaded 2 records"));

    const std::string before = AppLog();
    EXPECT_FALSE(LoadDependencyInfos(TResourcePath("locations/intro/kitchen/"), dependencies));
    EXPECT_EQ(AppLog(), before);
    EXPECT_EQ(dependencies.size(), 2u);
}

TEST_F(DataLoadersTest, AnimatorsComeFromTheFactoryAndAreKeptByIdentifier)
{
    WriteData("locations/animators.xml",
              "<Scene><Animator uid=\"" + A + "\" animatortype=\"envelope\"/><Animator uid=\"" + B +
                  "\" animatortype=\"distort\"/><Animator uid=\"" + C + "\" animatortype=\"script\"/></Scene>");
    WriteData("locations/INTRO/HALL/animators.xml", "<Scene><Animator uid=\"" + A +
                                                        "\" animatortype=\"script\" _name=\"second\"/><Animator "
                                                        "uid=\"" +
                                                        B + "\" animatortype=\"envelope\"/></Scene>");
    CFlatStorage<TAnimatorGuid, std::shared_ptr<TestAnimator>> animators;
    EXPECT_TRUE(LoadAnimatorInfos(TResourcePath("locations/"), animators, MakeTestAnimator));
    EXPECT_EQ(animators.GetCount(), 2u);
    EXPECT_FALSE(animators.Contains(TAnimatorGuid::FromString(B)));
    EXPECT_TRUE(LogHas("[APP] XML: animators.xml - Loaded 2 records"));

    EXPECT_TRUE(LoadAnimatorInfos(TResourcePath("locations/INTRO/HALL/"), animators, MakeTestAnimator));
    EXPECT_TRUE(LogHas("[APP] XML: animators.xml - Loaded 3 records"));
    std::shared_ptr<TestAnimator> replaced;
    ASSERT_TRUE(animators.Find(TAnimatorGuid::FromString(A), replaced));
    EXPECT_EQ(replaced->_name, "second");
}

TEST_F(DataLoadersTest, ARecordErrorEndsTheFileWithoutACountLine)
{
    WriteData("locations/INTRO/HALL/animators.xml", "<Scene><Animator uid=\"" + A +
                                                        "\" animatortype=\"script\"/><Animator uid=\"" + B +
                                                        "\" animatortype=\"Envelope\"/></Scene>");
    CFlatStorage<TAnimatorGuid, std::shared_ptr<Generated::MEffectBase>> animators;
    const auto makeAny = [](const pugi::xml_node&) { return std::make_shared<Generated::MEffectBase>(); };
    EXPECT_FALSE(LoadAnimatorInfos(TResourcePath("locations/intro/hall/"), animators, makeAny));
    EXPECT_EQ(animators.GetCount(), 1u);
    EXPECT_TRUE(LogHas("[APP] locations/intro/hall/ // animators.xml load error:\nBad value 'Envelope' for property "
                       "'_AnimatorType'"));
    EXPECT_FALSE(LogHas("Loaded"));
}

TEST_F(DataLoadersTest, AnItemsFileThatDoesNotParseKeepsWhatTheParserBuilt)
{
    WriteData("locations/INTRO/items.xml", "<Items><Item uid=\"" + A + "\"/><Item uid=\"" + B);
    EXPECT_TRUE(storages.GetItemTree().Load(TResourcePath("locations/intro/items.xml")));
    EXPECT_NE(storages.GetItemTree().FindNode(TInventoryItemGuid::FromString(A)), nullptr);
    EXPECT_EQ(ErrorLines().size(), 1u);
}

TEST_F(DataLoadersTest, TheStorageSetLoadsInItsOrder)
{
    WriteData("locations/INTRO/HALL/scene.xml", Scene(A, "ho"));
    WriteData("locations/INTRO/HALL/tex/textures.xml", "<Scene>" + Texture(A, "door") + "</Scene>");
    WriteData("locations/INTRO/strings/s.xml", Strings(Text(A, "TITLE", "Hall")));
    WriteData("locations/INTRO/items.xml", "<Items><Item uid=\"" + A + "\"/></Items>");
    WriteData("locations/LONDON/items/tex/textures.xml", "<ItemTextures>" + Texture(B, "key") + "</ItemTextures>");
    storages.Load();

    const std::string log = AppLog();
    const char* const order[] = {
        "Strings loaded: 1 groups",
        "XML: Loaded 1 texture definitions\n",
        "Loading item texture definitions",
        "XML: Loaded 1 texture definitions\n\n",
        "Loading Items: locations/intro/items.xml",
        "Loading Items: locations/london/items.xml",
        "Items resource not found",
    };
    std::size_t at = 0;
    for (const char* line : order)
    {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << log;
        at = found;
    }
    EXPECT_TRUE(storages.GetSceneInfos().Contains(TSceneGuid::FromString(A)));
    EXPECT_NE(storages.GetItemTree().FindNode(TInventoryItemGuid::FromString(A)), nullptr);
}

TEST_F(DataLoadersTest, TheStorageSetReadsEachSceneFileAndListsEachFolderOnce)
{
    WriteData("locations/INTRO/HALL/scene.xml", Scene(A));
    WriteData("locations/INTRO/HALL/tex/textures.xml", "<Scene>" + Texture(A, "door") + "</Scene>");
    WriteData("locations/INTRO/HALL/strings/s.xml", Strings(Text(A, "TITLE", "Hall")));
    WriteData("locations/INTRO/BROKEN/scene.xml", "<Scene uid=");
    WriteData("locations/LONDON/DOCKS/scene.xml", Scene(B));
    auto counting = std::make_unique<CountingPack>(data.Path());
    const CountingPack& pack = *counting;
    app.resourcePack = std::move(counting);
    storages.Load();

    EXPECT_EQ(pack.reads.at("locations/intro/hall/scene.xml"), 1);
    EXPECT_EQ(pack.reads.at("locations/intro/broken/scene.xml"), 1);
    EXPECT_EQ(pack.reads.at("locations/london/docks/scene.xml"), 1);
    EXPECT_EQ(pack.folderListings,
              (std::map<std::string, int>{{"locations", 1}, {"locations/intro", 1}, {"locations/london", 1}}));
    // What the scenes give is the same for every storage.
    EXPECT_TRUE(storages.GetSceneInfos().Contains(TSceneGuid::FromString(B)));
    EXPECT_EQ(storages.GetTextures().GetCount(), 1u);
    EXPECT_NE(FindStringByGuid(storages.GetStrings(), TRecordGuid::FromString(A), "TITLE"), nullptr);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"XML Error for locations/intro/broken/scene.xml -- Error "
                                                     "parsing element attribute"});
}

TEST_F(DataLoadersTest, ChangeSceneByGuidUsesTheSceneInfoCache)
{
    WriteData("locations/INTRO/HALL/scene.xml", Scene(A));
    storages.GetSceneInfos().Load(TResourcePath());
    app.ChangeSceneByGuid(EApplicationSceneLayer::POCKET, TSceneGuid::FromString(A));
    EXPECT_EQ(app.GetPendingSceneName(EApplicationSceneLayer::POCKET), "intro/hall");
    app.ChangeSceneByGuid(EApplicationSceneLayer::SCENE, TSceneGuid::FromString(B));
    EXPECT_EQ(app.GetPendingSceneName(EApplicationSceneLayer::SCENE), "");
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"ChangeSceneByGuid: Scene not found -- " + B});
}
