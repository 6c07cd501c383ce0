// zell-soundgen: synthesises the sample game's sounds and writes them as Ogg Vorbis files: two music
// tracks in "music", the hall's ambient clock and click effect, the study's find effect and the head-up
// scene's button click, each in its scene's "sound" folder.
//
//   zell-soundgen SAMPLE-DATA-FOLDER
#include "OggEncoder.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace ZellTools;

namespace
{
constexpr double PI = 3.14159265358979323846;
constexpr int RATE = 22050;

struct TSound
{
    std::string path;
    double seconds;
    // The sample at a time in seconds.
    std::function<double(double)> wave;
};

double Sine(double frequency, double t)
{
    return std::sin(2.0 * PI * frequency * t);
}

// 0 outside [start, start + length], a raised cosine over it.
double Pip(double t, double start, double length)
{
    if (t < start || t > start + length)
        return 0.0;
    return 0.5 - 0.5 * std::cos(2.0 * PI * (t - start) / length);
}

// A chord held for the whole track and a melody of one note a second, each note faded in and out
// over 20 ms. Every frequency makes whole cycles over the track, so the loop has no seam; all of it
// lies below 700 Hz, apart from the effects.
std::function<double(double)> Theme(std::vector<double> chord, std::vector<double> melody)
{
    return [chord, melody](double t)
    {
        double sample = 0.0;
        for (const double frequency : chord)
            sample += 0.11 * Sine(frequency, t);
        const auto note = static_cast<std::size_t>(t) % melody.size();
        const double inNote = t - std::floor(t);
        const double envelope = std::min({1.0, inNote / 0.02, (1.0 - inNote) / 0.02});
        return sample + 0.12 * envelope * Sine(melody[note], t);
    };
}

std::vector<TSound> SampleSounds()
{
    return {
        {"music/intro_theme.ogg", 8.0, Theme({220.0, 277.5, 330.0}, {440.0, 495.0, 556.0, 660.0})},
        {"music/study_theme.ogg", 8.0, Theme({146.75, 174.5, 220.0}, {293.5, 349.0, 440.0, 392.0})},
        // Tick and tock of a hall clock: a pip each half second.
        {"locations/INTRO/HALL/sound/hall_clock.ogg", 2.0,
         [](double t)
         {
             double sample = 0.0;
             for (int beat = 0; beat < 4; ++beat)
                 sample += 0.6 * Pip(t, 0.5 * beat, 0.03) * Sine(beat % 2 == 0 ? 1500.0 : 1200.0, t);
             return sample;
         }},
        // A short bright click that dies away.
        {"locations/INTRO/HALL/sound/click.ogg", 0.15,
         [](double t) { return 0.8 * std::exp(-t / 0.04) * std::min(1.0, t / 0.002) * Sine(3000.0, t); }},
        // A rising sparkle when a hidden object is found.
        {"locations/INTRO/STUDY/sound/find_clue.ogg", 0.5,
         [](double t) { return 0.5 * Pip(t, 0.0, 0.5) * std::sin(2.0 * PI * (1800.0 * t + 800.0 * t * t)); }},
        {"locations/UI/INV/sound/button_click.ogg", 0.08,
         [](double t) { return 0.6 * Pip(t, 0.0, 0.08) * Sine(2400.0, t); }},
    };
}

TPcm Render(const TSound& sound)
{
    TPcm pcm;
    pcm.channels = 1;
    pcm.sampleRate = RATE;
    const auto frames = static_cast<std::size_t>(std::lround(sound.seconds * RATE));
    pcm.samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i)
        pcm.samples[i] = static_cast<float>(sound.wave(static_cast<double>(i) / RATE));
    return pcm;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: zell-soundgen SAMPLE-DATA-FOLDER\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    for (const TSound& sound : SampleSounds())
    {
        const std::filesystem::path file = root / sound.path;
        std::filesystem::create_directories(file.parent_path());
        const std::string bytes = EncodeOggVorbis(Render(sound), 0.0f);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
        {
            std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
            return 1;
        }
        std::printf("%s: %zu bytes\n", sound.path.c_str(), bytes.size());
    }
    return 0;
}
