/*
 * Passes ticks to the engine's Update, which skips those under 16 ms apart.
 */
#include "sound/SoundTick.h"

#include "core/IApplication.h"
#include "sound/CSoundEngine.h"

namespace Zell
{
void SoundTick()
{
    if (g_Application != nullptr)
        g_Application->GetSoundEngine().Update();
}
} // namespace Zell
