// The quest engine of the current saved game over quest files of its own, with fake scenes on the layers.
#include "../resources/ResourceTestFixture.h"
#include "resources/CFileSystemResourcePack.h"
#include "scenes/CSavedGame.h"
#include "storage/CStorageSet.h"

#include <map>

using namespace Zell;
using namespace ZellTest;
using Quest::CQuestEngine;

namespace
{
using Layer = EApplicationSceneLayer;

// Runs the quest engine through whole small stories: a test writes quest files, loads the
// storages, opens a fake scene on a layer and lets the game clock run, then reports events to the
// engine and reads quest states and the quest log. The order matters, since quests are read by
// Load and start by themselves only in a timed check with their scene open. The first check comes
// at 100 ms of the game clock and the next ones every 500 ms after it, which many of the waiting
// times below rely on.
const std::string HALL = "aaaa0000-0000-0000-0000-000000000001";
const std::string GARDEN = "bbbb0000-0000-0000-0000-000000000002";
// The log names an object by the upper 16 bits of the first part in hexadecimal, so this one shows
// as "Item=7" and the f000 is dropped.
const std::string KEY = "0007f000-0000-0000-0000-000000000007";
const std::string GEM = "00080000-0000-0000-0000-000000000008";
const std::string DOOR_WIDGET = "dddd0000-1111-2222-3333-444455556666";

// A quest file's content: the attributes and the inner elements.
std::string QuestXml(const std::string& uid, const std::string& attributes, const std::string& inner = "")
{
    return "<Quest uid=\"" + uid + "\" id=\"" + uid.substr(0, 4) + "\" " + attributes + ">" + inner + "</Quest>";
}

// Builds a list element for QuestXml's inner part; one quest in "StartAfter" gives
// <StartAfter><Data>uid</Data></StartAfter>.
std::string List(const char* name, const std::vector<std::string>& quests)
{
    std::string inner = std::string("<") + name + ">";
    for (const std::string& quest : quests)
        inner += "<Data>" + quest + "</Data>";
    return inner + "</" + name + ">";
}

// Makes a quest identifier whose first four digits tell the quests apart in the log: 1 gives
// 10010000-0000-0000-0000-000000000001, logged as "Quest=1001".
std::string QuestText(int n)
{
    // The text has 36 characters and a terminating null, so 40 are enough as long as 0x1000 + n
    // keeps to four digits.
    char text[40];
    std::snprintf(text, sizeof text, "%04x0000-0000-0000-0000-%012x", 0x1000 + n, n);
    return text;
}

TQuestGuid Q(int n)
{
    return TQuestGuid::FromString(QuestText(n));
}

// Holds the application, its data folder and the table of fake scenes. The factory lambda reads
// that table through this, so it must not be called after the fixture is gone.
class QuestEngineTest : public ResourceTest
{
  protected:
    QuestEngineTest()
    {
        app.Init();
        // The resource pack is set after Init and reads from the test's own data folder, where
        // WriteData puts the files.
        app.resourcePack = std::make_unique<Internal::CFileSystemResourcePack>(data.Path());
        app.factory = [this](const std::string& name, Layer layer) -> std::unique_ptr<IScene>
        {
            // A scene name missing from the table throws std::out_of_range here, so a new test
            // scene needs an entry in sceneRecords.
            const auto& [uid, type] = sceneRecords.at(name);
            auto scene = std::make_unique<FakeScene>(name, layer, type);
            scene->uid = TSceneGuid::FromString(uid);
            return scene;
        };
        // The gem is marked multiquest and the key is not; the removal after use depends on this
        // difference.
        WriteData("locations/INTRO/items.xml", "<Items><Item uid=\"" + KEY + "\" Id=\"key\"/><Item uid=\"" + GEM +
                                                   "\" Id=\"gem\" multiquest=\"True\"/></Items>");
    }

    // The number gives both the file name and the identifier, so writing the same number again
    // replaces the quest. It has no effect on quests already loaded.
    void WriteQuest(int n, const std::string& attributes, const std::string& inner = "")
    {
        WriteData("locations/INTRO/quests/q" + std::to_string(n) + ".xml", QuestXml(QuestText(n), attributes, inner));
    }

    void Load() { app.GetStorages().Load(); }

    // Puts a scene of that name straight onto the layer.
    void Open(const std::string& name, Layer layer) { app.ApplyPendingScene(name, layer); }

