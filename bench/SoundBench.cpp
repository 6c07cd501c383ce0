// Sound: decoding a 30 s Ogg Vorbis track the way the sound kit does (through the resource pack's file
// factory into memory, every page checked, decoded to 16-bit stereo) against libvorbisfile decoding the
// same file straight from disk; and starting 32 sounds at once on the OpenAL output, through the kit and
// through the sound manager, against libvorbisfile opening the same effects and decoding their first buffers.
#include "OggEncoder.h"
#include "SoundFixtures.h"
#include "TestApplication.h"
#include "core/TIrrPtr.h"
#include "platform/soundkit/CVorbisDecoder.h"
#include "platform/soundkit/IFileReader.h"
#include "platform/soundkit/ISound.h"
#include "platform/soundkit/ISoundEngine.h"
#include "platform/soundkit/SoundKit.h"
#include "resources/CFileSystemResourcePack.h"
#include "sound/CResourcePackFileFactory.h"
#include "sound/CSoundEngine.h"
#include "sound/SoundEventLoading.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace
{
using namespace Zell;

// Sets the number of effect files and definitions as well as the starts per pass, so the item
// rates of the three start benchmarks compare directly.
constexpr int SOUNDS_AT_ONCE = 32;
// Written as the uid of the sound definitions and parsed again for Play; both uses must name the
// same scene.
constexpr const char* HALL = "a6244738-5c8e-46ad-b9cb-9983784f02a1";

// Half a minute of a chord and a melody at 44.1 kHz in stereo, as a music track is.
std::string LongTrack()
{
    ZellTools::TPcm pcm;
    pcm.channels = 2;
    pcm.sampleRate = 44100;
    // 30 * 44100 gives 1,323,000 frames, and twice as many samples for two channels.
    const int frames = 30 * pcm.sampleRate;
    pcm.samples.resize(static_cast<std::size_t>(frames) * 2);
    // One note per second, repeating after four: at t = 5.3 the index is 5 % 4 = 1, which is 495
    // Hz.
    const double notes[] = {440.0, 495.0, 556.0, 660.0};
    for (int i = 0; i < frames; ++i)
    {
        const double t = static_cast<double>(i) / pcm.sampleRate;
        // The chord peaks at 0.2 and the melody at 0.15, so the left channel stays within 0.35 and
        // the right within 0.275, clear of clipping.
        const double chord = 0.1 * (std::sin(2 * M_PI * 220 * t) + std::sin(2 * M_PI * 277.5 * t));
        const double melody = 0.15 * std::sin(2 * M_PI * notes[static_cast<int>(t) % 4] * t);
        // Samples are interleaved: frame 10 fills 20 (left) and 21 (right). The right channel
        // takes the melody inverted at half strength, so the two channels differ.
        pcm.samples[2 * static_cast<std::size_t>(i)] = static_cast<float>(chord + melody);
        pcm.samples[2 * static_cast<std::size_t>(i) + 1] = static_cast<float>(chord - 0.5 * melody);
    }
    return ZellTools::EncodeOggVorbis(pcm, 0.3f);
}

// A data folder with the track, 32 effects of a scene and their definitions, and an application over it.
struct TBenchData
{
    TBenchData()
    {
        ZellTest::WriteFile(folder.File("music/long.ogg"), LongTrack());
        std::string sounds = "<Scene>";
        for (int i = 0; i < SOUNDS_AT_ONCE; ++i)
        {
            const std::string code = "effect" + std::to_string(i);
            // Each effect has its own pitch, from 400 Hz for effect0 to 1950 Hz for effect31. The
            // folder is in upper case here while the kit benchmark asks for it in lower case, so
            // that lookup relies on the pack ignoring case.
            ZellTest::WriteFile(folder.File("locations/INTRO/HALL/sound/" + code + ".ogg"),
                                ZellTest::ToneOgg(0.5, 400.0 + 50.0 * i));
            // All definitions share the uid and differ by code, so Play needs both to pick one.
            sounds += std::string("<Sound uid='") + HALL + "' code='" + code + "' file='" + code + "'/>";
        }
        ZellTest::WriteFile(folder.File("locations/INTRO/HALL/sounds.xml"), sounds + "</Scene>");
        // The pack is created last, when the files it serves are already written.
        app.resourcePack = std::make_unique<Internal::CFileSystemResourcePack>(folder.Path());
    }

    // Makes OpenAL Soft use its null output, so no audio hardware is needed. It is declared first
    // so that the variable is set before the application is built.
    ZellTest::ScopedEnv silentDevice{"ALSOFT_DRIVERS", "null"};
    ZellTest::ApplicationFixtureBase fixture;
    ZellTest::TestApplication app{fixture.platform};
    ZellTest::TempDir folder;
};

// Built on the first call and kept until the program ends, so the track is encoded once. The
// benchmarks call it before their loops to keep that work out of the timing.
TBenchData& Data()
{
    static TBenchData data;
    return data;
}

void BM_DecodeTrackThroughThePack(benchmark::State& state)
{
    // Called for its effect alone: the file factory takes no pack as argument and depends on the
    // application being set up.
    Data();
    const TIrrPtr<CResourcePackFileFactory> factory(new CResourcePackFileFactory());
    // Two samples per frame, enough for the 4096 frames requested per call below.
    std::vector<std::int16_t> block(2 * 4096);
    for (auto _ : state)
    {
        const TIrrPtr<SoundKit::IFileReader> reader(factory->createFileReader("music/long.ogg"));
        std::vector<u8> bytes(static_cast<std::size_t>(reader->getSize()));
        reader->read(bytes.data(), static_cast<s32>(bytes.size()));
        SoundKit::CVorbisDecoder decoder;
        // The buffer is moved into the decoder, so every pass has to read the file again; that
        // reading is meant to be timed.
        decoder.Open(std::move(bytes));
        std::size_t frames = 0;
        // A result of zero frames marks the end of the track and ends the loop.
        while (const std::size_t decoded = decoder.ReadStereo(block.data(), 4096, 1.0f, 1.0f))
            frames += decoded;
        benchmark::DoNotOptimize(frames);
    }
}

void BM_DecodeTrackFromDiskWithVorbisfile(benchmark::State& state)
{
    const std::string path = Data().folder.File("music/long.ogg");
    // Four bytes per frame: two channels of 16 bits.
    std::vector<char> block(4 * 4096);
    for (auto _ : state)
    {
        OggVorbis_File file;
        ov_fopen(path.c_str(), &file);
        long total = 0;
        int link = 0;
        // The arguments ask for little-endian, 16-bit, signed samples. ov_read may return less
        // than the block holds, so the loop goes on until it returns zero.
        while (const long bytes = ov_read(&file, block.data(), static_cast<int>(block.size()), 0, 2, 1, &link))
        {
            // An error is negative and would count as true in the loop condition, so it needs its
            // own exit.
            if (bytes < 0)
                break;
            total += bytes;
        }
        // Also closes the file that ov_fopen opened.
        ov_clear(&file);
        benchmark::DoNotOptimize(total);
    }
}

void BM_Start32SoundsOnTheKit(benchmark::State& state)
{
    Data();
    const TIrrPtr<SoundKit::ISoundEngine> kit(SoundKit::createIrrKlangDevice(SoundKit::ESoundOutputDriver::AUTO_DETECT,
                                                                             0, nullptr, SoundKit::SOUND_KIT_VERSION));
    const TIrrPtr<CResourcePackFileFactory> factory(new CResourcePackFileFactory());
    // The factory must be registered before play2D, because the paths are names inside the pack
    // and not paths on disk.
    kit->addFileFactory(factory.Get());
    std::vector<std::string> paths;
    for (int i = 0; i < SOUNDS_AT_ONCE; ++i)
        paths.push_back("locations/intro/hall/sound/effect" + std::to_string(i) + ".ogg");
    for (auto _ : state)
    {
        for (const std::string& path : paths)
        {
            // Started paused so that the volume is in place before playback begins.
            const TIrrPtr<SoundKit::ISound> sound(kit->play2D(path.c_str(), false, true, true));
            sound->setVolume(0.5f);
            sound->setIsPaused(false);
        }
        // Stopping is left out of the time, and each pass starts with no sounds playing.
        state.PauseTiming();
        kit->stopAllSounds();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * SOUNDS_AT_ONCE);
}

// The bare work of a start: libvorbisfile opens each effect from memory and decodes what the kit first
// queues (four buffers of 100 ms).
void BM_Open32EffectsWithVorbisfile(benchmark::State& state)
{
    // Loaded before the loop, so disk access is not timed; the strings must outlive the memory
    // streams opened on them.
    std::vector<std::string> files;
    for (int i = 0; i < SOUNDS_AT_ONCE; ++i)
        files.push_back(
            ZellTest::ReadFile(Data().folder.File("locations/INTRO/HALL/sound/effect" + std::to_string(i) + ".ogg")));
    std::vector<char> block(4 * 2205);
    for (auto _ : state)
    {
        for (std::string& bytes : files)
        {
            std::FILE* memory = fmemopen(bytes.data(), bytes.size(), "rb");
            OggVorbis_File file;
            ov_open(memory, &file, nullptr, 0);
            int link = 0;
            // 4 * 2205 * 2 is 17,640 bytes. With at most 4096 per read this takes five reads or
            // more, since ov_read may return less than asked.
            for (long wanted = 4 * 2205 * 2; wanted > 0;)
            {
                const long got =
                    ov_read(&file, block.data(), static_cast<int>(std::min<long>(wanted, 4096)), 0, 2, 1, &link);
                // Zero is the end of the effect and a negative value an error; either way there is
                // nothing more to decode.
                if (got <= 0)
                    break;
                wanted -= got;
            }
            // Closes the memory stream too, as ov_open took it over.
            ov_clear(&file);
        }
    }
    state.SetItemsProcessed(state.iterations() * SOUNDS_AT_ONCE);
}

void BM_Start32SoundsThroughTheManager(benchmark::State& state)
{
    TBenchData& data = Data();
    CSoundEngine& sound = data.app.GetSoundEngine();
    // The library may call this function several times while it settles the number of passes, and
    // the engine is shared; the check keeps initialisation and loading from being repeated.
    if (!sound.IsSoundEnabled())
    {
        sound.Init();
        LoadSoundEvents(sound.GetDefinitions());
    }
    const TSoundGuid hall = TSoundGuid::FromString(HALL);
    for (auto _ : state)
    {
        // Building the code text is part of the measured time.
        for (int i = 0; i < SOUNDS_AT_ONCE; ++i)
            benchmark::DoNotOptimize(sound.Play(hall, "effect" + std::to_string(i)));
        state.PauseTiming();
        sound.StopAllSoundEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * SOUNDS_AT_ONCE);
}
} // namespace

// Decoding half a minute of music is reported in milliseconds, the starts below in microseconds.
BENCHMARK(BM_DecodeTrackThroughThePack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeTrackFromDiskWithVorbisfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start32SoundsOnTheKit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Open32EffectsWithVorbisfile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Start32SoundsThroughTheManager)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
