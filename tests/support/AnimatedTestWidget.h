/*
 * Stands in for a real widget when animators are tested by themselves. An animator handed to
 * AddAnimator is attached to the widget and queued; each UpdateAnimators call then runs the queue
 * in order and drops those that report they are done. In between, the animators read and write
 * plain public fields through the setters and getters, and a test can set or inspect the same
 * fields directly. Nothing is drawn, clamped or recomputed, so a field holds just what was last
 * written, apart from the narrowing of a float alpha to a byte.
 */
#pragma once

#include "widgets/IWidget.h"
#include "widgets/IWidgetAnimator.h"

#include <cstdint>
#include <iterator>
#include <list>
#include <memory>

namespace ZellTest
{
// A widget with plain fields for what animators read and write, and a list that runs its animators;
// every other operation throws XAbstractMethodCall.
class AnimatedTestWidget : public Zell::IWidget
{
  public:
    // The throwing bodies have no return statement even where a value is due; this is valid
    // because the call leaves by exception. An animator that reaches beyond the supported fields
    // thus fails at once instead of working on a made-up value.
    Zell::u32 SetRenderAfterUiTimer(Zell::u32) override { Zell::ThrowAbstractMethodCall(); }
    void SetImage(const Zell::TTextureGuid&) override { Zell::ThrowAbstractMethodCall(); }
    void SetRollImage(const Zell::TTextureGuid&) override { Zell::ThrowAbstractMethodCall(); }
    void BindScriptHandlers() override { Zell::ThrowAbstractMethodCall(); }
    void Draw(Zell::u32) override { Zell::ThrowAbstractMethodCall(); }
    void AddChild(Zell::IWidget*) override { Zell::ThrowAbstractMethodCall(); }
    void RemoveChild(Zell::IWidget*) override { Zell::ThrowAbstractMethodCall(); }
    bool HasChild(const Zell::IWidget*) const override { Zell::ThrowAbstractMethodCall(); }
    void BringToFront() override { Zell::ThrowAbstractMethodCall(); }
    void SendToBack() override { Zell::ThrowAbstractMethodCall(); }
    Zell::IWidget* GetParent() const override { Zell::ThrowAbstractMethodCall(); }
    // Null unless the test sets the field, so an animator that needs a scene must be given one
    // first.
    Zell::IScene* GetScene() const override { return scene; }
    void SetParent(Zell::IWidget*) override { Zell::ThrowAbstractMethodCall(); }
    // No matrix is kept. The setters for position, scale, pivot and rotation therefore have
    // nothing to mark as outdated.
    const Zell::TMatrix3& GetTransform() const override { Zell::ThrowAbstractMethodCall(); }
    // Stored as given, so several full turns or a negative angle stay visible to GetRotation.
    void SetRotation(Zell::f32 radians) override { rotation = radians; }
    Zell::f32 GetRotation() const override { return rotation; }
    // Wrapping happens only on this read and leaves the stored rotation as it was.
    Zell::f32 GetRotation360() const override { return Zell::TAngle::WrapAngle(rotation); }
    // Width and height share the size field as x and y. Only these separate accessors work:
    // GetSize and GetSizeRef throw.
    void SetWidth(Zell::f32 width) override { size.x = width; }
    Zell::f32 GetWidth() const override { return size.x; }
    Zell::TRect GetRect() const override { Zell::ThrowAbstractMethodCall(); }
    Zell::TRect GetScreenBoundingBox() const override { Zell::ThrowAbstractMethodCall(); }
    Corners GetScreenCorners() const override { Zell::ThrowAbstractMethodCall(); }
    void SetHeight(Zell::f32 height) override { size.y = height; }
    Zell::f32 GetHeight() const override { return size.y; }
    Zell::Vec2f& GetSizeRef() override { Zell::ThrowAbstractMethodCall(); }
    void SetAlpha(Zell::u8 alpha) override { alphaByte = alpha; }
    void SetAlphaF(Zell::f32 alpha) override
    {
        // The product is cut towards zero, then reduced to its low eight bits: 0.5 gives 127.5 and
        // so 127, while 1.1 gives 280 and wraps to 24, and -0.1 gives -25 and wraps to 231. The
        // step through a 64-bit integer is needed because converting an out-of-range float
        // straight to a byte is undefined.
        alphaByte = static_cast<Zell::u8>(static_cast<std::int64_t>(alpha * 255.0f) & 0xFF);
    }
    Zell::u8 GetAlpha() const override { return alphaByte; }
    // A value set as a float comes back in steps of 1/255: 0.5 is stored as 127 and read as about
    // 0.498, so tests must compare with a tolerance.
    Zell::f32 GetAlphaF() const override { return static_cast<Zell::f32>(alphaByte) / 255.0f; }
    void SetColor(const Zell::TColor_t&) override { Zell::ThrowAbstractMethodCall(); }
    Zell::TColor_t GetColor() const override { Zell::ThrowAbstractMethodCall(); }
    // The colour can be reached only channel by channel, since SetColor and GetColor throw;
    // writing one channel leaves the other two and the alpha alone.
    void SetRed(Zell::u8 red) override { rgb[0] = red; }
    Zell::u8 GetRed() const override { return rgb[0]; }
    void SetGreen(Zell::u8 green) override { rgb[1] = green; }
    Zell::u8 GetGreen() const override { return rgb[1]; }
    void SetBlue(Zell::u8 blue) override { rgb[2] = blue; }
    Zell::u8 GetBlue() const override { return rgb[2]; }
    void SetClickable(bool) override { Zell::ThrowAbstractMethodCall(); }
    bool GetClickable() const override { Zell::ThrowAbstractMethodCall(); }
    void SetPositionXY(Zell::f32 x, Zell::f32 y) override { position = Zell::Vec2f(x, y); }
    bool GetVisible() const override { Zell::ThrowAbstractMethodCall(); }
    void SetVisible(bool) override { Zell::ThrowAbstractMethodCall(); }
    // Changes one coordinate and keeps the other, so two animators can each drive an axis without
    // undoing the other's work.
    void SetX(Zell::f32 x) override { position.x = x; }
    void SetY(Zell::f32 y) override { position.y = y; }
    void SetPosition(const Zell::Vec2f& value) override { position = value; }
    Zell::Vec2f GetPosition() const override { return position; }
    Zell::f32 GetX() const override { return position.x; }
    Zell::f32 GetY() const override { return position.y; }
    // Negative and zero factors are stored unchanged.
    void SetScaleXY(Zell::f32 x, Zell::f32 y) override { scale = Zell::Vec2f(x, y); }
    void SetScaleX(Zell::f32 x) override { scale.x = x; }
    void SetScaleY(Zell::f32 y) override { scale.y = y; }
    void SetScale(const Zell::Vec2f& value) override { scale = value; }
    Zell::Vec2f GetScale() const override { return scale; }
    Zell::f32 GetScaleX() const override { return scale.x; }
    Zell::f32 GetScaleY() const override { return scale.y; }
    void SetPivotXY(Zell::f32 x, Zell::f32 y) override { pivot = Zell::Vec2f(x, y); }
    Zell::Vec2f GetScreenPos() const override { Zell::ThrowAbstractMethodCall(); }
    void SetPivot(const Zell::Vec2f& value) override { pivot = value; }
    // Throws, as do the other geometry helpers; a pivot has to be given in numbers.
    void CenterPivot() override { Zell::ThrowAbstractMethodCall(); }
    Zell::Vec2f GetPivot() const override { return pivot; }
    void InvalidateMatrix() override { Zell::ThrowAbstractMethodCall(); }
    // Does nothing instead of throwing, so an animator may call it freely. UpdateAnimators here
    // does not call it when the last animator goes.
    void OnAnimationsFinished() override {}
    void UpdateAnimators(Zell::u32 time) override
    {
        // Update returning false means finished, and erase hands back the following entry, so none
        // is skipped. The next entry is looked up only after Update returns: an animator appended
        // during the pass is run in that same pass. The current entry must still be in the list at
        // that moment, so an Update must not clear this widget's animators.
        for (auto it = animators.begin(); it != animators.end();)
            it = (*it)->Update(time) ? std::next(it) : animators.erase(it);
    }
    void AddLocalAnimator(const Zell::TAnimatorGuid&) override { Zell::ThrowAbstractMethodCall(); }
    void AddGlobalAnimator(const Zell::TAnimatorGuid&) override { Zell::ThrowAbstractMethodCall(); }
    void AddAnimator(const std::shared_ptr<Zell::IWidgetAnimator>& animator) override
    {
        // A null pointer is ignored, which leaves the count unchanged and spares the update loop a
        // check.
        if (!animator)
            return;
        // Attaching comes first, so an animator knows its widget before its first Update. If
        // Attach throws, the list stays as it was.
        animator->Attach(this);
        animators.push_back(animator);
    }
    void AddRenderAnimator(const std::shared_ptr<Zell::IWidgetAnimator>&) override { Zell::ThrowAbstractMethodCall(); }
    void AddAnimatorById(const std::string&) override { Zell::ThrowAbstractMethodCall(); }
    // Releases the widget's shares without a last Update; an animator lives on if the test holds
    // its own pointer.
    void ClearAnimators() override { animators.clear(); }
    void ClearRenderAnimators() override { Zell::ThrowAbstractMethodCall(); }
    void ClearAnimatorsById(const std::string&) override { Zell::ThrowAbstractMethodCall(); }
    // Counts the animators still running, so a test can tell from it when one has finished.
    std::size_t GetAnimatorCount() const override { return animators.size(); }
    // There is no second list for render animators, so adding, counting and clearing them all
    // throw.
    std::size_t GetRenderAnimatorCount() const override { Zell::ThrowAbstractMethodCall(); }
    bool InScreenArea(Zell::f32, Zell::f32, bool) const override { Zell::ThrowAbstractMethodCall(); }
    bool InScreenRect(Zell::f32, Zell::f32, bool) const override { Zell::ThrowAbstractMethodCall(); }
    bool OnClick() override { Zell::ThrowAbstractMethodCall(); }
    std::string GetCursor() const override { Zell::ThrowAbstractMethodCall(); }
    void SetCursor(const std::string&) override { Zell::ThrowAbstractMethodCall(); }
    void SetOverrideCursor(const std::string&) override { Zell::ThrowAbstractMethodCall(); }
    Zell::Vec2f GetScreenCenter() const override { Zell::ThrowAbstractMethodCall(); }
    void SetText(const std::string&, const std::string&) override { Zell::ThrowAbstractMethodCall(); }
    std::string GetText() const override { Zell::ThrowAbstractMethodCall(); }
    Zell::TAnimatedFields GetAnimatedFields() const override { Zell::ThrowAbstractMethodCall(); }
    bool IsAnimated() const override { Zell::ThrowAbstractMethodCall(); }
    void OnMouseEnter() override { Zell::ThrowAbstractMethodCall(); }
    void OnMouseLeave() override { Zell::ThrowAbstractMethodCall(); }
    Zell::Vec2f PointLocalToScreen(Zell::f32, Zell::f32) const override { Zell::ThrowAbstractMethodCall(); }
    Zell::Vec2f LocalToScreen(const Zell::Vec2f&) const override { Zell::ThrowAbstractMethodCall(); }
    Zell::Vec2f ScreenToLocal(const Zell::Vec2f&) const override { Zell::ThrowAbstractMethodCall(); }
    Zell::Vec2f PointScreenToLocal(Zell::f32, Zell::f32) const override { Zell::ThrowAbstractMethodCall(); }
    void HitTest(Zell::IWidget*&, bool) override { Zell::ThrowAbstractMethodCall(); }
    void SetRenderAfterUi(bool) override { Zell::ThrowAbstractMethodCall(); }
    void DrawBackground() override { Zell::ThrowAbstractMethodCall(); }
    std::shared_ptr<Zell::CTextureInfo> GetTextureInfo(const Zell::TTextureGuid&) const override
    {
        Zell::ThrowAbstractMethodCall();
    }
    void DrawForeground() override { Zell::ThrowAbstractMethodCall(); }
    void RemoveAllChildren() override { Zell::ThrowAbstractMethodCall(); }
    Zell::TMatrix3 GetTransformMatrix() const override { Zell::ThrowAbstractMethodCall(); }
    const Zell::TMatrix3& GetInverseTransform() const override { Zell::ThrowAbstractMethodCall(); }
    Zell::Vec2f GetSize() const override { Zell::ThrowAbstractMethodCall(); }
    void SetBlend(int) override { Zell::ThrowAbstractMethodCall(); }
    void AddCustomAnimator(const std::shared_ptr<Zell::IWidgetAnimator>&) override { Zell::ThrowAbstractMethodCall(); }
    std::string GetId() const override { Zell::ThrowAbstractMethodCall(); }
    void SetTextByUid(const std::string&, const std::string&, const std::string&) override
    {
        Zell::ThrowAbstractMethodCall();
    }

    // Not owned: the test keeps the scene alive for as long as animators may ask for it.
    Zell::IScene* scene = nullptr;
    Zell::Vec2f position;
    Zell::Vec2f size;
    // Starts at natural size, so an animator that multiplies the scale has something to work on.
    Zell::Vec2f scale{1.0f, 1.0f};
    Zell::Vec2f pivot;
    Zell::f32 rotation = 0.0f;
    // The only store for alpha. Both the byte and the float accessors go through it, starting
    // fully opaque.
    Zell::u8 alphaByte = 255;
    Zell::u8 rgb[3] = {255, 255, 255};
    // A linked list, so that erasing or appending leaves iterators to the other entries valid
    // during a pass. Shared pointers let a test keep hold of an animator after the widget has
    // dropped it.
    std::list<std::shared_ptr<Zell::IWidgetAnimator>> animators;
};
} // namespace ZellTest
