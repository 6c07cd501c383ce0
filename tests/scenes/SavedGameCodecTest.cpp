// The saved-game file as Boost's text archive writes it: hand-written token files against the writer
// and the reader.
#include "SavedGameFixture.h"

#include <sstream>

using namespace Zell;
using namespace ZellTest;

namespace
{
std::string Written(const CSavedGame& game)
{
    std::ostringstream text;
    game.WriteTo(text);
    return text.str();
}

std::unique_ptr<CSavedGame> Read(const std::string& text)
{
    int version = 0;
    std::unique_ptr<CSavedGame> game = CSavedGame::ReadFrom(text, version);
    EXPECT_EQ(version, CSavedGame::FORMAT_VERSION);
    return game;
}

// The text with the first occurrence of a part replaced; the part must be there.
std::string Replaced(const std::string& text, const std::string& part, const std::string& by)
{
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return at == std::string::npos ? text : text.substr(0, at) + by + text.substr(at + part.size());
}

// Tokens joined by one blank, with the final line feed.
std::string Tokens(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : " ") + part;
    return text + "\n";
}

// A game with something in every saved field, as its file holds it; the comments name what each
// group of tokens is. The first object of each type carries its class information ("0 0": no tracking,
// version 0); the pointers carry their class identifiers as Boost numbers them.
const std::string FULL_GAME = Tokens({
    "22 serialization::archive 6 8",
    "0 1 0 0",                                       // the saved game through a pointer: class 0, tracked, object 0
    "3 bob 20 locations/intro/hall",                 // name, last visited scene
    "0 0",                                           // inventory
    "0 0 2 0",                                       // its slot pointers: count 2, item version 0
    "3 1 0 1 0 0 1 2 3 4",                           // first slot: class 3, tracked, object 1; its item
    "3 2 5 6 7 8",                                   // second slot: class 3, object 2; its item
    "0 0",                                           // quest engine
    "0 0 1 0 0 0 286326784 0 0 1",                   // pending
    "1 0 572653568 0 0 2",                           // in progress
    "1 0 858980352 0 0 3",                           // completed
    "0 0 1 0 0 0 2863267840 0 0 1",                  // completed scenes
    "2 0 2863267840 0 0 1 3149594624 0 0 2",         // visited scenes
    "0 0 1 0 1 2 3 4",                               // found items (their identifier type came with the slots)
    "1 0 5 6 7 8",                                   // used items
    "0 0 2 0 9 gate open 4 lamp",                    // script objectives
    "0 0 1 0 0 0 5 6 7 8 0 0 2004287488 0 0 7",      // multi-use uses: a pair of an item and a widget
    "0 0 1 0 0 0 2863267840 0 0 1 2 0 4 door 3 lit", // scene flags
    "0 0 1 0 0 0 3435921408 0 0 3 0 0 2 0",          // hidden objects: one scene's list of two
    "0 0 0 0 1 0 0 1 1 0 2 0 0 2 0 1",               // the two entries: object, found, accessible
    "0 0 1 0 0 0 2863267840 0 0 1 0 0 1 0 0 0 4 mood 4 calm", // scene strings
    "1 1",                                                    // difficulty CHALLENGE, show tutorial
});

const TSceneGuid HALL(0xaaaa0000u, 0, 0, 1);
const TSceneGuid GARDEN(0xbbbb0000u, 0, 0, 2);
const TSceneGuid CELLAR(0xcccc0000u, 0, 0, 3);
const TInventoryItemGuid KEY(1, 2, 3, 4);
const TInventoryItemGuid LAMP(5, 6, 7, 8);

