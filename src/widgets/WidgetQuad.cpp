/*
 * Turns a widget's four transformed corners into a drawable quad, reordered so that they run
 * around the outline.
 */
#include "widgets/WidgetQuad.h"

#include "graphics/CSpriteBase.h"
#include "widgets/IWidget.h"

namespace Zell
{
std::array<irr::core::vector3df, 4> WidgetScreenQuad(const IWidget& widget)
{
    // GetScreenCorners gives (0, 0), (w, 0), (0, h), (w, h).
    const IWidget::Corners corners = widget.GetScreenCorners();
    std::array<irr::core::vector3df, 4> quad;
    // Corners 2 and 3 change places; in the given order the edges would cross.
    const std::size_t order[4] = {0, 1, 3, 2};
    for (std::size_t i = 0; i < 4; ++i)
        quad[i].set(corners[order[i]].x, corners[order[i]].y, CSpriteBase::SPRITE_DEPTH);
    return quad;
}
} // namespace Zell
