#include "widgets/CEnvelopeAnimator.h"

#include "core/CRandomGenerator.h"
#include "resources/XmlValues.h"
#include "widgets/EAnimatorField.h"
#include "widgets/IWidget.h"

#include <cmath>
#include <iterator>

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

// Indexed by the field number (EAnimatorField).
const CEnvelopeAnimator::FieldSetter g_FieldSetters[] = {
    [](IWidget&, f32) {},
    [](IWidget& w, f32 v) { w.SetX(v); },
    [](IWidget& w, f32 v) { w.SetY(v); },
    [](IWidget& w, f32 v) { w.SetRotation(v * RadiansPerDegree); },
    [](IWidget& w, f32 v) { w.SetWidth(v); },
    [](IWidget& w, f32 v) { w.SetHeight(v); },
    [](IWidget& w, f32 v) { w.SetScaleXY(v, v); },
    [](IWidget& w, f32 v) { w.SetScaleX(v); },
    [](IWidget& w, f32 v) { w.SetScaleY(v); },
    [](IWidget& w, f32 v) { w.SetAlphaF(v); },
    [](IWidget& w, f32 v) { w.SetRed(LowByteOfScaled(v)); },
    [](IWidget& w, f32 v) { w.SetGreen(LowByteOfScaled(v)); },
    [](IWidget& w, f32 v) { w.SetBlue(LowByteOfScaled(v)); },
};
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
    m_EndTime = static_cast<u32>(start) + static_cast<u32>(duration);
    m_FieldSetter = SetterOf(animatorfield);
}

bool CEnvelopeAnimator::Update(u32 time)
{
    if (duration != 0 && time > m_EndTime && !m_Loop)
    {
        Apply(Evaluate(1.0f));
        m_Started = false;
        return false;
    }
    if (time < static_cast<u32>(start))
        return true;
    if (!m_Started && auto_p_s && m_Widget != nullptr)
        p_start = ReadField(*m_Widget, animatorfield);
    m_Started = true;
    Apply(Evaluate(Progress(time)));
    return true;
}

std::shared_ptr<IWidgetAnimator> CEnvelopeAnimator::Clone() const
{
    return std::make_shared<CEnvelopeAnimator>(*this);
}

f32 CEnvelopeAnimator::Evaluate(f32 t) const
{
    const f32 range = a_end - a_start;
    switch (envelope)
    {
    case ENVELOPE_LINEAR:
        return a_start + ClampProgress(t) * range;
    case ENVELOPE_SIN:
        return a_start + (0.5f + 0.5f * std::sin(Pi * t)) * range;
    case ENVELOPE_COS:
        return a_start + (0.5f + 0.5f * std::cos(Pi * t)) * range;
    case ENVELOPE_RND:
        return a_start + range * RandomFloat();
    case ENVELOPE_USER:
        return a_start + UserValue(ClampProgress(t)) * range;
    default:
        return 0.0f;
    }
}

CEnvelopeAnimator::FieldSetter CEnvelopeAnimator::SetterOf(int field)
{
    if (field < 0 || field >= static_cast<int>(std::size(g_FieldSetters)))
        return g_FieldSetters[0];
    return g_FieldSetters[field];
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
    const f32 elapsed = static_cast<f32>(time - static_cast<u32>(start));
    if (speed > 0.0f)
        return speed * elapsed;
    if (duration == 0)
        return 1.0f;
    return elapsed / static_cast<f32>(static_cast<u32>(duration));
}

f32 CEnvelopeAnimator::ClampProgress(f32 t) const
{
    if (t < 0.0f)
        return 0.0f;
    if (t > 1.0f)
        return m_Loop ? t - std::floor(t) : 1.0f;
    return t;
}

// Interpolates the points around t, found by a binary search over x; below the first point the first
// segment goes on, from the last point on its value holds. Without points the value is 0.
f32 CEnvelopeAnimator::UserValue(f32 t) const
{
    if (m_Points.empty())
        return 0.0f;
    const int last = static_cast<int>(m_Points.size()) - 1;
    int lo = 0;
    int hi = last;
    int mid = 0;
    while (lo <= hi)
    {
        mid = lo + (hi - lo) / 2;
        const f32 x = m_Points[mid].x;
        if (x < t)
        {
            if (mid + 1 > last || m_Points[mid + 1].x > t)
                break;
            lo = mid + 1;
        }
        else if (x > t)
            hi = mid - 1;
        else
            break;
    }
    const Vec2f& p = m_Points[mid];
    if (mid == last)
        return p.y;
    const Vec2f& q = m_Points[mid + 1];
    // Two points at one x make a step: at that x the value is the first one's.
    if (q.x == p.x)
        return p.y;
    return p.y + (q.y - p.y) / (q.x - p.x) * (t - p.x);
}

void CEnvelopeAnimator::Apply(f32 amplitude)
{
    if (m_Widget != nullptr && m_FieldSetter != nullptr)
        m_FieldSetter(*m_Widget, p_start + (p_end - p_start) * amplitude);
}
} // namespace Zell
