#pragma once

#include "core/TInputEvent.h"

#include <IEventReceiver.h>
#include <optional>

namespace Zell
{
class CApplication;
}

namespace Zell::Internal
{
// The device's event receiver: turns the events the engine keeps into engine input events in
// design coordinates and hands them to its application.
class CInputReceiver : public irr::IEventReceiver
{
  public:
    explicit CInputReceiver(CApplication& application) : m_Application(application) {}

    // Always false: the device treats no event as absorbed.
    bool OnEvent(const irr::SEvent& event) override;

    // The engine event for a device event, positions still in window pixels; none for the
    // events the engine drops (key releases, the middle button, the wheel, double clicks,
    // joystick, log and user events).
    static std::optional<TInputEvent> Translate(const irr::SEvent& event);

  private:
    CApplication& m_Application;
};
} // namespace Zell::Internal
