/*
 * Registers the script classes CScene and CGameScene over scene handles and wraps engine scenes
 * for scripts. Most methods go through a forwarder that finds the scene by its handle and calls
 * the member function, so a scene that has left its layer raises an error. Free functions stand in
 * where arguments or results need converting or the target is another scene. BindScene must run
 * before BindGameScene, whose class names CScene's handle as its base.
 */
#include "scriptmodules/SceneBindings.h"

#include "core/IApplication.h"
#include "core/XAbstractMethodCall.h"
#include "scenes/CBaseScene.h"
#include "scenes/CGameScene.h"
#include "scriptmodules/CSceneHandle.h"
#include "scriptmodules/HandleForwarding.h"
#include "scriptmodules/WidgetBindings.h"
#include "widgets/CAnimatorBase.h"
#include "widgets/CWidget.h"

#include <boost/python.hpp>
#include <memory>

namespace bp = boost::python;

namespace Zell::Scripting
{
namespace
{
using CGameSceneHandle = TTypedSceneHandle<CGameScene>;

// Gives a plain function that takes the handle first, which Boost.Python can bind as a method. The
// member must not be overloaded, as its type is deduced from its name alone.
template <auto Method> constexpr auto Scene = &TForward<CSceneHandle, Method>::Call;

// Scripts cannot make scenes. No scene is built for the refusal: building one reads a scene folder.
template <typename THandle> std::shared_ptr<THandle> RefuseScene()
{
    // The return type is there for make_constructor, which needs a pointer to the held type; no
    // handle is ever made.
    ThrowAbstractMethodCall();
}

SceneType GetSceneType(const CSceneHandle& scene)
{
    return scene.Get().GetSceneType();
}

bp::object GetScriptObject(const CSceneHandle& scene)
{
    // Two different calls: the first Get finds the scene or throws, the second gives the Python
    // object for the script.
    return scene.Get().GetScriptObject().Get();
}

void CallLater(const CSceneHandle& scene, u32 delayMs, const bp::object& callable)
{
    // Wrapped in a CScriptRef, the form of reference that the engine can release while the
    // interpreter still runs.
    scene.Get().CallLater(delayMs, CScriptRef(callable));
}

void CallLaterParam(const CSceneHandle& scene, u32 delayMs, const bp::object& callable, const bp::object& parameters)
{
    // The parameters are handed on as one object; nothing is unpacked here.
    scene.Get().CallLaterParam(delayMs, CScriptRef(callable), CScriptRef(parameters));
}

// The skip button of the main scene, whichever scene the script asks through.
void PlayerClickSkip(const CSceneHandle& scene)
{
    // The handle is not looked up, so the call works even when the scene it stands for has left
    // its layer.
    static_cast<void>(scene);
    // An empty layer or a scene of another class gives null, and the click then does nothing.
    if (auto* main = dynamic_cast<CGameScene*>(g_Application->GetLayerScene(EApplicationSceneLayer::SCENE)))
        main->PlayerClickSkip();
}

bp::object GetWidgetUnderCursor(const CSceneHandle& scene, bool ignoreVisibility)
{
    return WrapWidget(scene.Get().GetWidgetUnderCursor(ignoreVisibility));
}
} // namespace

bp::object WrapScene(IScene* scene)
{
    // The derived class is tested first: a game scene is also a CBaseScene, so the other order
    // would hand it out as a plain CScene. A null scene fails both casts and becomes None.
    if (auto* game = dynamic_cast<CGameScene*>(scene))
        return bp::object(CGameSceneHandle(*game));
    if (auto* base = dynamic_cast<CBaseScene*>(scene))
        return bp::object(CSceneHandle(*base));
    return bp::object();
}

void BindScene()
{
    // no_init leaves out the default constructor, and the __init__ added next makes CScene() in a
    // script raise the refusal. The class stays copyable because WrapScene returns handles by
    // value.
    bp::class_<CSceneHandle>("CScene", bp::no_init)
        .def("__init__", bp::make_constructor(&RefuseScene<CSceneHandle>))
        .add_property("SceneType", &GetSceneType)
        .def("GetScriptObject", &GetScriptObject)
        .def("GetId", Scene<&CBaseScene::GetId>)
        .def("GetUid", Scene<&CBaseScene::GetUid>)
        .def("GetTime", Scene<&CBaseScene::GetTime>)
        .def("SetFlag", Scene<&CBaseScene::SetFlag>)
        .def("GetFlag", Scene<&CBaseScene::GetFlag>)
        .def("SetString", Scene<&CBaseScene::SetString>)
        .def("GetString", Scene<&CBaseScene::GetString>)
        .def("CallLater", &CallLater)
        .def("ClearAnimatorsScene", Scene<&CBaseScene::ClearAnimatorsScene>)
        .def("ClearRenderAnimatorsScene", Scene<&CBaseScene::ClearRenderAnimatorsScene>)
        .def("SchedulerClear", Scene<&CBaseScene::SchedulerClear>)
        .def("CallLaterParam", &CallLaterParam)
        .def("PlayerClickSkip", &PlayerClickSkip)
        .def("CopyAnimatorById", Scene<&CBaseScene::CopyAnimatorById>)
        .def("GetWidgetUnderCursor", &GetWidgetUnderCursor)
        .def("IsDragActive", Scene<&CBaseScene::IsDragActive>)
        .def("GetDragId", Scene<&CBaseScene::GetDragId>)
        .def("SetDragStart", Scene<&CBaseScene::SetDragStart>)
        .def("GetStoryline", Scene<&CBaseScene::GetStoryline>)
        .def("AddAnimation", Scene<&CBaseScene::AddAnimation>);
}

// Needs CScene registered already: bp::bases looks it up, and through it game scenes get all the
// methods of CScene.
void BindGameScene()
{
    // GetFirstComplexHO comes here, with the hidden-object game.
    bp::class_<CGameSceneHandle, bp::bases<CSceneHandle>>("CGameScene", bp::no_init)
        .def("__init__", bp::make_constructor(&RefuseScene<CGameSceneHandle>));
}
} // namespace Zell::Scripting
