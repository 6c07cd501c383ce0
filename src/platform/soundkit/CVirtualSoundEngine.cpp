/*
 * Plays sounds without any output by counting clock time. The decoder is opened only to check the
 * file and learn its length, then dropped. Each update adds the time since the last one to every
 * running sound, which wraps if looped and otherwise marks its end for the base engine to report.
 */
#include "platform/soundkit/CVirtualSoundEngine.h"

#include "platform/soundkit/CVorbisDecoder.h"

namespace Zell::SoundKit
{
namespace
{
class CVirtualSound : public CSoundBase
{
  public:
    CVirtualSound(Platform::IClock& clock, bool looped, u32 lengthMs)
        : CSoundBase(looped), m_Clock(clock), m_LengthMs(lengthMs), m_LastTick(clock.GetTickCount())
    {
    }

    u32 getPlayPosition() const override { return m_PositionMs; }
    u32 getPlayLength() const override { return m_LengthMs; }

    void Advance()
    {
        const u32 now = m_Clock.GetTickCount();
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
        // 32.
        const u32 elapsed = now - m_LastTick;
        m_LastTick = now;
        if (getIsPaused() || HasEnded())
            return;
        // The sum is made in 64 bits so that it cannot wrap before it is compared with the length.
        const u64 position = u64{m_PositionMs} + elapsed;
        if (position < m_LengthMs)
            m_PositionMs = static_cast<u32>(position);
        else if (isLooped() && m_LengthMs > 0)
            m_PositionMs = static_cast<u32>(position % m_LengthMs);
        else if (!isLooped())
        {
            m_PositionMs = m_LengthMs;
            MarkEnded();
        }
    }

  protected:
    // Time spent paused does not count.
    void ApplyPaused() override { m_LastTick = m_Clock.GetTickCount(); }

  private:
    Platform::IClock& m_Clock;
    u32 m_LengthMs;
    u32 m_PositionMs = 0;
    u32 m_LastTick;
};
} // namespace

CVirtualSoundEngine::CVirtualSoundEngine(std::shared_ptr<Platform::IClock> clock)
    : CSoundEngineBase("Virtual"), m_Clock(std::move(clock))
{
}

TIrrPtr<CSoundBase> CVirtualSoundEngine::CreateSound(const std::string& fileName, std::vector<u8>* data, bool looped)
{
    static_cast<void>(fileName);
    if (data == nullptr)
        return {};
    CVorbisDecoder decoder;
    if (decoder.Open(std::move(*data)) != CVorbisDecoder::EOpenResult::OK)
        return {};
    return TIrrPtr<CSoundBase>(new CVirtualSound(*m_Clock, looped, decoder.GetLengthMs()));
}

void CVirtualSoundEngine::UpdateSounds()
{
    for (const TIrrPtr<CSoundBase>& sound : GetSounds())
        static_cast<CVirtualSound&>(*sound).Advance();
}
} // namespace Zell::SoundKit