    // Looked up at each call instead of being kept, since a change of player changes the current
    // saved game.
    CQuestEngine& Engine() { return app.GetSavedGame()->GetQuestEngine(); }

    // Advances the game clock in steps; the application checks the quests every 500 ms of it.
    void Play(u32 ms, u32 step = 100)
    {
        // Time passes in whole steps, so a span that is no multiple of the step runs over:
        // Play(250) advances 300 ms.
        for (u32 done = 0; done < ms; done += step)
            app.Update(step);
    }

    // The quest log's lines without time stamps and markup.
    std::vector<std::string> QuestLines() const
    {
        // The file is read afresh each time, so the lines include what was logged since the last
        // call.
        const std::string log = ReadFile(UserFolder() + "/QuestLog.html");
        std::vector<std::string> lines;
        std::size_t at = 0;
        // The colon and two blanks that end a time stamp mark the start of each message; text
        // before the first mark is skipped.
        while ((at = log.find(":  ", at)) != std::string::npos)
        {
            at += 3;
            std::string line = log.substr(at, log.find('\n', at) - at);
            const std::size_t error = line.find("[ERROR] ");
            // An error's text stands between "[ERROR] ", eight characters long, and the closing
            // div. It is given back with a plain "ERROR " in front.
            if (error != std::string::npos)
                line = "ERROR " + line.substr(error + 8, line.find("</div>") - error - 8);
            // The closing tag can follow a message on the same line and is cut off with all that
            // comes after it.
            if (line.find("</PRE>") != std::string::npos)
                line = line.substr(0, line.find("</PRE>"));
            lines.push_back(line);
        }
        return lines;
    }
    bool Logged(const std::string& line) const
    {
        // The whole line has to match, not a part of it.
        const std::vector<std::string> lines = QuestLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::size_t TimesLogged(const std::string& line) const
    {
        const std::vector<std::string> lines = QuestLines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

    // The drawer shares its identifier with the garden and the film with the hall. They differ in
    // type, so a test can show that the scene type counts and not the identifier alone.
    std::map<std::string, std::pair<std::string, SceneType>> sceneRecords{
        {"intro/hall", {HALL, SceneType::GAME}},
        {"intro/garden", {GARDEN, SceneType::GAME}},
        {"intro/drawer", {GARDEN, SceneType::POCKET}},
        {"intro/film", {HALL, SceneType::CUTSCENE}},
        {"ui/inv", {"", SceneType::UI}},
        {"ui/msgbox", {"", SceneType::UI}},
    };
};
} // namespace

TEST_F(QuestEngineTest, QuestsOfTheSceneStartByThemselvesAndWaitForTheirStartAfterQuests)
{
    WriteQuest(1, "scene=\"" + HALL + "\" obj=\"script\" objparam=\"gate open\"");
    WriteQuest(2, "scene=\"" + HALL + "\" obj=\"visit\" objparam=\"" + GARDEN + "\"",
               List("StartAfter", {QuestText(1)}));
    WriteQuest(3, "scene=\"" + GARDEN + "\" obj=\"script\" objparam=\"elsewhere\"");
    Load();
    Open("intro/hall", Layer::SCENE);
    // One step is enough to reach the first check, which starts quest 1. Quest 2 belongs to the
    // same scene but becomes pending, as quest 1 is not completed.
    Play(100);
    EXPECT_TRUE(Engine().IsQuestInProgress(Q(1)));
    EXPECT_TRUE(Engine().IsQuestPending(Q(2)));
    EXPECT_FALSE(Engine().IsQuestStarted(Q(2)));
    EXPECT_FALSE(Engine().IsQuestStarted(Q(3)));

    // No time passes here: the event itself completes quest 1, and that completion starts the
    // quest waiting for it.
    Engine().OnScriptObjectiveReached("gate open");
    EXPECT_TRUE(Engine().IsQuestCompleted(Q(1)));
    EXPECT_TRUE(Engine().IsQuestInProgress(Q(2)));
    EXPECT_FALSE(Engine().IsQuestPending(Q(2)));

    Engine().OnSceneVisited(TSceneGuid::FromString(GARDEN));
    EXPECT_TRUE(Engine().IsQuestCompleted(Q(2)));
    // The log is compared in full, so it also proves that quest 3, whose scene was never opened,
    // left no trace.
    EXPECT_EQ(QuestLines(), (std::vector<std::string>{
                                "Loaded quests for locations/INTRO: 3",
                                "Loaded quests for locations/LONDON: 0",
                                "Loaded quests for locations/VENICE: 0",
                                "Loaded quests for locations/CIRCUS: 0",
                                "Quest start: 1001 -- Quest=1001",
                                "Script objective reached: gate open",
                                "Quest completed: 1001 -- Quest=1001",
                                "Quest start: 1002 -- Quest=1002",
                                "Scene visited: Scene=bbbb",
                                "Quest completed: 1002 -- Quest=1002",
                            }));
}

TEST_F(QuestEngineTest, EachObjectiveFinishesItsQuest)
{
    // One row for each way to reach an objective: the obj value, its parameter and the event that
    // should finish the quest.
    struct Case
    {
        const char* objective;
        std::string objparam;
        std::function<void(CQuestEngine&)> reach;
    };
    const TWidgetGuid target = TWidgetGuid::FromString(DOOR_WIDGET);
    // Several rows share a parameter on purpose. The garden serves both mg and visit, and the key
    // both finditem and useitem, so an event of the wrong kind would finish a later row's quest
    // too early.
    const Case cases[] = {
        {"mg", GARDEN, [](CQuestEngine& e) { e.OnSceneCompleted(TSceneGuid::FromString(GARDEN)); }},
        {"visit", GARDEN, [](CQuestEngine& e) { e.OnSceneVisited(TSceneGuid::FromString(GARDEN)); }},
        {"finditem", KEY, [](CQuestEngine& e) { e.OnItemFound(TInventoryItemGuid::FromString(KEY)); }},
        {"script", "lamp lit", [](CQuestEngine& e) { e.OnScriptObjectiveReached("lamp lit"); }},
        {"msgbox", "box read", [](CQuestEngine& e) { e.OnScriptObjectiveReached("box read"); }},
        {"useitem", KEY, [](CQuestEngine& e) { e.OnItemUsed(TInventoryItemGuid::FromString(KEY)); }},
        {"useitem", GEM,
         [target](CQuestEngine& e) { e.OnMultiUseItemUsed(TInventoryItemGuid::FromString(GEM), target); }},
        {"click", DOOR_WIDGET, [target](CQuestEngine& e) { e.OnObjectClicked(TSceneGuid::FromString(HALL), target); }},
    };
    int n = 0;
    // The quests are numbered from 1 in the order of the rows, and the second loop counts the same
    // way to find them again.
    for (const Case& c : cases)
        WriteQuest(++n, "scene=\"" + HALL + "\" obj=\"" + c.objective + "\" objparam=\"" + c.objparam +
                            "\" multiuse_target=\"" + DOOR_WIDGET + "\"");
    // With eight rows this is quest 9, which has no objective that an event could reach.
    WriteQuest(++n, "scene=\"" + HALL + "\" obj=\"none\"");
    Load();
    Open("intro/hall", Layer::SCENE);
    Play(100);
    n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.objective) + " " + c.objparam);
        const TQuestGuid quest = Q(++n);
        // Checked before the event, so that a quest finished by an earlier row's event fails here.
        ASSERT_TRUE(Engine().IsQuestInProgress(quest));
        c.reach(Engine());
        // Found items wait for the timed check.
        Play(500);
        EXPECT_TRUE(Engine().IsQuestCompleted(quest));
        EXPECT_EQ(
            TimesLogged("Quest completed: " + QuestText(n).substr(0, 4) + " -- Quest=" + QuestText(n).substr(0, 4)),
            1u);
    }
    // After the loop n is 8, so the last line looks at quest 9: ten seconds of checks do not
    // finish it.
    Play(10000);
    EXPECT_TRUE(Engine().IsQuestInProgress(Q(++n)));
}

