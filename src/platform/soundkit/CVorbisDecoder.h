#pragma once

#include "core/Types.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Zell::SoundKit
{
// Decodes one Ogg Vorbis file held in memory into 16-bit stereo.
class CVorbisDecoder
{
  public:
    enum class EOpenResult
    {
        OK,
        EMPTY,
        // No Ogg page at the start.
        NOT_OGG,
        // A page with a bad checksum, bytes that are no page, or a stream without its last page.
        DAMAGED,
        // Ogg pages that carry no Vorbis stream.
        NOT_VORBIS,
    };

    CVorbisDecoder();
    CVorbisDecoder(const CVorbisDecoder&) = delete;
    CVorbisDecoder& operator=(const CVorbisDecoder&) = delete;
    ~CVorbisDecoder();

    // Checks every page of the file, then opens its Vorbis stream; the decoder keeps the bytes.
    EOpenResult Open(std::vector<u8> data);
    static const char* DescribeResult(EOpenResult result);

    u32 GetSampleRate() const;
    u64 GetLengthFrames() const;
    u32 GetLengthMs() const;

    // Decodes up to the number of frames as interleaved left/right samples, each channel scaled by its
    // gain; the frames written, 0 at the end of the stream or after a decoding error.
    std::size_t ReadStereo(std::int16_t* out, std::size_t frames, f32 leftGain, f32 rightGain);
    // Back to the first sample; false when the stream cannot seek.
    bool Rewind();

  private:
    struct TState;
    std::unique_ptr<TState> m_State;
};
} // namespace Zell::SoundKit
