#pragma once

#include "widgets/CAnimatorBase.h"
#include "widgets/CBezierPath.h"

namespace Zell
{
// Moves its widget's pivot along the path over "duration", turned to the direction of travel. The points
// are read at every update, so they may be appended after the animator was attached. With duration 0 the
// widget stays at the last point and the animator runs until the widget removes it.
class CPathAnimator : public CAnimatorBase, public CBezierPath
{
  public:
    // Makes start and end absolute on the scene clock.
    void Attach(IWidget* widget) override;
    bool Update(u32 time) override;
    std::shared_ptr<IWidgetAnimator> Clone() const override;

    u32 GetEndTime() const { return m_EndTime; }

  private:
    u32 m_EndTime = 0;
};
} // namespace Zell
