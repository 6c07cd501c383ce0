/*
 * Checks the ownership and lookup rules of the widget tree, widget references, the widget factory
 * and animator detachment. Most tests build a small tree in a WidgetTestScene, change it, and then
 * look at three things separately: the parent or top-level list, the identifier map, and the
 * number of widgets destroyed. Removal and destruction are two steps, so the tests call
 * ReleaseRemoved, or let the scene's Draw do it, before they expect the count to rise. Probe
 * widgets report their destruction to a counter in the fixture.
 */
#include "FakeAnimator.h"
#include "WidgetFixture.h"
#include "widgets/CTextWidget.h"

#include <typeinfo>

using namespace Zell;
using namespace ZellTest;

namespace
{
// Counts its own destruction.
class ProbeWidget : public CWidget
{
  public:
    using CWidget::CWidget;
    ~ProbeWidget() override
    {
        // Probes made directly through Make, such as the loose one below, have no counter and are
        // not counted.
        if (destroyed != nullptr)
            ++*destroyed;
    }
    int* destroyed = nullptr;
};

class WidgetTreeTest : public WidgetFixture
{
  protected:
    // Adds a top-level probe that is already tied to the fixture's counter, so its destruction
    // shows up in the test.
    ProbeWidget& Top(WidgetTestScene& in, u32 n)
    {
        ProbeWidget& widget = in.AddTop<ProbeWidget>(n);
        widget.destroyed = &destroyed;
        return widget;
    }
    ProbeWidget& Child(WidgetTestScene& in, IWidget& parent, u32 n)
    {
        ProbeWidget& widget = in.AddChild<ProbeWidget>(parent, n);
        widget.destroyed = &destroyed;
        return widget;
    }

    // Lives in the fixture and not in a scene, because scenes are locals of the test body and
    // their trees still destroy probes, which write here, when the body ends.
    int destroyed = 0;
};
} // namespace

