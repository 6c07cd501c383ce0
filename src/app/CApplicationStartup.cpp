// Start-up: Init, SetBaseDirectory and StartGame.
#include "app/CApplication.h"
#include "core/StringUtils.h"
#include "core/XProcessExit.h"
#include "graphics/CImageLoaderNativeDDS.h"
#include "graphics/SpriteMaterial.h"
#include "platform/BriefRetry.h"
#include "platform/DriverModules.h"
#include "platform/particlekit/System.h"
#include "resources/CSmartResourcePack.h"
#include "resources/FileHelpers.h"
#include "scripting/CScriptEngine.h"
#include "scriptmodules/ScriptModules.h"
#include "sound/SoundEventLoading.h"

#include <boost/filesystem.hpp>
#include <irrlicht.h>

namespace Zell
{
// Works out the screen mode from the settings and the desktop size. With the desktop unknown the
// result is a 1024x768 window, even if full screen was asked for.
CApplication::TDisplayMode CApplication::ComputeDisplayMode(bool fullscreen, bool widescreen,
                                                            const std::optional<TSize2u>& desktop)
{
    TDisplayMode mode;
    mode.fullscreen = fullscreen && desktop.has_value();
    // Equality counts as too small, and one side is enough: a 1366x768 desktop turns a requested
    // window into full screen.
    if (desktop && !fullscreen && (desktop->width <= 1024 || desktop->height <= 768))
    {
        // A window of the design size would not fit.
        mode.fullscreen = true;
        mode.desktopTooSmall = true;
    }
    if (mode.fullscreen)
    {
        mode.screenSize = *desktop;
        mode.scaled = desktop->width != 1024 || desktop->height != 768;
    }
    else
    {
        mode.screenSize = {1024, 768};
    }
    if (widescreen && mode.fullscreen)
    {
        // For 1920x1080 the 4:3 width is 1440 and the offset 240. A 1280x1024 screen would need
        // 1365, more than it has; the test skips it, as the unsigned subtraction would wrap.
        const u32 width43 = 4 * mode.screenSize.height / 3;
        if (mode.screenSize.width >= width43)
            mode.pillarBoxOffset = (mode.screenSize.width - width43) / 2;
    }
    return mode;
}

void CApplication::BindTimers()
{
    // Reads m_SavedGame when the timer fires, so ChangePlayer can replace the saved game without
    // binding again. A saved game must exist before the first Update.
    m_QuestCheckTimer.Bind([this] { m_SavedGame->GetQuestEngine().CheckQuests(); });
    m_KeepAwakeTimer.Bind(
        [this]
        {
            if (m_Device != nullptr && m_Platform.display)
                m_Platform.display->KeepDisplayAwake(*m_Device);
        });
}

// Fills in the Irrlicht parameters, settles the screen mode and creates the device. The
// configuration must be loaded first, since the mode depends on it.
void CApplication::CreateDevice()
{
    irr::SIrrlichtCreationParameters params;
    params.DeviceType = irr::EIDT_BEST;
    params.Bits = 32;
    // No depth buffer: layers overlap by drawing order alone, and Render does not ask for a depth
    // clear.
    params.ZBufferBits = 0;
    params.Stencilbuffer = false;
    // Vsync is switched on after creation: asking for it here can end the process on GLX.
    params.Vsync = false;
    params.AntiAlias = 0;
    params.WithAlphaChannel = false;
    params.Doublebuffer = true;
    params.IgnoreInput = false;
    params.Stereobuffer = false;
    params.HighPrecisionFPU = false;
    params.WindowId = nullptr;
    params.LoggingLevel = irr::ELL_NONE;
    params.EventReceiver = &m_InputReceiver;

    const std::optional<TSize2u> desktop =
        m_Platform.display ? m_Platform.display->GetDesktopSize() : std::optional<TSize2u>();
    if (!desktop)
        Log() << "Desktop size unknown: using a window of the design size";
    const TDisplayMode mode = ComputeDisplayMode(m_Config.fullscreen, m_Config.widescreen, desktop);
    m_DesktopTooSmall = mode.desktopTooSmall;
    m_ScreenSize = mode.screenSize;
    m_Scaled = mode.scaled;
    m_PillarBoxOffset = mode.pillarBoxOffset;
    params.Fullscreen = mode.fullscreen;
    params.WindowSize = irr::core::dimension2du(m_ScreenSize.width, m_ScreenSize.height);
    params.DriverType = m_Platform.driverType;

    // The attempt counts as successful once the holder has a device; until then RetryBriefly may
    // call it again.
    Platform::RetryBriefly(*m_Platform.clock,
                           [this, &params]
                           {
                               m_DeviceHolder = TIrrPtr<irr::IrrlichtDevice>(irr::createDeviceEx(params));
                               return static_cast<bool>(m_DeviceHolder);
                           });
    if (!m_DeviceHolder)
    {
        // Without a window the report reaches standard error only.
        ReportUnwritableLogs();
        throw XInitError();
    }
    // Settled once the device exists: a start that fails leaves the player's setting as it was.
    m_Config.fullscreen = mode.fullscreen;
}

void CApplication::ReportUnwritableLogs()
{
    if (!m_LogsUnwritable)
        return;
    // Cleared before the box is shown, so the report appears once although both CreateDevice and
    // Init ask for it.
    m_LogsUnwritable = false;
    ShowSystemMessageBox("Cannot write the game's logs in " + GetUserDataPath(), "Write error");
}

// The order matters: the configuration decides the device's mode, the device gives the driver, and
// the message box is attached before any report about the logs.
void CApplication::Init()
{
    BindTimers();
    m_DesignSize = {1024, 768};
    // A damaged file is only noted in a flag, and the start goes on.
    if (m_Config.Load(GetUserDataPath() + "/" + m_GameId + ".ini") == CAppConfig::ELoadResult::DAMAGED)
        m_ConfigLoadError = true;

    CreateDevice();
    // Fixed text: the driver type really used comes from m_Platform.driverType.
    Log() << "Created D3D8 device";
    m_Device = m_DeviceHolder.Get();
    Platform::KeepGraphicsDriverModulesLoaded();
    if (m_Platform.display)
        m_Platform.display->EnableVsync(*m_Device);

    m_Device->setWindowCaption(Utf8ToWide(m_WindowTitle).c_str());
    m_Device->setResizable(false);
    m_Driver = m_Device->getVideoDriver();
    Internal::CImageLoaderNativeDDS::Register(*m_Driver);

    // These flags act on textures created afterwards, so they are set before any picture is
    // loaded.
    m_Driver->setTextureCreationFlag(irr::video::ETCF_OPTIMIZED_FOR_QUALITY, true);
    m_Driver->setTextureCreationFlag(irr::video::ETCF_CREATE_MIP_MAPS, false);
    m_Driver->setTextureCreationFlag(irr::video::ETCF_ALWAYS_16_BIT, false);
    m_Driver->setTextureCreationFlag(irr::video::ETCF_ALWAYS_32_BIT, true);
    m_Driver->setTextureCreationFlag(irr::video::ETCF_ALLOW_NON_POWER_2, false);
    if (m_Platform.messageBox)
        m_Platform.messageBox->AttachDevice(m_Device);
    ReportUnwritableLogs();

    SetupMainWindow();
    // The empty name gives NONE here, so the system pointer is not shown beside the custom one
    // before the first frame.
    if (m_Config.customcursor)
        SetSystemCursor("");
    m_SoundEngine.Init();
    InitSpriteMaterial();
    // Limits the particle step to 0.15 and splits longer steps into parts of at most 0.1, so a
    // slow frame does not move particles in one large jump.
    SPK::System::setClampStep(true, 0.15f);
    SPK::System::useAdaptiveStep(0.01f, 0.1f);
}

// Loads the game data from this folder. Init must have run, because last_player comes from the
// configuration. The resource pack is made before the storages and sound definitions are loaded.
void CApplication::SetBaseDirectory(const std::string& path)
{
    m_DataRoot = path;
    Log() << "Set base directory: " << path;
    // With the error code, a failed lookup does not throw from exists itself.
    boost::system::error_code error;
    if (!boost::filesystem::exists(path, error))
    {
        Log().BeginError() << "Base directory does not exist. HALTING.";
        throw XProcessExit(1);
    }

    const std::string packFile = OS::JoinPath(path, "resources.bin");
    try
    {
        m_ResourcePack = CreateResourcePack(packFile);
    }
    catch (const std::exception& packError)
    {
        // A damaged archive leaves the loose files to serve the game.
        Log().BeginError() << "ResPack: " << packError.what() << " - " << packFile;
        // This second attempt is not guarded: an exception here goes to the caller.
        m_ResourcePack = CreateResourcePack(std::string());
    }

    m_Storages.Load();
    LoadMusic(m_SoundEngine.GetDefinitions());
    LoadSoundEvents(m_SoundEngine.GetDefinitions());
    // The bad-drop phrases come here, with item drag and drop.
    StartScriptEngine();
    m_SavedGame = CSavedGame::CreateOrLoad(m_Config.last_player, EDifficulty::NORMAL);
    // The inventory's item widgets are rebuilt from it here, with the item widgets.
    RegisterFonts();
}

void CApplication::RegisterFonts()
{
    m_Fonts.RegisterGameFonts();
}

// Also used with an empty pack name, when the archive could not be opened.
std::unique_ptr<IResourcePack> CApplication::CreateResourcePack(const std::string& packFile) const
{
    return std::make_unique<Internal::CSmartResourcePack>(GetBaseDirectory(), packFile);
}

void CApplication::StartScriptEngine()
{
    m_ScriptEngine = std::make_unique<CScriptEngine>();
    CScriptEngine::StartPython(Scripting::GetBuiltinModules());
}

// Requests the first scene, which appears once the main loop has run the fade-out. A scene name
// left by ToggleFullscreen takes precedence over firstSceneName.
void CApplication::StartGame(const std::string& firstSceneName)
{
    if (!m_Config._restartscene.empty())
    {
        const std::string scene = m_Config._restartscene;
        ChangeScene(EApplicationSceneLayer::SCENE, scene);
        // Cleared and saved at once, so the next ordinary start begins with firstSceneName again.
        m_Config._restartscene.clear();
        m_Config.Save();
        // Asked for here because OnFadeOutFinished opens the head-up scene only when a loading
        // scene requests another.
        ChangeScene(EApplicationSceneLayer::UI, "UI/INV");
        return;
    }
    ChangeScene(EApplicationSceneLayer::SCENE, firstSceneName);
}
void CApplication::ChangePlayer(const std::string& name, EDifficulty difficulty)
{
    // The head-up scene is told of the change here, with the head-up scene.
    // Saved first: the player's file may be the one read next.
    m_SavedGame->Save();
    // The old saved game is replaced here, so pointers or references into it must not be kept
    // across this call.
    m_SavedGame = CSavedGame::CreateOrLoad(name, difficulty);
    // The inventory's item widgets are rebuilt from it here, with the item widgets.
    m_Config.last_player = name;
    // Saved at once, so the next start loads this player in SetBaseDirectory.
    m_Config.Save();
}

// The object itself stays in m_SavedGame, which the quest timer and the end of Run use without a
// null test.
void CApplication::DeletePlayer()
{
    m_SavedGame->Delete();
}
} // namespace Zell