void ExpectFullGame(const CSavedGame& game)
{
    EXPECT_EQ(game.GetName(), "bob");
    EXPECT_EQ(game.GetLastVisitedScene(), "locations/intro/hall");
    ASSERT_EQ(game.GetInventory().GetSlots().size(), 2u);
    EXPECT_EQ(game.GetInventory().GetSlots()[0]->GetItem(), KEY);
    EXPECT_EQ(game.GetInventory().GetSlots()[1]->GetItem(), LAMP);
    const Quest::CQuestEngine& quests = game.GetQuestEngine();
    EXPECT_EQ(quests.GetPending(), std::set<TQuestGuid>{TQuestGuid(0x11110000u, 0, 0, 1)});
    EXPECT_EQ(quests.GetInProgress(), std::set<TQuestGuid>{TQuestGuid(0x22220000u, 0, 0, 2)});
    EXPECT_EQ(quests.GetCompleted(), std::set<TQuestGuid>{TQuestGuid(0x33330000u, 0, 0, 3)});
    EXPECT_EQ(quests.GetCompletedScenes(), std::set<TSceneGuid>{HALL});
    EXPECT_EQ(quests.GetVisitedScenes(), (std::set<TSceneGuid>{HALL, GARDEN}));
    EXPECT_EQ(quests.GetFoundItems(), std::set<TInventoryItemGuid>{KEY});
    EXPECT_EQ(quests.GetUsedItems(), std::set<TInventoryItemGuid>{LAMP});
    EXPECT_EQ(quests.GetScriptObjectives(), (std::set<std::string>{"gate open", "lamp"}));
    const Quest::CQuestEngine::ItemUse use{LAMP, TWidgetGuid(0x77770000u, 0, 0, 7)};
    EXPECT_EQ(quests.GetMultiUseUses(), std::set<Quest::CQuestEngine::ItemUse>{use});
    EXPECT_EQ(game.GetSceneFlags(), (CSavedGame::SceneFlags{{HALL, {"door", "lit"}}}));
    EXPECT_EQ(
        game.GetHiddenObjectLists(),
        (CSavedGame::HiddenObjectLists{
            {CELLAR, {{THiddenObjectGuid(1, 0, 0, 1), true, false}, {THiddenObjectGuid(2, 0, 0, 2), false, true}}}}));
    EXPECT_EQ(game.GetSceneStrings(), (CSavedGame::SceneStrings{{HALL, {{"mood", "calm"}}}}));
    EXPECT_EQ(game.GetDifficulty(), EDifficulty::CHALLENGE);
    EXPECT_TRUE(game.GetShowTutorial());
}
} // namespace

TEST_F(SavedGameTest, NewGameIsTheHeaderThePointerTheNameAndFiftyZeros)
{
    const CSavedGame game("anna", EDifficulty::NORMAL);
    std::vector<std::string> tokens{"22 serialization::archive 6", "8", "0 1 0 0", "4 anna", "0 "};
    tokens.insert(tokens.end(), 50, "0");
    EXPECT_EQ(Written(game), Tokens(tokens));
}

TEST_F(SavedGameTest, EveryFieldReadsFromItsTokensAndIsWrittenBackAlike)
{
    const std::unique_ptr<CSavedGame> game = Read(FULL_GAME);
    ASSERT_TRUE(game);
    ExpectFullGame(*game);
    EXPECT_EQ(Written(*game), FULL_GAME);
    // Read, the defaults of a new game hold for what the file does not carry.
    EXPECT_TRUE(game->IsAutosave());
    EXPECT_FALSE(game->GetPlayerLoadError());
}

TEST_F(SavedGameTest, ReadingIgnoresTheWhiteSpaceLayoutAndTakesNewerArchiveVersions)
{
    // As Boost 1.74 itself writes it: its own library version and a line feed before each object
    // identifier; and then any white space between tokens.
    std::string boostLayout = Replaced(FULL_GAME, "archive 6", "archive 18");
    boostLayout = Replaced(boostLayout, " 0 1 0 0 3 bob", " 0 1 0\n0 3 bob");
    boostLayout = Replaced(boostLayout, " 3 1 0 1 ", " 3 1 0\n1 ");
    boostLayout = Replaced(boostLayout, " 3 2 ", " 3\n2 ");
    boostLayout = Replaced(boostLayout, " 0 0 1 0 ", "\n\t0  0\r\n1 0 ");
    const std::unique_ptr<CSavedGame> game = Read(boostLayout);
    ASSERT_TRUE(game);
    ExpectFullGame(*game);
    EXPECT_EQ(Written(*game), FULL_GAME);
}

