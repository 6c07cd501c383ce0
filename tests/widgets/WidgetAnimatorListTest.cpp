/*
 * Checks how a CWidget keeps and runs its two animator lists: the ordinary one driven by
 * UpdateAnimators and the render one driven by RunRenderAnimators. Fake animators write their name
 * and the time they were given, such as "a@10", into one journal shared by the fixture, so order
 * and timing are asserted by comparing strings. Time is simply the number a test passes to the
 * run. Several tests change a list from inside an animator's own update, where the rules on
 * pending additions, clears and lifetime matter. Others cover clones taken from the animator
 * storages and what a widget reports about its animators.
 */
#include "FakeAnimator.h"
#include "WidgetFixture.h"
#include "core/XAbstractMethodCall.h"
#include "storage/CStorageSet.h"

#include <functional>
#include <stdexcept>

using namespace Zell;
using namespace ZellTest;

namespace
{
// Counts the calls of the finish hook.
class FinishCountingWidget : public CWidget
{
  public:
    using CWidget::CWidget;
    // The count goes up before the callback, so a hook that changes the widget already sees the
    // new value. The test for onFinished is needed because calling an empty std::function throws.
    void OnAnimationsFinished() override
    {
        ++finished;
        if (onFinished)
            onFinished();
    }
    int finished = 0;
    std::function<void()> onFinished;
};

// An animator whose Clone throws, as the kinds without one do.
class UnclonableAnimator : public FakeAnimator
{
  public:
    using FakeAnimator::FakeAnimator;
    // Lets a test show that a failing clone reaches the caller as an exception and leaves the
    // widget's list as it was.
    std::shared_ptr<IWidgetAnimator> Clone() const override { ThrowAbstractMethodCall(); }
};

class WidgetAnimatorListTest : public WidgetFixture
{
  protected:
    // A positive runs is the number of updates the animator lasts: with 1 it writes one journal
    // entry and is dropped in that same update. The default of -1 keeps it going until something
    // clears it.
    std::shared_ptr<FakeAnimator> Animator(const std::string& name, int runs = -1)
    {
        auto animator = std::make_shared<FakeAnimator>(name, &journal);
        animator->runs = runs;
        return animator;
    }
    // Puts n in the first word of the identifier and zeros in the rest, so n is both the storage
    // key and what orders two animators of the same name. The returned pointer is the stored
    // object itself, not a clone, which lets a test check that it was left unattached.
    std::shared_ptr<FakeAnimator> Stored(IScene::AnimatorStorage& storage, u32 n, const std::string& name)
    {
        auto animator = Animator(name);
        animator->uid = TAnimatorGuid(n, 0, 0, 0);
        storage.Set(animator->uid, animator);
        return animator;
    }

    WidgetTestScene scene;
    std::vector<std::string> journal;
};
} // namespace

TEST_F(WidgetAnimatorListTest, AnimatorsRunInOrderThenTheChildren)
{
    CWidget& parent = scene.AddTop(1);
    CWidget& child = scene.AddChild(parent, 2);
    parent.AddAnimator(Animator("a"));
    parent.AddAnimator(Animator("b", 1));
    parent.AddAnimator(Animator("c"));
    child.AddAnimator(Animator("child"));
    // Updating the parent is enough: the child's animators run from this call, after the parent's
    // own.
    parent.UpdateAnimators(10);
    parent.UpdateAnimators(20);
    // "b" ends at time 10 and is taken out of the middle of the list, yet "c" behind it still gets
    // its turn in both updates.
    EXPECT_EQ(journal, (std::vector<std::string>{"a@10", "b@10", "c@10", "child@10", "a@20", "c@20", "child@20"}));
    EXPECT_EQ(parent.GetAnimatorCount(), 2u);
}