TEST_F(WidgetTreeTest, RemovedChildLeavesTheMapAtOnceAndIsFreedAtTheSafePoint)
{
    WidgetTestScene scene;
    ProbeWidget& parent = Top(scene, 1);
    ProbeWidget& child = Child(scene, parent, 2);
    Child(scene, child, 3);

    // Only the middle of the chain 1, 2, 3 is removed, so the parent has to survive while 2 and 3
    // go together.
    scene.tree.RemoveWidget(&child);
    EXPECT_FALSE(parent.HasChild(&child));
    EXPECT_EQ(child.GetParent(), nullptr);
    EXPECT_EQ(scene.tree.FindWidget(WidgetUid(2)), nullptr);
    EXPECT_EQ(scene.tree.FindWidget(WidgetUid(3)), nullptr) << "its descendants leave the map with it";
    EXPECT_TRUE(scene.tree.IsRemoved(&child));
    EXPECT_EQ(destroyed, 0) << "a caller may still hold the widget until the safe point";
    // The removed subtree stays linked until it is freed, so a caller holding the child can still
    // walk it.
    EXPECT_EQ(child.GetChildren().size(), 1u);

    scene.tree.ReleaseRemoved();
    EXPECT_EQ(destroyed, 2) << "the widget goes with its descendants";
    EXPECT_EQ(scene.tree.FindWidget(WidgetUid(1)), &parent);
    // A second release finds nothing left to free; the count stays at 2.
    scene.tree.ReleaseRemoved();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(WidgetTreeTest, RemovedTopLevelWidgetLeavesTheListAndTheMap)
{
    WidgetTestScene scene;
    ProbeWidget& first = Top(scene, 1);
    Child(scene, first, 2);
    ProbeWidget& second = Top(scene, 3);

    scene.tree.RemoveWidget(&first);
    EXPECT_EQ(scene.tree.GetTopLevel(), (Internal::CWidgetTree::WidgetList{&second}));
    EXPECT_EQ(scene.tree.FindWidget(WidgetUid(1)), nullptr);
    EXPECT_EQ(scene.tree.FindWidget(WidgetUid(2)), nullptr);
    EXPECT_EQ(destroyed, 0);
    // The removed widget is already off the top-level list, so this draws only the second one and
    // then frees 1 and 2.
    scene.Draw();
    EXPECT_EQ(destroyed, 2) << "the scene's draw ends at a safe point";

    // A widget that is neither a child nor top-level is left alone.
    std::unique_ptr<ProbeWidget> loose = scene.Make<ProbeWidget>(4);
    // The loose widget is owned by the unique_ptr and was never adopted. If the tree queued it for
    // release, two owners would free it.
    scene.tree.RemoveWidget(loose.get());
    scene.tree.ReleaseRemoved();
    EXPECT_FALSE(scene.tree.IsRemoved(loose.get()));
}

TEST_F(WidgetTreeTest, WidgetRegisteredAgainBeforeTheSafePointIsKept)
{
    WidgetTestScene scene;
    ProbeWidget& from = Top(scene, 1);
    ProbeWidget& to = Top(scene, 2);
    ProbeWidget& moved = Child(scene, from, 3);
    Child(scene, moved, 4);

    // RemoveChild alone makes the widget a candidate for release; adding it to another parent
    // before the safe point has to cancel that for the whole subtree.
    from.RemoveChild(&moved);
    to.AddChild(&moved);
    scene.tree.ReleaseRemoved();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(moved.GetParent(), &to);
    EXPECT_EQ(scene.tree.FindWidget(WidgetUid(3)), &moved);
    EXPECT_EQ(scene.tree.FindWidget(WidgetUid(4)), moved.GetChildren().front()) << "with its descendants";

    // A widget that is also on the top-level list is not freed when it leaves a parent.
    ProbeWidget& listed = Top(scene, 5);
    // The widget now has two holders, the top-level list and a parent. Leaving the parent still
    // leaves it one.
    to.AddChild(&listed);
    to.RemoveChild(&listed);
    scene.tree.ReleaseRemoved();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(scene.tree.GetTopLevel().back(), &listed);

    // Moved back to the top level, the same way.
    to.RemoveChild(&moved);
    scene.tree.AddTopLevel(&moved);
    scene.tree.ReleaseRemoved();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(scene.tree.GetTopLevel().back(), &moved);
}

TEST_F(WidgetTreeTest, DuplicateIdentifiersKeepTheLastInTheMapAndFreeEveryWidgetOnce)
{
    {
        WidgetTestScene scene;
        ProbeWidget& earlier = Top(scene, 7);
        ProbeWidget& later = Top(scene, 7);
        Child(scene, earlier, 8);
        EXPECT_EQ(scene.tree.FindWidget(WidgetUid(7)), &later);

        // The map entry for 7 belongs to the later widget, so removal has to compare the widget
        // and not just the identifier before it erases an entry.
        scene.tree.RemoveWidget(&earlier);
        EXPECT_EQ(scene.tree.FindWidget(WidgetUid(7)), &later) << "the later widget keeps its entry";
        scene.tree.ReleaseRemoved();
        EXPECT_EQ(destroyed, 2);
        Top(scene, 9);
        Top(scene, 9);
    }
    // Two were freed above, the earlier 7 and its child 8. The scene's end adds the later 7 and
    // both widgets numbered 9, which makes 5.
    EXPECT_EQ(destroyed, 5) << "the tree frees what it owns, also what the map lost";
}

TEST_F(WidgetTreeTest, CollectByNameGivesParentsBeforeChildrenInDrawingOrder)
{
    WidgetTestScene scene;
    CWidget& first = scene.AddTop(1);
    CWidget& inner = scene.AddChild(first, 2);
    CWidget& innermost = scene.AddChild(inner, 3);
    CWidget& other = scene.AddChild(first, 4);
    CWidget& last = scene.AddTop(5);
    for (CWidget* w : {&first, &innermost, &other, &last})
        w->id = "lamp";
    // Differs only in case, so it must not match, yet its child 3 must still be found: the walk
    // goes on below a widget that does not match.
    inner.id = "Lamp";
    std::vector<IWidget*> found;
    for (IWidget* top : scene.tree.GetTopLevel())
        Internal::CWidgetTree::CollectByName(top, "lamp", found);
    EXPECT_EQ(found, (std::vector<IWidget*>{&first, &innermost, &other, &last}));
}

TEST_F(WidgetTreeTest, OrderOfChildrenAndTopLevelWidgetsMovesToTheFrontOrBack)
{
    WidgetTestScene scene;
    CWidget& a = scene.AddTop(1);
    CWidget& b = scene.AddTop(2);
    CWidget& c = scene.AddChild(a, 3);
    CWidget& d = scene.AddChild(a, 4);
    // The front is the end of the list, since the scene draws its list from first to last and the
    // last one drawn lies on top.
    a.BringToFront();
    EXPECT_EQ(scene.tree.GetTopLevel(), (Internal::CWidgetTree::WidgetList{&b, &a}));
    a.SendToBack();
    EXPECT_EQ(scene.tree.GetTopLevel(), (Internal::CWidgetTree::WidgetList{&a, &b}));
    c.BringToFront();
    EXPECT_EQ(a.GetChildren(), (IWidget::ChildList{&d, &c}));
    c.SendToBack();
    EXPECT_EQ(a.GetChildren(), (IWidget::ChildList{&c, &d}));

    a.RemoveAllChildren();
    EXPECT_TRUE(a.GetChildren().empty());
    // Children dropped this way are queued in the tree like any removed widget, not freed on the
    // spot.
    EXPECT_TRUE(scene.tree.IsRemoved(&c) && scene.tree.IsRemoved(&d));
}

TEST_F(WidgetTreeTest, ReferencesNameALayerAndResolveOnlyInABaseScene)
{
    WidgetTestScene& scene = ShowScene(EApplicationSceneLayer::POCKET);
    CWidget& widget = scene.AddTop(5);
    const TWidgetReference reference = MakeWidgetRef(&widget);
    EXPECT_EQ(reference.layer, EApplicationSceneLayer::POCKET);
    EXPECT_EQ(reference.guid, WidgetUid(5));
    EXPECT_EQ(FindWidgetByRef(reference), &widget);

    const TWidgetReference none = MakeWidgetRef(nullptr);
    EXPECT_EQ(none.layer, EApplicationSceneLayer::NONE);
    EXPECT_TRUE(none.guid.IsNull());
    EXPECT_TRUE(none.IsNone());
    EXPECT_EQ(FindWidgetByRef(none), nullptr);
    CWidget sceneless(nullptr, nullptr, "");
    EXPECT_TRUE(MakeWidgetRef(&sceneless).IsNone());

    // Identifier 5 exists in the shown scene, so a null result here comes from the layer alone, up
    // to the largest u32 value.
    for (const u32 layer : {2u, 6u, 7u, 0xFFFFFFFFu})
        EXPECT_EQ(FindWidgetByRef({static_cast<EApplicationSceneLayer>(layer), WidgetUid(5)}), nullptr) << layer;
    EXPECT_EQ(FindWidgetByRef({EApplicationSceneLayer::POCKET, WidgetUid(6)}), nullptr);

    scene.baseScene = false;
    EXPECT_EQ(FindWidgetByRef(reference), nullptr);
    // Restored first, so that the last lookup fails because of the removal and not because of the
    // flag.
    scene.baseScene = true;
    scene.tree.RemoveWidget(&widget);
    EXPECT_EQ(FindWidgetByRef(reference), nullptr) << "a removed widget no longer resolves";
}

TEST_F(WidgetTreeTest, FactoryChoosesTheClassByTheExactSubclassText)
{
    WidgetTestScene scene;
    const struct
    {
        const char* subclass;
        bool text;
    } cases[] = {{"text", true},    {"Text", false},     {"", false},          {"TEXT", false},
                 {"tooltip", true}, {"tasklist", false}, {"Inventory", false}, {"strategyguide", false}};
    for (const auto& c : cases)
    {
        std::unique_ptr<IWidget> widget = app->CreateWidget(&scene, nullptr, c.subclass);
        // Stops the test here on null, as the lines below dereference the widget.
        ASSERT_NE(widget, nullptr) << c.subclass;
        EXPECT_EQ(dynamic_cast<CTextWidget*>(widget.get()) != nullptr, c.text) << c.subclass;
        EXPECT_NE(dynamic_cast<CWidget*>(widget.get()), nullptr) << c.subclass;
        EXPECT_EQ(widget->subclass, c.subclass);
        EXPECT_EQ(widget->GetScene(), &scene);
        EXPECT_EQ(widget->GetScale(), Vec2f(1, 1));
        EXPECT_EQ(widget->GetParent(), nullptr);
    }

    CWidget& parent = scene.AddTop(1);
    // The factory links the widget to its parent but leaves ownership to the caller, who hands it
    // to the tree. No identifier has been assigned yet, so Adopt files it under the default one.
    IWidget* child = scene.tree.Adopt(app->CreateWidget(&scene, &parent, "text"));
    EXPECT_EQ(child->GetParent(), &parent) << "with a parent the widget adds itself to it";
    EXPECT_TRUE(parent.HasChild(child));
    EXPECT_EQ(scene.tree.FindWidget(TWidgetGuid()), child) << "registered under the identifier it has then";
}

TEST_F(WidgetTreeTest, WidgetGoingFirstDetachesItsAnimators)
{
    auto animator = std::make_shared<FakeAnimator>();
    auto render = std::make_shared<FakeAnimator>();
    {
        WidgetTestScene scene;
        CWidget& widget = scene.AddTop(1);
        widget.AddAnimator(animator);
        widget.AddRenderAnimator(render);
        // Shows that the link was set, so the null after the block must come from the widget's
        // destruction.
        EXPECT_EQ(animator->widget, &widget);
    }
    EXPECT_EQ(animator->widget, nullptr);
    EXPECT_EQ(animator->detaches, 1);
    EXPECT_EQ(render->detaches, 1);
}