TEST_F(QuestEngineTest, AFoundItemIsCheckedByTheNextTimedCheckOnly)
{
    WriteQuest(1, "scene=\"" + HALL + "\" obj=\"finditem\" objparam=\"" + KEY + "\"");
    Load();
    Open("intro/hall", Layer::SCENE);
    // The clock stands at 100 ms, just after a check, so the next one is due at 600 ms.
    Play(100);
    Engine().OnItemFound(TInventoryItemGuid::FromString(KEY));
    EXPECT_TRUE(Engine().IsQuestInProgress(Q(1)));
    // At 500 ms no check has come since the item was found; the 100 ms that follow reach it.
    Play(400);
    EXPECT_TRUE(Engine().IsQuestInProgress(Q(1)));
    Play(100);
    EXPECT_TRUE(Engine().IsQuestCompleted(Q(1)));
}

TEST_F(QuestEngineTest, ATimerQuestStartsInItsOwnSceneAndFinishesAtTheFirstCheckAfterItsTime)
{
    WriteQuest(1, "scene=\"" + HALL + "\" obj=\"timer\" objparam=\"5000\"");
    Load();
    Open("intro/hall", Layer::SCENE);
    Open("intro/drawer", Layer::POCKET);
    // The open pocket scene is another scene.
    Engine().StartQuest(Q(1));
    EXPECT_FALSE(Engine().IsQuestStarted(Q(1)));
    app.RemoveLayerScene(Layer::POCKET);

    Play(100); // the first check, at 100 ms: the timer ends at 5100 ms
    ASSERT_TRUE(Engine().IsQuestInProgress(Q(1)));
    // The clock is now at 5000 ms and the last check was at 4600 ms. The next falls on 5100 ms,
    // exactly the timer's end, and that already counts as over.
    Play(4900);
    EXPECT_TRUE(Engine().IsQuestInProgress(Q(1)));
    Play(100);
    EXPECT_TRUE(Engine().IsQuestCompleted(Q(1)));
}

