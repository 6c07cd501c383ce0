// Writing and reading a saved game of 500 visited scenes, 100 hidden-object entries, 200 flags, 50 items and
// 100 quests, against Boost's own text archive writing and reading the same containers through a string
// stream; the file write with its sync is measured apart. Then one quest check over 50, 200 and 800 quests
// in progress that each wait for 10 others.
#include "TestApplication.h"
#include "scenes/CSavedGame.h"
#include "scenes/SavedGameSerialization.h"
#include "storage/CStorageSet.h"

#include <benchmark/benchmark.h>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <memory>
#include <sstream>

namespace
{
using namespace Zell;

// These counts fix the size of the saved game that the read and write benchmarks share. Scene
// records are spread by dividing the index by ten, so 100 hidden objects fall on 10 scenes and 200
// flags on 20 scenes, all of them among the 500 visited ones.
constexpr int VISITED_SCENES = 500;
constexpr int HIDDEN_OBJECTS = 100;
constexpr int FLAGS = 200;
constexpr int ITEMS = 50;
constexpr int QUESTS = 100;

// Makes a repeatable id: kind goes into the upper half of the first word and n becomes the last
// word, so ids of different kinds cannot meet even when n is equal. Guid(3, 7) starts with
// 0x00030000 and ends with 7. A kind has to fit in 16 bits, or the shift loses its upper bits.
template <typename Tag> GuidT<Tag> Guid(u32 kind, u32 n)
{
    return GuidT<Tag>(kind << 16, 0x4000u, 0x80000000u, n);
}

// Stores the objective and its parameter as given and resolves nothing; BM_CheckQuests calls
// Resolve itself afterwards. Quests made here share one id text, so uid is what tells them apart.
std::shared_ptr<Quest::CQuest> MakeQuest(const TQuestGuid& uid, const TSceneGuid& scene, int objective,
                                         const std::string& objparam)
{
    auto quest = std::make_shared<Quest::CQuest>();
    quest->uid = uid;
    quest->id = "quest";
    quest->scene = scene;
    quest->obj = objective;
    quest->objparam = objparam;
    return quest;
}

// An application on the null driver whose per-user folder is a temporary one.
struct BenchApplication
{
    // Declared before app because app is constructed from its platform, and members are built in
    // this order and destroyed in reverse.
    ZellTest::ApplicationFixtureBase fixture;
    ZellTest::TestApplication app{fixture.platform};

