#pragma once

#include "app/CAppConfig.h"
#include "app/CApplicationSoundHost.h"
#include "app/CInputReceiver.h"
#include "core/CHtmlLog.h"
#include "core/CScheduler.h"
#include "core/CStateMachine.h"
#include "core/IApplication.h"
#include "core/TIrrPtr.h"
#include "core/TThrottledCall.h"
#include "core/TWidgetReference.h"
#include "graphics/CFontManager.h"
#include "platform/TPlatformServices.h"
#include "resources/IResourcePack.h"
#include "sound/CSoundEngine.h"
#include "storage/CStorageSet.h"

#include <array>
#include <exception>
#include <matrix4.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace irr::video
{
class IImage;
}

namespace Zell
{
class CScriptEngine;

class CApplication : public IApplication
{
  public:
    // Thrown by Init when the device cannot be created.
    class XInitError : public std::exception
    {
      public:
        const char* what() const noexcept override { return "Zell::CApplication::XInitError"; }
    };

    CApplication(const std::string& commandLine, const std::string& companyName, const std::string& windowTitle,
                 const std::string& gameId,
                 Platform::TPlatformServices services = Platform::TPlatformServices::CreateDefault());
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;
    ~CApplication() override;

    // IApplication
    CStorageSet& GetStorages() override;
    void Run() override;
    void ProcessFrame() override;
    CHtmlLog& Log() override;
    CHtmlLog& QuestLog() override;
    std::string GetUserDataPath() override;
    irr::gui::IGUIEnvironment* GetGUIEnvironment() override;
    void Update(u32 elapsedMs) override;
    u32 GetGameTime() const override;
    IScene* GetLayerScene(EApplicationSceneLayer layer) const override;
    IScene* FindSceneByGuid(const TSceneGuid& guid) const override;
    void DestroyScene(EApplicationSceneLayer layer) override;
    void ChangeScene(EApplicationSceneLayer layer, const std::string& name) override;
    void ChangeSceneByGuid(EApplicationSceneLayer layer, const TSceneGuid& guid) override;
    void SetBaseDirectory(const std::string& path) override;
    const std::string& GetBaseDirectory() const override;
    std::unique_ptr<IScene> CreateScene(const std::string& name, EApplicationSceneLayer layer) override;
    IResourcePack* GetResourcePack() override;
    irr::video::IVideoDriver* GetVideoDriver() override;
    irr::IrrlichtDevice* GetDevice() override;
    void OnInput(const TInputEvent& event) override;
    Vec2f GetMousePosition() const override;
    bool GetSurveyMode() const override;
    bool IsGameplayActive() const override;
    TSize2u GetDesignSize() const override;
    Vec2f GetDesignSizeF() const override;
    TSize2u GetScreenSize() const override;
    bool IsDragDropActive() const override;
    CFontManager& GetFonts() override { return m_Fonts; }
    bool IsScaled() const override { return m_Scaled; }
    bool IsQuitting() const override { return m_Quit; }
    void Quit() override { m_Quit = true; }
    bool IsInCrossfadeState() const override { return m_Crossfade.HasState(); }
    void ShowSystemMessageBox(const std::string& text, const std::string& caption) override;
    std::unique_ptr<IWidget> CreateWidget(IScene* scene, IWidget* parent, const std::string& subclass) override;
    void SetHoverWidget(const TWidgetReference& widget) override { m_HoverCurrent = widget; }
    void SetCurrentCursorName(const std::string& name) override { m_CurrentCursor = name; }
    const std::string& GetCurrentCursorName() const override { return m_CurrentCursor; }
    // A widget is queued once, so that the queue cannot grow while no head-up scene draws it.
    void QueueDrawAfterUi(const TWidgetReference& widget) override;
    bool IsFullscreen() const override { return m_Config.fullscreen; }
    void SetLastClickPosition(const Vec2f& position) override { m_LastClickPosition = position; }
    const Vec2f& GetLastClickPosition() const { return m_LastClickPosition; }
    void SetLastClickedWidget(const TWidgetReference& widget) override { m_LastClicked = widget; }
    void SetTooltipOwner(const TWidgetReference& widget) override { m_TooltipOwner = widget; }
    f32 GetFadeLevel() const override { return m_FadeLevel; }
    void StartFadeIn() override;
    void SetInputLockEnd(u32 gameTime) override { m_InputLockEnd = gameTime; }
    bool IsExternalDragActive() const override { return m_ExternalDrag; }
    void SetExternalDragActive(bool active) override { m_ExternalDrag = active; }
    CSoundEngine& GetSoundEngine() override { return m_SoundEngine; }
    f32 GetEffectsVolume() const override { return m_Config.fx_vol; }
    f32 GetMusicVolume() const override { return m_Config.music_vol; }
    f32 GetEnvironmentVolume() const override { return m_Config.env_vol; }
    void SetEffectsVolume(f32 volume) override;
    void SetMusicVolume(f32 volume) override;
    void SetEnvironmentVolume(f32 volume) override;

