#pragma once

#include "core/EApplicationSceneLayer.h"
#include "core/Enums.h"
#include "core/GuidT.h"
#include "core/TInputEvent.h"
#include "core/TPathTemplate.h"
#include "core/Types.h"
#include "core/Vec2.h"
#include "core/XAbstractMethodCall.h"
#include "generated/MScene.h"
#include "scripting/CScriptRef.h"
#include "storage/CFlatStorage.h"
#include "widgets/IFlagStorage.h"

#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vosk
{
class CSparkLoader;
}

namespace Zell
{
class CHiddenObjectIngame;
class CHtmlLog;
class IApplication;
class IHeadUpScene;
class IWidget;
class IWidgetAnimator;

namespace Internal
{
class CWidgetTree;
}

// A scene as the application keeps it on one of its layers: the scene record of its "scene.xml"
// and its named flags. Every operation that a scene class does not implement throws
// XAbstractMethodCall; Draw, the load hooks and GetHiddenObjectScenes do nothing.
class IScene : public Generated::MScene, public IFlagStorage
{
  public:
    using WidgetList = std::list<IWidget*>;
    using AnimatorStorage = CFlatStorage<TAnimatorGuid, std::shared_ptr<IWidgetAnimator>>;
    // Saved hidden-object entries that are live in this scene.
    using HiddenObjectEntries = std::set<CHiddenObjectIngame*>;

    ~IScene() override = default;

    virtual EApplicationSceneLayer GetLayer() const { ThrowAbstractMethodCall(); }
    // The application log with "[SCN] " after the line start.
    virtual CHtmlLog& Log() { ThrowAbstractMethodCall(); }
    virtual void Draw() {}
    virtual std::string GetName() const { ThrowAbstractMethodCall(); }
    // The top-level widgets in drawing order.
    virtual const WidgetList& GetWidgets() const { ThrowAbstractMethodCall(); }
    virtual IApplication* GetApplication() const { ThrowAbstractMethodCall(); }
    // One update step; false stops the layers below from being updated this step.
    virtual bool Update(u32 elapsedMs)
    {
        static_cast<void>(elapsedMs);
        ThrowAbstractMethodCall();
    }
    // The scene's folder, ending in "/".
    virtual TResourcePath GetPath() const { ThrowAbstractMethodCall(); }
    // Appends the widgets named so, in drawing order with parents before children; the list's size.
    virtual std::size_t CollectWidgetsByName(const std::string& name, std::vector<IWidget*>& widgets)
    {
        static_cast<void>(name);
        static_cast<void>(widgets);
        ThrowAbstractMethodCall();
    }
    virtual Scripting::CScriptRef GetScriptModule() const { ThrowAbstractMethodCall(); }
    virtual Scripting::CScriptRef GetScriptInstance() const { ThrowAbstractMethodCall(); }
    virtual Scripting::CScriptRef GetScriptClass() const { ThrowAbstractMethodCall(); }
    // True when the scene took the event.
    virtual bool OnInputEvent(const TInputEvent& event)
    {
        static_cast<void>(event);
        ThrowAbstractMethodCall();
    }
    // The scene's own clock in milliseconds.
    virtual u32 GetTime() const { ThrowAbstractMethodCall(); }
    virtual void OnSceneLoad() {}
    virtual void OnSceneUnLoad() {}
    // Calls the script callable after the delay on the scene's clock.
    virtual void CallLater(u32 delayMs, const Scripting::CScriptRef& callable)
    {
        static_cast<void>(delayMs);
        static_cast<void>(callable);
        ThrowAbstractMethodCall();
    }
    // The same with up to five positional arguments from a script sequence.
    virtual void CallLaterParam(u32 delayMs, const Scripting::CScriptRef& callable,
                                const Scripting::CScriptRef& parameters)
    {
        static_cast<void>(delayMs);
        static_cast<void>(callable);
        static_cast<void>(parameters);
        ThrowAbstractMethodCall();
    }
    virtual void GetHiddenObjectScenes(HiddenObjectEntries& entries) { static_cast<void>(entries); }
    // Ends a drag with a bad drop; true when there was one to end.
    virtual bool CancelDrag() { ThrowAbstractMethodCall(); }
    virtual std::shared_ptr<Vosk::CSparkLoader> GetParticleLoader() const { ThrowAbstractMethodCall(); }

    // IFlagStorage
    void SetFlag(const std::string& name, bool value) override
    {
        static_cast<void>(name);
        static_cast<void>(value);
        ThrowAbstractMethodCall();
    }
    bool GetFlag(const std::string& name) override
    {
        static_cast<void>(name);
        ThrowAbstractMethodCall();
    }
    void SetString(const std::string& name, const std::string& value) override
    {
        static_cast<void>(name);
        static_cast<void>(value);
        ThrowAbstractMethodCall();
    }
    std::string GetString(const std::string& name) override
    {
        static_cast<void>(name);
        ThrowAbstractMethodCall();
    }

    // What the widgets of a scene need of it; a scene that is not a base scene keeps no widgets.
    // The widget tree that owns the scene's widgets; null for a scene that has none.
    virtual Internal::CWidgetTree* GetWidgetTree() { return nullptr; }
    // True for the base scene and every scene class built on it.
    virtual bool IsBaseScene() const { return false; }
    // True for the yes/no message box.
    virtual bool IsYesNoBox() const { return false; }
    // Added to the position of every top-level widget when its transform is computed.
    virtual Vec2f GetOrigin() const { return {}; }
    // The animators of the scene's "animators.xml"; null for a scene that has none.
    virtual AnimatorStorage* GetAnimatorStorage() { return nullptr; }
    // What the head-up scene's own widgets ask of it; null for every other scene.
    virtual IHeadUpScene* GetHeadUpScene() { return nullptr; }

    // The scene record's identifier and type.
    TSceneGuid GetSceneGuid() const { return uid; }
    SceneType GetSceneType() const { return static_cast<SceneType>(scenetype); }
};
} // namespace Zell
