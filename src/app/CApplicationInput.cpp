// Input routing: design coordinates and the offer of each event to the layers from the top down.
#include "app/CApplication.h"
#include "scenes/CBaseScene.h"
#include "widgets/IScene.h"

#include <algorithm>

namespace Zell
{
namespace
{
// Exactly 1.33, not 4/3; the pillar box drawn by Render uses the integer 4:3 width.
constexpr f32 WIDESCREEN_ASPECT_LIMIT = 1.33f;

// These layers hide everything beneath them from input, whether they take it or not.
bool StopsInput(EApplicationSceneLayer layer)
{
    return layer == EApplicationSceneLayer::POPUPS || layer == EApplicationSceneLayer::DIALOG ||
           layer == EApplicationSceneLayer::POCKET;
}
} // namespace

Vec2f CApplication::WindowToDesign(const Vec2f& window, bool fullscreen, bool widescreen, const TSize2u& screen,
                                   const TSize2u& design)
{
    if (!fullscreen || screen.width == 0 || screen.height == 0)
        return window;
    const auto width = static_cast<f32>(screen.width);
    const auto height = static_cast<f32>(screen.height);
    const auto designWidth = static_cast<f32>(design.width);
    const f32 y = window.y * (static_cast<f32>(design.height) / height);
    if (!widescreen)
        return Vec2f(window.x * (designWidth / width), y);
    const f32 boxWidth = height * std::min(width / height, WIDESCREEN_ASPECT_LIMIT);
    return Vec2f((window.x - (width - boxWidth) * 0.5f) * (designWidth / boxWidth), y);
}

Vec2f CApplication::WindowToDesign(f32 x, f32 y) const
{
    return WindowToDesign(Vec2f(x, y), m_Config.fullscreen, m_Config.widescreen, m_ScreenSize, m_DesignSize);
}

bool CApplication::IsAnythingDragged() const
{
    // An inventory item in the hand is tested first here, with item drag and drop.
    for (std::size_t index = SCENE_LAYER_COUNT; index-- > 0;)
    {
        const auto* scene = dynamic_cast<const CBaseScene*>(m_Layers[index].get());
        if (scene != nullptr && scene->IsDragActive())
            return true;
    }
    return false;
}

void CApplication::OnInput(const TInputEvent& event)
{
    if (GetGameTime() < m_InputLockEnd)
        return;
    if (m_Crossfade.HasState() || (!m_Active && !m_Focused))
        return;
    if (event.kind == TInputEvent::MOUSE_MOVE)
        m_MousePosition = Vec2f(event.x, event.y);
    if (event.kind == TInputEvent::LMOUSE_UP)
        m_InternalDrag = IsAnythingDragged();

    for (std::size_t index = SCENE_LAYER_COUNT; index-- > 0;)
    {
        const std::shared_ptr<IScene> scene = m_Layers[index];
        if (!scene)
            continue;
        const EApplicationSceneLayer layer = LayerFromIndex(index);
        // A left press over the SCENE and POCKET layers first tries to pick up the inventory
        // item under the cursor here, with item drag and drop; a started drag takes the event.
        const bool taken = scene->OnInputEvent(event);
        // With an item in the hand over the SCENE and POCKET layers, a left press drops it on the
        // scene (unless the last-clicked widget opens a pocket, or an open pocket is closing) and
        // a right press cancels the drag here, with item drag and drop.
        if (taken || StopsInput(layer))
            break;
    }

    if (event.kind == TInputEvent::LMOUSE_DOWN)
        m_InternalDrag = IsAnythingDragged();
}
} // namespace Zell
