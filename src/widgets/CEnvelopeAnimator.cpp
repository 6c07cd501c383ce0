#include "widgets/CEnvelopeAnimator.h"

#include "core/CRandomGenerator.h"
#include "resources/XmlValues.h"
#include "widgets/EAnimatorField.h"
#include "widgets/IWidget.h"

#include <cmath>

namespace Zell
{
namespace
{
constexpr f32 Pi = 3.1415927f;
constexpr f32 RadiansPerDegree = 0.017453292f;

enum EEnvelope
{
    ENVELOPE_LINEAR = 0,
    ENVELOPE_SIN = 1,
    ENVELOPE_COS = 2,
    ENVELOPE_RND = 3,
    ENVELOPE_USER = 4
};

// Below 0 gives 0; above 1 wraps when looping, else gives 1.
f32 ClampProgress(f32 t, bool loop)
{
    if (t < 0.0f)
        return 0.0f;
    if (t > 1.0f)
        return loop ? t - std::floor(t) : 1.0f;
    return t;
}

// Interpolates the points around t, found by a binary search over x; below the first point the first
// segment goes on, from the last point on its value holds. Without points the value is 0.
f32 UserValue(const std::vector<Vec2f>& points, f32 t)
{
    if (points.empty())
        return 0.0f;
    const int last = static_cast<int>(points.size()) - 1;
    int lo = 0;
    int hi = last;
    int mid = 0;
    while (lo <= hi)
    {
        mid = lo + (hi - lo) / 2;
        const f32 x = points[mid].x;
        if (x < t)
        {
            if (mid + 1 > last || points[mid + 1].x > t)
                break;
            lo = mid + 1;
        }
        else if (x > t)
            hi = mid - 1;
        else
            break;
    }
    const Vec2f& p = points[mid];
    if (mid == last)
        return p.y;
    const Vec2f& q = points[mid + 1];
    // Two points at one x make a step: at that x the value is the first one's.
    if (q.x == p.x)
        return p.y;
    return p.y + (q.y - p.y) / (q.x - p.x) * (t - p.x);
}

// The envelope's amplitude at the progress t.
inline f32 EnvelopeValue(int envelope, f32 ampStart, f32 ampEnd, bool loop, const std::vector<Vec2f>& points, f32 t)
{
    const f32 range = ampEnd - ampStart;
    switch (envelope)
    {
    case ENVELOPE_LINEAR:
        return ampStart + ClampProgress(t, loop) * range;
    case ENVELOPE_SIN:
        return ampStart + (0.5f + 0.5f * std::sin(Pi * t)) * range;
    case ENVELOPE_COS:
        return ampStart + (0.5f + 0.5f * std::cos(Pi * t)) * range;
    case ENVELOPE_RND:
        return ampStart + range * RandomFloat();
    case ENVELOPE_USER:
        return ampStart + UserValue(points, ClampProgress(t, loop)) * range;
    default:
        return 0.0f;
    }
}

// The widget operation of a field number; badvalue and unknown numbers do nothing.
void WriteField(IWidget& widget, int field, f32 v)
{
    switch (static_cast<EAnimatorField>(field))
    {
    case EAnimatorField::X:
        widget.SetX(v);
        break;
    case EAnimatorField::Y:
        widget.SetY(v);
        break;
    case EAnimatorField::ANGLE:
        widget.SetRotation(v * RadiansPerDegree);
        break;
    case EAnimatorField::WIDTH:
        widget.SetWidth(v);
        break;
    case EAnimatorField::HEIGHT:
        widget.SetHeight(v);
        break;
    case EAnimatorField::SCALE:
        widget.SetScaleXY(v, v);
        break;
    case EAnimatorField::SCALE_X:
        widget.SetScaleX(v);
        break;
    case EAnimatorField::SCALE_Y:
        widget.SetScaleY(v);
        break;
    case EAnimatorField::ALPHA:
        widget.SetAlphaF(v);
        break;
    case EAnimatorField::RED:
        widget.SetRed(LowByteOfScaled(v));
        break;
    case EAnimatorField::GREEN:
        widget.SetGreen(LowByteOfScaled(v));
        break;
    case EAnimatorField::BLUE:
        widget.SetBlue(LowByteOfScaled(v));
        break;
    case EAnimatorField::BADVALUE:
        break;
    }
}
} // namespace

void CEnvelopeAnimator::Read(const pugi::xml_node& element)
{
    CAnimatorBase::Read(element);
    for (const pugi::xml_node& vertex : element.children("Vertex"))
        m_Points.emplace_back(XmlReadFloat(vertex, "x", 0.0f), XmlReadFloat(vertex, "y", 0.0f));
}

void CEnvelopeAnimator::Attach(IWidget* widget)
{
    CAnimatorBase::Attach(widget);
    m_Run.start = static_cast<u32>(start);
    m_Run.duration = static_cast<u32>(duration);
    m_Run.endTime = m_Run.start + m_Run.duration;
    m_Run.speed = speed;
    m_Run.ampStart = a_start;
    m_Run.ampEnd = a_end;
    m_Run.paramStart = p_start;
    m_Run.paramEnd = p_end;
    m_Run.envelope = envelope;
    m_Run.autoStart = auto_p_s;
    // The field is fixed here as its number rather than as a bound setter: Apply switches on it,
    // which picks the same widget operation without a call through a pointer on every update.
    m_Run.field = animatorfield;
}

bool CEnvelopeAnimator::Update(u32 time)
{
    // Past its end a run applies its end value once more and finishes.
    const bool finished = m_Run.duration != 0 && time > m_Run.endTime && !m_Run.loop;
    if (!finished)
    {
        if (time < m_Run.start)
            return true;
        if (!m_Run.started && m_Run.autoStart && m_Widget != nullptr)
            p_start = m_Run.paramStart = ReadField(*m_Widget, m_Run.field);
    }
    m_Run.started = !finished;
    // One place evaluates and writes, so that both inline here.
    const f32 t = finished ? 1.0f : Progress(time);
    const f32 amplitude = EnvelopeValue(m_Run.envelope, m_Run.ampStart, m_Run.ampEnd, m_Run.loop, m_Points, t);
    if (m_Widget != nullptr)
        WriteField(*m_Widget, m_Run.field, m_Run.paramStart + (m_Run.paramEnd - m_Run.paramStart) * amplitude);
    return !finished;
}

std::shared_ptr<IWidgetAnimator> CEnvelopeAnimator::Clone() const
{
    return std::make_shared<CEnvelopeAnimator>(*this);
}

f32 CEnvelopeAnimator::Evaluate(f32 t) const
{
    return EnvelopeValue(envelope, a_start, a_end, m_Run.loop, m_Points, t);
}

f32 CEnvelopeAnimator::ReadField(const IWidget& widget, int field)
{
    switch (static_cast<EAnimatorField>(field))
    {
    case EAnimatorField::X:
        return widget.GetX();
    case EAnimatorField::Y:
        return widget.GetY();
    case EAnimatorField::ANGLE:
        return widget.GetRotation360() * TAngle::DegreesPerRadian;
    case EAnimatorField::WIDTH:
        return widget.GetWidth();
    case EAnimatorField::HEIGHT:
        return widget.GetHeight();
    case EAnimatorField::SCALE:
    case EAnimatorField::SCALE_X:
        return widget.GetScaleX();
    case EAnimatorField::SCALE_Y:
        return widget.GetScaleY();
    case EAnimatorField::ALPHA:
        return widget.GetAlphaF();
    case EAnimatorField::RED:
        return static_cast<f32>(widget.GetRed()) / 255.0f;
    case EAnimatorField::GREEN:
        return static_cast<f32>(widget.GetGreen()) / 255.0f;
    case EAnimatorField::BLUE:
        return static_cast<f32>(widget.GetBlue()) / 255.0f;
    case EAnimatorField::BADVALUE:
        break;
    }
    return 0.0f;
}

f32 CEnvelopeAnimator::Progress(u32 time) const
{
    const f32 elapsed = static_cast<f32>(time - m_Run.start);
    if (m_Run.speed > 0.0f)
        return m_Run.speed * elapsed;
    if (m_Run.duration == 0)
        return 1.0f;
    return elapsed / static_cast<f32>(m_Run.duration);
}
} // namespace Zell
