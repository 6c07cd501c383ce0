#pragma once

#include "core/CScheduler.h"
#include "core/TThrottledCall.h"
#include "scenes/CDragDropInventoryInfo.h"
#include "scenes/CDragDropWidgetInfo.h"
#include "scenes/CSceneScript.h"
#include "widgets/CWidgetTree.h"
#include "widgets/IScene.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Zell
{
class CAnimatorBase;
class CWidget;

// A scene loaded from its folder: the scene record, the widgets (owned by the widget tree), the
// animators and drag-and-drop records of the folder, the script module with its class and
// instance, and the scene's own clock with its delayed calls. Made for the DIALOG layer and every
// layer without a scene class of its own; the other scene classes build on it.
class CBaseScene : public IScene
{
  public:
    using DragDropList = std::vector<std::shared_ptr<CDragDropWidgetInfo>>;
    using ItemDropList = std::vector<std::shared_ptr<CDragDropInventoryInfo>>;
    using HintTargets = std::vector<std::pair<TQuestGuid, TWidgetGuid>>;

    // Builds the scene and loads its folder; a scene whose files fail still exists with what was read.
    CBaseScene(const std::string& name, EApplicationSceneLayer layer);
    CBaseScene(const CBaseScene&) = delete;
    CBaseScene& operator=(const CBaseScene&) = delete;
    ~CBaseScene() override;

    // ISerializable: a scene writes nothing; Read takes the scene record.
    void Write(pugi::xml_node node) const override;
    void Read(const pugi::xml_node& element) override;

    // IScene
    EApplicationSceneLayer GetLayer() const override { return m_Layer; }
    CHtmlLog& Log() override;
    void Draw() override;
    std::string GetName() const override { return m_Name; }
    const WidgetList& GetWidgets() const override { return m_WidgetTree.GetTopLevel(); }
    IApplication* GetApplication() const override { return m_Application; }
    // False on the DIALOG layer, which holds the layers below still.
    bool Update(u32 elapsedMs) override;
    TResourcePath GetPath() const override { return m_Path; }
    std::size_t CollectWidgetsByName(const std::string& name, std::vector<IWidget*>& widgets) override;
    Scripting::CScriptRef GetScriptModule() const override { return m_Script.GetModule(); }
    Scripting::CScriptRef GetScriptInstance() const override { return m_Script.GetInstance(); }
    Scripting::CScriptRef GetScriptClass() const override { return m_Script.GetClass(); }
    bool OnInputEvent(const TInputEvent& event) override;
    u32 GetTime() const override { return m_Scheduler.GetTime(); }
    void OnSceneLoad() override;
    void OnSceneUnLoad() override;
    void CallLater(u32 delayMs, const Scripting::CScriptRef& callable) override;
    void CallLaterParam(u32 delayMs, const Scripting::CScriptRef& callable,
                        const Scripting::CScriptRef& parameters) override;
    bool CancelDrag() override;
    std::shared_ptr<Vosk::CSparkLoader> GetParticleLoader() const override { return m_ParticleLoader; }
    Internal::CWidgetTree* GetWidgetTree() override { return &m_WidgetTree; }
    bool IsBaseScene() const override { return true; }
    Vec2f GetOrigin() const override { return m_Origin; }
    AnimatorStorage* GetAnimatorStorage() override { return &m_Animators; }

    // IFlagStorage
    void SetFlag(const std::string& name, bool value) override;
    bool GetFlag(const std::string& name) override;
    void SetString(const std::string& name, const std::string& value) override;
    std::string GetString(const std::string& name) override;

    // Operations the scene classes built on this one refine.
    virtual void ReduceMisclicks() {}
    // The first animator of the folder, in identifier order, with that name; null when none.
    virtual std::shared_ptr<IWidgetAnimator> GetAnimatorById(const std::string& name) const;
    // A copy of that animator for the caller to own; null when none.
    virtual std::shared_ptr<CAnimatorBase> CopyAnimatorById(const std::string& name) const;
    virtual bool PlayerClickHint() { return false; }
    virtual bool OnSceneMouseMove(const Vec2f& position);
    // Leaves in result the last widget in drawing order that is clickable and under the mouse.
    virtual void FindWidgetUnderCursor(IWidget*& result, bool ignoreVisibility);
    virtual CWidget* GetWidgetUnderCursor(bool ignoreVisibility);
    // Reads the scene record and the widgets from "locations/" + name and the other files from
    // the scene's folder; true when the record and the widgets were read.
    virtual bool Load(const std::string& name);
    virtual bool LMouseDown(const Vec2f& position);
    virtual bool RMouseDown(const Vec2f& position);
    // A widget under the mouse is clicked; true when the click is taken.
    virtual bool OnWidgetClick(IWidget* widget);
    virtual void UpdateHandCursors() {}
    virtual void UpdateZoomCursors() {}

    // The click search over one widget and its subtree: children first, upper siblings first.
    bool ClickWidget(IWidget* widget);
    // The dragged widget goes back to where the drag began.
    void BadDrop();
    bool IsDragActive() const { return m_DraggedWidget != nullptr; }
    // The dragged widget's "id", or the empty string.
    std::string GetDragId() const;
    // Where a bad drop sends the dragged widget; nothing without a drag.
    void SetDragStart(f32 x, f32 y);
    // The multi-use handler with the item's and the widget's names; false when it is absent.
    bool MultiItemUsed(const std::string& item, const std::string& widget);

    // The first widget named so, or null.
    CWidget* FindWidget(const std::string& name);
    template <typename TWidget> TWidget* FindWidgetAs(const std::string& name)
    {
        std::vector<IWidget*> widgets;
        return CollectWidgetsByName(name, widgets) != 0 ? dynamic_cast<TWidget*>(widgets.front()) : nullptr;
    }
    std::string GetUid() const { return uid.ToString(); }
    std::string GetId() const { return m_Name; }
    // The location: the name up to its first "/".
    std::string GetStoryline() const;
    Scripting::CScriptRef GetScriptObject() const { return m_Script.GetInstance(); }
    // Drops every pending delayed call of the scene.
    void SchedulerClear();
    // The scene's clock and its delayed calls, which end with the scene.
    CScheduler& GetScheduler() { return m_Scheduler; }
    // Every top-level widget loses its animators.
    void ClearAnimatorsScene();
    // Every widget of the scene loses its render animators.
    void ClearRenderAnimatorsScene();
    // Plays the numbered frames of the folder pattern on the first widget of that name: from the scene time
    // plus the start, for the duration when looping, each frame for the frame time. Without such a widget
    // an error line is logged.
    void AddAnimation(const std::string& folder, const std::string& widgetName, u32 start, u32 duration, u32 frameTime,
                      bool loop, bool forward, bool pingPong, s32 firstFrame, bool crossFade);
    // FindNavLinkByWidget and RunDependencies with the navigation links and dependencies;
    // ShowUseItemTooltip with the quests and the head-up scene.

    // Imports and reloads the module, makes the instance, binds the scene and widget handlers and
    // compiles the record handlers.
    void LoadScripts();
    // Runs the module's import and reload in the start-up namespace, where the module's name is bound.
    void ImportAndReloadModule();
    void LoadParticles();

    // The scene's folder for a scene name, ending in "/"; empty for a "*" name without a "/".
    static TResourcePath MakeScenePath(const std::string& name);
    // The scene's script module and class name.
    static std::string MakeModuleName(const std::string& name);

    CSceneScript& GetScript() { return m_Script; }
    const DragDropList& GetDragDropInfos() const { return m_DragDropInfos; }
    DragDropList& GetDragDropInfos() { return m_DragDropInfos; }
    const ItemDropList& GetItemDropInfos() const { return m_ItemDropInfos; }
    IWidget* GetDraggedWidget() const { return m_DraggedWidget; }
    const Vec2f& GetDragStart() const { return m_DragStart; }
    const HintTargets& GetHintTargets() const { return m_HintTargets; }

  protected:
    // Widgets removed while it lives are released when the outermost one ends; the scene's
    // update, draw and input dispatch each run under one.
    class CWidgetSafePoint
    {
      public:
        explicit CWidgetSafePoint(CBaseScene& scene);
        CWidgetSafePoint(const CWidgetSafePoint&) = delete;
        CWidgetSafePoint& operator=(const CWidgetSafePoint&) = delete;
        ~CWidgetSafePoint();

      private:
        CBaseScene& m_Scene;
    };

    // The scheduler and the dependency timer, the first steps of every scene's update.
    void AdvanceClock(u32 elapsedMs);
    Internal::CWidgetTree& WidgetTree() { return m_WidgetTree; }

  private:
    // Reads "scene.xml" and "widgets.xml"; false when either failed.
    bool LoadRecordAndWidgets(const TResourcePath& folder);
    bool LoadWidgets(const TResourcePath& folder);
    void StartFadeInWhenBlack();
    // The left click while a widget is dragged: a drop on the first target hit, else a bad drop.
    bool DropDraggedWidget();
    // True when the dragged widget lies on the target by the scene's drop rule.
    bool IsDropHit(const IWidget& target) const;
    void BeginDrag(IWidget* widget, const std::shared_ptr<CDragDropWidgetInfo>& record);
    // The bad drop's steps, under the caller's cancel guard.
    void SendDraggedWidgetBack();
    void EndDrag();
    // True when the widget or one of its ancestors was removed: it goes at the next safe point.
    bool IsLeavingScene(const IWidget* widget) const;
    void ReleaseRemovedWidgets();
    // The top-level widgets as they are now, kept between frames so that drawing allocates nothing.
    const std::vector<IWidget*>& SnapshotForDrawing();

    // Members in the scene model's order.
    HintTargets m_HintTargets;
    IApplication* m_Application;
    std::string m_Name;
    TResourcePath m_Path;
    CSceneScript m_Script;
    TThrottledCall m_DependencyTimer{700};
    EApplicationSceneLayer m_Layer;
    std::shared_ptr<Vosk::CSparkLoader> m_ParticleLoader;
    CScheduler m_Scheduler;
    Internal::CWidgetTree m_WidgetTree;
    ItemDropList m_ItemDropInfos;
    DragDropList m_DragDropInfos;
    IWidget* m_DraggedWidget = nullptr;
    Vec2f m_DragStart;
    Vec2f m_GrabOffset;
    std::shared_ptr<CDragDropWidgetInfo> m_DragRecord;
    AnimatorStorage m_Animators;
    Vec2f m_Origin;

    // Kept in the scene until the saved game keeps each scene's flags and strings by its "uid".
    std::set<std::string> m_Flags;
    std::map<std::string, std::string> m_Strings;

    // False when "locations/" + the name is no folder: such a scene has no script to import.
    bool m_FolderFound = false;
    // Set while a drag is being cancelled, so that a cancel from a handler of it does nothing.
    bool m_CancellingDrag = false;
    int m_SafePointDepth = 0;
    std::vector<IWidget*> m_DrawSnapshot;
};
} // namespace Zell
