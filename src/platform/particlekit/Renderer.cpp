/*
 * Keeps the hints as bits of one mask, so switching one leaves the others.
 */
#include "platform/particlekit/Renderer.h"

namespace SPK
{
void Renderer::enableRenderingHint(RenderingHint hint, bool enabled)
{
    if (enabled)
        m_Hints |= hint;
    else
        m_Hints &= ~static_cast<unsigned int>(hint);
}
} // namespace SPK
