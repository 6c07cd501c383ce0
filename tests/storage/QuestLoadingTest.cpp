// Quest records read from the quest folders of the four quest locations.
#include "../resources/ResourceTestFixture.h"
#include "resources/CFileSystemResourcePack.h"
#include "storage/CStorageSet.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
const std::string HALL = "aaaa0000-0000-0000-0000-000000000001";
const std::string GARDEN = "bbbb0000-0000-0000-0000-000000000002";
const std::string Q1 = "11110000-0000-0000-0000-000000000001";
const std::string Q2 = "22220000-0000-0000-0000-000000000002";
const std::string Q3 = "33330000-0000-0000-0000-000000000003";
const std::string KEY = "00000007-0000-0000-0000-000000000007";

// Each test writes its own quest files into the data folder, loads all storages and then looks at
// the kept quests and the logs.
class QuestLoadingTest : public ResourceTest
{
  protected:
    QuestLoadingTest() { app.resourcePack = std::make_unique<Internal::CFileSystemResourcePack>(data.Path()); }

    std::string QuestLog() const { return ReadFile(UserFolder() + "/QuestLog.html"); }

    // Members are initialised before the constructor body runs, so this reference is taken before
    // the resource pack is in place. It stays usable because the quests are read into the same
    // storage later, by Load().
    Quest::CQuestGroupedStorage& quests = app.GetStorages().GetQuests();
};
} // namespace

TEST_F(QuestLoadingTest, QuestsOfTheFourLocationsWithTheirListsTextsAndObjectiveItem)
{
    // The objective item of the first quest. Its multiquest flag is what the quest later reports
    // through IsMultiquestObjective.
    WriteData("locations/INTRO/items.xml", "<Items><Item uid=\"" + KEY + "\" Id=\"key\" multiquest=\"True\"/></Items>");
    // The string carries the quest's uid, which ties the text to the quest; its type makes it the
    // task text.
    WriteData("locations/INTRO/strings/q.xml",
              "<Strings><String uid=\"" + Q1 + "\" type=\"TASK\" en=\"Open the gate\" uitype=\"ok\"/></Strings>");
    // One quest with every link filled in: a scene, an item objective, two quests to start after
    // and one to finish after.
    WriteData("locations/INTRO/quests/a.xml",
              "<Quest uid=\"" + Q1 + "\" id=\"gate\" scene=\"" + HALL + "\" obj=\"useitem\" objparam=\"" + KEY +
                  "\" deporder=\"2\"><StartAfter><Data>" + Q2 + "</Data><Data>" + Q3 +
                  "</Data></StartAfter><FinishAfter><Data>" + Q3 + "</Data></FinishAfter></Quest>");
    // No scene: not kept.
    WriteData("locations/INTRO/quests/b.xml", "<Quest uid=\"" + Q2 + "\" id=\"lost\"/>");
    // Well-formed XML with the wrong root element, which is reported as a bad quest file.
    WriteData("locations/INTRO/quests/c.xml", "<Other/>");
    // Cut off inside an attribute, so the XML reader itself reports it.
    WriteData("locations/INTRO/quests/d.xml", "<Quest uid=");
    // The objective parameter is a plain number here, to contrast with the item identifier above.
    WriteData("locations/LONDON/quests/e.xml",
              "<Quest uid=\"" + Q3 + "\" id=\"bridge\" scene=\"" + GARDEN + "\" obj=\"timer\" objparam=\"5000\"/>");
    // This quest has a scene and would be kept if its folder were read, but the folder is not one
    // of the four quest locations.
    WriteData("locations/ELSEWHERE/quests/f.xml", "<Quest uid=\"" + Q2 + "\" scene=\"" + HALL + "\"/>");
    app.GetStorages().Load();

    // Of the six files only a.xml and e.xml give a kept quest.
    ASSERT_EQ(quests.GetAll().GetCount(), 2u);
    const Quest::CQuest* gate = quests.FindQuest(TQuestGuid::FromString(Q1));
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->id, "gate");
    EXPECT_EQ(gate->GetObjective(), Quest::EObjective::USEITEM);
    EXPECT_EQ(gate->GetObjectiveItem(), TInventoryItemGuid::FromString(KEY));
    EXPECT_TRUE(gate->IsMultiquestObjective());
    // Q2 stays in the set although its own record was not kept, so the identifiers are not checked
    // against the loaded quests.
    EXPECT_EQ(gate->GetStartAfter(), (std::set<TQuestGuid>{TQuestGuid::FromString(Q2), TQuestGuid::FromString(Q3)}));
    EXPECT_EQ(gate->GetFinishAfter(), std::set<TQuestGuid>{TQuestGuid::FromString(Q3)});
    ASSERT_NE(gate->GetTask(), nullptr);
    EXPECT_EQ(gate->GetTask()->text, "Open the gate");
    // The quest's own group has no such texts: empty ones, as every look-up of a text gives.
    ASSERT_NE(gate->GetOnStart(), nullptr);
    EXPECT_EQ(gate->GetOnStart()->text, "");
    // Contains takes the scene as well as the quest, so this also shows that the quest was filed
    // under its scene attribute.
    EXPECT_TRUE(quests.Contains(TSceneGuid::FromString(HALL), TQuestGuid::FromString(Q1)));

    const Quest::CQuest* bridge = quests.FindQuest(TQuestGuid::FromString(Q3));
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(quests.Contains(TSceneGuid::FromString(GARDEN), TQuestGuid::FromString(Q3)));
    // Without a string group the texts are missing; objparam is no identifier.
    EXPECT_EQ(bridge->GetTask(), nullptr);
    // "5000" gives a null identifier instead of an error, and without an item there is no
    // multiquest flag to find.
    EXPECT_TRUE(bridge->GetObjectiveItem().IsNull());
    EXPECT_FALSE(bridge->IsMultiquestObjective());

    // The counts are of kept quests, not files: INTRO has four files but reports 1. VENICE and
    // CIRCUS, for which nothing was written, still get a line with 0.
    const std::string questLog = QuestLog();
    for (const char* line : {"Loaded quests for locations/INTRO: 1\n", "Loaded quests for locations/LONDON: 1\n",
                             "Loaded quests for locations/VENICE: 0\n", "Loaded quests for locations/CIRCUS: 0"})
        EXPECT_NE(questLog.find(line), std::string::npos) << line << questLog;
    // The two errors spell the path differently: the quest loader keeps the folder's capitals, the
    // XML reader's message has it in lower case.
    const std::vector<std::string> errors = ErrorLines();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Bad quest file locations/INTRO/quests/c.xml"), errors.end());
    // A file that does not parse is the reader's error; what it read holds no quest with a scene.
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "XML Error for locations/intro/quests/d.xml -- Error parsing element attribute"),
              errors.end());
}
