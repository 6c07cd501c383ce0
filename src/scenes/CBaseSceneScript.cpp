// The scene's script part: the module, its class and instance, the scene handlers, the record
// handlers and the delayed script calls.
#include "core/IApplication.h"
#include "scenes/CBaseScene.h"
#include "scenes/SceneScriptCalls.h"
#include "scripting/CScriptEngine.h"
#include "scripting/ScriptCall.h"
#include "sound/CSoundEngine.h"
#include "sound/SoundTick.h"
#include "widgets/IWidget.h"

#include <boost/python.hpp>

namespace bp = boost::python;

namespace Zell
{
namespace
{
// Positional arguments a delayed call passes on at most; a longer list calls nothing.
constexpr Py_ssize_t MAX_CALL_PARAMETERS = 5;

void CallWithSequence(const Scripting::CScriptRef& callable, const Scripting::CScriptRef& parameters)
{
    const bp::object sequence = parameters.Get();
    const Py_ssize_t count = bp::len(sequence);
    if (count > MAX_CALL_PARAMETERS)
        return;
    bp::list arguments;
    for (Py_ssize_t index = 0; index < count; ++index)
        arguments.append(sequence[index]);
    const bp::tuple positional(arguments);
    // A null result is the call's script error, thrown on.
    const bp::handle<> result(PyObject_CallObject(callable.Get().ptr(), positional.ptr()));
    static_cast<void>(result);
}
} // namespace

void CBaseScene::OnSceneLoad()
{
    const CWidgetSafePoint safePoint(*this);
    // Music streams on between the set-up steps.
    SoundTick();
    // A scene whose folder is missing has no module to import, and the game goes on without it.
    if (m_FolderFound)
        LoadScripts();
    // The quest engine's CheckQuests comes here, with the quests.
    SoundTick();
    // SetupNavLinks, CollectHintTargets and SetupHintParticles come here, each followed by a sound
    // tick, with the navigation links.
    // The folder's "depends.xml" is read into the dependencies here and the dependency timer bound to
    // RunDependencies, with the dependencies.
    Internal::CallSceneMethod(m_Script.GetMethod(CSceneScript::SCENE_SETUP), m_Script.GetInstance(),
                              "Scene.OnSceneLoad");
    SoundTick();
    // On the SCENE layer the head-up scene hears that a main scene has loaded here, with the head-up scene.
    UpdateHandCursors();
    SoundTick();
    UpdateZoomCursors();
    SoundTick();
}

void CBaseScene::OnSceneUnLoad()
{
    const CWidgetSafePoint safePoint(*this);
    // Leaving a SCENE or POCKET scene saves the current game here, with the saved games.
    if (m_Layer == EApplicationSceneLayer::SCENE)
        m_Application->GetSoundEngine().StopAllSoundEvents();
    // The head-up scene hides "tooltip" and "upper_tooltip" at once here, with the head-up scene.
    Internal::CallSceneMethod(m_Script.GetMethod(CSceneScript::SCENE_UNLOAD), m_Script.GetInstance(),
                              "Scene.OnSceneUnLoad");
}

void CBaseScene::LoadScripts()
{
    const std::string moduleName = MakeModuleName(m_Name);
    ImportAndReloadModule();
    m_Script.SetModule(CScriptEngine::Import(moduleName));
    if (!m_Script.GetModule().IsEmpty())
    {
        try
        {
            m_Script.SetClass(Scripting::CScriptRef(m_Script.GetModule().Get().attr(moduleName.c_str())));
            const int layerNumber = static_cast<int>(LayerIndex(m_Layer));
            m_Script.SetInstance(
                Scripting::CScriptRef(Scripting::CallScriptObject(m_Script.GetClass().Get(), layerNumber)));
        }
        catch (const bp::error_already_set&)
        {
            CScriptEngine::ReportScriptError("Scene.LoadScripts");
        }
    }

    std::vector<IWidget*> widgets;
    for (const auto& [guid, widget] : m_WidgetTree.GetMap())
        widgets.push_back(widget);
    for (IWidget* widget : widgets)
        widget->BindScriptHandlers();

    m_Script.BindMethods();
    for (const auto& record : m_DragDropInfos)
        record->CompileHandlers(m_Script.GetClass());
    for (const auto& record : m_ItemDropInfos)
        record->CompileHandlers(m_Script.GetClass());
}

void CBaseScene::ImportAndReloadModule()
{
    // The module lives in the package "scripts"; its name is bound in the start-up namespace, where
    // scripts and click commands name it.
    const std::string name = MakeModuleName(m_Name);
    CScriptEngine::ExecScript("import scripts." + name + " as " + name + "\n" + name +
                              " = __import__('importlib').reload(" + name + ")");
}

void CBaseScene::CallLater(u32 delayMs, const Scripting::CScriptRef& callable)
{
    m_Scheduler.Schedule(delayMs,
                         [callable]
                         {
                             if (!CScriptEngine::IsRunning())
                                 return;
                             try
                             {
                                 Scripting::CallScriptObject(callable.Get());
                             }
                             catch (const bp::error_already_set&)
                             {
                                 CScriptEngine::ReportScriptError("Scene.PyCallLater");
                             }
                         });
}

void CBaseScene::CallLaterParam(u32 delayMs, const Scripting::CScriptRef& callable,
                                const Scripting::CScriptRef& parameters)
{
    m_Scheduler.Schedule(delayMs,
                         [callable, parameters]
                         {
                             if (!CScriptEngine::IsRunning())
                                 return;
                             try
                             {
                                 CallWithSequence(callable, parameters);
                             }
                             catch (const bp::error_already_set&)
                             {
                                 CScriptEngine::ReportScriptError("Scene.PyCallLaterParam");
                             }
                         });
}

bool CBaseScene::MultiItemUsed(const std::string& item, const std::string& widget)
{
    CScriptMethod& method = m_Script.GetMethod(CSceneScript::MULTI_USE);
    if (!method.IsPresent())
        return false;
    Internal::CallSceneMethod(method, m_Script.GetInstance(), "BaseScene.MultiItemUsed", item, widget);
    return true;
}
} // namespace Zell
