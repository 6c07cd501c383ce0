// Envelope values, the fields they drive and the run of an envelope animator on a widget's scene clock.
#include "../resources/ResourceTestFixture.h"
#include "WidgetTestScene.h"
#include "core/CRandomGenerator.h"
#include "widgets/AnimatorConstructors.h"
#include "widgets/CEnvelopeAnimator.h"
#include "widgets/EAnimatorField.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
// Fills in the fields directly and leaves the start offset, speed, loop flag and parameter range
// as the constructor set them. That range acts as 0 to 1, so an amplitude between from and to
// comes out unscaled as the field's value.
std::shared_ptr<CEnvelopeAnimator> MakeEnvelope(EAnimatorField field, f32 from, f32 to, s32 duration, int envelope = 0)
{
    auto animator = std::make_shared<CEnvelopeAnimator>();
    animator->animatorfield = static_cast<int>(field);
    animator->a_start = from;
    animator->a_end = to;
    animator->duration = duration;
    animator->envelope = envelope;
    return animator;
}

class EnvelopeAnimatorTest : public ResourceTest
{
  protected:
    // Attaches the animator at the scene time, as the widget's AddAnimator does.
    void AttachAt(u32 time, const std::shared_ptr<CEnvelopeAnimator>& animator)
    {
        // The clock has to be set before the animator is added, because attaching turns the
        // animator's start offset into a time on this clock: offset 0 added at 5000 gives a start
        // of 5000.
        scene.time = time;
        widget.AddAnimator(animator);
    }

    WidgetTestScene scene;
    // Must stay below scene: members are initialised in declaration order, and this reference is
    // bound to a widget that the scene creates.
    CWidget& widget = scene.AddTop(1);
};
} // namespace