TEST_F(WidgetAnimatorListTest, AnimatorAddedDuringAnUpdateWaitsForTheNextOne)
{
    CWidget& widget = scene.AddTop(1);
    const auto late = Animator("late");
    // One run only, so that "late" is added once and the adder itself is gone when the counts are
    // checked.
    const auto adder = Animator("adder", 1);
    adder->onUpdate = [&](u32) { widget.AddAnimator(late); };
    widget.AddAnimator(Animator("first"));
    widget.AddAnimator(adder);

    widget.UpdateAnimators(5);
    EXPECT_EQ(late->widget, &widget) << "attached at once";
    // The one counted here is "first". The adder has ended, and "late" is still pending even
    // though the update has returned: it joins the list in the next update.
    EXPECT_EQ(widget.GetAnimatorCount(), 1u) << "a pending animator is not counted";
    widget.ClearAnimatorsById("late");
    widget.UpdateAnimators(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"first@5", "adder@5", "first@6", "late@6"}))
        << "ClearAnimatorsById leaves the pending list alone";
    EXPECT_EQ(widget.GetAnimatorCount(), 2u);

    // Outside an update there is no waiting: this second "late" goes straight into the running
    // list. The clear then finds two of that name and removes both, which leaves "first".
    widget.AddAnimator(Animator("late"));
    widget.ClearAnimatorsById("late");
    EXPECT_EQ(widget.GetAnimatorCount(), 1u) << "every running animator of exactly that name goes";
    widget.ClearAnimatorsById("Late");
    EXPECT_EQ(widget.GetAnimatorCount(), 1u);
}

TEST_F(WidgetAnimatorListTest, LastAnimatorToFinishCallsTheHookOnceInTheSameUpdate)
{
    FinishCountingWidget& widget = scene.AddTop<FinishCountingWidget>(1);
    widget.AddAnimator(Animator("short", 1));
    widget.AddAnimator(Animator("longer", 2));
    widget.UpdateAnimators(1);
    EXPECT_EQ(widget.finished, 0);
    // "longer" ends at its second update, and the hook has run by the time the call returns. At
    // time 1 only "short" ended, so the list was not yet empty and the hook stayed silent.
    widget.UpdateAnimators(2);
    EXPECT_EQ(widget.finished, 1);
    widget.UpdateAnimators(3);
    EXPECT_EQ(widget.finished, 1) << "an empty list does not finish again";

    // A hook that starts the next animation: it runs from the next update on.
    widget.onFinished = [&] { widget.AddAnimator(Animator("next", 1)); };
    // "one" ends at time 4 and empties the list, which raises the count to 2. The "next" added by
    // the hook has no entry until time 5.
    widget.AddAnimator(Animator("one", 1));
    widget.UpdateAnimators(4);
    EXPECT_EQ(widget.finished, 2);
    widget.UpdateAnimators(5);
    EXPECT_EQ(journal.back(), "next@5");
}

TEST_F(WidgetAnimatorListTest, ClearsFromInsideAnUpdateEndThatRun)
{
    CWidget& widget = scene.AddTop(1);
    const auto clearer = Animator("clearer");
    // The clear happens while the list is being walked. "after" stands behind the clearer and must
    // lose its turn, so the journal ends with the clearer's own entry.
    clearer->onUpdate = [&](u32) { widget.ClearAnimators(); };
    widget.AddAnimator(clearer);
    widget.AddAnimator(Animator("after"));
    widget.UpdateAnimators(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"clearer@1"}));
    EXPECT_EQ(widget.GetAnimatorCount(), 0u);

    const auto renderClearer = Animator("render clearer");
    renderClearer->onUpdate = [&](u32) { widget.ClearRenderAnimators(); };
    widget.AddRenderAnimator(renderClearer);
    widget.AddRenderAnimator(Animator("render after"));
    // The first argument selects the pass and the second is the time. Pass 0 takes the animators
    // whose renderBefore is not set, which is the case for both of these.
    widget.RunRenderAnimators(0, 2);
    EXPECT_EQ(journal.back(), "render clearer@2");
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 0u);
}

