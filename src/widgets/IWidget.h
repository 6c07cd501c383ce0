#pragma once

#include "core/Geometry.h"
#include "core/GuidT.h"
#include "core/TColor.h"
#include "core/TRect.h"
#include "core/Types.h"
#include "core/Vec2.h"
#include "generated/MWidget.h"

#include <array>
#include <cstddef>
#include <list>
#include <memory>
#include <string>

namespace Zell
{
class CTextureInfo;
class IScene;
class IWidgetAnimator;

// Which of a widget's fields its ordinary animators drive.
struct TAnimatedFields
{
    bool position = false;
    bool angle = false;
    bool scale = false;
    bool alpha = false;
};

// One placed element of a scene, read from a "Widget" element. Coordinates are design pixels,
// times the owning scene's clock in milliseconds. The children are not owned: the scene's widget
// tree owns every widget of the scene.
class IWidget : public Generated::MWidget
{
  public:
    using ChildList = std::list<IWidget*>;
    // The corners (0, 0), (w, 0), (0, h), (w, h) as GetScreenCorners gives them.
    using Corners = std::array<Vec2f, 4>;

    ~IWidget() override = default;

    const ChildList& GetChildren() const { return m_Children; }

    // Draws the widget after the head-up layer until the scene time plus ms; the deadline.
    virtual u32 SetRenderAfterUiTimer(u32 ms) = 0;
    virtual void SetImage(const TTextureGuid& texture) = 0;
    virtual void SetRollImage(const TTextureGuid& texture) = 0;
    // Compiles the click, enter and leave texts over the scene's script class.
    virtual void BindScriptHandlers() = 0;
    // Time 0 draws at once, never through the draw-after-UI queue.
    virtual void Draw(u32 time) = 0;
    // Appends the child, makes this widget its parent and registers it in the scene's widget map.
    virtual void AddChild(IWidget* child) = 0;
    // Unregisters a direct child and takes it out of the children.
    virtual void RemoveChild(IWidget* child) = 0;
    virtual bool HasChild(const IWidget* child) const = 0;
    // Moves the widget to the end (front) of its parent's children, or of the scene's top-level list.
    virtual void BringToFront() = 0;
    virtual void SendToBack() = 0;
    virtual IWidget* GetParent() const = 0;
    virtual IScene* GetScene() const = 0;
    virtual void SetParent(IWidget* parent) = 0;
    // Widget space to screen, computed once until an invalidation.
    virtual const TMatrix3& GetTransform() const = 0;
    virtual void SetRotation(f32 radians) = 0;
    virtual f32 GetRotation() const = 0;
    // The angle reduced modulo 2 pi when it is above 2 pi.
    virtual f32 GetRotation360() const = 0;
    virtual void SetWidth(f32 width) = 0;
    virtual f32 GetWidth() const = 0;
    // Position and size in the parent's space, unrotated.
    virtual TRect GetRect() const = 0;
    // The axis-aligned box of the four transformed corners.
    virtual TRect GetScreenBoundingBox() const = 0;
    virtual Corners GetScreenCorners() const = 0;
    virtual void SetHeight(f32 height) = 0;
    virtual f32 GetHeight() const = 0;
    virtual Vec2f& GetSizeRef() = 0;
    virtual void SetAlpha(u8 alpha) = 0;
    virtual void SetAlphaF(f32 alpha) = 0;
    virtual u8 GetAlpha() const = 0;
    virtual f32 GetAlphaF() const = 0;
    virtual void SetColor(const TColor_t& colour) = 0;
    virtual TColor_t GetColor() const = 0;
    virtual void SetRed(u8 red) = 0;
    virtual u8 GetRed() const = 0;
    virtual void SetGreen(u8 green) = 0;
    virtual u8 GetGreen() const = 0;
    virtual void SetBlue(u8 blue) = 0;
    virtual u8 GetBlue() const = 0;
    virtual void SetClickable(bool clickable) = 0;
    virtual bool GetClickable() const = 0;
    virtual void SetPositionXY(f32 x, f32 y) = 0;
    virtual bool GetVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetX(f32 x) = 0;
    virtual void SetY(f32 y) = 0;
    virtual void SetPosition(const Vec2f& position) = 0;
    virtual Vec2f GetPosition() const = 0;
    virtual f32 GetX() const = 0;
    virtual f32 GetY() const = 0;
    virtual void SetScaleXY(f32 x, f32 y) = 0;
    virtual void SetScaleX(f32 x) = 0;
    virtual void SetScaleY(f32 y) = 0;
    virtual void SetScale(const Vec2f& scale) = 0;
    virtual Vec2f GetScale() const = 0;
    virtual f32 GetScaleX() const = 0;
    virtual f32 GetScaleY() const = 0;
    virtual void SetPivotXY(f32 x, f32 y) = 0;
    // The transformed widget origin.
    virtual Vec2f GetScreenPos() const = 0;
    virtual void SetPivot(const Vec2f& pivot) = 0;
    virtual void CenterPivot() = 0;
    virtual Vec2f GetPivot() const = 0;
    // Clears the cached transform here and in every descendant.
    virtual void InvalidateMatrix() = 0;
    // Called when the animator list has become empty.
    virtual void OnAnimationsFinished() = 0;
    virtual void UpdateAnimators(u32 time) = 0;
    // Adds a clone of the scene's (the global storage's) animator with that identifier.
    virtual void AddLocalAnimator(const TAnimatorGuid& animator) = 0;
    virtual void AddGlobalAnimator(const TAnimatorGuid& animator) = 0;
    virtual void AddAnimator(const std::shared_ptr<IWidgetAnimator>& animator) = 0;
    virtual void AddRenderAnimator(const std::shared_ptr<IWidgetAnimator>& animator) = 0;
    // Adds a clone of the scene's first animator of that name.
    virtual void AddAnimatorById(const std::string& name) = 0;
    virtual void ClearAnimators() = 0;
    virtual void ClearRenderAnimators() = 0;
    virtual void ClearAnimatorsById(const std::string& name) = 0;
    virtual std::size_t GetAnimatorCount() const = 0;
    virtual std::size_t GetRenderAnimatorCount() const = 0;
    // Point tests in screen coordinates against the hit polygon (InScreenArea) or the corners.
    virtual bool InScreenArea(f32 x, f32 y, bool ignoreVisibility) const = 0;
    virtual bool InScreenRect(f32 x, f32 y, bool ignoreVisibility) const = 0;
    // Runs the click commands and the click handler; true when one of them gave true.
    virtual bool OnClick() = 0;
    // The override cursor when there is one, else the widget's own.
    virtual std::string GetCursor() const = 0;
    virtual void SetCursor(const std::string& cursor) = 0;
    virtual void SetOverrideCursor(const std::string& cursor) = 0;
    virtual Vec2f GetScreenCenter() const = 0;
    virtual void SetText(const std::string& text, const std::string& font) = 0;
    virtual std::string GetText() const = 0;
    virtual TAnimatedFields GetAnimatedFields() const = 0;
    // Position, angle or scale animated here or on an ancestor.
    virtual bool IsAnimated() const = 0;
    virtual void OnMouseEnter() = 0;
    virtual void OnMouseLeave() = 0;
    virtual Vec2f PointLocalToScreen(f32 x, f32 y) const = 0;
    virtual Vec2f LocalToScreen(const Vec2f& point) const = 0;
    virtual Vec2f ScreenToLocal(const Vec2f& point) const = 0;
    virtual Vec2f PointScreenToLocal(f32 x, f32 y) const = 0;
    // Leaves in result the last widget of this subtree, in drawing order, that is clickable and under
    // the mouse.
    virtual void HitTest(IWidget*& result, bool ignoreVisibility) = 0;
    virtual void SetRenderAfterUi(bool on) = 0;
    // Hooks around the picture.
    virtual void DrawBackground() = 0;
    virtual std::shared_ptr<CTextureInfo> GetTextureInfo(const TTextureGuid& texture) const = 0;
    virtual void DrawForeground() = 0;
    virtual void RemoveAllChildren() = 0;
    virtual TMatrix3 GetTransformMatrix() const = 0;
    virtual const TMatrix3& GetInverseTransform() const = 0;
    virtual Vec2f GetSize() const = 0;
    virtual void SetBlend(int blend) = 0;
    // Adds a clone of the animator.
    virtual void AddCustomAnimator(const std::shared_ptr<IWidgetAnimator>& animator) = 0;
    virtual std::string GetId() const = 0;
    // The localised string of the key in the string group named by the identifier text.
    virtual void SetTextByUid(const std::string& group, const std::string& key, const std::string& font) = 0;

  protected:
    ChildList m_Children;
};
} // namespace Zell
