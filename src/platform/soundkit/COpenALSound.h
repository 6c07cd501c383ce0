#pragma once

#include "core/TIrrPtr.h"
#include "platform/soundkit/CSoundBase.h"
#include "platform/soundkit/CVorbisDecoder.h"

#include <AL/al.h>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Zell::SoundKit
{
// One sound on an OpenAL source, fed from its decoder. Its buffers are first filled when it is
// unpaused, so that volume and pan set while paused apply from the first sample.
class COpenALSound : public CSoundBase
{
  public:
    // Null when OpenAL has no source left.
    static TIrrPtr<CSoundBase> Create(std::unique_ptr<CVorbisDecoder> decoder, bool looped);

    u32 getPlayPosition() const override;
    u32 getPlayLength() const override { return m_LengthMs; }

    // Refills the buffers OpenAL has played, restarts a source that ran dry and marks the end.
    void Service();

  protected:
    void ApplyPaused() override;
    void ApplyVolume() override;
    void ReleaseOutput() override;

  private:
    static constexpr std::size_t BUFFER_COUNT = 4;
    // About 100 ms of sound a buffer.
    static constexpr u32 BUFFERS_PER_SECOND = 10;

    struct TQueued
    {
        ALuint buffer;
        u64 startFrame;
        std::size_t frames;
    };

    COpenALSound(std::unique_ptr<CVorbisDecoder> decoder, bool looped, ALuint source,
                 const std::array<ALuint, BUFFER_COUNT>& buffers);
    void FillFreeBuffers();
    // Decodes the next buffer's worth into the scratch buffer, going round for a looped sound.
    std::size_t DecodeChunk();
    u64 CurrentFrame() const;
    u32 FramesToMs(u64 frames) const;

    std::unique_ptr<CVorbisDecoder> m_Decoder;
    ALuint m_Source;
    std::array<ALuint, BUFFER_COUNT> m_Buffers;
    std::vector<ALuint> m_FreeBuffers;
    std::deque<TQueued> m_Queue;
    std::vector<std::int16_t> m_Scratch;
    u32 m_SampleRate;
    u32 m_LengthMs;
    u64 m_LengthFrames;
    // The track position of the next decoded frame.
    u64 m_DecodeFrame = 0;
    // The track position where the last played buffer ended.
    u64 m_PlayedFrame = 0;
    bool m_Started = false;
    bool m_DecoderDone = false;
};
} // namespace Zell::SoundKit