    BenchApplication()
    {
        // The factory has to be set before ApplyPendingScene below, which needs it to create the
        // scene.
        app.factory = [](const std::string& name, EApplicationSceneLayer layer) -> std::unique_ptr<IScene>
        {
            auto scene = std::make_unique<ZellTest::FakeScene>(name, layer);
            // BM_CheckQuests gives its measured quests this same uid, which places them in the
            // open scene.
            scene->uid = Guid<GUID_SCENE>(1, 0);
            return scene;
        };
        app.ApplyPendingScene("bench/hall", EApplicationSceneLayer::SCENE);
    }
};

// The game of the benchmark, filled through the operations the game itself uses.
std::unique_ptr<CSavedGame> MakeBenchGame(ZellTest::TestApplication& app)
{
    auto game = std::make_unique<CSavedGame>("bench", EDifficulty::NORMAL);
    // The item tree gets the same 50 uids that the next loop puts into the inventory, so an
    // inventory entry has an item behind it.
    for (int i = 0; i < ITEMS; ++i)
        app.GetStorages().GetItemTree().GetRoot().AddChild(std::make_unique<CInventoryItem>()).GetItem()->uid =
            Guid<GUID_INVENTORY_ITEM>(3, static_cast<u32>(i));
    for (int i = 0; i < ITEMS; ++i)
        game->GetInventory().AddItem(Guid<GUID_INVENTORY_ITEM>(3, static_cast<u32>(i)));
    // A third of the quests completed, a third in progress, a third waiting for one that never ends.
    Quest::CQuestGroupedStorage& quests = app.GetStorages().GetQuests();
    // The quest loop uses numbers 0 to 99, so no quest with number 100000 is ever inserted or
    // finished, and whatever waits for it stays waiting.
    const TQuestGuid never = Guid<GUID_QUEST>(2, 100000);
    // The remainder by three picks the state: quest 0 is started and finished, quest 1 only
    // started, quest 2 held back by its dependency. Over 100 quests that gives 34, 33 and 33.
    for (int i = 0; i < QUESTS; ++i)
    {
        auto quest = MakeQuest(Guid<GUID_QUEST>(2, static_cast<u32>(i)), Guid<GUID_SCENE>(9, 0), 0, "");
        // The dependency must be in place before StartQuest, which would otherwise find nothing to
        // wait for.
        if (i % 3 == 2)
            quest->StartAfter().insert(never);
        // The engine is handed only a uid, so the quest has to be in the storage before it is
        // started.
        quests.Insert(quest->uid, quest);
        game->GetQuestEngine().StartQuest(quest->uid);
        if (i % 3 == 0)
            game->GetQuestEngine().FinishQuest(quest->uid);
    }
    for (int i = 0; i < VISITED_SCENES; ++i)
        game->GetQuestEngine().OnSceneVisited(Guid<GUID_SCENE>(4, static_cast<u32>(i)));
    // Entries 0 to 9 go to scene 0, 10 to 19 to scene 1 and so on. The two conditions mix the
    // states: entry 6 meets both, entry 1 neither.
    for (int i = 0; i < HIDDEN_OBJECTS; ++i)
        game->GetHiddenObjectLists()[Guid<GUID_SCENE>(4, static_cast<u32>(i / 10))].emplace_back(
            Guid<GUID_HIDDENOBJECT>(5, static_cast<u32>(i)), i % 2 == 0, i % 3 == 0);
    // Ten flags per scene, with names that differ across the whole game: flag_0 is in scene 0 and
    // flag_199 in scene 19.
    for (int i = 0; i < FLAGS; ++i)
        game->SetSceneFlag(Guid<GUID_SCENE>(4, static_cast<u32>(i / 10)), "flag_" + std::to_string(i), true);
    return game;
}

// The same containers as the saved game, in the same order, for Boost's own archives.
struct BaselineSlot
{
    TInventoryItemGuid item;
    // One template serves both directions, since & writes on an output archive and reads on an
    // input archive.
    template <class Archive> void serialize(Archive& archive, unsigned int) { archive& item; }
};

struct BaselineHiddenObject
{
    // The order of these members matters: BaselineGame fills the struct by a braced list of
    // object, found and accessible.
    THiddenObjectGuid object;
    bool found = false;
    bool accessible = false;
    template <class Archive> void serialize(Archive& archive, unsigned int) { archive& object& found& accessible; }
};

struct BaselineGame
{
    std::string name, lastScene;
    // Owned raw pointers, so Boost has to store and recreate each slot as an object of its own;
    // the destructor frees them.
    std::vector<BaselineSlot*> slots;
    std::set<TQuestGuid> pending, inProgress, completed;
    std::set<TSceneGuid> completedScenes, visitedScenes;
    std::set<TInventoryItemGuid> foundItems, usedItems;
    std::set<std::string> scriptObjectives;
    std::set<Quest::CQuestEngine::ItemUse> multiUseUses;
    CSavedGame::SceneFlags flags;
    std::map<TSceneGuid, std::list<BaselineHiddenObject>> hiddenObjects;
    CSavedGame::SceneStrings strings;
    // The constructor from a game does not copy this field or showTutorial; they keep their
    // defaults and are archived with those values.
    int difficulty = 0;
    bool showTutorial = false;

