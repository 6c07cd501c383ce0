// Cost of running 1,000 envelope animators on their widgets, through the animator's Update and through
// the widgets' animator lists, against a bare loop that evaluates the same envelopes and writes the same
// fields.
#include "TestApplication.h"
#include "widgets/CEnvelopeAnimator.h"
#include "widgets/CWidget.h"
#include "widgets/EAnimatorField.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
using namespace Zell;

// Times a frame step of 1,000 animators in three ways over the same setup, which Animated builds
// anew for each benchmark. The first calls Update on the animators directly, the second has each
// widget run its own animators, and the third copies the animators' numbers into plain structs and
// evaluates those in its own loop. Time starts at 100 ms, past the latest start of 49 ms, and
// moves on by the same step in all three, so they evaluate the same moments.
constexpr int ANIMATORS = 1000;
constexpr u32 FRAME_MS = 16;

// BareWrite has to handle each field listed here.
const EAnimatorField Fields[] = {EAnimatorField::X, EAnimatorField::ALPHA, EAnimatorField::ANGLE, EAnimatorField::SCALE,
                                 EAnimatorField::RED};

// One widget per animator, each animator looping a 300 to 1,300 ms run with a mix of envelopes and fields.
struct Animated
{
    Animated()
    {
        for (int i = 0; i < ANIMATORS; ++i)
        {
            widgets.push_back(std::make_unique<CWidget>(nullptr, &scene, ""));
            auto animator = std::make_shared<CEnvelopeAnimator>();
            // Fields repeat every 5 animators and envelopes every 12, so within 60 animators each
            // field meets each envelope.
            animator->animatorfield = static_cast<int>(Fields[i % 5]);
            // Every fourth animator follows its points and the others take 0, 1 or 2: i = 0 to 7
            // gives 0, 1, 2, 4, 1, 2, 0, 4.
            animator->envelope = i % 4 == 3 ? 4 : i % 3;
            animator->a_start = 0.1f * static_cast<f32>(i % 7);
            animator->a_end = 1.0f;
            animator->start = i % 50;
            animator->duration = 300 + i;
            // The points go in with rising x, no x twice. BareUser searches them in that order and
            // divides by the distance between neighbours.
            animator->AddPoint(Vec2f(0.0f, 0.0f));
            animator->AddPoint(Vec2f(0.3f, 1.0f));
            animator->AddPoint(Vec2f(0.7f, 0.2f));
            animator->AddPoint(Vec2f(1.0f, 1.0f));
            // Without the loop the last run would be over at 1,348 ms, after about 80 passes, and
            // the rest of the benchmark would time finished animators.
            animator->SetLoop(true);
            widgets[i]->AddAnimator(animator);
            // Animator i belongs to widget i; BM_BareEnvelopeLoop pairs them by that index.
            animators.push_back(animator);
        }
    }

    // Widgets reach the application for their drawing and hover state; they are only updated here.
    ZellTest::ApplicationFixtureBase fixture;
    ZellTest::TestApplication app{fixture.platform};
    // Declared before the widgets so that it outlives them, since each widget is given its
    // address.
    ZellTest::FakeScene scene{"BENCH", EApplicationSceneLayer::SCENE};
    std::vector<std::unique_ptr<CWidget>> widgets;
    std::vector<std::shared_ptr<IWidgetAnimator>> animators;
};

void BM_EnvelopeAnimatorsUpdated(benchmark::State& state)
{
    Animated animated;
    u32 time = 100;
    for (auto _ : state)
    {
        for (const std::shared_ptr<IWidgetAnimator>& animator : animated.animators)
            animator->Update(time);
        time += FRAME_MS;
    }
    benchmark::DoNotOptimize(animated.widgets[0]->GetX());
    // An item is one animator updated once, in all three benchmarks, so their items per second
    // compare directly.
    state.SetItemsProcessed(state.iterations() * ANIMATORS);
}
BENCHMARK(BM_EnvelopeAnimatorsUpdated);

