#pragma once

#include <string>
#include <vector>

namespace ZellTest
{
// A 16-bit PCM WAV file as an audio output wrote it, its channels mixed down to one. A file whose
// writer did not get to fill in the chunk sizes is read to its end.
class WavRecording
{
  public:
    // An empty recording when the file is missing or is no 16-bit PCM WAV file.
    static WavRecording Read(const std::string& path);

    bool IsEmpty() const { return m_Samples.empty(); }
    int SampleRate() const { return m_SampleRate; }
    double Seconds() const { return m_SampleRate > 0 ? static_cast<double>(m_Samples.size()) / m_SampleRate : 0.0; }
    // The amplitude (in sample units) of a sine tone of the frequency within the span starting at
    // the time, measured through a Hann window; 0 outside the recording.
    double ToneLevel(double frequency, double start, double length) const;

  private:
    int m_SampleRate = 0;
    std::vector<double> m_Samples;
};
} // namespace ZellTest
