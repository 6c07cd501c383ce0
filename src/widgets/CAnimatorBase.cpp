/*
 * Ties an animator to a widget and moves its start from a delay to a moment on the scene's clock.
 */
#include "widgets/CAnimatorBase.h"

#include "widgets/IScene.h"
#include "widgets/IWidget.h"

namespace Zell
{
u32 SceneTimeOf(const IWidget* widget)
{
    if (widget == nullptr)
        return 0;
    const IScene* scene = widget->GetScene();
    return scene != nullptr ? scene->GetTime() : 0;
}

void CAnimatorBase::Attach(IWidget* widget)
{
    m_Widget = widget;
    // Added as unsigned, so the sum wraps instead of overflowing a signed value. A start of 200
    // attached at scene time 5000 becomes 5200; each further Attach adds the clock again.
    start = static_cast<s32>(static_cast<u32>(start) + SceneTimeOf(widget));
}
} // namespace Zell
