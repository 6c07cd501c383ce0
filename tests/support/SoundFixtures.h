#pragma once

#include <string>

namespace ZellTest
{
// The bytes of an Ogg Vorbis file holding a sine tone; 0 seconds gives a stream without samples.
std::string ToneOgg(double seconds, double frequency = 440.0, int channels = 1, int sampleRate = 22050);

// The same file cut at the given part of its length (0 to 1), with one byte changed at an offset,
// or with bytes after its end.
std::string TruncatedOgg(const std::string& ogg, double part);
std::string CorruptedOgg(const std::string& ogg, std::size_t offset);
std::string OggWithTrailingBytes(const std::string& ogg);
} // namespace ZellTest
