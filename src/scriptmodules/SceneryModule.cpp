// The built-in script module "scenery": the widgets, scenes and animators scene scripts work on.
#include "core/Enums.h"
#include "core/IApplication.h"
#include "scriptmodules/AnimatorBindings.h"
#include "scriptmodules/SceneBindings.h"
#include "scriptmodules/SceneryParticleFunctions.h"
#include "scriptmodules/ScriptModules.h"
#include "scriptmodules/WidgetBindings.h"
#include "widgets/IScene.h"

#include <boost/python.hpp>
#include <vector>

namespace bp = boost::python;

namespace Zell::Scripting
{
namespace
{
void BindSceneType()
{
    bp::enum_<SceneType>("SCENETYPE")
        .value("GAME", SceneType::GAME)
        .value("CUTSCENE", SceneType::CUTSCENE)
        .value("MINIGAME", SceneType::MINIGAME)
        .value("HIDDENOBJECT", SceneType::HIDDENOBJECT)
        .value("POCKET", SceneType::POCKET)
        .value("TUTORIAL", SceneType::TUTORIAL)
        .value("UI", SceneType::UI);
}

// The first widget of that name in the scene on the layer, or None.
bp::object QueryWidget(int layer, const std::string& name)
{
    IScene* scene = g_Application->GetLayerScene(LayerFromScript(layer));
    if (scene == nullptr)
        return bp::object();
    std::vector<IWidget*> widgets;
    return scene->CollectWidgetsByName(name, widgets) != 0 ? WrapWidget(widgets.front()) : bp::object();
}
} // namespace
} // namespace Zell::Scripting

// Registered in this order; the classes and functions of later subsystems come at their places.
BOOST_PYTHON_MODULE(scenery)
{
    using namespace Zell::Scripting;
    // The value types and the translation of engine exceptions are the module "zell"'s.
    bp::import("zell");
    BindWidget();
    BindAlign();
    BindTextWidget();
    // CInventoryWidget, CTasklistWidget and Dependency come here, with the inventory, the task list
    // and the scene dependencies.
    BindSceneType();
    BindScene();
    // CUIScene comes here, with the head-up scene.
    BindGameScene();
    bp::def("QueryWidget", &QueryWidget);
    BindAnimatorField();
    BindAddEnvelopeAnimator();
    BindAddParticleAnimator();
    BindAddDistortAnimator();
    BindAddPathAnimator();
    BindAddParticles();
    BindAnimatorClasses();
}
