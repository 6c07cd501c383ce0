/*
 * Builds animators from plain arguments and hands them to a widget. AddEnvelopeAnimator checks the
 * field, then the value range, then the timing through SetTiming, and stops at the first fault
 * with a log line. AddAnimator comes last, so a failed check only drops the unfinished object and
 * the widget stays untouched. AddPathAnimator has no checks and adds its animator while it is
 * still without points.
 */
#include "widgets/AnimatorConstructors.h"

#include "core/ApplicationLookup.h"
#include "widgets/CEnvelopeAnimator.h"
#include "widgets/CPathAnimator.h"
#include "widgets/IScene.h"
#include "widgets/IWidget.h"

#include <cmath>

namespace Zell
{
namespace
{
// Sets the run of the animator from the timing arguments; false (logged) when they give none.
bool SetTiming(CEnvelopeAnimator& animator, const TEnvelopeAnimatorArgs& args)
{
    // Both values are taken as given; the tests for 0 further down apply only when one of them
    // stands alone.
    if (args.speed && args.duration)
    {
        animator.speed = *args.speed;
        animator.SetDuration(*args.duration);
        return true;
    }
    if (args.duration)
    {
        if (*args.duration == 0)
        {
            LogErrorLine("Bad animator, duration 0");
            return false;
        }
        animator.SetDuration(*args.duration);
        // The speed is chosen so that speed times duration is 1, the span from p_start to p_end: a
        // duration of 500 gives 0.002. The test above keeps 0 out of this division.
        animator.speed = 1.0f / static_cast<f32>(*args.duration);
        return true;
    }
    if (args.speed)
    {
        // The negated comparison also rejects NaN, which "< 0.000001f" would let through. The
        // absolute value lets negative speeds pass, such as -0.5.
        if (!(std::fabs(*args.speed) >= 0.000001f))
        {
            LogErrorLine("Bad animator, speed too small or 0");
            return false;
        }
        animator.speed = *args.speed;
        animator.SetDuration(0);
        return true;
    }
    LogErrorLine("Bad animator, must have duration= OR speed=");
    return false;
}
} // namespace

std::shared_ptr<CEnvelopeAnimator> AddEnvelopeAnimator(const TEnvelopeAnimatorArgs& args)
{
    if (args.widget == nullptr)
        return nullptr;
    auto animator = std::make_shared<CEnvelopeAnimator>();
    if (const IScene* scene = args.widget->GetScene())
        animator->scene_uid = scene->GetSceneGuid();
    if (!args.field)
    {
        LogErrorLine("Bad animator, field=scenery.ANIMATORFIELD.* not set");
        return nullptr;
    }
    animator->animatorfield = *args.field;
    animator->a_start = 0.0f;
    animator->a_end = 0.0f;

    if (args.name)
        animator->_name = *args.name;
    if (args.from && args.to)
    {
        animator->a_start = *args.from;
        animator->a_end = *args.to;
    }
    animator->p_start = 0.0f;
    animator->p_end = 1.0f;
    animator->envelope = args.envelope.value_or(0);
    // One end without the other is refused too; a lone "from" is not paired with the default end
    // of 0.
    if (!args.from || !args.to)
    {
        LogErrorLine("Bad animator, must have from_/to=, OR fromx/tox=, OR fromy/toy=");
        return nullptr;
    }

    animator->SetStart(args.start.value_or(0));
    animator->SetLoop(args.loop.value_or(false));
    if (!SetTiming(*animator, args))
        return nullptr;
    args.widget->AddAnimator(animator);
    return animator;
}

std::shared_ptr<CPathAnimator> AddPathAnimator(IWidget& widget, u32 duration, u32 start)
{
    auto animator = std::make_shared<CPathAnimator>();
    animator->duration = static_cast<s32>(duration);
    animator->start = static_cast<s32>(start);
    widget.AddAnimator(animator);
    return animator;
}
} // namespace Zell