    // Start-up.
    void Init();
    void StartGame(const std::string& firstSceneName);
    // A pack over the data root that looks at loose files first, then into the archive file.
    std::unique_ptr<IResourcePack> CreateResourcePack(const std::string& packFile) const;
    // Creates the script engine and starts the interpreter with the start-up module.
    virtual void StartScriptEngine();
    // Registers the bitmap fonts of the game.
    virtual void RegisterFonts();

    // Frame.
    bool ShouldUpdate() const;
    void Render();
    void Setup2DTransforms();
    void DrawCursor(const std::string& cursorName);
    // With a custom cursor to draw: the system arrow while the pointer is outside the window or
    // the game is frozen (false: nothing is drawn), else the system cursor hidden (true).
    bool SelectCursorForCustomDrawing();

    // Layers and crossfades.
    void ResetHoverState();
    void RemoveLayerScene(EApplicationSceneLayer layer);
    void ApplyPendingScene(const std::string& name, EApplicationSceneLayer layer);
    void OnFadeOutFinished();
    const std::string& GetPendingSceneName(EApplicationSceneLayer layer) const;
    bool IsMarkedForRemoval(EApplicationSceneLayer layer) const;
    Internal::CStateMachine<CApplication>& GetCrossfade() { return m_Crossfade; }
    void SetFadeLevel(f32 level) { m_FadeLevel = level; }

    CScheduler& GetScheduler() { return m_Scheduler; }
    CAppConfig& GetConfig() { return m_Config; }
    const CAppConfig& GetConfig() const { return m_Config; }
    bool GetConfigLoadErrorFlag() const { return m_ConfigLoadError; }
    void ResetConfigLoadErrorFlag() { m_ConfigLoadError = false; }
    Platform::TPlatformServices& GetPlatform() { return m_Platform; }

    bool IsConsoleMode() const { return m_ConsoleMode; }
    u32 GetPillarBoxOffset() const { return m_PillarBoxOffset; }
    bool IsDesktopTooSmall() const { return m_DesktopTooSmall; }
    bool IsWindowActive() const { return m_Active; }
    bool IsWindowFocused() const { return m_Focused; }
    bool IsWindowMinimised() const { return m_Minimised; }
    u32 GetInputLockEnd() const { return m_InputLockEnd; }
    const std::string& GetWindowTitle() const { return m_WindowTitle; }
    const std::string& GetGameId() const { return m_GameId; }
    const std::string& GetCompanyName() const { return m_CompanyName; }

    // Widget records of the frame.
    TWidgetReference& CurrentHover() { return m_HoverCurrent; }
    TWidgetReference& PreviousHover() { return m_HoverPrevious; }
    TWidgetReference& LastClicked() { return m_LastClicked; }
    TWidgetReference& TooltipOwner() { return m_TooltipOwner; }
    std::vector<TWidgetReference>& DrawAfterUiQueue() { return m_DrawAfterUi; }

    // Full screen, pillar-box offset and scaling for a desktop and the settings.
    struct TDisplayMode
    {
        bool fullscreen = false;
        bool desktopTooSmall = false;
        TSize2u screenSize;
        bool scaled = false;
        u32 pillarBoxOffset = 0;
    };
    // A desktop of unknown size gets a window of the design size.
    static TDisplayMode ComputeDisplayMode(bool fullscreen, bool widescreen, const std::optional<TSize2u>& desktop);

    // The view and projection that map design coordinates onto the viewport.
    static irr::core::matrix4 Make2DView(const TSize2u& designSize);
    static irr::core::matrix4 Make2DProjection(const TSize2u& designSize);

    // Scene factory: the class made for a layer and a lower-case scene name.
    enum class ESceneClass
    {
        NONE,
        GAME_SCENE,
        POCKET_SCENE,
        UI_SCENE,
        BASE_SCENE,
        TUTORIAL_MESSAGE_BOX,
        MESSAGE_BOX,
        ITEM_MESSAGE_BOX,
        YES_NO_BOX,
    };
    static ESceneClass SceneClassFor(const std::string& name, EApplicationSceneLayer layer);

    // Input.
    Vec2f WindowToDesign(f32 x, f32 y) const;
    static Vec2f WindowToDesign(const Vec2f& window, bool fullscreen, bool widescreen, const TSize2u& screen,
                                const TSize2u& design);
    bool IsAnythingDragged() const;

