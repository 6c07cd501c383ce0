#pragma once

#include "platform/IClock.h"
#include "platform/soundkit/CSoundEngineBase.h"

#include <memory>

namespace Zell::SoundKit
{
// A silent driver for tests: it decodes a file's header as the real output does, and each sound's
// position follows the injected clock from one update to the next while it is not paused.
class CVirtualSoundEngine : public CSoundEngineBase
{
  public:
    explicit CVirtualSoundEngine(std::shared_ptr<Platform::IClock> clock);

  protected:
    TIrrPtr<CSoundBase> CreateSound(const std::string& fileName, std::vector<u8>* data, bool looped) override;
    void UpdateSounds() override;

  private:
    std::shared_ptr<Platform::IClock> m_Clock;
};
} // namespace Zell::SoundKit
