#pragma once

#include <IEventReceiver.h>

namespace Zell
{
class CApplication;
}

namespace Zell::Internal
{
// The device's event receiver.
class CInputReceiver : public irr::IEventReceiver
{
public:
    explicit CInputReceiver(CApplication& application) : m_Application(application) {}

    bool OnEvent(const irr::SEvent& event) override;

private:
    CApplication& m_Application;
};
} // namespace Zell::Internal
