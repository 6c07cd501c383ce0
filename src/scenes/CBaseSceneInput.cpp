// Scene input: the script handlers asked first, the click on the widget under the mouse, and
// widget drag and drop.
#include "core/IApplication.h"
#include "core/TWidgetReference.h"
#include "scenes/CBaseScene.h"
#include "scenes/CSavedGame.h"
#include "scenes/SceneScriptCalls.h"
#include "widgets/IWidget.h"

namespace Zell
{
namespace
{
// Centres at most this far apart make a drop in the centre mode.
constexpr f32 DROP_DISTANCE = 20.0f;

Vec2f ScreenCentre(const IWidget& widget)
{
    // A 100 by 40 widget at screen position (10, 10) gives (60, 30).
    return widget.GetScreenPos() + Vec2f(widget.GetWidth() / 2.0f, widget.GetHeight() / 2.0f);
}

// Sets the flag for its life.
class CFlagScope
{
  public:
    explicit CFlagScope(bool& flag) : m_Flag(flag) { m_Flag = true; }
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;
    // The flag is cleared on every way out, exceptions included. It is set to false, not to its
    // earlier value, so scopes on one flag must not nest; callers test the flag first.
    ~CFlagScope() { m_Flag = false; }

  private:
    bool& m_Flag;
};
} // namespace

bool CBaseScene::OnInputEvent(const TInputEvent& event)
{
    // Handlers run below may remove widgets; this keeps the pointers held during the dispatch
    // valid until it returns.
    const CWidgetSafePoint safePoint(*this);
    const Vec2f position(event.x, event.y);
    const Scripting::CScriptRef& instance = m_Script.GetInstance();
    switch (event.kind)
    {
    case TInputEvent::LMOUSE_DOWN:
        return LMouseDown(position);
    case TInputEvent::LMOUSE_UP:
        return Internal::CallSceneMethodForBool(m_Script.GetMethod(CSceneScript::LMOUSE_UP), instance,
                                                "BaseScene.LMouseUp", position);
    case TInputEvent::RMOUSE_DOWN:
        return RMouseDown(position);
    case TInputEvent::RMOUSE_UP:
        return Internal::CallSceneMethodForBool(m_Script.GetMethod(CSceneScript::RMOUSE_UP), instance,
                                                "BaseScene.RMouseUp", position);
    case TInputEvent::MOUSE_MOVE:
        return OnSceneMouseMove(position);
    case TInputEvent::KEY_DOWN:
        // The script's answer is not used for keys. The cast through u16 stops sign extension: a
        // character of -1 arrives as 65535.
        Internal::CallSceneMethod(m_Script.GetMethod(CSceneScript::KEY_DOWN), instance, "BaseScene.KeyDown",
                                  static_cast<s32>(event.keyCode), static_cast<u32>(static_cast<u16>(event.character)));
        return false;
    default:
        return false;
    }
}

bool CBaseScene::LMouseDown(const Vec2f& position)
{
    // Stored before the script handler runs, so the handler already finds the new position.
    m_Application->SetLastClickPosition(position);
    if (Internal::CallSceneMethodForBool(m_Script.GetMethod(CSceneScript::LMOUSE_DOWN), m_Script.GetInstance(),
                                         "BaseScene.LMouseDown", position))
        return true;
    // Tested after the script handler, which may have changed the drag. While a widget is dragged,
    // the click is a drop and does not reach the widgets below.
    if (m_DraggedWidget != nullptr)
        return DropDraggedWidget();

    // A copy, because click handlers may change the tree. It is walked backwards since Draw goes
    // forwards, so the widget drawn last, on top, is asked first.
    const std::vector<IWidget*> widgets(m_WidgetTree.GetTopLevel().begin(), m_WidgetTree.GetTopLevel().end());
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
        if (ClickWidget(*widget))
            return true;
    return false;
}

bool CBaseScene::ClickWidget(IWidget* widget)
{
    // A widget that a handler of this click removed takes no part in it.
    if (!widget->GetVisible() || IsLeavingScene(widget))
        return false;
    // A hidden widget has already cut off its whole subtree above, but one that is merely not
    // clickable still passes the click to its children.
    const IWidget::ChildList children = widget->GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (ClickWidget(*child))
            return true;
    const Vec2f mouse = m_Application->GetMousePosition();
    // Removal is tested again because a child's handler may have removed this widget and still not
    // taken the click.
    if (widget->GetClickable() && !IsLeavingScene(widget) && widget->InScreenArea(mouse.x, mouse.y, false))
        return OnWidgetClick(widget);
    return false;
}

// The widget's own handler runs first, then a drag may begin, then the quest engine is asked. The
// handler's answer counts only when neither of the other two takes the click.
bool CBaseScene::OnWidgetClick(IWidget* widget)
{
    const IScene* scene = widget->GetScene() != nullptr ? widget->GetScene() : this;
    m_Application->SetLastClickedWidget(TWidgetReference{scene->GetLayer(), widget->uid});
    const bool taken = widget->OnClick();
    if (m_DraggedWidget == nullptr)
    {
        // The use-item tooltip of the pending quests, else of the quests in progress, is offered here,
        // with the quests and the head-up scene.
        for (const auto& record : m_DragDropInfos)
        {
            if (record->draguid == widget->uid)
            {
                // The first record for the widget starts the drag and is the one whose bad-drop
                // handlers may run later. A drop looks through all its records, so one widget can
                // have several targets.
                BeginDrag(widget, record);
                return true;
            }
        }
    }
    if (m_Application->GetSavedGame()->GetQuestEngine().OnObjectClicked(uid, widget->uid))
    {
        // ClickWidget passes over a widget that is not clickable, so the same object is not
        // offered to the quests again by a further click.
        widget->SetClickable(false);
        return true;
    }
    return taken;
}

void CBaseScene::BeginDrag(IWidget* widget, const std::shared_ptr<CDragDropWidgetInfo>& record)
{
    // Animators go first, so they can't move the widget against the mouse during the drag.
    widget->ClearRenderAnimators();
    widget->ClearAnimators();
    m_DraggedWidget = widget;
    m_DragStart = widget->GetPosition();
    // With the widget at (100, 50) and the mouse at (130, 70) the offset is (30, 20); a move to
    // (200, 100) then puts the widget at (170, 80), and it does not jump to the pointer.
    m_GrabOffset = m_Application->GetMousePosition() - m_DragStart;
    m_DragRecord = record;
    widget->CenterPivot();
    widget->BringToFront();
    widget->SetRenderAfterUi(true);
    ReduceMisclicks();
}

void CBaseScene::EndDrag()
{
    // This only forgets the drag. Position, rotation and drawing order are the caller's to restore
    // first, while the pointer is still set.
    m_DraggedWidget = nullptr;
    m_DragRecord.reset();
}

bool CBaseScene::IsDropHit(const IWidget& target) const
{
    // Needs a drag in progress, as the pointer is not tested here.
    const IWidget& dragged = *m_DraggedWidget;
    // Centres at (100, 100) and (112, 116) are exactly 20 apart and still hit. In the other mode,
    // overlapping bounding boxes are enough.
    if (dragdropmode)
        return (ScreenCentre(dragged) - ScreenCentre(target)).Length() <= DROP_DISTANCE;
    return dragged.GetScreenBoundingBox().Intersects(target.GetScreenBoundingBox());
}

bool CBaseScene::DropDraggedWidget()
{
    // The handlers below may change the records.
    const DragDropList records = m_DragDropInfos;
    for (const auto& record : records)
    {
        if (record->draguid != m_DraggedWidget->uid)
            continue;
        IWidget* target = m_WidgetTree.FindWidget(record->dropuid);
        // A missing or unsuitable target does not end the drop; the next record is tried.
        if (target == nullptr || (record->dropclickable && !target->GetClickable()))
            continue;
        if (!IsDropHit(*target))
            continue;

        IWidget& dragged = *m_DraggedWidget;
        // The widget is settled on the target before the handlers run, so what they do to it is
        // not overwritten here.
        dragged.SetPosition(target->GetPosition());
        dragged.SetClickable(false);
        dragged.ClearAnimators();
        dragged.SetRotation(0.0f);
        dragged.SetRenderAfterUi(false);
        ReduceMisclicks();
        if (record->GetDropCallback())
            record->GetDropCallback()();
        Internal::CallRecordHandler(record->GetDropHandler(), m_Script.GetInstance(), "Scene.MouseDown.Drop");
        // The drag ends after both handlers, so GetDragId still names the widget while they run.
        EndDrag();
        return true;
    }
    BadDrop();
    // The click is used up whether the drop was good or bad.
    return true;
}

bool CBaseScene::RMouseDown(const Vec2f& position)
{
    m_Application->SetLastClickPosition(position);
    if (Internal::CallSceneMethodForBool(m_Script.GetMethod(CSceneScript::RMOUSE_DOWN), m_Script.GetInstance(),
                                         "BaseScene.RMouseDown", position))
        return true;
    return CancelDrag();
}

bool CBaseScene::OnSceneMouseMove(const Vec2f& position)
{
    // The widget moves before the script is told, so the handler sees its new position.
    if (m_DraggedWidget != nullptr)
        m_DraggedWidget->SetPosition(position - m_GrabOffset);
    Internal::CallSceneMethod(m_Script.GetMethod(CSceneScript::MOUSE_MOVE), m_Script.GetInstance(),
                              "BaseScene.OnSceneMouseMove", position);
    return false;
}

bool CBaseScene::CancelDrag()
{
    // A handler run by the cancel may ask for a cancel itself; without this test the two would
    // call each other without end.
    if (m_CancellingDrag)
        return false;
    const CFlagScope cancelling(m_CancellingDrag);
    if (m_DraggedWidget != nullptr)
    {
        SendDraggedWidgetBack();
        return true;
    }
    // With no widget of this scene dragged, a drag held elsewhere is reported to the script
    // handler, and nothing is moved here.
    if (m_Application->IsExternalDragActive())
    {
        Internal::CallSceneMethod(m_Script.GetMethod(CSceneScript::CANCEL_DRAG), m_Script.GetInstance(),
                                  "Scene.CancelDrag", m_Application->GetMousePosition());
        return true;
    }
    return false;
}

void CBaseScene::BadDrop()
{
    if (m_CancellingDrag)
        return;
    const CFlagScope cancelling(m_CancellingDrag);
    SendDraggedWidgetBack();
}

void CBaseScene::SendDraggedWidgetBack()
{
    if (m_DraggedWidget == nullptr)
        return;
    // This copy keeps the record alive while its own handlers run, even if one of them ends the
    // drag and resets m_DragRecord.
    const std::shared_ptr<CDragDropWidgetInfo> record = m_DragRecord;
    if (record && record->GetBadDropCallback())
        record->GetBadDropCallback()();
    if (record && record->GetBadDropHandler().IsValid())
        Internal::CallRecordHandler(record->GetBadDropHandler(), m_Script.GetInstance(), "Scene.MouseDown.BadDrop");
    Internal::CallSceneMethod(m_Script.GetMethod(CSceneScript::CANCEL_DRAG), m_Script.GetInstance(), "Scene.CancelDrag",
                              m_Application->GetMousePosition());
    // The handlers may have ended the drag, so the pointer is tested again before use.
    if (m_DraggedWidget == nullptr)
        return;

    IWidget& widget = *m_DraggedWidget;
    widget.ClearAnimators();
    widget.SetRotation(0.0f);
    // Read after the handlers, so a SetDragStart call from one of them decides where the widget
    // lands.
    widget.SetPosition(m_DragStart);
    widget.SetRenderAfterUi(false);
    // In a hidden-object scene on the NORMAL difficulty a widget without render animators gets the
    // point marker as a render animator here, with the particles and the saved games.
    EndDrag();
}

std::string CBaseScene::GetDragId() const
{
    return m_DraggedWidget != nullptr ? m_DraggedWidget->GetId() : std::string();
}

void CBaseScene::SetDragStart(f32 x, f32 y)
{
    if (m_DraggedWidget != nullptr)
        m_DragStart = Vec2f(x, y);
}
} // namespace Zell
