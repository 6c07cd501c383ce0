#pragma once

#include "core/EApplicationSceneLayer.h"
#include "core/GuidT.h"
#include "core/TInputEvent.h"
#include "core/TSize2u.h"
#include "core/TWidgetReference.h"
#include "core/Types.h"
#include "core/Vec2.h"

#include <memory>
#include <string>

namespace irr
{
class IrrlichtDevice;
namespace gui
{
class IGUIEnvironment;
}
namespace video
{
class IVideoDriver;
}
} // namespace irr

namespace Zell
{
class CFontManager;
class CHtmlLog;
class CSoundEngine;
class CStorageSet;
class IResourcePack;
class IScene;
class IWidget;

// The one application object as the other subsystems see it.
class IApplication
{
  public:
    virtual ~IApplication() = default;

    // The global data tables.
    virtual CStorageSet& GetStorages() = 0;
    virtual void Run() = 0;
    virtual void ProcessFrame() = 0;
    // Ends the application log's line and starts a new one with "[APP] ".
    virtual CHtmlLog& Log() = 0;
    // Ends the quest log's line and starts a new one.
    virtual CHtmlLog& QuestLog() = 0;
    // The per-user folder; callers join file names to it with "/".
    virtual std::string GetUserDataPath() = 0;
    virtual irr::gui::IGUIEnvironment* GetGUIEnvironment() = 0;
    virtual void Update(u32 elapsedMs) = 0;
    // The game clock in milliseconds.
    virtual u32 GetGameTime() const = 0;
    virtual IScene* GetLayerScene(EApplicationSceneLayer layer) const = 0;
    virtual IScene* FindSceneByGuid(const TSceneGuid& guid) const = 0;
    // Marks the layer for removal at the end of the frame.
    virtual void DestroyScene(EApplicationSceneLayer layer) = 0;
    virtual void ChangeScene(EApplicationSceneLayer layer, const std::string& name) = 0;
    // Changes to the scene that the scene-info cache names for the identifier; an unknown one is logged.
    virtual void ChangeSceneByGuid(EApplicationSceneLayer layer, const TSceneGuid& guid) = 0;
    virtual void SetBaseDirectory(const std::string& path) = 0;
    virtual const std::string& GetBaseDirectory() const = 0;
    // The scene factory; null when the layer takes no scene of that name.
    virtual std::unique_ptr<IScene> CreateScene(const std::string& name, EApplicationSceneLayer layer) = 0;
    // Every read of game data goes through this pack; null until SetBaseDirectory made it.
    virtual IResourcePack* GetResourcePack() = 0;
    virtual irr::video::IVideoDriver* GetVideoDriver() = 0;
    virtual irr::IrrlichtDevice* GetDevice() = 0;
    virtual void OnInput(const TInputEvent& event) = 0;
    // The last mouse position in design coordinates.
    virtual Vec2f GetMousePosition() const = 0;
    virtual bool GetSurveyMode() const = 0;
    virtual bool IsGameplayActive() const = 0;
    virtual TSize2u GetDesignSize() const = 0;
    virtual Vec2f GetDesignSizeF() const = 0;
    virtual TSize2u GetScreenSize() const = 0;
    virtual bool IsDragDropActive() const = 0;
    // The bitmap fonts of the process by id.
    virtual CFontManager& GetFonts() = 0;
    // True when the design size is scaled to the screen, so pictures are filtered.
    virtual bool IsScaled() const = 0;
    // True from the moment the program began to end.
    virtual bool IsQuitting() const = 0;
    // Ends the main loop after the current turn.
    virtual void Quit() = 0;
    // True while a fade-out or fade-in of the main layer runs.
    virtual bool IsInCrossfadeState() const = 0;
    // The platform's message box, also written to the application log.
    virtual void ShowSystemMessageBox(const std::string& text, const std::string& caption) = 0;

    // The widget factory: a widget of the class that the subclass text names, made for the scene and
    // owned by the caller; with a parent it has added itself to it.
    virtual std::unique_ptr<IWidget> CreateWidget(IScene* scene, IWidget* parent, const std::string& subclass) = 0;
    // Widget records of the frame, rebuilt by the layers' drawing.
    virtual void SetHoverWidget(const TWidgetReference& widget) = 0;
    virtual void SetCurrentCursorName(const std::string& name) = 0;
    // The cursor the widgets drawn so far in this frame asked for; "arrow" when none did.
    virtual const std::string& GetCurrentCursorName() const = 0;
    // The widget is drawn with time 0 right after the head-up layer of this frame.
    virtual void QueueDrawAfterUi(const TWidgetReference& widget) = 0;
    // The configuration's full-screen setting.
    virtual bool IsFullscreen() const = 0;
    // What scenes record of a click.
    virtual void SetLastClickPosition(const Vec2f& position) = 0;
    virtual void SetLastClickedWidget(const TWidgetReference& widget) = 0;
    // The widget whose leaving by the mouse hides the head-up tooltip.
    virtual void SetTooltipOwner(const TWidgetReference& widget) = 0;
    // The black overlay of the crossfade, 0 (none) to 1 (black).
    virtual f32 GetFadeLevel() const = 0;
    // Starts the fade-in that shows a main scene once it has loaded.
    virtual void StartFadeIn() = 0;
    // Input is dropped until the game clock reaches the time.
    virtual void SetInputLockEnd(u32 gameTime) = 0;
    // A drag that the scripts run themselves.
    virtual bool IsExternalDragActive() const = 0;
    virtual void SetExternalDragActive(bool active) = 0;
    // The sound manager: sound events, music and the sound ticks of long loading steps.
    virtual CSoundEngine& GetSoundEngine() = 0;
    // The configured volumes of effects, music and ambient sounds, 0 to 1.
    virtual f32 GetEffectsVolume() const = 0;
    virtual f32 GetMusicVolume() const = 0;
    virtual f32 GetEnvironmentVolume() const = 0;
    // Effects started afterwards play at the new volume.
    virtual void SetEffectsVolume(f32 volume) = 0;
    // The current music takes the new volume at once.
    virtual void SetMusicVolume(f32 volume) = 0;
    // Every playing ambient sound takes the new volume at once.
    virtual void SetEnvironmentVolume(f32 volume) = 0;
};

// The application under construction or running; valid from its constructor to the end of its destructor.
extern IApplication* g_Application;
} // namespace Zell
