/*
 * Moves the owner's fade level with game time, up to 1 in one state and down to 0 in the other.
 * Each state takes its start time at its first Update, not in Enter, and Update returns false once
 * its fade is over.
 */
#include "app/CCrossfadeStates.h"

#include "app/CApplication.h"

#include <algorithm>

namespace Zell::Internal
{
void CCrossfadeState_FADEOUT::Enter(CApplication&) {}

void CCrossfadeState_FADEOUT::Exit(CApplication& owner)
{
    owner.SetFadeLevel(1.0f);
}

bool CCrossfadeState_FADEOUT::Update(CApplication& owner)
{
    const u32 clock = owner.GetGameTime();
    if (m_Start == 0)
    {
        // Back-dated from the level reached, in wrapping 32-bit arithmetic.
        m_Start = clock - static_cast<u32>(owner.GetFadeLevel() * CROSSFADE_DURATION_MS);
        // At clock 100 and level 0.5 the start wraps to 200 before zero time plus 100, yet the end
        // is 300 and clock - m_Start is still 200, so progress is 0.5.
        m_End = m_Start + CROSSFADE_DURATION_MS;
    }
    if (clock >= m_End)
    {
        owner.OnFadeOutFinished();
        return false;
    }
    const f32 progress = static_cast<f32>(clock - m_Start) / static_cast<f32>(m_End - m_Start);
    owner.SetFadeLevel(std::min(1.0f, progress));
    return true;
}

void CCrossfadeState_FADEIN::Enter(CApplication&) {}

void CCrossfadeState_FADEIN::Exit(CApplication& owner)
{
    owner.SetFadeLevel(0.0f);
}

bool CCrossfadeState_FADEIN::Update(CApplication& owner)
{
    const u32 clock = owner.GetGameTime();
    if (m_Start == 0)
    {
        // From level 0.25 the start lies 300 ms back, which leaves about 100 ms of fading.
        m_Start = clock - static_cast<u32>((1.0f - owner.GetFadeLevel()) * CROSSFADE_DURATION_MS);
        m_End = m_Start + CROSSFADE_DURATION_MS;
    }
    const f32 f = 1.0f - static_cast<f32>(clock - m_Start) / static_cast<f32>(m_End - m_Start);
    owner.SetFadeLevel(f > 0.0f ? f : 0.0f);
    // Counts as over from 1 percent down; Exit then sets the exact 0.
    return owner.GetFadeLevel() > 0.01f;
}
} // namespace Zell::Internal
