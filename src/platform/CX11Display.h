#pragma once

#include "platform/IClock.h"
#include "platform/IDisplay.h"

#include <memory>

struct _XDisplay;

namespace Zell::Platform
{
class CX11Display : public IDisplay
{
  public:
    explicit CX11Display(std::shared_ptr<IClock> clock);

    // Opens the connection it reads the size from, retrying briefly, and keeps it open.
    std::optional<TSize2u> GetDesktopSize() override;
    TWindowState GetWindowState(irr::IrrlichtDevice& device) override;
    void EnableVsync(irr::IrrlichtDevice& device) override;
    void KeepDisplayAwake(irr::IrrlichtDevice& device) override;

  private:
    struct TConnectionCloser
    {
        void operator()(_XDisplay* connection) const;
    };

    std::shared_ptr<IClock> m_Clock;
    // Held for the life of the object: closed before the device has its own connection, it
    // would leave the server without a client, and a server that resets then drops the
    // device's connection.
    std::unique_ptr<_XDisplay, TConnectionCloser> m_Connection;
};
} // namespace Zell::Platform
