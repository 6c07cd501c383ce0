// The built-in script module "scenery": the widgets, scenes and animators scene scripts work on.
#include "core/Enums.h"
#include "scriptmodules/ScriptModules.h"

#include <boost/python.hpp>

namespace bp = boost::python;

// Registered in this order; the classes come at their places with the widgets, scenes and
// animators.
BOOST_PYTHON_MODULE(scenery)
{
    using Zell::SceneType;
    // CWidget, ALIGN, CTextWidget, CInventoryWidget, CTasklistWidget and Dependency come here.
    bp::enum_<SceneType>("SCENETYPE")
        .value("GAME", SceneType::GAME)
        .value("CUTSCENE", SceneType::CUTSCENE)
        .value("MINIGAME", SceneType::MINIGAME)
        .value("HIDDENOBJECT", SceneType::HIDDENOBJECT)
        .value("POCKET", SceneType::POCKET)
        .value("TUTORIAL", SceneType::TUTORIAL)
        .value("UI", SceneType::UI);
    // CScene, CUIScene, CGameScene, QueryWidget, ANIMATORFIELD, the animator functions and the
    // animator classes come here.
}
