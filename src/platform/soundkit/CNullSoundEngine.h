#pragma once

#include "platform/soundkit/CSoundEngineBase.h"

namespace Zell::SoundKit
{
// The driver that always starts: every sound plays silently and never ends by itself.
class CNullSoundEngine : public CSoundEngineBase
{
  public:
    CNullSoundEngine() : CSoundEngineBase("NULL") {}

  protected:
    TIrrPtr<CSoundBase> CreateSound(const std::string& fileName, std::vector<u8>* data, bool looped) override;
};
} // namespace Zell::SoundKit