void BM_EnvelopeAnimatorsThroughTheirWidgets(benchmark::State& state)
{
    Animated animated;
    u32 time = 100;
    for (auto _ : state)
    {
        // Each widget has one animator, so what this adds to the benchmark above is the way
        // through the widget.
        for (const std::unique_ptr<CWidget>& widget : animated.widgets)
            widget->UpdateAnimators(time);
        time += FRAME_MS;
    }
    benchmark::DoNotOptimize(animated.widgets[0]->GetX());
    state.SetItemsProcessed(state.iterations() * ANIMATORS);
}
BENCHMARK(BM_EnvelopeAnimatorsThroughTheirWidgets);

// The same envelopes evaluated straight from their numbers.
struct BareEnvelope
{
    // Not owned: the benchmark's Animated keeps the widget for longer than this struct lives.
    IWidget* widget;
    EAnimatorField field;
    int envelope;
    f32 a0;
    f32 a1;
    u32 start;
    u32 duration;
    std::vector<Vec2f> points;
};

// Finds the last point at or before t and follows the line to the next one. For t = 0.5 and the
// points above that is (0.3, 1.0), giving 1 + (0.2 - 1) / 0.4 * 0.2 = 0.6. The list must not be
// empty.
f32 BareUser(const std::vector<Vec2f>& points, f32 t)
{
    std::size_t i = 0;
    while (i + 1 < points.size() && points[i + 1].x <= t)
        ++i;
    // From the last point on its value holds, and points[i + 1] is not read past the end.
    if (i + 1 == points.size())
        return points[i].y;
    const Vec2f& p = points[i];
    const Vec2f& q = points[i + 1];
    return p.y + (q.y - p.y) / (q.x - p.x) * (t - p.x);
}

void BareWrite(IWidget& widget, EAnimatorField field, f32 v)
{
    switch (field)
    {
    case EAnimatorField::X:
        widget.SetX(v);
        break;
    case EAnimatorField::ALPHA:
        widget.SetAlphaF(v);
        break;
    case EAnimatorField::ANGLE:
        // Turns degrees into radians, the factor being pi / 180.
        widget.SetRotation(v * 0.017453292f);
        break;
    case EAnimatorField::SCALE:
        widget.SetScaleXY(v, v);
        break;
    // Of the five fields in use only RED is left for this case.
    default:
        widget.SetRed(LowByteOfScaled(v));
        break;
    }
}

void BM_BareEnvelopeLoop(benchmark::State& state)
{
    Animated animated;
    std::vector<BareEnvelope> envelopes;
    for (int i = 0; i < ANIMATORS; ++i)
    {
        // The cast holds because Animated makes no other kind of animator.
        const auto& animator = static_cast<const CEnvelopeAnimator&>(*animated.animators[i]);
        envelopes.push_back({animated.widgets[i].get(), static_cast<EAnimatorField>(animator.animatorfield),
                             animator.envelope, animator.a_start, animator.a_end, animator.GetStart(),
                             animator.GetDuration(), animator.GetPoints()});
    }
    u32 time = 100;
    for (auto _ : state)
    {
        for (const BareEnvelope& e : envelopes)
        {
            // A looping run wraps its progress for the linear and point envelopes, not for the waves.
            const f32 t = static_cast<f32>(time - e.start) / static_cast<f32>(e.duration);
            f32 a = 0.0f;
            switch (e.envelope)
            {
            case 0:
                a = t - std::floor(t);
                break;
            case 1:
                // One duration is half a wave: t = 0 gives 0.5, t = 0.5 gives 1 and t = 1.5 gives
                // 0. Wrapping t at 1 would lose the lower half.
                a = 0.5f + 0.5f * std::sin(3.1415927f * t);
                break;
            case 2:
                a = 0.5f + 0.5f * std::cos(3.1415927f * t);
                break;
            default:
                a = BareUser(e.points, t - std::floor(t));
                break;
            }
            // With a0 = 0.6, a1 = 1 and a = 0.5 the widget gets 0.8.
            BareWrite(*e.widget, e.field, e.a0 + a * (e.a1 - e.a0));
        }
        time += FRAME_MS;
    }
    benchmark::DoNotOptimize(animated.widgets[0]->GetX());
    state.SetItemsProcessed(state.iterations() * ANIMATORS);
}
BENCHMARK(BM_BareEnvelopeLoop);
} // namespace

BENCHMARK_MAIN();
