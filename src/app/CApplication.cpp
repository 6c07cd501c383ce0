#include "app/CApplication.h"

#include "app/CRandomGenerator.h"
#include "app/StringUtils.h"
#include "platform/UserFolders.h"
#include "scenes/IScene.h"
#include "scripting/CScriptEngine.h"

#include <boost/filesystem.hpp>
#include <irrlicht.h>

namespace Zell
{
IApplication* g_Application = nullptr;

CApplication::TDeviceHolder::~TDeviceHolder()
{
    if (device != nullptr)
        device->drop();
}

CApplication::CApplication(const std::string& commandLine, const std::string& companyName,
                           const std::string& windowTitle, const std::string& gameId,
                           Platform::TPlatformServices services)
    : m_Platform(std::move(services)), m_GameId(gameId), m_CompanyName(companyName), m_AppLog(CHtmlLog::COLOUR_GREY),
      m_QuestLog(CHtmlLog::COLOUR_CYAN), m_InputReceiver(*this), m_WindowTitle(windowTitle), m_Crossfade(*this)
{
    m_PendingScenes.resize(SCENE_LAYER_COUNT);

    m_ConsoleMode = Contains(commandLine, "--console");
    if (m_ConsoleMode)
    {
        if (m_Platform.console && m_Platform.console->Open())
        {
            m_AppLog.SetConsole(m_Platform.console.get());
            m_QuestLog.SetConsole(m_Platform.console.get());
        }
        else if (m_Platform.messageBox)
        {
            m_Platform.messageBox->Show("Could not create log console", "Console init error");
        }
    }

    m_RemovalMarks.fill(false);
    g_Application = this;

    CRandomGenerator::InstallGlobal(std::make_unique<CRandomGenerator>(m_Platform.clock->GetTickCount()));

    const std::string userFolder = GetUserDataPath();
    m_AppLog.Open(userFolder + "/AppLog.html");
    m_QuestLog.Open(userFolder + "/QuestLog.html");

    m_InputLockEnd = GetGameTime();
    ResetHoverState();
}

CApplication::~CApplication()
{
    CScriptEngine::FinalizePython();
    // Stopping all sounds and releasing the sound kit follow, with sound.
    m_Fonts.Clear();
    m_Quit = true;
    for (std::size_t layer = 0; layer < SCENE_LAYER_COUNT; ++layer)
        RemoveLayerScene(LayerFromIndex(layer));
    m_Device = nullptr;
    m_Driver = nullptr;
}

CStorageSet& CApplication::GetStorages()
{
    return m_Storages;
}

CHtmlLog& CApplication::Log()
{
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
    if (!m_UserDataPath.empty())
        return m_UserDataPath;
    namespace fs = boost::filesystem;
    fs::path folder = Platform::GetUserDataBase();
    fs::create_directories(folder);
    folder /= m_CompanyName;
    fs::create_directory(folder);
    folder /= m_GameId;
    fs::create_directory(folder);
    m_UserDataPath = folder.lexically_normal().generic_string();
    return m_UserDataPath;
}

irr::gui::IGUIEnvironment* CApplication::GetGUIEnvironment()
{
    return m_Device != nullptr ? m_Device->getGUIEnvironment() : nullptr;
}

u32 CApplication::GetGameTime() const
{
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

void CApplication::OnInput(const TInputEvent&)
{
    // Input routing from the top layer down comes with the input receiver.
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
    return Vec2f(static_cast<f32>(m_DesignSize.width), static_cast<f32>(m_DesignSize.height));
}

TSize2u CApplication::GetScreenSize() const
{
    return m_ScreenSize;
}

bool CApplication::IsDragDropActive() const
{
    return m_InternalDrag || m_ExternalDrag;
}
} // namespace Zell
