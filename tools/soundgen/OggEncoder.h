#pragma once

#include <string>
#include <vector>

namespace ZellTools
{
// Samples of one channel, or interleaved ones, from -1 to 1.
struct TPcm
{
    int channels = 1;
    int sampleRate = 22050;
    std::vector<float> samples;

    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// The whole Ogg Vorbis file of the samples at the quality (-0.1 lowest to 1 highest); the same input
// always gives the same bytes.
std::string EncodeOggVorbis(const TPcm& pcm, float quality = 0.0f);
} // namespace ZellTools