// The list holds the only pointer to each animator here: a clear from inside its own update must
// keep it alive until the update returns, and release it by the end of the run.
TEST_F(WidgetAnimatorListTest, AnAnimatorThatClearsItsOwnListOutlivesItsUpdate)
{
    struct Case
    {
        const char* what;
        bool render;
        std::function<void(CWidget&)> clear;
    };
    const Case cases[] = {
        {"ClearAnimators", false, [](CWidget& w) { w.ClearAnimators(); }},
        {"ClearAnimatorsById", false, [](CWidget& w) { w.ClearAnimatorsById("self"); }},
        {"ClearRenderAnimators", true, [](CWidget& w) { w.ClearRenderAnimators(); }},
    };
    u32 uid = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CWidget& widget = scene.AddTop(++uid);
        // Weak pointers watch the two animators without keeping them alive. A shared pointer left
        // in the test would hide an early or a missing release.
        std::weak_ptr<FakeAnimator> self;
        std::weak_ptr<FakeAnimator> other;
        bool aliveAfterClear = false;
        {
            // The inner scope drops the test's own pointers before the run starts, so from then on
            // the widget's list is the only owner.
            auto animator = Animator("self");
            // The closure is stored inside the animator, so even reading self after the clear
            // needs the animator to be alive. It captures the weak pointer by reference; capturing
            // the shared one by value would make the animator own itself, and it would not expire.
            animator->onUpdate = [&](u32)
            {
                c.clear(widget);
                aliveAfterClear = !self.expired();
            };
            self = animator;
            // It shares the name "self" so that ClearAnimatorsById removes it too, and all three
            // cases can expect empty lists at the end.
            auto second = Animator("self");
            other = second;
            if (c.render)
            {
                widget.AddRenderAnimator(animator);
                widget.AddRenderAnimator(second);
            }
            else
            {
                widget.AddAnimator(animator);
                widget.AddAnimator(second);
            }
        }
        if (c.render)
            widget.RunRenderAnimators(0, 1);
        else
            widget.UpdateAnimators(1);
        EXPECT_TRUE(aliveAfterClear);
        EXPECT_TRUE(self.expired()) << "released when the run ends";
        EXPECT_TRUE(other.expired());
        EXPECT_EQ(widget.GetAnimatorCount() + widget.GetRenderAnimatorCount(), 0u);
    }
}

TEST_F(WidgetAnimatorListTest, UpdatingFlagIsClearedWhenAnUpdateThrows)
{
    CWidget& widget = scene.AddTop(1);
    const auto throwing = Animator("throwing");
    throwing->onUpdate = [](u32) { throw std::runtime_error("broken"); };
    widget.AddAnimator(throwing);
    EXPECT_THROW(widget.UpdateAnimators(1), std::runtime_error);
    widget.AddAnimator(Animator("added"));
    // The animator that threw stays in the list, hence 2. Had the updating flag stayed set,
    // "added" would be pending and the count would be 1.
    EXPECT_EQ(widget.GetAnimatorCount(), 2u) << "added to the running list, not the pending one";
}

TEST_F(WidgetAnimatorListTest, OrdinaryAnimatorsSwitchAnAutomaticFilterOnForGood)
{
    const struct
    {
        s32 before;
        // Mode 2 is automatic, 0 is on and 1 is off. Only 2 changes, to 0; an explicit 0 or 1 is
        // kept.
        s32 after;
    } cases[] = {{2, 0}, {0, 0}, {1, 1}};
    for (const auto& c : cases)
    {
        CWidget widget(nullptr, &scene, "");
        widget.tex_filter = c.before;
        widget.AddRenderAnimator(Animator("render", 1));
        EXPECT_EQ(widget.tex_filter, c.before) << "render animators leave the filter alone";
        widget.AddAnimator(Animator("once", 1));
        widget.UpdateAnimators(1);
        // The animator is already gone here and the mode is still 0, so its end does not bring the
        // automatic mode back.
        EXPECT_EQ(widget.GetAnimatorCount(), 0u);
        EXPECT_EQ(widget.tex_filter, c.after) << c.before;
    }
    // A fresh widget starts in mode 2, which makes it visible if a null animator were to switch
    // the filter on.
    CWidget widget(nullptr, &scene, "");
    widget.AddAnimator(nullptr);
    widget.AddRenderAnimator(nullptr);
    widget.AddCustomAnimator(nullptr);
    EXPECT_EQ(widget.tex_filter, 2) << "a null animator is ignored";
    EXPECT_EQ(widget.GetAnimatorCount() + widget.GetRenderAnimatorCount(), 0u);
}

