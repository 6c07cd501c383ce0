/*
 * Turns the kit's raw user data back into the owned locator that CSoundEngine::Play allocated with
 * new.
 */
#include "sound/CSoundStopEventReceiver.h"

#include "sound/CSoundEngine.h"

namespace Zell
{
void CSoundStopEventReceiver::OnSoundStopped(SoundKit::ISound* sound, SoundKit::EStopEventCause cause, void* userData)
{
    m_Engine.OnSoundStopped(sound, cause, std::unique_ptr<TSoundLocator>(static_cast<TSoundLocator*>(userData)));
}
} // namespace Zell
