/*
 * Builds and tears down the application object and answers simple queries about its state. The
 * constructor sets up the console, storage loaders, global pointer, random generator and logs in
 * that order; the destructor releases what depends on the device before the device itself goes.
 * The getters hand out references or non-owning pointers to members, and those for the device and
 * driver give null while there is none.
 */
#include "app/CApplication.h"

#include "core/CRandomGenerator.h"
#include "core/StringUtils.h"
#include "graphics/CCursorInfo.h"
#include "platform/UserFolders.h"
#include "scripting/CScriptEngine.h"
#include "storage/RecordLoaders.h"
#include "widgets/AnimatorFactory.h"
#include "widgets/IScene.h"
#include "widgets/IWidgetAnimator.h"

#include <irrlicht.h>

namespace Zell
{
IApplication* g_Application = nullptr;

CApplication::CApplication(const std::string& commandLine, const std::string& companyName,
                           const std::string& windowTitle, const std::string& gameId,
                           Platform::TPlatformServices services)
    : m_Platform(std::move(services)), m_GameId(gameId), m_CompanyName(companyName), m_AppLog(CHtmlLog::COLOUR_GREY),
      m_QuestLog(CHtmlLog::COLOUR_CYAN), m_InputReceiver(*this), m_WindowTitle(windowTitle), m_Crossfade(*this)
{
    m_PendingScenes.resize(SCENE_LAYER_COUNT);

    // The switch is looked for anywhere in the command line, not as a separate argument.
    m_ConsoleMode = Contains(commandLine, "--console");
    bool consoleFailed = false;
    if (m_ConsoleMode)
    {
        // A platform without a console service counts as a failed open, and the logs then get no
        // console.
        consoleFailed = !m_Platform.console || !m_Platform.console->Open();
        if (!consoleFailed)
        {
            m_AppLog.SetConsole(m_Platform.console.get());
            m_QuestLog.SetConsole(m_Platform.console.get());
        }
    }

    m_RemovalMarks.fill(false);
    m_Storages.SetCursorLoader([](CStorageSet& storages) { LoadCursorInfos(TResourcePath(), storages.GetCursors()); });
    m_Storages.SetAnimatorLoader(
        [](CStorageSet& storages)
        { LoadAnimatorInfos(TResourcePath("locations/"), storages.GetAnimators(), CreateAnimatorFromXml); });
    // Set before the logs open, so code called from here on can reach the application through the
    // global pointer.
    g_Application = this;

    CRandomGenerator::InstallGlobal(std::make_unique<CRandomGenerator>(m_Platform.clock->GetTickCount()));

    const std::string userFolder = GetUserDataPath();
    m_AppLog.Open(userFolder + "/AppLog.html");
    m_QuestLog.Open(userFolder + "/QuestLog.html");
    // Told by Init, once the game window can show it.
    m_LogsUnwritable = !m_AppLog.IsOpen() || !m_QuestLog.IsOpen();
    // Shown once the log is open, so that the log has it too; there is no window yet.
    if (consoleFailed)
        ShowSystemMessageBox("Could not create log console", "Console init error");

    m_InputLockEnd = GetGameTime();
    ResetHoverState();
}

CApplication::~CApplication()
{
    // Python is finalised first, while the scenes, storages and logs still exist.
    CScriptEngine::FinalizePython();
    m_SoundEngine.ReleaseKit();
    m_Fonts.Clear();
    m_Quit = true;
    // The message box service lets go of the device before the device is released.
    if (m_Platform.messageBox)
        m_Platform.messageBox->AttachDevice(nullptr);
    for (std::size_t layer = 0; layer < SCENE_LAYER_COUNT; ++layer)
        RemoveLayerScene(LayerFromIndex(layer));
    // Gone before the members it saves itself with: the game clock and the logs.
    m_SavedGame.reset();
    // These are plain pointers; m_DeviceHolder keeps the device until the members declared after
    // it are destroyed. The settings are declared after the logs, so their save on destruction can
    // still log a failure.
    m_Device = nullptr;
    m_Driver = nullptr;
}

CStorageSet& CApplication::GetStorages()
{
    return m_Storages;
}

CHtmlLog& CApplication::Log()
{
    // Each call starts a new line, so a message must be streamed into the result of a single call.
    m_AppLog.NewLine();
    m_AppLog << "[APP] ";
    return m_AppLog;
}

CHtmlLog& CApplication::QuestLog()
{
    m_QuestLog.NewLine();
    return m_QuestLog;
}

std::string CApplication::GetUserDataPath()
{
    // The folder is made on the first call and remembered; an empty result is not kept, so the
    // next call tries again.
    if (!m_UserDataPath.empty())
        return m_UserDataPath;
    m_UserDataPath = Platform::MakeUserDataFolder(m_CompanyName, m_GameId);
    return m_UserDataPath;
}

irr::gui::IGUIEnvironment* CApplication::GetGUIEnvironment()
{
    return m_Device != nullptr ? m_Device->getGUIEnvironment() : nullptr;
}

u32 CApplication::GetGameTime() const
{
    // Game time is the scheduler's time, not the platform clock's tick count.
    return m_Scheduler.GetTime();
}

const std::string& CApplication::GetBaseDirectory() const
{
    return m_DataRoot;
}

IResourcePack* CApplication::GetResourcePack()
{
    return m_ResourcePack.get();
}

irr::video::IVideoDriver* CApplication::GetVideoDriver()
{
    return m_Driver;
}

irr::IrrlichtDevice* CApplication::GetDevice()
{
    return m_Device;
}

Vec2f CApplication::GetMousePosition() const
{
    return m_MousePosition;
}

bool CApplication::GetSurveyMode() const
{
    return false;
}

bool CApplication::IsGameplayActive() const
{
    // A popup stops gameplay whatever scene lies below it. Without a popup, an empty scene layer
    // counts as active.
    if (GetLayerScene(EApplicationSceneLayer::POPUPS) != nullptr)
        return false;
    const IScene* scene = GetLayerScene(EApplicationSceneLayer::SCENE);
    if (scene == nullptr)
        return true;
    const SceneType type = scene->GetSceneType();
    return type == SceneType::GAME || type == SceneType::MINIGAME || type == SceneType::HIDDENOBJECT;
}

TSize2u CApplication::GetDesignSize() const
{
    return m_DesignSize;
}

Vec2f CApplication::GetDesignSizeF() const
{
    // The default design size of 1024 by 768 becomes 1024.0 by 768.0, for callers that calculate
    // in floats.
    return Vec2f(static_cast<f32>(m_DesignSize.width), static_cast<f32>(m_DesignSize.height));
}

TSize2u CApplication::GetScreenSize() const
{
    return m_ScreenSize;
}

bool CApplication::IsDragDropActive() const
{
    // Either kind of drag is enough, the application's own or one reported through
    // SetExternalDragActive.
    return m_InternalDrag || m_ExternalDrag;
}
} // namespace Zell
