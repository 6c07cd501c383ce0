#pragma once

#include "widgets/IWidgetAnimator.h"

namespace Zell
{
// The clock of the widget's scene; 0 for no widget or a widget that belongs to no scene.
u32 SceneTimeOf(const IWidget* widget);

// What every animator kind shares: the record's fields and the widget it is attached to.
class CAnimatorBase : public IWidgetAnimator
{
  public:
    TAnimatorGuid GetUid() const override { return uid; }
    std::string GetName() const override { return _name; }
    u32 GetStart() const override { return static_cast<u32>(start); }
    u32 GetDuration() const override { return static_cast<u32>(duration); }
    TAnimatorGuid GetNext() const override { return next; }
    // Stores the widget and adds the widget's scene time to the start.
    void Attach(IWidget* widget) override;
    bool IsRenderBefore() const override { return r_before; }
    void Detach() override { m_Widget = nullptr; }

    IWidget* GetWidget() const { return m_Widget; }

  protected:
    IWidget* m_Widget = nullptr;
};
} // namespace Zell
