#pragma once

#include "app/TInputEvent.h"

#include <IEventReceiver.h>
#include <optional>

namespace Zell::Internal
{
// The device's event receiver: turns the events the engine keeps into engine input events in
// design coordinates and hands them to the application, which it reaches through the global
// application pointer.
class CInputReceiver : public irr::IEventReceiver
{
  public:
    // Always false: the device treats no event as absorbed.
    bool OnEvent(const irr::SEvent& event) override;

    // The engine event for a device event, positions still in window pixels; none for the
    // events the engine drops (key releases, the middle button, the wheel, double clicks,
    // joystick, log and user events).
    static std::optional<TInputEvent> Translate(const irr::SEvent& event);
};
} // namespace Zell::Internal
