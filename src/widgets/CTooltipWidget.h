#pragma once

#include "widgets/CTextWidget.h"

namespace Zell
{
// A text widget that, while it is shown, sits at the bottom-right corner of the mouse cursor, kept
// inside the screen's right edge and above the head-up scene's "inventory_label".
class CTooltipWidget : public CTextWidget
{
  public:
    // Room kept between the tooltip and the screen's right edge.
    static constexpr f32 RIGHT_EDGE_GAP = 5.0f;

    CTooltipWidget(IWidget* parent, IScene* scene, const std::string& subclassText);

    // Neither placed nor drawn while it is hidden or fully transparent.
    void Draw(u32 time) override;
    // Sets the alpha byte directly, without the widget's SetAlpha.
    void SetAlphaF(f32 alpha) override;
    // Moves the tooltip next to the cursor; it stays where it is when the current cursor is unknown
    // or the UI layer holds no head-up scene.
    virtual void PlaceAtCursor();

    void SetFollowCursor(bool on) { m_TooltipFlag = on; }
    bool GetFollowCursor() const { return m_TooltipFlag; }

  private:
    // Moves the place to the bottom-right corner of the current cursor's picture; false when the
    // cursor map has no current cursor.
    static bool MoveToCursorCorner(Vec2f& place);
    // A tooltip reaching below the top goes above the mouse, or above the top when the mouse is below it.
    void KeepAbove(f32 top, f32 mouseY, Vec2f& place) const;
};
} // namespace Zell
