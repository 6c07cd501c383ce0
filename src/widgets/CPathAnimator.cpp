/*
 * Each update turns the time since the start into a position along the path's points and puts the
 * widget's pivot there.
 */
#include "widgets/CPathAnimator.h"

#include "widgets/IWidget.h"

namespace Zell
{
void CPathAnimator::Attach(IWidget* widget)
{
    CAnimatorBase::Attach(widget);
    m_EndTime = static_cast<u32>(start) + static_cast<u32>(duration);
}

bool CPathAnimator::Update(u32 time)
{
    if (time >= static_cast<u32>(start) && m_Widget != nullptr)
    {
        const f32 lastPoint = static_cast<f32>(GetPointCount()) - 1.0f;
        // t runs from 0 to the point count less one: with 4 points and a duration of 1000, 500 ms
        // after the start give 0.5 * 3 = 1.5.
        const f32 t = duration != 0 ? static_cast<f32>(time - static_cast<u32>(start)) /
                                          static_cast<f32>(static_cast<u32>(duration)) * lastPoint
                                    : lastPoint;
        f32 angle = 0.0f;
        const Vec2f point = GetPointAt(t, angle);
        m_Widget->SetPosition(point - m_Widget->GetPivot());
        m_Widget->SetRotation(angle);
    }
    return !(duration != 0 && time > m_EndTime);
}

std::shared_ptr<IWidgetAnimator> CPathAnimator::Clone() const
{
    return std::make_shared<CPathAnimator>(*this);
}
} // namespace Zell
