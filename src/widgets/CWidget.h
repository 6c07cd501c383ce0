#pragma once

#include "scripting/CScriptHandler.h"
#include "widgets/IScene.h"
#include "widgets/IWidget.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Zell
{
class ISprite;

namespace Internal
{
class CWidgetTree;
}

// The concrete widget: a picture with an optional rollover picture, a cached transform, hit tests,
// script handlers and two animator lists. Text, tooltip, task-list, guide and inventory widgets
// derive from it.
class CWidget : public IWidget
{
  public:
    using AnimatorList = std::list<std::shared_ptr<IWidgetAnimator>>;

    // With a parent, the new widget adds itself to it.
    CWidget(IWidget* parent, IScene* scene, const std::string& subclassText);
    CWidget(const CWidget&) = delete;
    CWidget& operator=(const CWidget&) = delete;
    ~CWidget() override;

    // ISerializable: the record, then the nested "Widget" elements as children.
    void Read(const pugi::xml_node& element) override;

    // IWidget
    u32 SetRenderAfterUiTimer(u32 ms) override;
    void SetImage(const TTextureGuid& texture) override;
    void SetRollImage(const TTextureGuid& texture) override;
    void BindScriptHandlers() override;
    void Draw(u32 time) override;
    void AddChild(IWidget* child) override;
    void RemoveChild(IWidget* child) override;
    bool HasChild(const IWidget* child) const override;
    void BringToFront() override;
    void SendToBack() override;
    IWidget* GetParent() const override;
    IScene* GetScene() const override;
    void SetParent(IWidget* parent) override;
    const TMatrix3& GetTransform() const override;
    void SetRotation(f32 radians) override;
    f32 GetRotation() const override;
    f32 GetRotation360() const override;
    void SetWidth(f32 width) override;
    f32 GetWidth() const override;
    TRect GetRect() const override;
    TRect GetScreenBoundingBox() const override;
    Corners GetScreenCorners() const override;
    void SetHeight(f32 height) override;
    f32 GetHeight() const override;
    Vec2f& GetSizeRef() override;
    void SetAlpha(u8 alpha) override;
    void SetAlphaF(f32 alpha) override;
    u8 GetAlpha() const override;
    f32 GetAlphaF() const override;
    void SetColor(const TColor_t& colour) override;
    TColor_t GetColor() const override;
    void SetRed(u8 red) override;
    u8 GetRed() const override;
    void SetGreen(u8 green) override;
    u8 GetGreen() const override;
    void SetBlue(u8 blue) override;
    u8 GetBlue() const override;
    void SetClickable(bool clickable) override;
    bool GetClickable() const override;
    void SetPositionXY(f32 x, f32 y) override;
    bool GetVisible() const override;
    void SetVisible(bool visible) override;
    void SetX(f32 x) override;
    void SetY(f32 y) override;
    void SetPosition(const Vec2f& position) override;
    Vec2f GetPosition() const override;
    f32 GetX() const override;
    f32 GetY() const override;
    void SetScaleXY(f32 x, f32 y) override;
    void SetScaleX(f32 x) override;
    void SetScaleY(f32 y) override;
    void SetScale(const Vec2f& scale) override;
    Vec2f GetScale() const override;
    f32 GetScaleX() const override;
    f32 GetScaleY() const override;
    void SetPivotXY(f32 x, f32 y) override;
    Vec2f GetScreenPos() const override;
    void SetPivot(const Vec2f& pivot) override;
    void CenterPivot() override;
    Vec2f GetPivot() const override;
    void InvalidateMatrix() override;
    void OnAnimationsFinished() override {}
    void UpdateAnimators(u32 time) override;
    void AddLocalAnimator(const TAnimatorGuid& animator) override;
    void AddGlobalAnimator(const TAnimatorGuid& animator) override;
    void AddAnimator(const std::shared_ptr<IWidgetAnimator>& animator) override;
    void AddRenderAnimator(const std::shared_ptr<IWidgetAnimator>& animator) override;
    void AddAnimatorById(const std::string& name) override;
    void ClearAnimators() override;
    void ClearRenderAnimators() override;
    void ClearAnimatorsById(const std::string& name) override;
    std::size_t GetAnimatorCount() const override;
    std::size_t GetRenderAnimatorCount() const override;
    bool InScreenArea(f32 x, f32 y, bool ignoreVisibility) const override;
    bool InScreenRect(f32 x, f32 y, bool ignoreVisibility) const override;
    bool OnClick() override;
    std::string GetCursor() const override;
    void SetCursor(const std::string& cursor) override;
    void SetOverrideCursor(const std::string& cursor) override;
    Vec2f GetScreenCenter() const override;
    void SetText(const std::string& text, const std::string& font) override;
    // Not implemented here: throws XAbstractMethodCall.
    std::string GetText() const override;
    TAnimatedFields GetAnimatedFields() const override;
    bool IsAnimated() const override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    Vec2f PointLocalToScreen(f32 x, f32 y) const override;
    Vec2f LocalToScreen(const Vec2f& point) const override;
    Vec2f ScreenToLocal(const Vec2f& point) const override;
    Vec2f PointScreenToLocal(f32 x, f32 y) const override;
    void HitTest(IWidget*& result, bool ignoreVisibility) override;
    void SetRenderAfterUi(bool on) override;
    void DrawBackground() override {}
    std::shared_ptr<CTextureInfo> GetTextureInfo(const TTextureGuid& texture) const override;
    void DrawForeground() override {}
    void RemoveAllChildren() override;
    TMatrix3 GetTransformMatrix() const override;
    const TMatrix3& GetInverseTransform() const override;
    Vec2f GetSize() const override;
    void SetBlend(int blend) override;
    void AddCustomAnimator(const std::shared_ptr<IWidgetAnimator>& animator) override;
    std::string GetId() const override;
    void SetTextByUid(const std::string& group, const std::string& key, const std::string& font) override;

    // Script helpers, in degrees.
    void SetAngle(f32 degrees);
    f32 GetAngle() const;
    f32 GetAngle360() const;
    // SetImage of the identifier the text names; a text that does not parse drops the picture.
    void SetTexture(const std::string& texture);
    // The stored screen corners (0, 0), (w, 0), (w, h), (0, h) as last computed.
    std::array<Vec2f, 4> GetRenderBox() const;
    // Plays "video/" + name + ".ogv" over the widget: a video animator added as a render animator. A video
    // whose headers are damaged throws XVideoError and adds nothing.
    void PlayVideo(const std::string& name);

    // Render animators of one pass: 1 before the picture, 0 after it.
    void RunRenderAnimators(int pass, u32 time);
    bool HasDistortAnimator() const;
    bool HasStartedSequencer(u32 time) const;

    // Script expressions run on a click, before the click handler.
    std::vector<std::string>& GetClickCommands() { return m_ClickCommands; }
    const std::shared_ptr<ISprite>& GetSprite() const { return m_Sprite; }
    const std::shared_ptr<ISprite>& GetRollSprite() const { return m_RollSprite; }
    const std::shared_ptr<CTextureInfo>& GetImageInfo() const { return m_ImageInfo; }
    const AnimatorList& GetAnimators() const { return m_Animators; }
    const AnimatorList& GetRenderAnimators() const { return m_RenderAnimators; }
    const CScriptHandler& GetClickHandler() const { return m_ClickHandler; }
    const CScriptHandler& GetEnterHandler() const { return m_EnterHandler; }
    const CScriptHandler& GetLeaveHandler() const { return m_LeaveHandler; }

  protected:
    // The sprite for a texture record: a standalone sprite of its picture.
    virtual std::shared_ptr<ISprite> MakeSprite(const std::shared_ptr<CTextureInfo>& info) const;

  private:
    void ComputeTransform() const;
    // The owning scene's widget tree, or none.
    Internal::CWidgetTree* GetTree() const;
    // The owning scene's clock; 0 for a widget without a scene.
    u32 GetSceneTime() const;
    // A box of another scene or a drag keeps the rollover picture off.
    bool IsRolloverSuppressed() const;
    bool IsFilterOn() const;
    void DrawPicture(ISprite& picture, u8 alpha, u32 sceneTime);
    // Adds a clone of the storage's animator, or logs the error line that starts with what.
    void AddStoredAnimator(const IScene::AnimatorStorage* storage, const TAnimatorGuid& animator, const char* what);
    // Takes the animators out of the list: at once, or during a run into the cleared list until it ends.
    void DropAnimators(AnimatorList& list, AnimatorList::iterator first, AnimatorList::iterator last);

    // Members in the record's declaration order of the added fields.
    IScene* m_Scene = nullptr;
    IWidget* m_Parent = nullptr;
    std::shared_ptr<ISprite> m_Sprite;
    std::shared_ptr<ISprite> m_RollSprite;
    std::shared_ptr<CTextureInfo> m_ImageInfo;
    std::shared_ptr<CTextureInfo> m_RollImageInfo;
    mutable bool m_TransformValid = false;
    mutable TMatrix3 m_World;
    mutable TMatrix3 m_Inverse;
    std::vector<std::string> m_ClickCommands;
    mutable std::vector<Vec2f> m_ScreenArea;
    mutable std::array<Vec2f, 4> m_ScreenCorners{};
    CScriptHandler m_ClickHandler;
    CScriptHandler m_EnterHandler;
    CScriptHandler m_LeaveHandler;
    std::string m_OverrideCursor;
    bool m_UpdatingAnimators = false;
    // Counts the clears of each running list, so that a run notices a list changed under it.
    u32 m_AnimatorClears = 0;
    u32 m_RenderAnimatorClears = 0;
    // Animators cleared during a run, released when it ends: the running one may be among them.
    AnimatorList m_ClearedAnimators;
    AnimatorList m_PendingAnimators;
    AnimatorList m_PendingRenderAnimators;
    u32 m_RenderAfterUiDeadline = 0;
    bool m_RenderAfterUi = false;
    AnimatorList m_Animators;
    AnimatorList m_RenderAnimators;
    // Children made by Read while the widget belongs to no scene tree.
    std::vector<std::unique_ptr<IWidget>> m_OwnedChildren;
};
} // namespace Zell
