/*
 * Turns a WAV file held wholly in memory into one mono sample per frame, and measures how strongly
 * a frequency sounds in a span of it. Read walks the chunks in file order and needs the channel
 * count from "fmt " before it can decode "data", so a data chunk that comes first is passed over.
 * ToneLevel then works on the samples and the rate that Read stored.
 */
#include "WavRecording.h"

#include "TempDir.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ZellTest
{
namespace
{
constexpr double PI = 3.14159265358979323846;
constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xfffe;

std::uint32_t ReadU32(const std::string& bytes, std::size_t at)
{
    // Little-endian whatever the host's byte order: the bytes 10 00 00 00 give 16. The caller
    // makes sure that four bytes are there.
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::uint16_t ReadU16(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}
} // namespace

WavRecording WavRecording::Read(const std::string& path)
{
    WavRecording recording;
    if (!FileExists(path))
        return recording;
    const std::string bytes = ReadFile(path);
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return recording;
    int channels = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();)
    {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size())
        {
            const std::uint16_t format = ReadU16(bytes, body);
            const std::uint16_t bits = ReadU16(bytes, body + 14);
            if ((format != FORMAT_PCM && format != FORMAT_EXTENSIBLE) || bits != 16)
                return recording;
            channels = ReadU16(bytes, body + 2);
            recording.m_SampleRate = static_cast<int>(ReadU32(bytes, body + 4));
        }
        else if (id == "data" && channels > 0)
        {
            // A chunk size larger than the file is cut to the bytes present, and the division
            // drops an incomplete last frame: 10 bytes of stereo are 2 frames with 2 bytes left
            // over.
            const std::size_t available = bytes.size() - body;
            const std::size_t frameBytes = 2 * static_cast<std::size_t>(channels);
            const std::size_t frames = (size < available ? size : available) / frameBytes;
            recording.m_Samples.resize(frames);
            for (std::size_t frame = 0; frame < frames; ++frame)
            {
                double sum = 0.0;
                for (int channel = 0; channel < channels; ++channel)
                    sum += static_cast<std::int16_t>(
                        ReadU16(bytes, body + frame * frameBytes + 2 * static_cast<std::size_t>(channel)));
                // The mean, not the sum, so a tone present in just one of two channels counts at
                // half its amplitude.
                recording.m_Samples[frame] = sum / channels;
            }
            return recording;
        }
        // RIFF pads chunks to an even length, and the size leaves the pad byte out: a chunk of 5
        // bytes moves on by 6.
        at = body + size + (size & 1);
    }
    recording.m_Samples.clear();
    return recording;
}

double WavRecording::ToneLevel(double frequency, double start, double length) const
{
    // Seconds become sample indices: at 48000 Hz, start 0.5 and length 0.1 give first 24000 and
    // count 4800. A count below 2 must stop here, as the window divides by count - 1; an empty
    // recording with rate 0 stops here too, before the division by the rate.
    const auto first = static_cast<long>(std::lround(start * m_SampleRate));
    const auto count = static_cast<long>(std::lround(length * m_SampleRate));
    if (first < 0 || count < 2 || first + count > static_cast<long>(m_Samples.size()))
        return 0.0;
    // Goertzel's recurrence over the windowed span.
    const double coefficient = 2.0 * std::cos(2.0 * PI * frequency / m_SampleRate);
    double previous = 0.0;
    double beforePrevious = 0.0;
    for (long i = 0; i < count; ++i)
    {
        const double window = 0.5 - 0.5 * std::cos(2.0 * PI * static_cast<double>(i) / static_cast<double>(count - 1));
        const double current =
            m_Samples[static_cast<std::size_t>(first + i)] * window + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // The squared magnitude from the last two states, without the phase. Rounding can take it just
    // below zero, hence the max before the root. A matching tone of amplitude 1000 over 4800
    // samples has a magnitude of about 1200000, and dividing by 4800 / 4 gives 1000 back.
    const double power =
        previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    // A Hann window keeps half of a tone's amplitude, and the sum counts it half over the span.
    return std::sqrt(std::max(power, 0.0)) / (static_cast<double>(count) / 4.0);
}
} // namespace ZellTest