TEST_F(SavedGameTest, RefusedArchives)
{
    struct Case
    {
        const char* what;
        std::string text;
        const char* error;
    };
    const std::string body = FULL_GAME.substr(FULL_GAME.find(" 8 "));
    const Case cases[] = {
        {"empty", "", "input stream error"},
        {"another signature", "22 serialization::ARCHIVE 6" + body, "invalid signature"},
        {"an older archive library", "22 serialization::archive 5" + body, "unsupported version"},
        {"a class version above 0", Replaced(FULL_GAME, " 8 0 1 0 0 ", " 8 0 1 1 0 "), "class version"},
        {"a container class version above 0", Replaced(FULL_GAME, " 0 0 2 0 9 gate", " 0 1 2 0 9 gate"),
         "class version"},
        {"slots of two classes", Replaced(FULL_GAME, " 3 2 5 6 7 8 ", " 2 2 5 6 7 8 "), "unregistered class"},
        {"an object identifier ahead of the objects read", Replaced(FULL_GAME, " 3 2 5 6 7 8 ", " 3 5 5 6 7 8 "),
         "pointer conflict"},
        {"a saved game that is no new object", Replaced(FULL_GAME, " 8 0 1 0 0 ", " 8 0 1 0 1 "), "pointer conflict"},
        {"a count beyond the file", Replaced(FULL_GAME, " 0 0 2 0 9 gate", " 0 0 4000000000 0 9 gate"),
         "input stream error"},
        {"a text beyond the file", Replaced(FULL_GAME, " 3 bob ", " 99999999999 bob "), "input stream error"},
        {"a slot that names the saved game", Replaced(FULL_GAME, " 3 2 5 6 7 8 ", " 3 0 "),
         "an inventory slot refers to an object that is no slot"},
        {"no saved game", "22 serialization::archive 6 8 -1\n", "the file holds no saved game"},
        {"a bool that is no bool", FULL_GAME.substr(0, FULL_GAME.size() - 2) + "7\n", "input stream error"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        try
        {
            int version = 0;
            CSavedGame::ReadFrom(c.text, version);
            ADD_FAILURE() << "read";
        }
        catch (const std::exception& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

TEST_F(SavedGameTest, AnotherFormatVersionIsNoGame)
{
    int version = 0;
    EXPECT_FALSE(CSavedGame::ReadFrom("22 serialization::archive 6 7 0 1 0 0 4 anna\n", version));
    EXPECT_EQ(version, 7);
}

TEST_F(SavedGameTest, EveryShorterFileFailsToRead)
{
    // Only the final line feed may go: every other cut ends a token list early.
    for (std::size_t size = 0; size + 1 < FULL_GAME.size(); ++size)
    {
        int version = 0;
        try
        {
            CSavedGame::ReadFrom(FULL_GAME.substr(0, size), version);
            ADD_FAILURE() << "a file of " << size << " bytes was read";
        }
        catch (const std::exception&)
        {
        }
    }
    EXPECT_TRUE(Read(FULL_GAME.substr(0, FULL_GAME.size() - 1)));
}

TEST_F(SavedGameTest, SlotsMayCarryTheClassIdentifierOfTheOlderLayout)
{
    // Numbering only the classes saved through pointers, as older files did, the slots' class is 1.
    const std::unique_ptr<CSavedGame> game =
        Read(Replaced(Replaced(FULL_GAME, " 3 1 0 1 ", " 1 1 0 1 "), " 3 2 5 6 7 8 ", " 1 2 5 6 7 8 "));
    ASSERT_TRUE(game);
    ExpectFullGame(*game);
    EXPECT_EQ(Written(*game), FULL_GAME);
}

TEST_F(SavedGameTest, SlotsNamedTwiceOrNullAreOneSlotOrNone)
{
    // A back reference to the first slot and a null pointer (class -1).
    const std::string repeated =
        Replaced(FULL_GAME, " 0 0 2 0 3 1 0 1 0 0 1 2 3 4 3 2 5 6 7 8 ", " 0 0 3 0 3 1 0 1 0 0 1 2 3 4 3 1 -1 ");
    const std::unique_ptr<CSavedGame> game = Read(repeated);
    ASSERT_TRUE(game);
    ASSERT_EQ(game->GetInventory().GetSlots().size(), 1u);
    EXPECT_EQ(game->GetInventory().GetSlots()[0]->GetItem(), KEY);
}
