// The main loop: Run, Update and the frame.
#include "app/CApplication.h"
#include "graphics/CCursorInfo.h"
#include "platform/CQuitSignals.h"
#include "widgets/CWidgetTree.h"
#include "widgets/IScene.h"
#include "widgets/IWidget.h"

#include <algorithm>
#include <irrlicht.h>

namespace Zell
{
namespace
{
constexpr u32 MAX_UPDATE_MS = 166;
constexpr u32 LOOP_SLEEP_MS = 5;
} // namespace

// The crossfade counts as well, so a scene change under way runs to its end after the window loses
// focus.
bool CApplication::ShouldUpdate() const
{
    return m_Active || m_Focused || m_Crossfade.HasState();
}

// Each turn reads the window state, updates, draws, sleeps and then lets the device handle its
// events. The saved game is written on the way out, even when there was no device to run.
void CApplication::Run()
{
    if (m_Device != nullptr && m_Device->run())
    {
        // Zero makes the first step as long as the whole tick count, which the limit below cuts to
        // 166 ms.
        u32 previous = 0;
        // A quit signal ends the loop as a closed window does.
        while (!m_Quit && !Platform::CQuitSignals::IsQuitRequested())
        {
            const Platform::TWindowState state = m_Platform.display->GetWindowState(*m_Device);
            // On return from the minimised state, time is counted from one millisecond back, so
            // the time spent minimised does not reach Update.
            if (m_Minimised && !state.minimised)
                previous = m_Platform.clock->GetTickCount() - 1;
            m_Minimised = state.minimised;
            m_Active = state.active;
            m_Focused = state.focused;

            const u32 now = m_Platform.clock->GetTickCount();
            if (!m_Minimised && ShouldUpdate())
            {
                // Unsigned subtraction stays right when the tick counter wraps. A gap of 500 ms
                // becomes a step of 166, and a gap of 0 skips the update.
                const u32 dt = now - previous;
                if (dt > MAX_UPDATE_MS)
                    Update(MAX_UPDATE_MS);
                else if (dt != 0)
                    Update(dt);
            }
            // Runs even when the update is skipped, so an inactive window is still drawn and
            // marked removals and pending scenes are still handled.
            ProcessFrame();
            m_Platform.clock->Sleep(LOOP_SLEEP_MS);
            if (!m_Device->run())
                break;
            previous = now;
        }
    }
    m_SavedGame->Save();
}

// Time moves first in the scheduler, then in the layers. The two timers are bound in BindTimers
// and are given the game time, not the step.
void CApplication::Update(u32 elapsedMs)
{
    m_Scheduler.Update(elapsedMs);
    m_SoundEngine.Update();
    UpdateLayers(elapsedMs);
    m_QuestCheckTimer.Invoke(GetGameTime());
    m_KeepAwakeTimer.Invoke(GetGameTime());
}

// Walks from the top layer down. A scene whose Update returns false holds back every layer beneath
// it for this step.
void CApplication::UpdateLayers(u32 dt)
{
    for (std::size_t index = SCENE_LAYER_COUNT; index-- > 0;)
    {
        // Hold the scene: its update may ask for its own removal.
        const std::shared_ptr<IScene> scene = m_Layers[index];
        if (!scene)
            continue;
        if (!scene->Update(dt))
            break;
    }
}

// Draws first and changes the layers afterwards, so no scene is removed by its mark while the draw
// walk is running. Removals come before pending scenes: with both asked for on one layer, the old
// scene goes and the new one stays. The other way round, the mark would take the new scene.
void CApplication::ProcessFrame()
{
    Render();
    for (std::size_t index = 0; index < SCENE_LAYER_COUNT; ++index)
    {
        if (m_RemovalMarks[index])
        {
            // Removing the SCENE layer's scene can set the POCKET mark, so marks may change during
            // this walk.
            RemoveLayerScene(LayerFromIndex(index));
            m_RemovalMarks[index] = false;
        }
    }
    // A pending SCENE name is taken by OnFadeOutFinished, once the screen has faded out.
    for (std::size_t index = LayerIndex(EApplicationSceneLayer::POCKET); index < SCENE_LAYER_COUNT; ++index)
    {
        if (!m_PendingScenes[index].empty())
        {
            // A copy, because loading the scene may write to this slot through ChangeScene.
            const std::string name = m_PendingScenes[index];
            ApplyPendingScene(name, LayerFromIndex(index));
            m_PendingScenes[index].clear();
        }
    }
}

// Draws the layers from the bottom up, then the fade, then the cursor, so a custom cursor is not
// darkened by the fade. Hover handlers run after the layers are drawn, when this frame's hovered
// widget is settled.
void CApplication::Render()
{
    if (m_Driver == nullptr)
        return;
    if (!m_Driver->checkDriverReset())
    {
        Setup2DTransforms();
        m_Driver->setViewPort(irr::core::recti(0, 0, static_cast<irr::s32>(m_ScreenSize.width),
                                               static_cast<irr::s32>(m_ScreenSize.height)));
    }
    if (!m_Driver->beginScene(true, false, irr::video::SColor(0, 0, 0, 0)))
        return;
    // The frame was begun with the full viewport. Only now is it narrowed to the 4:3 area, which
    // leaves the strips at both sides empty: on a 1920x1080 screen the offset is 240 and drawing
    // spans x from 240 to 1680.
    if (m_Config.widescreen && m_Config.fullscreen)
    {
        const auto offset = static_cast<irr::s32>(m_PillarBoxOffset);
        m_Driver->setViewPort(irr::core::recti(offset, 0, static_cast<irr::s32>(m_ScreenSize.width) - offset,
                                               static_cast<irr::s32>(m_ScreenSize.height)));
    }

    // Cursor and hover start afresh in each frame; they hold only if something sets them again
    // while the layers are drawn.
    m_CurrentCursor = "arrow";
    m_HoverPrevious = m_HoverCurrent;
    m_HoverCurrent = TWidgetReference();

    for (std::size_t index = 0; index < SCENE_LAYER_COUNT; ++index)
    {
        const std::shared_ptr<IScene> scene = m_Layers[index];
        if (!scene)
            continue;
        // An open pocket scene starts again from the arrow, so a cursor chosen by a layer beneath
        // does not show through.
        if (LayerFromIndex(index) == EApplicationSceneLayer::POCKET)
            m_CurrentCursor = "arrow";
        scene->Draw();
        if (LayerFromIndex(index) == EApplicationSceneLayer::UI)
            DrawQueuedAfterUi();
    }

    NotifyHoverChanges();
    DrawFadeOverlay();
    RunCrossfade();
    DrawCursor(m_CurrentCursor);
    m_Driver->endScene();
}

// A widget queued twice is drawn once.
void CApplication::QueueDrawAfterUi(const TWidgetReference& widget)
{
    if (std::find(m_DrawAfterUi.begin(), m_DrawAfterUi.end(), widget) == m_DrawAfterUi.end())
        m_DrawAfterUi.push_back(widget);
}

// Render calls this only when the UI layer holds a scene; without one the queue waits for a later
// frame. The size is read again at each step, so a widget queued during the walk is still drawn.
// The list is cleared last, which lets the duplicate test stop a widget that queues itself again.
void CApplication::DrawQueuedAfterUi()
{
    // Each reference is resolved again: its widget may be gone since it was queued. By index, so that
    // nothing a draw does can leave the walk with a stale iterator.
    for (std::size_t i = 0; i < m_DrawAfterUi.size(); ++i)
        if (IWidget* widget = FindWidgetByRef(m_DrawAfterUi[i]))
            widget->Draw(0);
    m_DrawAfterUi.clear();
}

void CApplication::NotifyHoverChanges()
{
    if (m_HoverPrevious == m_HoverCurrent)
        return;
    if (IWidget* previous = FindWidgetByRef(m_HoverPrevious))
    {
        if (m_HoverPrevious == m_TooltipOwner)
        {
            // The head-up scene hides its "tooltip" widget here (delay 0), with the head-up scene.
            m_TooltipOwner = TWidgetReference();
        }
        previous->OnMouseLeave();
    }
    // Resolved after the leave handler, which may have removed the widget.
    IWidget* current = FindWidgetByRef(m_HoverCurrent);
    if (current == nullptr)
        return;
    // Only a fully opaque widget gets the enter call; one at alpha 0.5 is passed over for this
    // change.
    const f32 alpha = current->GetAlphaF();
    if (alpha >= 0.9999f && alpha <= 1.0001f)
        current->OnMouseEnter();
}

// Covers the screen in black by the fade level, which must not exceed 1: 0.5 gives alpha 127, and
// a value past 255 would wrap in the colour's eight bits.
void CApplication::DrawFadeOverlay()
{
    if (m_FadeLevel <= 0.0f)
        return;
    const auto alpha = static_cast<irr::u32>(m_FadeLevel * 255.0f);
    m_Driver->draw2DRectangle(
        irr::video::SColor(alpha, 0, 0, 0),
        irr::core::recti(0, 0, static_cast<irr::s32>(m_ScreenSize.width), static_cast<irr::s32>(m_ScreenSize.height)));
}

// An Update that returns false means the state has finished. The second call gives a newly set
// state its first step in the same frame, or clears a state that is still finished.
void CApplication::RunCrossfade()
{
    if (m_Crossfade.HasState() && !m_Crossfade.GetState()->Update(*this))
    {
        // The first call may have replaced the state (a fade-out's end starts the fade-in).
        if (m_Crossfade.HasState() && !m_Crossfade.GetState()->Update(*this))
            m_Crossfade.SetState(nullptr);
    }
    // Only after both calls have returned, since a state can be replaced from within its own
    // Update.
    m_Crossfade.CollectRetired();
}

// Moves the design area's centre to the origin: 1024x768 is shifted by -512 and -384, which puts
// design point (0, 0) in the top left corner.
irr::core::matrix4 CApplication::Make2DView(const TSize2u& designSize)
{
    irr::core::matrix4 view;
    view.setTranslation(irr::core::vector3df(-static_cast<irr::f32>(designSize.width) / 2.0f,
                                             -static_cast<irr::f32>(designSize.height) / 2.0f, 0.0f));
    return view;
}

irr::core::matrix4 CApplication::Make2DProjection(const TSize2u& designSize)
{
    // The negative height puts y downwards.
    irr::core::matrix4 projection;
    // For a design size of 1024x768 the view volume is 1023 wide and -769 high.
    projection.buildProjectionMatrixOrthoLH(static_cast<irr::f32>(designSize.width) - 1.0f,
                                            -(static_cast<irr::f32>(designSize.height) + 1.0f), 0.1f, 1000.0f);
    return projection;
}

void CApplication::Setup2DTransforms()
{
    m_Driver->setTransform(irr::video::ETS_WORLD, irr::core::IdentityMatrix);
    m_Driver->setTransform(irr::video::ETS_VIEW, Make2DView(m_DesignSize));
    m_Driver->setTransform(irr::video::ETS_PROJECTION, Make2DProjection(m_DesignSize));
}

// Draws the stored picture when custom cursors are on and one exists under this name; otherwise
// falls back to the system pointer. Nothing is drawn while input is locked.
void CApplication::DrawCursor(const std::string& cursorName)
{
    if (GetGameTime() < m_InputLockEnd)
        return;
    if (m_Config.customcursor)
    {
        CStorageSet::CursorMap& cursors = m_Storages.GetCursors();
        const auto found = cursors.find(cursorName);
        // A cursor whose picture is not stored counts as missing.
        if (found != cursors.end() && found->second && found->second->GetSprite())
        {
            if (SelectCursorForCustomDrawing())
                found->second->Draw(m_MousePosition);
            // Returns even when nothing was drawn, as the system arrow has then been set already.
            return;
        }
    }
    SetSystemCursor(cursorName);
}

// Decides who shows the pointer. Inside an updating window the system pointer gives way to the
// picture; otherwise the arrow is set and false returned. The test uses window pixels, not design
// units: on a screen 1024 wide, x = 1023 is inside and 1024 outside.
bool CApplication::SelectCursorForCustomDrawing()
{
    const irr::core::position2di pointer = m_Device->getCursorControl()->getPosition();
    const bool inWindow = pointer.X >= 0 && pointer.Y >= 0 && static_cast<u32>(pointer.X) < m_ScreenSize.width &&
                          static_cast<u32>(pointer.Y) < m_ScreenSize.height;
    if (!inWindow || !ShouldUpdate())
    {
        SetSystemCursor("arrow");
        return false;
    }
    SetSystemCursor("");
    return true;
}
} // namespace Zell
