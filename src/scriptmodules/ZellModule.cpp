// The built-in script module "zell": the game as a whole and the value types.
#include "core/EApplicationSceneLayer.h"
#include "core/Enums.h"
#include "core/IApplication.h"
#include "scriptmodules/ScriptModules.h"
#include "scriptmodules/ValueTypeBindings.h"

#include <boost/python.hpp>

namespace bp = boost::python;

namespace Zell::Scripting
{
namespace
{
bool AlwaysFalse()
{
    return false;
}

std::string GetLang()
{
    return "EN";
}

bool GetSurveyMode()
{
    return g_Application->GetSurveyMode();
}

void BindDifficulty()
{
    bp::enum_<EDifficulty>("DIFFICULTY")
        .value("NORMAL", EDifficulty::NORMAL)
        .value("CHALLENGE", EDifficulty::CHALLENGE);
}

// Layers are passed to and from the module's functions as plain ints.
void BindSceneLayer()
{
    bp::enum_<EApplicationSceneLayer>("SCENELAYER")
        .value("SCENE", EApplicationSceneLayer::SCENE)
        .value("POCKET", EApplicationSceneLayer::POCKET)
        .value("TUTORIAL", EApplicationSceneLayer::TUTORIAL)
        .value("UI", EApplicationSceneLayer::UI)
        .value("DIALOG", EApplicationSceneLayer::DIALOG)
        .value("POPUPS", EApplicationSceneLayer::POPUPS);
}

void BindDialogResult()
{
    bp::enum_<UI::TDialogResult>("DIALOGRESULT")
        .value("NO_RESULT", UI::NO_RESULT)
        .value("YES", UI::YES)
        .value("NO", UI::NO);
}
} // namespace
} // namespace Zell::Scripting

// Registered in this order; the functions over players, saved games, scenes, quests, message
// boxes, options, sound and music come at their places with their subsystems.
BOOST_PYTHON_MODULE(zell)
{
    using namespace Zell::Scripting;
    bp::def("IsDebugMode", &AlwaysFalse);
    bp::def("IsDebugUI", &AlwaysFalse);
    bp::def("GetLang", &GetLang);
    bp::def("IsSurveyBuild", &AlwaysFalse);
    // GetLastVisitedScene to SaveGame come here, with the saved games and script-side operations.
    BindDifficulty();
    // DeletePlayer to StopSound come here, with the saved games, configuration, scenes and sound.
    BindSceneLayer();
    BindPyAppLogger();
    BindAngle();
    BindVec2f();
    // GetMouse comes here, with the script-side operations.
    bp::def("GetSurveyMode", &GetSurveyMode);
    BindTColor();
    // IsQuestStarted to IsDragDropActive come here, with quests, message boxes and item drag.
    BindDialogResult();
    // UI_SetDialogResult to GetStrByGuid come here, with message boxes, options and sound.
}