TEST_F(QuestEngineTest, NothingStartsOrFinishesWhileGameplayIsNotActive)
{
    WriteQuest(1, "scene=\"" + HALL + "\" obj=\"script\" objparam=\"lit\"");
    WriteQuest(2, "scene=\"" + HALL + "\" obj=\"visit\" objparam=\"" + GARDEN + "\"");
    Load();
    // The film carries the hall's identifier, so it is its cutscene type that keeps the quest from
    // starting.
    Open("intro/film", Layer::SCENE);
    Play(1000);
    EXPECT_FALSE(Engine().IsQuestStarted(Q(1)));

    Open("intro/hall", Layer::SCENE);
    Play(100);
    ASSERT_TRUE(Engine().IsQuestInProgress(Q(1)));
    // A message box on the popup layer also stops gameplay, while the hall stays open beneath it.
    Open("ui/msgbox", Layer::POPUPS);
    // The objective is remembered although the quest cannot finish now. Once the box is gone, a
    // timed check finishes the quest without a second event.
    Engine().OnScriptObjectiveReached("lit");
    Play(1000);
    EXPECT_TRUE(Engine().IsQuestInProgress(Q(1)));
    app.RemoveLayerScene(Layer::POPUPS);
    Play(500);
    EXPECT_TRUE(Engine().IsQuestCompleted(Q(1)));
}

TEST_F(QuestEngineTest, AQuestFinishesOnceAndOnlyWhenItsFinishAfterQuestsAreDone)
{
    WriteQuest(1, "scene=\"" + HALL + "\" obj=\"none\"");
    WriteQuest(2, "scene=\"" + HALL + "\" obj=\"none\"", List("FinishAfter", {QuestText(1)}));
    Load();
    Open("intro/hall", Layer::SCENE);
    Play(100);
    // Even a direct call does not finish a quest while one of its FinishAfter quests is open.
    Engine().FinishQuest(Q(2));
    EXPECT_TRUE(Engine().IsQuestInProgress(Q(2)));
    EXPECT_FALSE(Engine().IsQuestSatisfied(*app.GetStorages().GetQuests().FindQuest(Q(2))));

    Engine().FinishQuest(Q(1));
    // The second call finds the quest completed and does nothing, so the log has one line and an
    // award could not be given twice.
    Engine().FinishQuest(Q(1));
    EXPECT_EQ(TimesLogged("Quest completed: 1001 -- Quest=1001"), 1u);
    // Its FinishAfter quests done, the next check finishes it.
    Play(500);
    EXPECT_TRUE(Engine().IsQuestCompleted(Q(2)));
    EXPECT_EQ(TimesLogged("Quest completed: 1002 -- Quest=1002"), 1u);
}

