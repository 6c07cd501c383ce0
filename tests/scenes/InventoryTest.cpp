// The inventory's slots as the saved game keeps them (the item widgets come with the head-up scene).
#include "SavedGameFixture.h"
#include "storage/CStorageSet.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
// Checks which items the saved game's inventory takes, in what order it holds them and what it
// passes on to the quest engine. The fixture fills the item tree with four items, numbered 1 to 4,
// and the tests add and remove them through the inventory of one new game. Held gives the items in
// slot order for comparison.
class InventoryTest : public SavedGameTest
{
  protected:
    InventoryTest()
    {
        // This body runs after the game member is built, so the inventory meets these items when
        // it looks them up in AddItem, not at its construction.
        for (u32 n = 1; n <= 4; ++n)
            app.GetStorages().GetItemTree().GetRoot().AddChild(std::make_unique<CInventoryItem>()).GetItem()->uid =
                Item(n);
    }

    // The number sits in the upper half of the first part, which the quest log prints: Item(2) is
    // logged as "Item=2".
    static TInventoryItemGuid Item(u32 n) { return TInventoryItemGuid(n << 16, 0, 0, n); }

    std::vector<TInventoryItemGuid> Held() const
    {
        std::vector<TInventoryItemGuid> items;
        for (const auto& slot : game.GetInventory().GetSlots())
            items.push_back(slot->GetItem());
        return items;
    }

    CSavedGame game{"anna", EDifficulty::NORMAL};
    // Declared after game, because it is bound to a part of it.
    CInventory& inventory = game.GetInventory();
};
} // namespace

TEST_F(InventoryTest, ItemsOfTheTreeAreHeldOnceInTheOrderFound)
{
    const CInventorySlot* first = inventory.AddItem(Item(2));
    ASSERT_NE(first, nullptr);
    // A second add gives back the slot already there and makes no new one.
    EXPECT_EQ(inventory.AddItem(Item(2)), first);
    inventory.AddItem(Item(1));
    // An item the tree lacks gets no slot and is not noted as found either.
    EXPECT_EQ(inventory.AddItem(TInventoryItemGuid(9, 9, 9, 9)), nullptr);
    EXPECT_EQ(Held(), (std::vector<TInventoryItemGuid>{Item(2), Item(1)}));
    EXPECT_EQ(inventory.FindItemRecord(Item(1))->uid, Item(1));
    // Item 3 is in the tree but not held, and the search covers held items alone.
    EXPECT_EQ(inventory.FindItemRecord(Item(3)), nullptr);
    // Each new item once in both logs; the engine notes it found.
    EXPECT_EQ(CountOccurrences(PlainAppLog(), "New item by guid added: " + Item(2).ToString() + "\n"), 1u);
    EXPECT_EQ(CountOccurrences(Plain(QuestLog()), "Item found: Item=2\n"), 1u);
    EXPECT_TRUE(game.GetQuestEngine().IsItemFound(Item(1)));
    EXPECT_FALSE(game.GetQuestEngine().IsItemFound(TInventoryItemGuid(9, 9, 9, 9)));
}

TEST_F(InventoryTest, RemovingAnItemClosesTheGap)
{
    for (u32 n = 1; n <= 4; ++n)
        inventory.AddItem(Item(n));
    inventory.RemoveItem(Item(2));
    // Removing an item that is no longer held changes nothing.
    inventory.RemoveItem(Item(2));
    EXPECT_EQ(Held(), (std::vector<TInventoryItemGuid>{Item(1), Item(3), Item(4)}));
    EXPECT_FALSE(inventory.HasItem(Item(2)));
    EXPECT_EQ(inventory.FindSlot(Item(2)), nullptr);
    // It stays found.
    EXPECT_TRUE(game.GetQuestEngine().IsItemFound(Item(2)));
}