    // Copies the containers whose types match the game's in the initialiser list; slots and hidden
    // objects have their own types here and are converted in the body. The result holds no
    // reference to the game, which may be destroyed afterwards.
    explicit BaselineGame(const CSavedGame& game)
        : name(game.GetName()), lastScene(game.GetLastVisitedScene()), pending(game.GetQuestEngine().GetPending()),
          inProgress(game.GetQuestEngine().GetInProgress()), completed(game.GetQuestEngine().GetCompleted()),
          completedScenes(game.GetQuestEngine().GetCompletedScenes()),
          visitedScenes(game.GetQuestEngine().GetVisitedScenes()), foundItems(game.GetQuestEngine().GetFoundItems()),
          usedItems(game.GetQuestEngine().GetUsedItems()),
          scriptObjectives(game.GetQuestEngine().GetScriptObjectives()),
          multiUseUses(game.GetQuestEngine().GetMultiUseUses()), flags(game.GetSceneFlags()),
          strings(game.GetSceneStrings())
    {
        // A scene's map entry appears with its first object, so a scene with an empty list gets
        // none.
        for (const auto& [scene, list] : game.GetHiddenObjectLists())
            for (const CHiddenObjectIngame& entry : list)
                hiddenObjects[scene].push_back({entry.guid, entry.found, entry.accessible});
        for (const auto& slot : game.GetInventory().GetSlots())
            slots.push_back(new BaselineSlot{slot->GetItem()});
    }
    // Boost needs a default constructor to create the object when it loads through a pointer.
    BaselineGame() = default;
    // A copy would share the slot pointers, and both destructors would delete them.
    BaselineGame(const BaselineGame&) = delete;
    BaselineGame& operator=(const BaselineGame&) = delete;
    // Also frees the slots that Boost allocated while reading, so deleting a loaded game releases
    // everything it holds.
    ~BaselineGame()
    {
        for (BaselineSlot* slot : slots)
            delete slot;
    }