TEST_F(QuestEngineTest, AClickQuestTakesOnlyItsWidgetInTheLowerCaseForm)
{
    // Both quests name the same widget, but the parameter is compared as text with the widget's
    // lower-case form, so this one is not matched.
    WriteQuest(1, "scene=\"" + HALL + "\" obj=\"click\" objparam=\"DDDD0000-1111-2222-3333-444455556666\"");
    WriteQuest(2, "scene=\"" + HALL + "\" obj=\"click\" objparam=\"" + DOOR_WIDGET + "\"");
    Load();
    Open("intro/hall", Layer::SCENE);
    Play(100);
    const TSceneGuid hall = TSceneGuid::FromString(HALL);
    // The result tells whether the click finished a quest. The click is logged either way.
    EXPECT_FALSE(Engine().OnObjectClicked(hall, TWidgetGuid(0xeeee0000u, 0, 0, 1)));
    EXPECT_TRUE(Engine().OnObjectClicked(hall, TWidgetGuid::FromString(DOOR_WIDGET)));
    EXPECT_TRUE(Engine().IsQuestInProgress(Q(1)));
    EXPECT_TRUE(Engine().IsQuestCompleted(Q(2)));
    EXPECT_TRUE(Logged("Object clicked: Scene=aaaa Widget=eeee:"));
    EXPECT_TRUE(Logged("Object clicked: Scene=aaaa Widget=dddd:"));
}

TEST_F(QuestEngineTest, EventLinesAndNames)
{
    Load();
    CQuestEngine& engine = Engine();
    // No scene is open in this test: events are noted and logged even without gameplay. The names
    // again come from the upper 16 bits, so 0x000f1234 is shown as f and 0x0000ffff as 0.
    engine.OnSceneVisited(TSceneGuid(0x000f1234u, 0, 0, 0));
    engine.OnSceneCompleted(TSceneGuid(0x0000ffffu, 0, 0, 0));
    engine.OnItemFound(TInventoryItemGuid::FromString(KEY));
    engine.OnItemUsed(TInventoryItemGuid::FromString(GEM));
    engine.OnMultiUseItemUsed(TInventoryItemGuid::FromString(GEM), TWidgetGuid::FromString(DOOR_WIDGET));
    engine.OnScriptObjectiveReached("bell rung");
    engine.StartQuest(TQuestGuid(0xdead0000u, 0, 0, 0));
    const std::vector<std::string> lines = QuestLines();
    // Load has written its own lines first, so only the last seven are compared, one for each
    // event above.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 7, lines.end()),
              (std::vector<std::string>{
                  "Scene visited: Scene=f",
                  "Scene/Minigame completed: Scene=0",
                  "Item found: Item=7",
                  "Used: Item=8",
                  "Miltiuse Item Used: Item=8 at Widget=dddd",
                  "Script objective reached: bell rung",
                  "ERROR Quest start: Quest=dead not in database",
              }));
    EXPECT_TRUE(engine.IsSceneVisited(TSceneGuid(0x000f1234u, 0, 0, 0)));
    EXPECT_TRUE(engine.IsSceneCompleted(TSceneGuid(0x0000ffffu, 0, 0, 0)));
    EXPECT_TRUE(engine.IsItemFound(TInventoryItemGuid::FromString(KEY)));
    EXPECT_TRUE(engine.IsItemUsed(TInventoryItemGuid::FromString(GEM)));
    EXPECT_TRUE(engine.IsObjectiveReached("bell rung"));
}

TEST_F(QuestEngineTest, ARestartQuestStartsAgainWhenItsSceneLoads)
{
    WriteQuest(1, "scene=\"" + HALL + "\" obj=\"none\" restart=\"True\"");
    WriteQuest(2, "scene=\"" + HALL + "\" obj=\"none\"");
    Load();
    Open("intro/hall", Layer::SCENE);
    Play(100);
    // The quest is still in progress and is started once more, which gives the second start line.
    // Loading the garden adds none, since the quest belongs to the hall.
    Engine().OnSceneLoaded(TSceneGuid::FromString(HALL));
    Engine().OnSceneLoaded(TSceneGuid::FromString(GARDEN));
    EXPECT_EQ(TimesLogged("Quest start: 1001 -- Quest=1001"), 2u);
    EXPECT_EQ(TimesLogged("Quest start: 1002 -- Quest=1002"), 1u);
}