    // Desktop services.
    std::string GetMyDocumentsPath();
    // Opens the web address that a text file names with its first word.
    void OpenUrlFromFile(const std::string& path);
    // The first word of the file when it is an "http://" or "https://" address; empty otherwise.
    static std::string ReadWebAddress(const std::string& path);
    void SetSystemCursor(const std::string& name);
    static Platform::ESystemCursor SystemCursorFor(const std::string& name, bool customCursor);
    // Loads the picture by the texture picture rules and makes it the wallpaper; nothing happens
    // when there is no such picture.
    void SetDesktopWallpaper(const TResourcePath& picture);
    // Writes the picture as "wallpaper.bmp" in the per-user folder and makes it the wallpaper.
    void SetDesktopWallpaperImage(irr::video::IImage& picture);
    void RunShellInstall(const std::string& path);
    void FreezeCursor();
    // Ends a FreezeCursor; false when the cursor was not frozen.
    bool RestoreCursorClip();
    void SetupMainWindow();

    // Full-screen relaunch.
    void ReleaseDevice();
    void ToggleFullscreen();
    void ShowResolutionMessage();
    bool IsResolutionMessageShown() const { return m_ResolutionMessageShown; }
    void ReleaseRestartMutex();

  private:
    void UpdateLayers(u32 dt);
    void DrawQueuedAfterUi();
    void NotifyHoverChanges();
    void DrawFadeOverlay();
    void RunCrossfade();
    // Creates the device in the mode that the settings and the desktop allow, retrying briefly;
    // throws XInitError when there is none.
    void CreateDevice();
    // Tells the player, once, that the logs could not be opened in the per-user folder.
    void ReportUnwritableLogs();
    void MinimiseWindow();
    void BindTimers();

    // Members in declaration order; they are destroyed in reverse.
    Platform::TPlatformServices m_Platform;
    // Dropped when the application is gone, after every member that used the device.
    TIrrPtr<irr::IrrlichtDevice> m_DeviceHolder;
    std::string m_GameId;
    CStorageSet m_Storages;
    std::string m_UserDataPath;
    std::string m_CompanyName;
    std::string m_DataRoot;
    irr::IrrlichtDevice* m_Device = nullptr;
    irr::video::IVideoDriver* m_Driver = nullptr;
    CHtmlLog m_AppLog;
    CHtmlLog m_QuestLog;
    Internal::CInputReceiver m_InputReceiver;
    Vec2f m_MousePosition;
    Vec2f m_LastClickPosition;
    std::unique_ptr<IResourcePack> m_ResourcePack;
    std::array<bool, SCENE_LAYER_COUNT> m_RemovalMarks{};
    std::array<std::shared_ptr<IScene>, SCENE_LAYER_COUNT> m_Layers;
    std::unique_ptr<CScriptEngine> m_ScriptEngine;
    TThrottledCall m_QuestCheckTimer{500, TThrottledCall::CALL_ON_FIRST_TEST};
    TThrottledCall m_KeepAwakeTimer{9900, TThrottledCall::RECORD_ON_FIRST_TEST};
    bool m_Active = true;
    bool m_Focused = true;
    bool m_Minimised = false;
    bool m_InternalDrag = false;
    bool m_DesktopTooSmall = false;
    bool m_ResolutionMessageShown = false;
    bool m_ForceExtraContent = false;
    bool m_ExternalDrag = false;
    u32 m_InputLockEnd = 0;
    std::vector<std::string> m_PendingScenes;
    // saved game: the current player's progress comes with the saved games
    TSize2u m_DesignSize{1024, 768};
    TSize2u m_ScreenSize;
    bool m_Scaled = false;
    u32 m_PillarBoxOffset = 0;
    Internal::CApplicationSoundHost m_SoundHost{*this};
    CSoundEngine m_SoundEngine{m_SoundHost, m_Platform.clock, {m_Platform.soundDriver, m_Platform.clock}};
    std::string m_WindowTitle;
    bool m_Quit = false;
    std::vector<TWidgetReference> m_DrawAfterUi;
    CScheduler m_Scheduler;
    Internal::CStateMachine<CApplication> m_Crossfade;
    f32 m_FadeLevel = 1.0f;
    CFontManager m_Fonts;
    // item-drag state: comes with item drag and drop
    CAppConfig m_Config;
    TWidgetReference m_HoverCurrent;
    TWidgetReference m_HoverPrevious;
    TWidgetReference m_LastClicked;
    TWidgetReference m_TooltipOwner;
    std::string m_CurrentCursor = "arrow";
    bool m_ConsoleMode = false;
    bool m_ConfigLoadError = false;
    bool m_LogsUnwritable = false;
};
} // namespace Zell