TEST_F(WidgetAnimatorListTest, StoredAnimatorsAreAddedAsClonesOrLogged)
{
    CWidget& widget = scene.AddTop(1);
    const auto local = Stored(scene.animators, 3, "pulse");
    const auto smaller = Stored(scene.animators, 1, "twin");
    // Same name as the one stored under 1, so a lookup by name has two candidates and must settle
    // on identifier 1.
    Stored(scene.animators, 2, "twin");
    const auto global = Stored(app->GetStorages().GetAnimators(), 4, "global");

    widget.AddLocalAnimator(local->uid);
    widget.AddGlobalAnimator(global->uid);
    widget.AddAnimatorById("twin");
    // Handing over the stored object itself also adds a clone: local->attaches is still 0 below.
    widget.AddCustomAnimator(local);
    ASSERT_EQ(widget.GetAnimatorCount(), 4u);
    std::vector<std::string> names;
    for (const auto& animator : widget.GetAnimators())
    {
        names.push_back(animator->GetName() + "#" + std::to_string(animator->GetUid().Word(0)));
        EXPECT_EQ(static_cast<FakeAnimator&>(*animator).widget, &widget);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"pulse#3", "global#4", "twin#1", "pulse#3"}))
        << "by name, the animator with the smaller identifier";
    EXPECT_EQ(local->attaches + global->attaches + smaller->attaches, 0) << "the stored animators are not run";

    const TAnimatorGuid missing(9, 8, 7, 6);
    // The global identifier is unknown to the scene's storage, and the local lookup does not fall
    // back to the global one. It logs an error and adds nothing.
    widget.AddLocalAnimator(global->uid);
    widget.AddGlobalAnimator(missing);
    widget.AddAnimatorById("none");
    // Without a scene there is no local storage to search. Both calls report "not found" although
    // "pulse" exists in the test's scene.
    CWidget sceneless(nullptr, nullptr, "");
    sceneless.AddLocalAnimator(local->uid);
    sceneless.AddAnimatorById("pulse");
    EXPECT_EQ(widget.GetAnimatorCount(), 4u);
    EXPECT_EQ(sceneless.GetAnimatorCount(), 0u);
    const std::string log = AppLog();
    EXPECT_EQ(CountOccurrences(log, "[ERROR] Local animator not found: " + global->uid.ToString() + "\n"), 1u) << log;
    EXPECT_EQ(CountOccurrences(log, "[ERROR] Global animator not found: " + missing.ToString() + "\n"), 1u) << log;
    EXPECT_EQ(CountOccurrences(log, "[ERROR] AnimatorById(none) not found!\n"), 1u) << log;
    EXPECT_EQ(CountOccurrences(log, "[ERROR] Local animator not found: " + local->uid.ToString() + "\n"), 1u) << log;
    EXPECT_EQ(CountOccurrences(log, "[ERROR] AnimatorById(pulse) not found!\n"), 1u) << log;

    const auto unclonable = std::make_shared<UnclonableAnimator>("script");
    unclonable->uid = TAnimatorGuid(5, 0, 0, 0);
    scene.animators.Set(unclonable->uid, unclonable);
    // The exception comes through to the caller instead of being logged, and the count of 4 below
    // shows that no half-added animator is left behind.
    EXPECT_THROW(widget.AddLocalAnimator(unclonable->uid), XAbstractMethodCall);
    EXPECT_THROW(widget.AddAnimatorById("script"), XAbstractMethodCall);
    EXPECT_EQ(widget.GetAnimatorCount(), 4u);
}

