/*
 * Decodes an Ogg Vorbis file held in memory into 16-bit stereo. Opening first walks all pages to
 * refuse damaged or cut files, then hands the bytes to vorbisfile through read, seek and tell
 * callbacks, and keeps the result only if every check passed. Reading converts float samples with
 * a gain for each side, and rewinding starts the same stream again. Without an open stream the
 * getters return 0, reads give no frames and rewinding fails.
 */
#include "platform/soundkit/CVorbisDecoder.h"

#include <algorithm>
#include <cstring>
#include <map>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Zell::SoundKit
{
namespace
{
constexpr std::size_t PAGE_SCAN_CHUNK = 64 * 1024;
// Consecutive interruptions after which a stream counts as ended.
constexpr int MAX_HOLES = 8;

// Walks the Ogg pages: every byte must belong to a page with a good checksum, and every logical
// stream must reach its last page.
CVorbisDecoder::EOpenResult CheckPages(const std::vector<u8>& data)
{
    using EOpenResult = CVorbisDecoder::EOpenResult;
    if (data.empty())
        return EOpenResult::EMPTY;

    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::map<long, bool> streamEnded;
    std::size_t fed = 0;
    bool sawPage = false;
    bool hole = false;
    for (;;)
    {
        ogg_page page;
        // The result is 1 for a whole page, 0 when more bytes are needed and negative when bytes
        // had to be skipped to find a page.
        const int result = ogg_sync_pageout(&sync, &page);
        if (result == 1)
        {
            sawPage = true;
            // Each page overwrites the entry of its stream, so in the end it tells whether that
            // stream's last page carried the end mark.
            streamEnded[ogg_page_serialno(&page)] = ogg_page_eos(&page) != 0;
            continue;
        }
        if (result < 0)
        {
            hole = true;
            break;
        }
        if (fed == data.size())
            break;
        const std::size_t chunk = std::min(PAGE_SCAN_CHUNK, data.size() - fed);
        char* buffer = ogg_sync_buffer(&sync, static_cast<long>(chunk));
        if (buffer == nullptr)
        {
            hole = true;
            break;
        }
        std::memcpy(buffer, data.data() + fed, chunk);
        ogg_sync_wrote(&sync, static_cast<long>(chunk));
        fed += chunk;
    }
    // Bytes that were fed but never returned as a page are the start of one that was cut off. This
    // is read before the clear, which resets the counters.
    const bool leftOver = sync.fill > sync.returned;
    ogg_sync_clear(&sync);

    // This comes before the damage test, because a file of some other kind also makes the scan
    // skip bytes.
    if (!sawPage)
        return EOpenResult::NOT_OGG;
    if (hole || leftOver)
        return EOpenResult::DAMAGED;
    for (const auto& [serial, ended] : streamEnded)
        if (!ended)
            return EOpenResult::DAMAGED;
    return EOpenResult::OK;
}

// Scales and clamps one sample: 0.5 gives 16383, as the fraction is dropped, and 1.5 gives 32767.
// The limits are tested before the cast, since converting a float outside the integer's range is
// undefined.
std::int16_t ToSample(float value)
{
    const float scaled = value * 32767.0f;
    if (scaled >= 32767.0f)
        return 32767;
    // Written so that a value that is not a number falls through to the lowest sample too.
    if (scaled > -32768.0f)
        return static_cast<std::int16_t>(scaled);
    return -32768;
}
} // namespace

// Everything vorbisfile needs while a stream is open. The library keeps the address of this object
// as its data source, so it lives on the heap and must not be moved or copied once opened.
struct CVorbisDecoder::TState
{
    std::vector<u8> data;
    std::size_t position = 0;
    OggVorbis_File file{};
    bool open = false;
    u32 sampleRate = 0;
    u64 lengthFrames = 0;

    ~TState()
    {
        if (open)
            ov_clear(&file);
    }

    // Follows fread: only whole items are copied and their number is returned. With items of 4
    // bytes, 3 wanted and 10 bytes left, it copies 8 bytes and returns 2.
    static std::size_t Read(void* destination, std::size_t size, std::size_t count, void* source)
    {
        auto& state = *static_cast<TState*>(source);
        if (size == 0)
            return 0;
        const std::size_t wanted = size * count;
        const std::size_t available = state.data.size() - state.position;
        const std::size_t copied = std::min(wanted, available) / size * size;
        std::memcpy(destination, state.data.data() + state.position, copied);
        state.position += copied;
        return copied / size;
    }

    static int Seek(void* source, ogg_int64_t offset, int whence)
    {
        auto& state = *static_cast<TState*>(source);
        ogg_int64_t base = 0;
        if (whence == SEEK_CUR)
            base = static_cast<ogg_int64_t>(state.position);
        else if (whence == SEEK_END)
            base = static_cast<ogg_int64_t>(state.data.size());
        else if (whence != SEEK_SET)
            return -1;
        const ogg_int64_t target = base + offset;
        // The position just past the last byte is allowed, as vorbisfile seeks to the end to learn
        // the size. A refused seek leaves the position as it was.
        if (target < 0 || target > static_cast<ogg_int64_t>(state.data.size()))
            return -1;
        state.position = static_cast<std::size_t>(target);
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(static_cast<TState*>(source)->position); }
};

CVorbisDecoder::CVorbisDecoder() = default;
CVorbisDecoder::~CVorbisDecoder() = default;

CVorbisDecoder::EOpenResult CVorbisDecoder::Open(std::vector<u8> data)
{
    // The old stream goes first, so a failed open leaves the decoder without one.
    m_State.reset();
    const EOpenResult pages = CheckPages(data);
    if (pages != EOpenResult::OK)
        return pages;

    auto state = std::make_unique<TState>();
    state->data = std::move(data);
    // There is no close callback, because the bytes belong to the state and go with it.
    const ov_callbacks callbacks{&TState::Read, &TState::Seek, nullptr, &TState::Tell};
    const int result = ov_open_callbacks(state.get(), &state->file, nullptr, 0, callbacks);
    if (result != 0)
        return result == OV_ENOTVORBIS ? EOpenResult::NOT_VORBIS : EOpenResult::DAMAGED;
    // From here on the destructor clears the file, also on the early return below.
    state->open = true;

    const vorbis_info* info = ov_info(&state->file, 0);
    // The link -1 asks for the frames of all chained streams together, while the rate is taken
    // from the first one.
    const ogg_int64_t frames = ov_pcm_total(&state->file, -1);
    if (info == nullptr || info->channels < 1 || info->rate <= 0 || frames < 0)
        return EOpenResult::DAMAGED;
    state->sampleRate = static_cast<u32>(info->rate);
    state->lengthFrames = static_cast<u64>(frames);
    m_State = std::move(state);
    return EOpenResult::OK;
}

const char* CVorbisDecoder::DescribeResult(EOpenResult result)
{
    switch (result)
    {
    case EOpenResult::OK:
        return "ok";
    case EOpenResult::EMPTY:
        return "empty file";
    case EOpenResult::NOT_OGG:
        return "not an Ogg file";
    case EOpenResult::DAMAGED:
        return "damaged or truncated Ogg file";
    case EOpenResult::NOT_VORBIS:
        return "no Vorbis stream";
    }
    return "unknown";
}

u32 CVorbisDecoder::GetSampleRate() const
{
    return m_State ? m_State->sampleRate : 0;
}

u64 CVorbisDecoder::GetLengthFrames() const
{
    return m_State ? m_State->lengthFrames : 0;
}

u32 CVorbisDecoder::GetLengthMs() const
{
    if (!m_State || m_State->sampleRate == 0)
        return 0;
    // The product is made in 64 bits, and the division rounds down: 66150 frames at 44100 Hz give
    // 1500 ms.
    return static_cast<u32>(m_State->lengthFrames * 1000u / m_State->sampleRate);
}

// Writes interleaved left and right samples, so the output needs room for twice the number of
// frames. Fewer frames than asked for means that the stream ended or could not be read further.
std::size_t CVorbisDecoder::ReadStereo(std::int16_t* out, std::size_t frames, f32 leftGain, f32 rightGain)
{
    if (!m_State)
        return 0;
    std::size_t written = 0;
    int holes = 0;
    while (written < frames)
    {
        float** channels = nullptr;
        int link = 0;
        const int wanted = static_cast<int>(std::min<std::size_t>(frames - written, 4096));
        // One call may give fewer frames than wanted, hence the loop. The channel arrays belong to
        // vorbisfile and hold only until its next call.
        const long decoded = ov_read_float(&m_State->file, &channels, wanted, &link);
        // Up to seven interruptions in a row are skipped. The eighth fails this test and, being
        // negative, ends the read below.
        if (decoded == OV_HOLE && ++holes < MAX_HOLES)
            continue;
        if (decoded <= 0)
            break;
        holes = 0;
        // Chained streams can differ in their channels, so the count is looked up for the link
        // these frames came from.
        const vorbis_info* info = ov_info(&m_State->file, link);
        const int count = info != nullptr ? info->channels : 0;
        if (count < 1)
            break;
        const float* left = channels[0];
        const float* right = channels[count >= 3 ? 2 : (count == 2 ? 1 : 0)];
        for (long i = 0; i < decoded; ++i)
        {
            out[2 * written] = ToSample(left[i] * leftGain);
            out[2 * written + 1] = ToSample(right[i] * rightGain);
            ++written;
        }
    }
    return written;
}

bool CVorbisDecoder::Rewind()
{
    // Seeks to the first byte, so the next read begins at the start of the track.
    return m_State && ov_raw_seek(&m_State->file, 0) == 0;
}
} // namespace Zell::SoundKit
