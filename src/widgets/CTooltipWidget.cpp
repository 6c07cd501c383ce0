/*
 * Keeps a text widget beside the mouse cursor by working out a new position just before each
 * visible draw, when following is switched on. The place starts at the mouse, moves to the far
 * corner of the cursor's picture, is pulled left from the screen edge and then lifted clear of the
 * head-up label. The position is stored only at the end, so an early return leaves the old one.
 */
#include "widgets/CTooltipWidget.h"

#include "core/IApplication.h"
#include "core/TColor.h"
#include "graphics/CCursorInfo.h"
#include "graphics/CSpriteStandalone.h"
#include "storage/CStorageSet.h"
#include "widgets/IHeadUpScene.h"

#include <algorithm>

namespace Zell
{
CTooltipWidget::CTooltipWidget(IWidget* parent, IScene* scene, const std::string& subclassText)
    : CTextWidget(parent, scene, subclassText)
{
}

void CTooltipWidget::Draw(u32 time)
{
    if (!GetVisible() || GetAlpha() == 0)
        return;
    if (m_TooltipFlag)
        PlaceAtCursor();
    CTextWidget::Draw(time);
}

void CTooltipWidget::SetAlphaF(f32 alpha)
{
    rgba.Alpha = LowByteOfScaled(alpha);
}

void CTooltipWidget::PlaceAtCursor()
{
    if (g_Application == nullptr)
        return;
    const Vec2f mouse = g_Application->GetMousePosition();
    Vec2f place = mouse;
    if (!MoveToCursorCorner(place))
        return;

    const f32 screenWidth = g_Application->GetDesignSizeF().x;
    const f32 width = std::min(m_Printer.GetTextWidth(), GetWidth());
    // With a screen 1024 wide, x 1000 and width 100, the sum 1105 is 81 too far, so x becomes 919.
    if (place.x + width + RIGHT_EDGE_GAP > screenWidth)
        place.x -= place.x + width + RIGHT_EDGE_GAP - screenWidth;

    IHeadUpScene* headUp = GetHeadUpLayerScene();
    if (headUp == nullptr)
        return;
    if (const IWidget* label = headUp->FindWidgetByName("inventory_label"))
        KeepAbove(label->GetScreenBoundingBox().y, mouse.y, place);
    SetPosition(place);
}

bool CTooltipWidget::MoveToCursorCorner(Vec2f& place)
{
    const CStorageSet::CursorMap& cursors = g_Application->GetStorages().GetCursors();
    const auto found = cursors.find(g_Application->GetCurrentCursorName());
    if (found == cursors.end() || !found->second)
        return false;
    CCursorInfo& cursor = *found->second;
    if (const std::shared_ptr<CSpriteStandalone> sprite = cursor.GetSprite())
    {
        place.x += (static_cast<f32>(sprite->GetWidth()) - cursor.hotspot.x) * cursor.scale.x;
        place.y += (static_cast<f32>(sprite->GetHeight()) - cursor.hotspot.y) * cursor.scale.y;
    }
    return true;
}

void CTooltipWidget::KeepAbove(f32 top, f32 mouseY, Vec2f& place) const
{
    const f32 height = GetHeight();
    if (place.y + height <= top)
        return;
    // With top 700, height 40 and the mouse at 690, y becomes 650; with the mouse at 720 it
    // becomes 660.
    place.y = mouseY - height;
    if (mouseY > top)
        place.y = top - height;
}
} // namespace Zell