TEST_F(QuestEngineTest, AnAwardComesIntoTheInventoryWhenTheHeadUpSceneIsThere)
{
    WriteQuest(1, "scene=\"" + HALL + "\" obj=\"script\" objparam=\"a\" award=\"" + KEY + "\"");
    WriteQuest(2, "scene=\"" + HALL + "\" obj=\"script\" objparam=\"b\" award=\"" + GEM + "\"");
    // This award is a well-formed identifier that no item in the tree has.
    WriteQuest(3, "scene=\"" + HALL + "\" obj=\"script\" objparam=\"c\" award=\"" + QuestText(99) + "\"");
    Load();
    Open("intro/hall", Layer::SCENE);
    Play(100);
    Engine().OnScriptObjectiveReached("a");
    // The quest is done, but with no scene on the UI layer its award does not reach the inventory.
    EXPECT_TRUE(app.GetSavedGame()->GetInventory().GetSlots().empty());

    Open("ui/inv", Layer::UI);
    Engine().OnScriptObjectiveReached("b");
    Engine().OnScriptObjectiveReached("c");
    const CInventory& inventory = app.GetSavedGame()->GetInventory();
    // Just the gem is there: the key is not handed over later, and the unknown award gets no slot.
    // That does not keep quest 3 from completing.
    ASSERT_EQ(inventory.GetSlots().size(), 1u);
    EXPECT_TRUE(inventory.HasItem(TInventoryItemGuid::FromString(GEM)));
    EXPECT_NE(inventory.FindItemRecord(TInventoryItemGuid::FromString(GEM)), nullptr);
    EXPECT_TRUE(Engine().IsItemFound(TInventoryItemGuid::FromString(GEM)));
    EXPECT_TRUE(Logged("Item found: Item=8"));
    EXPECT_NE(AppLog().find("[APP] New item by guid added: " + GEM), std::string::npos);
    EXPECT_TRUE(Engine().IsQuestCompleted(Q(3)));
}

TEST_F(QuestEngineTest, SceneQuestsInDependencyOrder)
{
    WriteQuest(1, "scene=\"" + HALL + "\" deporder=\"2\"");
    // Listed for the hall because of its end scene, although it starts in the garden. Quest 4 has
    // no tie to the hall and is left out.
    WriteQuest(2, "scene=\"" + GARDEN + "\" endsceneuid=\"" + HALL + "\" deporder=\"1\"");
    WriteQuest(3, "scene=\"" + HALL + "\" deporder=\"2\"");
    WriteQuest(4, "scene=\"" + GARDEN + "\"");
    WriteQuest(5, "scene=\"" + HALL + "\" deporder=\"-1\"");
    Load();
    std::vector<TQuestGuid> order;
    for (const Quest::CQuest* quest : Engine().GetSceneQuests(TSceneGuid::FromString(HALL)))
        order.push_back(quest->uid);
    // Ascending by deporder: -1, 1, 2, 2. Quests 1 and 3 are equal and keep the order 1 before 3.
    EXPECT_EQ(order, (std::vector<TQuestGuid>{Q(5), Q(2), Q(1), Q(3)}));
}

TEST_F(QuestEngineTest, AUsedItemLeavesTheInventoryUnlessAQuestStillWantsIt)
{
    WriteQuest(1, "scene=\"" + HALL + "\" obj=\"useitem\" objparam=\"" + GEM + "\" multiuse_target=\"" + DOOR_WIDGET +
                      "\"");
    Load();
    const TInventoryItemGuid key = TInventoryItemGuid::FromString(KEY);
    const TInventoryItemGuid gem = TInventoryItemGuid::FromString(GEM);
    // An ordinary item has to be used before it may go, whether or not a quest wants it.
    EXPECT_FALSE(Engine().RemoveAfterUse(key));
    Engine().OnItemUsed(key);
    EXPECT_TRUE(Engine().RemoveAfterUse(key));
    // For the multiquest gem the open quest decides and not its use: it may go as soon as quest 1
    // is finished, though it was never used here.
    EXPECT_FALSE(Engine().RemoveAfterUse(gem));
    Engine().FinishQuest(Q(1));
    EXPECT_TRUE(Engine().RemoveAfterUse(gem));
    // An item the tree lacks is kept only while a quest wants it.
    EXPECT_TRUE(Engine().RemoveAfterUse(TInventoryItemGuid(9, 9, 9, 9)));
}

