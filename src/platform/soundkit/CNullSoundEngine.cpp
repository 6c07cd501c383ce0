/*
 * Creates sounds that ignore file name and data and report position and length 0, so that callers
 * get a usable object without any audio output.
 */
#include "platform/soundkit/CNullSoundEngine.h"

namespace Zell::SoundKit
{
namespace
{
class CNullSound : public CSoundBase
{
  public:
    using CSoundBase::CSoundBase;

    u32 getPlayPosition() const override { return 0; }
    u32 getPlayLength() const override { return 0; }
};
} // namespace

TIrrPtr<CSoundBase> CNullSoundEngine::CreateSound(const std::string& fileName, std::vector<u8>* data, bool looped)
{
    static_cast<void>(fileName);
    static_cast<void>(data);
    return TIrrPtr<CSoundBase>(new CNullSound(looped));
}
} // namespace Zell::SoundKit
