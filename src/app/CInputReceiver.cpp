#include "app/CInputReceiver.h"

namespace Zell::Internal
{
bool CInputReceiver::OnEvent(const irr::SEvent&)
{
    // Device events become engine input events with input routing; until then none is taken.
    static_cast<void>(m_Application);
    return false;
}
} // namespace Zell::Internal