TEST_F(QuestEngineTest, TheTaskListHoldsTheVisibleQuestsInProgress)
{
    // A text belongs to a quest through the same uid. Quest 3 has a TITLE but no TASK, and quest 4
    // has nothing.
    WriteData("locations/INTRO/strings/t.xml", "<Strings><String uid=\"" + QuestText(1) +
                                                   "\" type=\"TASK\" en=\"Find the key\"/><String uid=\"" +
                                                   QuestText(2) + "\" type=\"TASK\" en=\"Hidden\"/><String uid=\"" +
                                                   QuestText(3) + "\" type=\"TITLE\" en=\"x\"/></Strings>");
    WriteQuest(1, "scene=\"" + HALL + "\" vis=\"True\"");
    WriteQuest(2, "scene=\"" + HALL + "\"");
    WriteQuest(3, "scene=\"" + HALL + "\" vis=\"True\""); // an empty TASK text, but an id
    WriteQuest(4, "scene=\"" + HALL + "\" vis=\"True\""); // no texts at all
    Load();
    Open("intro/hall", Layer::SCENE);
    Play(100);
    Engine().RefreshTaskList();
    // Quest 2 is missing because it is not visible and quest 4 because it has no text. Quest 3 has
    // a text of another type and so keeps an entry, which is empty.
    EXPECT_EQ(Engine().GetTaskTexts(), (std::vector<std::string>{"Find the key", ""}));
}

TEST_F(QuestEngineTest, ALoadedGameRestartsItsTimersAndCompletesItsDoneMessageBoxQuests)
{
    WriteQuest(1, "scene=\"" + HALL + "\" obj=\"timer\" objparam=\"60000\"");
    WriteQuest(2, "scene=\"" + HALL + "\" obj=\"none\"");
    // Quests 3 and 4 wait for the same message, which never comes in this test. They differ only
    // in the FinishAfter list, and that decides what loading does with them.
    WriteQuest(3, "scene=\"" + HALL + "\" obj=\"msgbox\" objparam=\"seen\"", List("FinishAfter", {QuestText(2)}));
    WriteQuest(4, "scene=\"" + HALL + "\" obj=\"msgbox\" objparam=\"seen\"");
    Load();
    // The player is set before any quest starts, so that the progress belongs to anna and is there
    // when she returns.
    app.ChangePlayer("anna", EDifficulty::NORMAL);
    Open("intro/hall", Layer::SCENE);
    Play(100);
    ASSERT_TRUE(Engine().IsQuestInProgress(Q(1)));
    ASSERT_TRUE(Engine().IsQuestInProgress(Q(3)));
    // Completed without running its completion, as a box closing would have done.
    Engine().FinishQuest(Q(2));
    // The clock goes from 100 to 500 ms and stops short of the check at 600 ms, which would have
    // completed quest 3 before the change of player.
    Play(400);
    app.ChangePlayer("bob", EDifficulty::NORMAL);
    // With the hall gone, the timer quest cannot start again before the states after loading have
    // been checked.
    app.RemoveLayerScene(Layer::SCENE);
    app.ChangePlayer("anna", EDifficulty::NORMAL);
    // Loading takes a running timer quest back to not started, so the time already spent on it is
    // lost.
    EXPECT_FALSE(Engine().IsQuestStarted(Q(1)));
    // No time has passed since the change of player, so the loading itself completes this quest.
    // Quest 4 has no FinishAfter list and stays in progress.
    EXPECT_TRUE(Engine().IsQuestCompleted(Q(3)));
    EXPECT_TRUE(Engine().IsQuestInProgress(Q(4)));
    // Back in its scene, the timer starts over.
    const u32 reloaded = app.GetGameTime();
    Open("intro/hall", Layer::SCENE);
    Play(500);
    EXPECT_TRUE(Engine().IsQuestInProgress(Q(1)));
    // The times are kept on the quest in the storage, not in the engine, so they are read from
    // there.
    const Quest::CQuest& timer = *app.GetStorages().GetQuests().FindQuest(Q(1));
    EXPECT_GT(timer.startTime, reloaded);
    // The full 60000 ms count from the new start and not from the first one at 100 ms.
    EXPECT_EQ(timer.endTime, timer.startTime + 60000);
}
