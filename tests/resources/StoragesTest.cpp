/*
 * Exercises the flat, grouped and tree storages in memory, without an application or data files.
 * Small subclasses record the virtual calls a storage makes or supply a group on request. The
 * tests fix what happens on repeated keys, on misses and on removal, and in which order entries
 * are kept or searched.
 */
#include "core/GuidT.h"
#include "storage/CGroupedStorage.h"
#include "storage/CTreeStorage.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Zell;

namespace
{
// Records every Remove that Set makes through the virtual slot.
class RecordingStorage : public CFlatStorage<int, std::shared_ptr<std::string>>
{
  public:
    // Direct calls are recorded as well, so a test has to check the list before it calls Remove
    // itself.
    std::size_t Remove(const int& key) override
    {
        removed.push_back(key);
        return CFlatStorage::Remove(key);
    }
    std::vector<int> removed;
};

class GroupedStorage : public CGroupedStorage<std::string, int, std::string>
{
  public:
    // Returns true even when it adds nothing, so GetGroup can't take the result as proof that the
    // group now exists.
    bool LoadGroup(const std::string& group) override
    {
        loads.push_back(group);
        if (group == "loadable")
            Set(group, 99, "loaded");
        return true;
    }
    std::vector<std::string> loads;
};

struct Item
{
    TInventoryItemGuid uid;
    std::string name;
};

class ItemTree : public CTreeStorage<TInventoryItemGuid, Item>
{
  public:
    bool Load(const TResourcePath&) override { return true; }
};

// The id fills only the first word of the GUID, so id 0 gives the same GUID as a
// default-constructed one.
std::unique_ptr<Item> MakeItem(u32 id, const std::string& name)
{
    return std::make_unique<Item>(Item{TInventoryItemGuid(id, 0, 0, 0), name});
}
} // namespace

TEST(FlatStorage, SetReplacesThroughTheVirtualSlotsAndFindLeavesMissesAlone)
{
    RecordingStorage storage;
    EXPECT_TRUE(storage.Load(TResourcePath("anything")));
    storage.Set(2, std::make_shared<std::string>("two"));
    storage.Set(1, std::make_shared<std::string>("one"));
    EXPECT_TRUE(storage.removed.empty());
    // Key 2 is already present, so Set first removes it through the override; the two first-time
    // inserts above did not.
    storage.Set(2, std::make_shared<std::string>("deux"));
    EXPECT_EQ(storage.removed, std::vector<int>{2});
    EXPECT_EQ(storage.GetCount(), 2u);

    std::shared_ptr<std::string> value;
    ASSERT_TRUE(storage.Find(2, value));
    EXPECT_EQ(*value, "deux");
    // A miss returns false and leaves the output argument with its earlier value.
    EXPECT_FALSE(storage.Find(3, value));
    EXPECT_EQ(*value, "deux");

    EXPECT_EQ(storage.Remove(3), 0u);
    EXPECT_EQ(storage.Remove(1), 1u);
    EXPECT_FALSE(storage.Contains(1));
    EXPECT_EQ(storage.CreateValue(), nullptr);
}

TEST(FlatStorage, KeepsGuidOrderWordByWord)
{
    CFlatStorage<TSceneGuid, int> storage;
    // Entries go in against the expected order, so only the comparison can sort them. (1, 0, 0, 9)
    // comes before (1, 5, 0, 0) because the second word, 0 against 5, decides before the fourth is
    // reached.
    storage.Set(TSceneGuid(2, 0, 0, 0), 3);
    storage.Set(TSceneGuid(1, 5, 0, 0), 2);
    storage.Set(TSceneGuid(1, 0, 0, 9), 1);
    std::vector<int> order;
    for (const auto& entry : storage.GetMap())
        order.push_back(entry.second);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(GroupedStorage, GroupsAndTheTableOfAllEntries)
{
    GroupedStorage storage;
    std::string value = "untouched";
    EXPECT_FALSE(storage.Find("a", 1, value));
    EXPECT_EQ(storage.GetGroup("a", false, false), nullptr);
    EXPECT_EQ(value, "untouched");

    storage.Set("a", 1, "first");
    storage.Set("b", 1, "second");
    EXPECT_TRUE(storage.Contains("a", 1));
    EXPECT_TRUE(storage.Contains("b", 1));
    // FindKey ignores groups and reads the table of all entries, where the later Set for key 1
    // replaced "first" with "second". Each group still keeps its own value.
    ASSERT_TRUE(storage.FindKey(1, value));
    EXPECT_EQ(value, "second");
    ASSERT_TRUE(storage.Find("a", 1, value));
    EXPECT_EQ(value, "first");

    // A key named with a group that does not exist is removed nowhere.
    storage.Remove("missing", 1);
    EXPECT_TRUE(storage.ContainsKey(1));
    // A key named with another existing group leaves its own group but not the table of all entries.
    storage.Set("c", 2, "other");
    storage.Remove("c", 1);
    EXPECT_FALSE(storage.ContainsKey(1));
    EXPECT_TRUE(storage.Contains("a", 1));
    // None of the calls above may trigger a load, including GetGroup with its last argument false.
    EXPECT_TRUE(storage.loads.empty());
}

TEST(GroupedStorage, GetGroupLoadsOnlyWhenAsked)
{
    GroupedStorage storage;
    // The second argument creates an absent group and the third asks LoadGroup for it. "new" is
    // only created, so it is not among the recorded loads.
    EXPECT_NE(storage.GetGroup("new", true, false), nullptr);
    EXPECT_EQ(storage.GetGroup("none", false, true), nullptr);
    const auto loaded = storage.GetGroup("loadable", false, true);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->Contains(99));
    EXPECT_EQ(storage.loads, (std::vector<std::string>{"none", "loadable"}));
}

TEST(TreeStorage, FindNodeIsDepthFirstAndTheRootHoldsNoItem)
{
    ItemTree tree;
    auto& a = tree.GetRoot().AddChild(MakeItem(1, "A"));
    a.AddChild(MakeItem(2, "B"));
    a.AddChild(MakeItem(3, "C"));
    // GUID 2 now exists twice. A depth-first search enters the children of A before the root's
    // next child and so meets "B" first; a breadth-first one would return "B again".
    tree.GetRoot().AddChild(MakeItem(2, "B again"));

    const auto* b = tree.FindNode(TInventoryItemGuid(2, 0, 0, 0));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetItem()->name, "B");
    EXPECT_EQ(b->GetParent()->GetItem()->name, "A");
    EXPECT_EQ(b->GetParent()->GetChildren().size(), 2u);
    EXPECT_EQ(b->GetParent()->GetParent(), &tree.GetRoot());
    // The root has no item to compare, so a search for the null GUID must skip it and return null
    // until an item with that GUID is added.
    EXPECT_EQ(tree.FindNode(TInventoryItemGuid()), nullptr);
    EXPECT_EQ(tree.FindNode(TInventoryItemGuid(4, 0, 0, 0)), nullptr);

    tree.GetRoot().AddChild(MakeItem(0, "zero"));
    ASSERT_NE(tree.FindNode(TInventoryItemGuid()), nullptr);
    EXPECT_EQ(tree.FindNode(TInventoryItemGuid())->GetItem()->name, "zero");
}