TEST_F(WidgetAnimatorListTest, AnimatedFieldsCountOrdinaryAnimatorsUpTheParentChain)
{
    struct Case
    {
        int field;
        TAnimatedFields fields;
    };
    // Fields 1 and 2 count as position, 3 as angle, 6 to 8 as scale and 9 as alpha. The other
    // values tried, including 0 and -1, count as nothing.
    const Case cases[] = {
        {1, {true, false, false, false}},   {2, {true, false, false, false}},  {3, {false, true, false, false}},
        {4, {false, false, false, false}},  {5, {false, false, false, false}}, {6, {false, false, true, false}},
        {7, {false, false, true, false}},   {8, {false, false, true, false}},  {9, {false, false, false, true}},
        {10, {false, false, false, false}}, {0, {false, false, false, false}}, {-1, {false, false, false, false}}};
    for (const Case& c : cases)
    {
        CWidget& parent = scene.AddTop(1);
        CWidget& child = scene.AddChild(parent, 2);
        const auto animator = Animator("field");
        animator->field = c.field;
        parent.AddAnimator(animator);
        const TAnimatedFields fields = parent.GetAnimatedFields();
        EXPECT_EQ(fields.position, c.fields.position) << c.field;
        EXPECT_EQ(fields.angle, c.fields.angle) << c.field;
        EXPECT_EQ(fields.scale, c.fields.scale) << c.field;
        EXPECT_EQ(fields.alpha, c.fields.alpha) << c.field;
        // Alpha is left out on purpose: with field 9 the widget reports an animated alpha, yet
        // IsAnimated stays false.
        const bool moves = c.fields.position || c.fields.angle || c.fields.scale;
        EXPECT_EQ(parent.IsAnimated(), moves) << c.field;
        EXPECT_EQ(child.IsAnimated(), moves) << "a child of a moving parent is animated too: " << c.field;
        // The flags describe the widget's own animators. Only IsAnimated looks up to the parent.
        EXPECT_FALSE(child.GetAnimatedFields().position);
    }
    CWidget widget(nullptr, &scene, "");
    const auto render = Animator("render");
    render->field = 1;
    widget.AddRenderAnimator(render);
    EXPECT_FALSE(widget.IsAnimated()) << "render animators do not count";
}

TEST_F(WidgetAnimatorListTest, RenderAnimatorsRunByPassAndLogWhenTheyEnd)
{
    CWidget& widget = scene.AddTop(1);
    const auto before = Animator("before", 2);
    before->renderBefore = true;
    const auto after = Animator("after", 1);
    widget.AddRenderAnimator(before);
    widget.AddRenderAnimator(after);
    // Pass 1 runs the animators with renderBefore set and pass 0 the others, so "after" is
    // untouched here and keeps its single run for the next call.
    widget.RunRenderAnimators(1, 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"before@7"}));
    widget.RunRenderAnimators(0, 8);
    EXPECT_EQ(journal.back(), "after@8");
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 1u);
    widget.RunRenderAnimators(1, 9);
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 0u);
    // One message for each render animator that ended by itself: "after" at time 8 and "before" at
    // time 9.
    EXPECT_EQ(CountOccurrences(AppLog(), "[APP] Particle animator deleted\n"), 2u) << AppLog();

    // Added from inside a pass, a render animator waits for the next pass.
    const auto late = Animator("late");
    const auto adder = Animator("adder");
    adder->onUpdate = [&](u32) { widget.AddRenderAnimator(late); };
    widget.AddRenderAnimator(adder);
    widget.RunRenderAnimators(0, 10);
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 1u);
    // The adder has no run limit, so it runs first at time 11 and "late", moved in from the
    // pending list, comes behind it.
    widget.RunRenderAnimators(0, 11);
    EXPECT_EQ(journal.back(), "late@11");
    widget.ClearRenderAnimators();

    EXPECT_FALSE(widget.HasDistortAnimator());
    EXPECT_FALSE(widget.HasStartedSequencer(100));
    const auto distort = Animator("distort");
    distort->type = 4;
    const auto sequencer = Animator("sequencer");
    sequencer->type = 5;
    sequencer->startTime = 100;
    widget.AddRenderAnimator(sequencer);
    // The start time is inclusive: with startTime 100, a time of 99 is too early and 100 counts as
    // started.
    EXPECT_FALSE(widget.HasStartedSequencer(99));
    EXPECT_TRUE(widget.HasStartedSequencer(100));
    EXPECT_FALSE(widget.HasDistortAnimator());
    widget.AddAnimator(distort);
    EXPECT_FALSE(widget.HasDistortAnimator()) << "only the render list counts";
    widget.AddRenderAnimator(distort);
    EXPECT_TRUE(widget.HasDistortAnimator());
}
