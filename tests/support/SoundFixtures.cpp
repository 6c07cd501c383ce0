/*
 * Makes Ogg Vorbis data in memory, whole or damaged in a chosen way, so that sound tests need no
 * files.
 */
#include "SoundFixtures.h"

#include "OggEncoder.h"

#include <cmath>

namespace ZellTest
{
std::string ToneOgg(double seconds, double frequency, int channels, int sampleRate)
{
    ZellTools::TPcm pcm;
    pcm.channels = channels;
    pcm.sampleRate = sampleRate;
    // Half a second at 22050 Hz gives 11025 frames.
    const auto frames = static_cast<std::size_t>(std::lround(seconds * sampleRate));
    pcm.samples.resize(frames * static_cast<std::size_t>(channels));
    for (std::size_t frame = 0; frame < frames; ++frame)
    {
        const double value =
            0.5 * std::sin(2.0 * 3.14159265358979 * frequency * static_cast<double>(frame) / sampleRate);
        // The first channel peaks at 0.5 and the others at 0.25, so a test can tell them apart.
        for (int channel = 0; channel < channels; ++channel)
            pcm.samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] =
                static_cast<float>(channel == 0 ? value : value / 2.0);
    }
    return ZellTools::EncodeOggVorbis(pcm, 0.0f);
}

std::string TruncatedOgg(const std::string& ogg, double part)
{
    // Half of 1001 bytes is 500, as the fraction is dropped.
    return ogg.substr(0, static_cast<std::size_t>(static_cast<double>(ogg.size()) * part));
}

std::string CorruptedOgg(const std::string& ogg, std::size_t offset)
{
    std::string damaged = ogg;
    // The offset wraps round, so 1005 in 1000 bytes hits byte 5; ogg must not be empty. XOR with a
    // value other than zero is sure to change the byte.
    damaged[offset % damaged.size()] = static_cast<char>(damaged[offset % damaged.size()] ^ 0x5a);
    return damaged;
}

std::string OggWithTrailingBytes(const std::string& ogg)
{
    return ogg + "trailing bytes that are no page";
}
} // namespace ZellTest