// Linear is start + (end - start) * t, held at the end past 1. A loop keeps only the fraction, so
// 1.5 counts as 0.5 and gives 4, and 2.0 gives the start. Sine and cosine swing around the middle:
// 4 + 2 * sin(pi * t) is 6 at a half and 2 at 1.5, while 4 + 2 * cos(pi * t) falls from 6 to 2. An
// unknown envelope yields 0, which lies outside the amplitude here.
TEST(EnvelopeValues, EachEnvelopeFollowsItsFormula)
{
    struct Case
    {
        const char* what;
        int envelope;
        bool loop;
        // Progress as a fraction of the run, 1 being its full length. Values outside 0 to 1 show
        // which envelopes clamp and which go on.
        f32 t;
        f32 expected;
    };
    // Amplitude from 2 to 6.
    const Case cases[] = {
        {"linear below 0", 0, false, -0.5f, 2.0f},
        {"linear", 0, false, 0.25f, 3.0f},
        {"linear at 1", 0, false, 1.0f, 6.0f},
        {"linear past 1 holds", 0, false, 1.5f, 6.0f},
        {"linear past 1 wraps when looping", 0, true, 1.5f, 4.0f},
        {"linear at 2 wraps to the start", 0, true, 2.0f, 2.0f},
        {"sin starts in the middle", 1, false, 0.0f, 4.0f},
        {"sin is full at a half", 1, false, 0.5f, 6.0f},
        {"sin is back in the middle at 1", 1, false, 1.0f, 4.0f},
        {"sin is not clamped", 1, false, 1.5f, 2.0f},
        {"cos starts full", 2, false, 0.0f, 6.0f},
        {"cos is in the middle at a half", 2, false, 0.5f, 4.0f},
        {"cos ends low", 2, false, 1.0f, 2.0f},
        {"unknown envelope", 7, false, 0.5f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto animator = MakeEnvelope(EAnimatorField::X, 2.0f, 6.0f, 1000, c.envelope);
        animator->SetLoop(c.loop);
        EXPECT_NEAR(animator->Evaluate(c.t), c.expected, 1e-5f);
    }
}

// Both calls pass the same progress and still differ, so a caller that needs one value twice has
// to keep the result of a single Evaluate.
TEST(EnvelopeValues, RandomEnvelopeDrawsANewValueOnEveryCall)
{
    // A freshly seeded generator makes the draws independent of tests that ran earlier in the
    // process. The two large numbers below are its first two raw draws, so an extra draw inside
    // Evaluate would shift the second expectation.
    CRandomGenerator::InstallGlobal(std::make_unique<CRandomGenerator>(5489));
    const auto animator = MakeEnvelope(EAnimatorField::X, 10.0f, 20.0f, 1000, 3);
    EXPECT_FLOAT_EQ(animator->Evaluate(0.0f), 10.0f + 10.0f * CRandomGenerator::ToUnitFloat(3499211612u));
    EXPECT_FLOAT_EQ(animator->Evaluate(0.0f), 10.0f + 10.0f * CRandomGenerator::ToUnitFloat(581869302u));
}

TEST(EnvelopeValues, UserEnvelopeInterpolatesItsPoints)
{
    struct Case
    {
        const char* what;
        std::vector<Vec2f> points;
        f32 t;
        f32 expected;
    };
    // Amplitude from 0 to 2.
    const std::vector<Vec2f> threePoints = {{0, 0}, {0.5f, 1}, {1, 0.5f}};
    const std::vector<Vec2f> sevenPoints = {{0, 0}, {0.1f, 1}, {0.2f, 0}, {0.4f, 1}, {0.6f, 0}, {0.8f, 1}, {1, 0}};
    const Case cases[] = {
        {"inside the first segment", threePoints, 0.25f, 1.0f},
        {"on a point", threePoints, 0.5f, 2.0f},
        {"inside the last segment", threePoints, 0.75f, 1.5f},
        {"at the last point", threePoints, 1.0f, 1.0f},
        {"past the end holds the last point", threePoints, 3.0f, 1.0f},
        {"below 0 is clamped", threePoints, -1.0f, 0.0f},
        {"a longer list", sevenPoints, 0.5f, 1.0f},
        {"a longer list, near the end", sevenPoints, 0.9f, 1.0f},
        {"below the first point the first segment goes on", {{0.5f, 1}, {1, 0}}, 0.25f, 3.0f},
        {"past the last point its value holds", {{0, 0}, {0.5f, 1}}, 0.75f, 2.0f},
        {"one point", {{0.5f, 0.25f}}, 0.1f, 0.5f},
        {"a step takes the first value at its x", {{0, 0}, {0.5f, 0.25f}, {0.5f, 1}, {1, 1}}, 0.5f, 0.5f},
        {"no points give the amplitude's start", {}, 0.5f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto animator = MakeEnvelope(EAnimatorField::X, 0.0f, 2.0f, 1000, 4);
        // The order of adding counts: the step case has two points at x 0.5, and the one added
        // first, with y 0.25, supplies the result 0.5.
        for (const Vec2f& point : c.points)
            animator->AddPoint(point);
        EXPECT_NEAR(animator->Evaluate(c.t), c.expected, 1e-5f);
    }
}

TEST_F(EnvelopeAnimatorTest, AlphaRunsToItsEndAndAppliesItOnceMoreWhenItFinishes)
{
    const auto animator = MakeEnvelope(EAnimatorField::ALPHA, 0.0f, 1.0f, 1000);
    AttachAt(5000, animator);
    EXPECT_EQ(animator->GetStart(), 5000u);
    EXPECT_EQ(animator->GetEndTime(), 6000u);

    // An update before the start must write nothing. The value 10 shows it, since the envelope's
    // first value would have set the alpha to 0.
    widget.SetAlpha(10);
    widget.UpdateAnimators(4999);
    EXPECT_EQ(widget.GetAlpha(), 10);
    EXPECT_FALSE(animator->IsStarted());

    // Halfway the value is 0.5, and 0.5 * 255 = 127.5 is cut to 127, not rounded.
    widget.UpdateAnimators(5500);
    EXPECT_EQ(widget.GetAlpha(), 127);
    // The end time still belongs to the run: progress is exactly 1, the alpha is full and the
    // animator stays on the widget. Only an update past it finishes the run.
    widget.UpdateAnimators(6000);
    EXPECT_EQ(widget.GetAlpha(), 255);
    EXPECT_EQ(widget.GetAnimatorCount(), 1u);

    // Clearing the alpha makes the final write visible: the update at 6001 applies the end value
    // again and the widget then drops the animator.
    widget.SetAlpha(0);
    widget.UpdateAnimators(6001);
    EXPECT_EQ(widget.GetAlpha(), 255);
    EXPECT_EQ(widget.GetAnimatorCount(), 0u);
    EXPECT_FALSE(animator->IsStarted());
}

TEST_F(EnvelopeAnimatorTest, ALoopNeverFinishes)
{
    const auto animator = MakeEnvelope(EAnimatorField::ALPHA, 0.0f, 1.0f, 1000);
    animator->SetLoop(true);
    AttachAt(5000, animator);
    // 1500 ms into a run of 1000 ms is progress 1.5, which wraps to 0.5 and gives 127. At 60250
    // the elapsed 55250 ms wrap to 0.25, and 63.75 is cut to 63.
    EXPECT_TRUE(animator->Update(6500));
    EXPECT_EQ(widget.GetAlpha(), 127);
    EXPECT_TRUE(animator->Update(60250));
    EXPECT_EQ(widget.GetAlpha(), 63);
}

TEST_F(EnvelopeAnimatorTest, SinRisesFromTheMiddleAndComesBack)
{
    const auto animator = MakeEnvelope(EAnimatorField::X, 100.0f, 200.0f, 1000, 1);
    AttachAt(0, animator);
    // Each x is 150 + 50 * sin(pi * t); at 250 ms that is 150 + 50 * 0.70711 = 185.35534. The run
    // ends where it began, in the middle and not at 200.
    const std::pair<u32, f32> frames[] = {{0, 150}, {250, 185.35534f}, {500, 200}, {1000, 150}};
    for (const auto& [time, x] : frames)
    {
        EXPECT_TRUE(animator->Update(time));
        EXPECT_NEAR(widget.GetX(), x, 1e-3f) << time;
    }
}

TEST_F(EnvelopeAnimatorTest, AutoStartOnRedStartsFromTheWidgetsRed)
{
    const auto animator = MakeEnvelope(EAnimatorField::RED, 0.0f, 1.0f, 1000);
    // With this flag the widget's present value replaces the start of the parameter range: red 51
    // is 51 / 255 = 0.2, which the first update leaves in p_start.
    animator->auto_p_s = true;
    widget.SetRed(51);
    AttachAt(0, animator);
    EXPECT_TRUE(animator->Update(0));
    EXPECT_FLOAT_EQ(animator->p_start, 0.2f);
    EXPECT_EQ(widget.GetRed(), 51);
    // Read once: a later change of the widget does not move the start.
    widget.SetRed(0);
    // Halfway from 0.2 to 1 is 0.6, and 0.6 * 255 = 153. Had the start been read again after red
    // became 0, the result would be 127.
    EXPECT_TRUE(animator->Update(500));
    EXPECT_EQ(widget.GetRed(), 153);
    EXPECT_TRUE(animator->Update(1000));
    EXPECT_EQ(widget.GetRed(), 255);
}

TEST_F(EnvelopeAnimatorTest, EveryFieldReachesItsWidgetOperation)
{
    struct Case
    {
        EAnimatorField field;
        // Used as both ends of the amplitude, so the linear envelope gives this value at whatever
        // time the update comes.
        f32 value;
        std::function<f32(const CWidget&)> read;
        f32 expected;
    };
    // Reading the product of both scales tells the three scale fields apart: 2 * 2 = 4 for SCALE,
    // but 2 * 1 for SCALE_X alone. For colours, 2.0 * 255 = 510 keeps the low byte 254, and -0.5 *
    // 255 is cut to -127, whose low byte is 129. BADVALUE must leave x at 0 although its value is
    // 5.
    const Case cases[] = {
        {EAnimatorField::X, 12.5f, [](const CWidget& w) { return w.GetX(); }, 12.5f},
        {EAnimatorField::Y, -3.0f, [](const CWidget& w) { return w.GetY(); }, -3.0f},
        // Degrees in, radians on the widget: 90 is a quarter turn clockwise on the screen.
        {EAnimatorField::ANGLE, 90.0f, [](const CWidget& w) { return w.GetRotation(); }, 1.5707963f},
        {EAnimatorField::WIDTH, 40.0f, [](const CWidget& w) { return w.GetWidth(); }, 40.0f},
        {EAnimatorField::HEIGHT, 30.0f, [](const CWidget& w) { return w.GetHeight(); }, 30.0f},
        {EAnimatorField::SCALE, 2.0f, [](const CWidget& w) { return w.GetScaleX() * w.GetScaleY(); }, 4.0f},
        {EAnimatorField::SCALE_X, 2.0f, [](const CWidget& w) { return w.GetScaleX() * w.GetScaleY(); }, 2.0f},
        {EAnimatorField::SCALE_Y, 3.0f, [](const CWidget& w) { return w.GetScaleX() * w.GetScaleY(); }, 3.0f},
        {EAnimatorField::ALPHA, 0.5f, [](const CWidget& w) { return static_cast<f32>(w.GetAlpha()); }, 127.0f},
        {EAnimatorField::RED, 0.5f, [](const CWidget& w) { return static_cast<f32>(w.GetRed()); }, 127.0f},
        // Colours keep the low byte of the truncated value.
        {EAnimatorField::GREEN, 2.0f, [](const CWidget& w) { return static_cast<f32>(w.GetGreen()); }, 254.0f},
        {EAnimatorField::BLUE, -0.5f, [](const CWidget& w) { return static_cast<f32>(w.GetBlue()); }, 129.0f},
        {EAnimatorField::BADVALUE, 5.0f, [](const CWidget& w) { return w.GetX(); }, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.field));
        // A widget for each case keeps a value written by an earlier field from satisfying a later
        // check.
        CWidget& target = scene.AddTop(static_cast<u32>(c.field) + 10);
        const auto animator = MakeEnvelope(c.field, c.value, c.value, 1000);
        target.AddAnimator(animator);
        EXPECT_EQ(animator->GetField(), static_cast<int>(c.field));
        EXPECT_TRUE(animator->Update(scene.time));
        EXPECT_NEAR(c.read(target), c.expected, 1e-6f);
    }
}

// ReadField is the reverse of applying a value, and auto start depends on the two agreeing. Alpha
// and colours come back as shares of 255, so 51 reads as 0.2 and 102 as 0.4. The angle comes back
// wrapped and in degrees, and SCALE, which writes both axes, reads the x axis: 1.5 here and not
// 2.5.
TEST_F(EnvelopeAnimatorTest, AutoStartReadsEachFieldInTheAnimatorsUnits)
{
    widget.SetPositionXY(3, 4);
    widget.SetRotation(7.0f);
    widget.SetWidth(5);
    widget.SetHeight(6);
    widget.SetScaleXY(1.5f, 2.5f);
    widget.SetAlpha(51);
    widget.SetGreen(102);
    widget.SetBlue(255);
    const std::pair<EAnimatorField, f32> cases[] = {
        {EAnimatorField::BADVALUE, 0.0f}, {EAnimatorField::X, 3.0f},
        {EAnimatorField::Y, 4.0f},        {EAnimatorField::ANGLE, TAngle::WrapAngle(7.0f) * 57.295784f},
        {EAnimatorField::WIDTH, 5.0f},    {EAnimatorField::HEIGHT, 6.0f},
        {EAnimatorField::SCALE, 1.5f},    {EAnimatorField::SCALE_X, 1.5f},
        {EAnimatorField::SCALE_Y, 2.5f},  {EAnimatorField::ALPHA, 0.2f},
        {EAnimatorField::GREEN, 0.4f},    {EAnimatorField::BLUE, 1.0f},
    };
    for (const auto& [field, expected] : cases)
        EXPECT_FLOAT_EQ(CEnvelopeAnimator::ReadField(widget, static_cast<int>(field)), expected)
            << static_cast<int>(field);
}

TEST_F(EnvelopeAnimatorTest, SpeedWithoutDurationHoldsTheEndForever)
{
    const auto animator = MakeEnvelope(EAnimatorField::X, 0.0f, 100.0f, 0);
    // Speed is progress per millisecond: 250 ms * 0.002 = 0.5 gives 50, and 500 ms reach the end.
    animator->speed = 0.002f;
    AttachAt(1000, animator);
    const std::pair<u32, f32> frames[] = {{1250, 50}, {1500, 100}, {2000, 100}, {900000, 100}};
    for (const auto& [time, x] : frames)
    {
        // With a duration of 0 there is no end time that could finish the run, so the update keeps
        // returning true and the animator has to be removed by other means.
        EXPECT_TRUE(animator->Update(time));
        EXPECT_NEAR(widget.GetX(), x, 1e-3f) << time;
    }
}

// Neither speed nor duration: the run has no progress of its own and stands at its end.
TEST_F(EnvelopeAnimatorTest, NoSpeedAndNoDurationGiveTheEndValue)
{
    const auto animator = MakeEnvelope(EAnimatorField::X, 10.0f, 90.0f, 0);
    AttachAt(0, animator);
    // The end value is there at the very first update; the start value 10 does not appear.
    EXPECT_TRUE(animator->Update(0));
    EXPECT_FLOAT_EQ(widget.GetX(), 90.0f);
    EXPECT_TRUE(animator->Update(123456));
    EXPECT_FLOAT_EQ(widget.GetX(), 90.0f);
}

TEST_F(EnvelopeAnimatorTest, ClonesStartAfterTheirSceneTime)
{
    const auto stored = MakeEnvelope(EAnimatorField::X, 0.0f, 1.0f, 1000);
    // Before attaching, start is an offset. The stored animator is only a template: each clone
    // adds its own scene time, 10000 + 500 and 20000 + 500, while the template keeps 500 and has
    // no widget.
    stored->start = 500;
    stored->AddPoint(Vec2f(0.5f, 1.0f));
    const auto first = std::dynamic_pointer_cast<CEnvelopeAnimator>(stored->Clone());
    ASSERT_TRUE(first);
    AttachAt(10000, first);
    const auto second = std::dynamic_pointer_cast<CEnvelopeAnimator>(stored->Clone());
    AttachAt(20000, second);
    EXPECT_EQ(first->GetStart(), 10500u);
    EXPECT_EQ(first->GetEndTime(), 11500u);
    EXPECT_EQ(second->GetStart(), 20500u);
    EXPECT_EQ(stored->GetStart(), 500u);
    EXPECT_EQ(second->GetPoints(), stored->GetPoints());
    EXPECT_EQ(first->GetWidget(), &widget);
    EXPECT_EQ(stored->GetWidget(), nullptr);
}

TEST_F(EnvelopeAnimatorTest, ACloneOfARunningAnimatorDrivesTheSameWidget)
{
    const auto animator = MakeEnvelope(EAnimatorField::Y, 0.0f, 100.0f, 1000);
    AttachAt(0, animator);
    // Cloning after the attach carries over the widget and the start already placed on the clock,
    // so the copy works without being attached: 300 of 1000 ms give 30. The widget does not update
    // this copy; the test calls it directly.
    const auto copy = animator->Clone();
    EXPECT_TRUE(copy->Update(300));
    EXPECT_NEAR(widget.GetY(), 30.0f, 1e-4f);
}

TEST_F(EnvelopeAnimatorTest, AWidgetWithoutASceneCountsTimeZero)
{
    // Without a scene there is no clock to add, so the offset 250 becomes the start unchanged.
    CWidget loose(nullptr, nullptr, "");
    const auto animator = MakeEnvelope(EAnimatorField::X, 0.0f, 1.0f, 1000);
    animator->start = 250;
    loose.AddAnimator(animator);
    EXPECT_EQ(animator->GetStart(), 250u);
    EXPECT_EQ(animator->GetEndTime(), 1250u);
}

TEST_F(EnvelopeAnimatorTest, ScriptSettersChangeTheRun)
{
    const auto animator = MakeEnvelope(EAnimatorField::X, 0.0f, 1.0f, 1000);
    animator->SetAmplEnd(0.5f);
    animator->SetParamStart(100.0f);
    animator->SetParamEnd(300.0f);
    // Start and duration are set before the attach, while start still counts as an offset: 1000 +
    // 200 = 1200, and 400 ms later the run ends.
    animator->SetStart(200);
    animator->SetDuration(400);
    AttachAt(1000, animator);
    EXPECT_EQ(animator->GetStart(), 1200u);
    EXPECT_EQ(animator->GetEndTime(), 1600u);
    EXPECT_TRUE(animator->Update(1400));
    // Amplitude 0.25 of 0 to 1 through the parameter range 100 to 300.
    EXPECT_FLOAT_EQ(widget.GetX(), 150.0f);
    // The finishing update returns false yet still writes the end: amplitude 0.5 in the range 100
    // to 300 is 200.
    EXPECT_FALSE(animator->Update(1601));
    EXPECT_FLOAT_EQ(widget.GetX(), 200.0f);
}

TEST_F(EnvelopeAnimatorTest, ADetachedAnimatorLeavesTheWidgetAlone)
{
    const auto animator = MakeEnvelope(EAnimatorField::X, 0.0f, 100.0f, 1000);
    AttachAt(0, animator);
    // Detaching cuts only the link to the widget. The run still keeps time, returning true at 500
    // and false past 1000, but nothing is written.
    animator->Detach();
    EXPECT_TRUE(animator->Update(500));
    EXPECT_FALSE(animator->Update(1001));
    EXPECT_EQ(widget.GetX(), 0.0f);
}

TEST_F(EnvelopeAnimatorTest, ScriptConstructorAddsAnAnimatorFromItsArguments)
{
    // The scene's id and time are set before the call, because the new animator takes its
    // scene_uid and its start, 3000 + 100, from the widget's scene.
    scene.uid = TSceneGuid(1, 2, 3, 4);
    scene.time = 3000;
    TEnvelopeAnimatorArgs args;
    args.widget = &widget;
    args.field = static_cast<int>(EAnimatorField::X);
    args.name = "pulse";
    args.from = 10.0f;
    args.to = 20.0f;
    args.envelope = 1;
    args.start = 100;
    args.loop = true;
    args.duration = 400;
    const auto animator = AddEnvelopeAnimator(args);
    ASSERT_TRUE(animator);
    ASSERT_EQ(widget.GetAnimatorCount(), 1u);
    EXPECT_EQ(widget.GetAnimators().front(), animator);
    EXPECT_EQ(animator->scene_uid, scene.uid);
    EXPECT_EQ(animator->GetName(), "pulse");
    EXPECT_EQ(animator->a_start, 10.0f);
    EXPECT_EQ(animator->a_end, 20.0f);
    EXPECT_EQ(animator->p_start, 0.0f);
    EXPECT_EQ(animator->p_end, 1.0f);
    EXPECT_EQ(animator->envelope, 1);
    EXPECT_TRUE(animator->GetLoop());
    EXPECT_EQ(animator->GetStart(), 3100u);
    EXPECT_EQ(animator->GetDuration(), 400u);
    // When only a duration is given, the speed is derived from it as one full run in 400 ms.
    EXPECT_FLOAT_EQ(animator->speed, 1.0f / 400.0f);
    EXPECT_TRUE(ErrorLines().empty());

    // The output runs over the from_/to range: the sine envelope a quarter into the run.
    EXPECT_TRUE(animator->Update(3200));
    EXPECT_NEAR(widget.GetX(), 15.0f + 5.0f * std::sin(3.1415927f * 0.25f), 1e-4f);
}

TEST_F(EnvelopeAnimatorTest, ScriptConstructorTakesSpeedAndDurationTogetherUnchanged)
{
    TEnvelopeAnimatorArgs args;
    args.widget = &widget;
    args.field = static_cast<int>(EAnimatorField::ALPHA);
    args.from = 0.0f;
    args.to = 1.0f;
    // Given together, neither value is derived from the other: a duration of 2000 alone would have
    // meant a speed of 0.0005.
    args.speed = 0.01f;
    args.duration = 2000;
    const auto animator = AddEnvelopeAnimator(args);
    ASSERT_TRUE(animator);
    EXPECT_FLOAT_EQ(animator->speed, 0.01f);
    EXPECT_EQ(animator->GetDuration(), 2000u);
    EXPECT_EQ(animator->envelope, 0);
    EXPECT_FALSE(animator->GetLoop());

    // The duration is optional, and resetting it differs from passing 0, which is refused. A
    // negative speed is accepted, so the check for speeds that are too small does not turn down
    // values merely for lying below its limit.
    args.duration.reset();
    args.speed = -0.5f;
    const auto backwards = AddEnvelopeAnimator(args);
    ASSERT_TRUE(backwards);
    EXPECT_EQ(backwards->GetDuration(), 0u);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(EnvelopeAnimatorTest, ScriptConstructorLogsBadArgumentsAndAddsNothing)
{
    TEnvelopeAnimatorArgs good;
    good.widget = &widget;
    good.field = static_cast<int>(EAnimatorField::X);
    good.from = 0.0f;
    good.to = 1.0f;
    good.duration = 1000;
    struct Case
    {
        const char* line;
        // Breaks a copy of the valid arguments in place.
        std::function<void(TEnvelopeAnimatorArgs&)> spoil;
    };
    const Case cases[] = {
        {"Bad animator, field=scenery.ANIMATORFIELD.* not set", [](TEnvelopeAnimatorArgs& a) { a.field.reset(); }},
        {"Bad animator, must have from_/to=, OR fromx/tox=, OR fromy/toy=",
         [](TEnvelopeAnimatorArgs& a) { a.to.reset(); }},
        {"Bad animator, must have from_/to=, OR fromx/tox=, OR fromy/toy=",
         [](TEnvelopeAnimatorArgs& a) { a.from.reset(); }},
        {"Bad animator, duration 0", [](TEnvelopeAnimatorArgs& a) { a.duration = 0; }},
        {"Bad animator, speed too small or 0",
         [](TEnvelopeAnimatorArgs& a)
         {
             a.duration.reset();
             a.speed = 0.0000005f;
         }},
        {"Bad animator, speed too small or 0",
         [](TEnvelopeAnimatorArgs& a)
         {
             a.duration.reset();
             a.speed = 0.0f;
         }},
        {"Bad animator, must have duration= OR speed=", [](TEnvelopeAnimatorArgs& a) { a.duration.reset(); }},
        // The field is checked first.
        {"Bad animator, field=scenery.ANIMATORFIELD.* not set",
         [](TEnvelopeAnimatorArgs& a)
         {
             a.field.reset();
             a.from.reset();
             a.duration.reset();
         }},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases)
    {
        // Starting from the valid set again keeps the faults of one case out of the next. Checks
        // stop at the first failure, so a call adds exactly one line, even when field, from and
        // duration are all absent.
        TEnvelopeAnimatorArgs args = good;
        c.spoil(args);
        EXPECT_FALSE(AddEnvelopeAnimator(args)) << c.line;
        expected.push_back(c.line);
    }
    EXPECT_EQ(ErrorLines(), expected);
    EXPECT_EQ(widget.GetAnimatorCount(), 0u);

    // A null widget is the one refusal here that logs nothing, so the number of error lines must
    // not grow.
    TEnvelopeAnimatorArgs noWidget = good;
    noWidget.widget = nullptr;
    EXPECT_FALSE(AddEnvelopeAnimator(noWidget));
    EXPECT_EQ(ErrorLines().size(), expected.size());
}