    // The order here is the archive's layout for writing and reading alike, so one edit changes
    // both together.
    template <class Archive> void serialize(Archive& archive, unsigned int)
    {
        archive& name& lastScene& slots;
        archive& pending& inProgress& completed& completedScenes& visitedScenes& foundItems& usedItems;
        archive& scriptObjectives& multiUseUses& flags& hiddenObjects& strings& difficulty& showTutorial;
    }
};

// The inner scope ends the archive before the text is taken, because a text archive finishes its
// output in its destructor.
std::string BaselineText(const BaselineGame& game)
{
    std::ostringstream stream;
    {
        boost::archive::text_oarchive archive(stream);
        const int version = 8;
        archive << version;
        // Saving through a pointer makes the reader allocate the game itself, which
        // BM_ReadBoostBaseline then deletes.
        const BaselineGame* pointer = &game;
        archive << pointer;
    }
    return stream.str();
}

std::string GameText(const CSavedGame& game)
{
    std::ostringstream stream;
    game.WriteTo(stream);
    return stream.str();
}

void BM_WriteSavedGame(benchmark::State& state)
{
    BenchApplication bench;
    const auto game = MakeBenchGame(bench.app);
    for (auto _ : state)
        benchmark::DoNotOptimize(GameText(*game));
    // One more write after the timed loop supplies the size, so counting bytes costs the
    // measurement nothing.
    state.counters["bytes"] = static_cast<double>(GameText(*game).size());
}
BENCHMARK(BM_WriteSavedGame)->Unit(benchmark::kMicrosecond);

void BM_WriteBoostBaseline(benchmark::State& state)
{
    BenchApplication bench;
    const auto game = MakeBenchGame(bench.app);
    // The conversion is done once outside the loop; the timing covers archiving alone.
    const BaselineGame baseline(*game);
    for (auto _ : state)
        benchmark::DoNotOptimize(BaselineText(baseline));
    state.counters["bytes"] = static_cast<double>(BaselineText(baseline).size());
}
BENCHMARK(BM_WriteBoostBaseline)->Unit(benchmark::kMicrosecond);

void BM_ReadSavedGame(benchmark::State& state)
{
    BenchApplication bench;
    const std::string text = GameText(*MakeBenchGame(bench.app));
    for (auto _ : state)
    {
        int version = 0;
        // The returned temporary is destroyed at the end of this statement, so its release is part
        // of the measured time.
        benchmark::DoNotOptimize(CSavedGame::ReadFrom(text, version));
    }
}
BENCHMARK(BM_ReadSavedGame)->Unit(benchmark::kMicrosecond);

void BM_ReadBoostBaseline(benchmark::State& state)
{
    BenchApplication bench;
    const BaselineGame baseline(*MakeBenchGame(bench.app));
    const std::string text = BaselineText(baseline);
    for (auto _ : state)
    {
        // A fresh stream and archive per pass, since the previous ones have already read to the
        // end of the text.
        std::istringstream stream(text);
        boost::archive::text_iarchive archive(stream);
        // The version is read first because BaselineText writes it ahead of the game.
        int version = 0;
        archive >> version;
        BaselineGame* read = nullptr;
        archive >> read;
        benchmark::DoNotOptimize(read);
        // Freed inside the loop, which keeps memory steady and matches the release timed in
        // BM_ReadSavedGame.
        delete read;
    }
}
BENCHMARK(BM_ReadBoostBaseline)->Unit(benchmark::kMicrosecond);

// The whole save to the per-user folder: temporary file, sync to disk, rename.
void BM_SaveSnapshotToDisk(benchmark::State& state)
{
    BenchApplication bench;
    const auto game = MakeBenchGame(bench.app);
    const std::string path = CSavedGame::GetSavePath("bench");
    for (auto _ : state)
        benchmark::DoNotOptimize(game->SaveSnapshot(path));
}
BENCHMARK(BM_SaveSnapshotToDisk)->Unit(benchmark::kMicrosecond);

void BM_LoadSnapshotFromDisk(benchmark::State& state)
{
    BenchApplication bench;
    const auto game = MakeBenchGame(bench.app);
    const std::string path = CSavedGame::GetSavePath("bench");
    // Written once before timing so that the loop has a file to load.
    game->SaveSnapshot(path);
    for (auto _ : state)
    {
        bool loadError = false;
        benchmark::DoNotOptimize(CSavedGame::LoadSnapshot(path, loadError));
    }
}
BENCHMARK(BM_LoadSnapshotFromDisk)->Unit(benchmark::kMicrosecond);

// Quests in progress in the open scene, with objectives of every kind that does not hold, each waiting for
// ten quests of which nine are done.
void BM_CheckQuests(benchmark::State& state)
{
    BenchApplication bench;
    Quest::CQuestGroupedStorage& quests = bench.app.GetStorages().GetQuests();
    Quest::CQuestEngine& engine = bench.app.GetSavedGame()->GetQuestEngine();
    std::vector<TQuestGuid> finishAfter;
    // All ten quests go into finishAfter, but only numbers 0 to 8 are started and finished. The
    // tenth stays open and holds back every quest that waits for the list.
    for (u32 i = 0; i < 10; ++i)
    {
        auto quest = MakeQuest(Guid<GUID_QUEST>(7, i), Guid<GUID_SCENE>(8, 0), 0, "");
        quests.Insert(quest->uid, quest);
        finishAfter.push_back(quest->uid);
        if (i < 9)
        {
            engine.StartQuest(quest->uid);
            engine.FinishQuest(quest->uid);
        }
    }
    // Read with the same index as params below: kind 2 is objective 3 with the item's id text,
    // kind 4 is objective 6 with "100000000".
    const int objectives[] = {1, 2, 3, 5, 6, 7, 8, 0, 4, 9};
    const std::string sceneText = Guid<GUID_SCENE>(4, 1).ToString();
    const std::string itemText = Guid<GUID_INVENTORY_ITEM>(3, 1).ToString();
    const std::string params[] = {sceneText, sceneText, itemText, "objective", "100000000",
                                  itemText,  "box",     "",       "",          ""};
    // Kinds repeat every ten quests, so 50 quests hold five of each and quest 12 is of kind 2.
    for (int i = 0; i < state.range(0); ++i)
    {
        const int kind = i % 10;
        auto quest =
            MakeQuest(Guid<GUID_QUEST>(2, static_cast<u32>(i)), Guid<GUID_SCENE>(1, 0), objectives[kind], params[kind]);
        quest->FinishAfter().insert(finishAfter.begin(), finishAfter.end());
        // Called once the parameter and the dependencies are set, and before the engine can see
        // the quest.
        quest->Resolve(bench.app.GetStorages().GetStrings(), bench.app.GetStorages().GetItemTree());
        quests.Insert(quest->uid, quest);
    }
    // No StartQuest is called for these quests; this first check has to start them, and it stays
    // outside the timing.
    engine.CheckQuests();
    // An exact match is required, so the count also fails if the tenth quest above gets started.
    // After SkipWithError the timed loop runs no passes.
    if (engine.GetInProgress().size() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the quests did not start");
    // With objectives that do not hold and one dependency open, no quest finishes, so each pass
    // repeats the same work.
    for (auto _ : state)
        engine.CheckQuests();
    state.SetComplexityN(state.range(0));
}
// The counts grow fourfold, so a linear check should take about four times as long at each step;
// Complexity fits the curve.
BENCHMARK(BM_CheckQuests)->Arg(50)->Arg(200)->Arg(800)->Complexity()->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
