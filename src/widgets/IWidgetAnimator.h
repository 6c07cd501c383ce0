#pragma once

#include "core/GuidT.h"
#include "core/Types.h"
#include "core/XAbstractMethodCall.h"
#include "generated/MEffectBase.h"

#include <memory>
#include <string>

namespace Zell
{
class IWidget;

// A time-driven change of one widget. Stored animators are never run: widgets run clones of them.
// The operations a kind does not implement throw XAbstractMethodCall.
class IWidgetAnimator : public Generated::MEffectBase
{
  public:
    ~IWidgetAnimator() override = default;

    virtual TAnimatorGuid GetUid() const { ThrowAbstractMethodCall(); }
    virtual std::string GetName() const { ThrowAbstractMethodCall(); }
    virtual u32 GetStart() const { ThrowAbstractMethodCall(); }
    virtual u32 GetDuration() const { ThrowAbstractMethodCall(); }
    virtual TAnimatorGuid GetNext() const { ThrowAbstractMethodCall(); }
    // Binds the animator to the widget and makes its start absolute on the widget's scene clock.
    virtual void Attach(IWidget* widget)
    {
        static_cast<void>(widget);
        ThrowAbstractMethodCall();
    }
    // One step at the scene time; false when the animator has finished.
    virtual bool Update(u32 time)
    {
        static_cast<void>(time);
        ThrowAbstractMethodCall();
    }
    // A new unattached copy with the stored relative start.
    virtual std::shared_ptr<IWidgetAnimator> Clone() const { ThrowAbstractMethodCall(); }
    // 1 envelope, 4 distortion, 5 texture sequence, 0 any other kind.
    virtual int GetAnimatorType() const { return 0; }
    // Render animators: true runs before the widget's picture, false after it.
    virtual bool IsRenderBefore() const { ThrowAbstractMethodCall(); }
    // The widget field an envelope drives; -1 for other kinds.
    virtual int GetField() const { return -1; }
    // Forgets the widget; the widget calls it when it goes before the animator.
    virtual void Detach() {}
};
} // namespace Zell
