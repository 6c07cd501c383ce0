/*
 * Filters device events, converts the kept ones and passes them on to the application. OnEvent
 * calls Translate, which needs no application and so leaves mouse positions in window pixels, then
 * maps those positions to design coordinates before OnInput sees them.
 */
#include "app/CInputReceiver.h"

#include "app/CApplication.h"

namespace Zell::Internal
{
namespace
{
std::optional<TInputEvent::EKind> MouseKind(irr::EMOUSE_INPUT_EVENT event)
{
    switch (event)
    {
    case irr::EMIE_LMOUSE_PRESSED_DOWN:
        return TInputEvent::LMOUSE_DOWN;
    case irr::EMIE_LMOUSE_LEFT_UP:
        return TInputEvent::LMOUSE_UP;
    case irr::EMIE_RMOUSE_PRESSED_DOWN:
        return TInputEvent::RMOUSE_DOWN;
    case irr::EMIE_RMOUSE_LEFT_UP:
        return TInputEvent::RMOUSE_UP;
    case irr::EMIE_MOUSE_MOVED:
        return TInputEvent::MOUSE_MOVE;
    default:
        return std::nullopt;
    }
}
} // namespace

std::optional<TInputEvent> CInputReceiver::Translate(const irr::SEvent& event)
{
    TInputEvent input;
    switch (event.EventType)
    {
    case irr::EET_MOUSE_INPUT_EVENT:
    {
        const std::optional<TInputEvent::EKind> kind = MouseKind(event.MouseInput.Event);
        if (!kind)
            return std::nullopt;
        input.kind = *kind;
        input.x = static_cast<f32>(event.MouseInput.X);
        input.y = static_cast<f32>(event.MouseInput.Y);
        return input;
    }
    case irr::EET_KEY_INPUT_EVENT:
        // A held key's repeated presses, if the device sends them, each pass as a KEY_DOWN; only
        // releases stop here.
        if (!event.KeyInput.PressedDown)
            return std::nullopt;
        input.kind = TInputEvent::KEY_DOWN;
        input.keyCode = static_cast<u32>(event.KeyInput.Key);
        input.character = static_cast<u32>(event.KeyInput.Char);
        return input;
    case irr::EET_GUI_EVENT:
        // Only the kind is filled in, so the receiver of the event learns that something happened
        // in the GUI but not what.
        input.kind = TInputEvent::GUI_EVENT;
        return input;
    default:
        return std::nullopt;
    }
}

bool CInputReceiver::OnEvent(const irr::SEvent& event)
{
    std::optional<TInputEvent> input = Translate(event);
    if (!input)
        return false;
    // Relies on the order of EKind: the mouse kinds must stand at or before MOUSE_MOVE and the
    // others after it, or key and GUI events would have their positions converted too.
    if (input->kind <= TInputEvent::MOUSE_MOVE)
    {
        const Vec2f design = m_Application.WindowToDesign(input->x, input->y);
        input->x = design.x;
        input->y = design.y;
    }
    m_Application.OnInput(*input);
    // Returning false even after OnInput lets the device offer the same event to its GUI
    // environment.
    return false;
}
} // namespace Zell::Internal
