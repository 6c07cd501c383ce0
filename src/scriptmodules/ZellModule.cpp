// The built-in script module "zell": the game as a whole and the value types.
#include "core/EApplicationSceneLayer.h"
#include "core/Enums.h"
#include "core/IApplication.h"
#include "resources/FileHelpers.h"
#include "scenes/CGameScene.h"
#include "scriptmodules/SceneBindings.h"
#include "scriptmodules/ScriptErrors.h"
#include "scriptmodules/ScriptModules.h"
#include "scriptmodules/ValueTypeBindings.h"
#include "scriptmodules/ZellSoundFunctions.h"
#include "storage/CIntlString.h"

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

std::string GetLanguage()
{
    return OS::GetLanguageCode();
}

std::string GetEditionText()
{
    return OS::GetEditionCode();
}

void ExitGame()
{
    g_Application->Quit();
}

bool GetSurveyMode()
{
    return g_Application->GetSurveyMode();
}

void ChangeScene(int layer, const std::string& name)
{
    g_Application->ChangeScene(LayerFromScript(layer), name);
}

void ChangeSceneByGuid(int layer, const std::string& guid)
{
    g_Application->ChangeSceneByGuid(LayerFromScript(layer), TSceneGuid::FromString(guid));
}

void DestroyScene(int layer)
{
    g_Application->DestroyScene(LayerFromScript(layer));
}

// Scenes are script objects of the module "scenery", which a script may not have imported yet.
bp::object GetScene(int layer)
{
    bp::import("scenery");
    return WrapScene(g_Application->GetLayerScene(LayerFromScript(layer)));
}

bp::object GetGameScene()
{
    bp::import("scenery");
    IScene* scene = g_Application->GetLayerScene(EApplicationSceneLayer::SCENE);
    return dynamic_cast<CGameScene*>(scene) != nullptr ? WrapScene(scene) : bp::object();
}

Vec2f GetMouse()
{
    return g_Application->GetMousePosition();
}

bool IsInCrossfadeState()
{
    return g_Application->IsInCrossfadeState();
}

Vec2f GetScreenSizeF()
{
    return g_Application->GetDesignSizeF();
}

std::string GetStrByGuid(const std::string& owner, const std::string& key)
{
    const std::string* text = FindStringByGuid(TRecordGuid::FromString(owner), key);
    return text != nullptr ? *text : std::string();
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
// boxes and options come at their places with their subsystems.
BOOST_PYTHON_MODULE(zell)
{
    using namespace Zell::Scripting;
    TranslateEngineExceptions();
    bp::def("IsDebugMode", &AlwaysFalse);
    bp::def("IsDebugUI", &AlwaysFalse);
    bp::def("GetLang", &GetLang);
    bp::def("IsSurveyBuild", &AlwaysFalse);
    // GetLastVisitedScene, SetLastVisitedScene and GetFlagDifficulty come here, with the saved games.
    bp::def("ExitGame", &ExitGame);
    // FinalizeItemUse and DragWStopRender come here, with item drag and drop.
    bp::def("GetEditionCode", &GetEditionText);
    bp::def("GetLanguage", &GetLanguage);
    // ChangePlayer to SaveGame come here, with the saved games and checkpoints.
    BindDifficulty();
    // DeletePlayer to ClosePocketLater come here, with the saved games, configuration, hints and pockets.
    bp::def("GetScene", &GetScene);
    bp::def("GetGameScene", &GetGameScene);
    BindSceneLayer();
    bp::def("ChangeSceneByGuid", &ChangeSceneByGuid);
    bp::def("ChangeScene", &ChangeScene);
    bp::def("DestroyScene", &DestroyScene);
    BindSoundEventFunctions();
    BindPyAppLogger();
    BindAngle();
    BindVec2f();
    bp::def("GetMouse", &GetMouse);
    bp::def("GetSurveyMode", &GetSurveyMode);
    BindTColor();
    // IsQuestStarted to IsDragDropActive come here, with quests, message boxes and item drag.
    BindDialogResult();
    // UI_SetDialogResult to UI_GetTutorialParams come here, with message boxes, then OPT_GetCustomCursor
    // to OPT_GetWideScreen, with the configuration.
    BindVolumeGetters();
    // OPT_SetCustomCursor to OPT_SetWideScreen come here, with the configuration.
    BindVolumeSetters();
    // OS_OpenUrlFromFile comes here, with the desktop.
    BindMusicFunctions();
    // SetWallpaper to GetForceExtraContent come here, with the desktop; SetShowWallpapers and
    // GetShowWallpapers with the desktop.
    bp::def("IsInCrossfadeState", &IsInCrossfadeState);
    bp::def("GetScreenSizeF", &GetScreenSizeF);
    // ShowResolutionMessage, GetExternalDragActive and SetExternalDragActive come here, with the
    // desktop and item drag.
    bp::def("GetStrByGuid", &GetStrByGuid);
}
