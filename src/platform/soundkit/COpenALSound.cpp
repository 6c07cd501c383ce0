/*
 * Streams decoded audio through one OpenAL source and a fixed set of buffers. Create acquires
 * both, and the first ApplyPaused without pause fills the buffers and starts playback. From then
 * on Service has to be called repeatedly: it takes played buffers back, refills them through
 * DecodeChunk and queues them again until the decoder is done. m_Queue mirrors the source's own
 * queue and notes each buffer's start frame, from which the play position is worked out.
 */
#include "platform/soundkit/COpenALSound.h"

namespace Zell::SoundKit
{
TIrrPtr<CSoundBase> COpenALSound::Create(std::unique_ptr<CVorbisDecoder> decoder, bool looped)
{
    // Clears an older error, which would otherwise be taken for a failure of the calls below.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return {};
    std::array<ALuint, BUFFER_COUNT> buffers{};
    alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    if (alGetError() != AL_NO_ERROR)
    {
        alDeleteSources(1, &source);
        return {};
    }
    return TIrrPtr<CSoundBase>(new COpenALSound(std::move(decoder), looped, source, buffers));
}

// The rate and lengths are read through m_Decoder because the parameter has been moved from, so
// that member must be declared before them. The decoder must not be null.
COpenALSound::COpenALSound(std::unique_ptr<CVorbisDecoder> decoder, bool looped, ALuint source,
                           const std::array<ALuint, BUFFER_COUNT>& buffers)
    : CSoundBase(looped), m_Decoder(std::move(decoder)), m_Source(source), m_Buffers(buffers),
      m_FreeBuffers(buffers.begin(), buffers.end()), m_SampleRate(m_Decoder->GetSampleRate()),
      m_LengthMs(m_Decoder->GetLengthMs()), m_LengthFrames(m_Decoder->GetLengthFrames())
{
    // Two samples per frame, left and right; at least one frame, so that a chunk is never empty by
    // size.
    m_Scratch.resize(2 * std::max<std::size_t>(m_SampleRate / BUFFERS_PER_SECOND, 1));
    // Relative to the listener at offset 0, the sound stays with the listener wherever it moves.
    alSourcei(m_Source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(m_Source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(m_Source, AL_GAIN, getVolume());
}

u32 COpenALSound::FramesToMs(u64 frames) const
{
    // Frame numbers keep growing over the rounds of a loop: with a length of 1000, frame 2500 is
    // 500 within the sound.
    if (isLooped() && m_LengthFrames > 0)
        frames %= m_LengthFrames;
    return m_SampleRate > 0 ? static_cast<u32>(frames * 1000u / m_SampleRate) : 0;
}

u64 COpenALSound::CurrentFrame() const
{
    if (m_Source == 0 || m_Queue.empty())
        return m_PlayedFrame;
    // The offset counts from the first buffer still queued.
    ALint offset = 0;
    alGetSourcei(m_Source, AL_SAMPLE_OFFSET, &offset);
    auto remaining = static_cast<std::size_t>(std::max(offset, 0));
    // With buffers of 100 frames starting at 200 and 300, an offset of 130 skips the first and
    // gives frame 330.
    for (const TQueued& queued : m_Queue)
    {
        if (remaining < queued.frames)
            return queued.startFrame + remaining;
        remaining -= queued.frames;
    }
    return m_Queue.back().startFrame + m_Queue.back().frames;
}

u32 COpenALSound::getPlayPosition() const
{
    return FramesToMs(CurrentFrame());
}

void COpenALSound::ApplyPaused()
{
    if (m_Source == 0)
        return;
    if (getIsPaused())
    {
        alSourcePause(m_Source);
        return;
    }
    // Decoding waits for the first real start; until then Service does nothing.
    if (!m_Started)
    {
        m_Started = true;
        FillFreeBuffers();
    }
    if (m_Queue.empty())
        MarkEnded();
    else
        alSourcePlay(m_Source);
}

void COpenALSound::ApplyVolume()
{
    if (m_Source != 0)
        alSourcef(m_Source, AL_GAIN, getVolume());
}

void COpenALSound::Service()
{
    if (m_Source == 0 || !m_Started || HasEnded())
        return;
    ALint processed = 0;
    alGetSourcei(m_Source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !m_Queue.empty(); --processed)
    {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_Source, 1, &buffer);
        // Keeps the position known once the queue runs empty. OpenAL returns buffers in queue
        // order, so the front entry is the one just taken back.
        m_PlayedFrame = m_Queue.front().startFrame + m_Queue.front().frames;
        m_Queue.pop_front();
        m_FreeBuffers.push_back(buffer);
    }
    FillFreeBuffers();
    if (m_Queue.empty())
    {
        MarkEnded();
        return;
    }
    // A source stops by itself when it runs out of queued buffers, for instance after a late
    // Service call, and has to be started again.
    ALint state = AL_STOPPED;
    alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING && !getIsPaused())
        alSourcePlay(m_Source);
}

void COpenALSound::FillFreeBuffers()
{
    while (!m_FreeBuffers.empty() && !m_DecoderDone)
    {
        // Noted before decoding, since DecodeChunk moves m_DecodeFrame on.
        const u64 startFrame = m_DecodeFrame;
        const std::size_t frames = DecodeChunk();
        if (frames == 0)
        {
            m_DecoderDone = true;
            break;
        }
        const ALuint buffer = m_FreeBuffers.back();
        m_FreeBuffers.pop_back();
        alBufferData(buffer, AL_FORMAT_STEREO16, m_Scratch.data(),
                     static_cast<ALsizei>(frames * 2 * sizeof(std::int16_t)), static_cast<ALsizei>(m_SampleRate));
        alSourceQueueBuffers(m_Source, 1, &buffer);
        m_Queue.push_back({buffer, startFrame, frames});
    }
}

std::size_t COpenALSound::DecodeChunk()
{
    // The pan is mixed into the samples, so a change is heard only in buffers decoded later. A pan
    // of 0.25 gives 0.75 left and 1 right.
    const f32 pan = getPan();
    const f32 leftGain = pan > 0.0f ? 1.0f - pan : 1.0f;
    const f32 rightGain = pan < 0.0f ? 1.0f + pan : 1.0f;
    const std::size_t wanted = m_Scratch.size() / 2;
    std::size_t got = 0;
    bool rewound = false;
    // One read may give less than wanted, and a looped sound goes on from its start within the
    // same chunk, which leaves no gap at the seam.
    while (got < wanted)
    {
        const std::size_t frames = m_Decoder->ReadStereo(m_Scratch.data() + 2 * got, wanted - got, leftGain, rightGain);
        if (frames > 0)
        {
            got += frames;
            m_DecodeFrame += frames;
            rewound = false;
            continue;
        }
        // A stream that gives nothing right after going round has nothing to give.
        if (!isLooped() || rewound || !m_Decoder->Rewind())
            break;
        rewound = true;
    }
    return got;
}

void COpenALSound::ReleaseOutput()
{
    if (m_Source == 0)
        return;
    // Must come first, as it needs the source and the queue; getPlayPosition returns this frame
    // afterwards.
    m_PlayedFrame = CurrentFrame();
    alSourceStop(m_Source);
    // Detaches the buffers, because OpenAL refuses to delete buffers still attached to a source.
    alSourcei(m_Source, AL_BUFFER, 0);
    alDeleteSources(1, &m_Source);
    alDeleteBuffers(static_cast<ALsizei>(m_Buffers.size()), m_Buffers.data());
    // Marks the output as released: the other methods check for 0 before they touch the source,
    // and a second release does nothing.
    m_Source = 0;
    m_Queue.clear();
    m_FreeBuffers.clear();
    m_Decoder.reset();
}
} // namespace Zell::SoundKit
