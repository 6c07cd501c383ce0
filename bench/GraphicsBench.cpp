// Pictures and text: DXT decoding, word-wrapping and drawing a 2,000-character paragraph, and a 1024 x 768
// PNG loaded through the resource pack against the rendering library loading the same file from disk.
#include "TempDir.h"
#include "TestApplication.h"
#include "graphics/CBitmapFont.h"
#include "graphics/CWordWrapTextPrinter.h"
#include "graphics/DdsFormat.h"
#include "graphics/DxtDecoder.h"
#include "graphics/PictureLoading.h"
#include "resources/CFileSystemResourcePack.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>
#include <random>
#include <vector>

namespace
{
using namespace Zell;

// Times DXT decoding, text layout and drawing, and PNG loading, with the input of each made before
// its timed loop. The DXT benchmarks decode random blocks into one pixel buffer. The text
// benchmarks share a fixture that starts the application, installs a resource pack and loads a
// font through it, in that order. The PNG benchmarks share another, whose driver saves a painted
// picture to a temporary folder, so that both load the same file, one by resource path and one by
// file path.
constexpr u32 DXT_SIDE = 1024;

// Blocks of varied end points and indices, as a real picture has.
std::vector<u8> RandomBlocks(s32 kind)
{
    // 1024 x 1024 pixels are 256 x 256 blocks, of 8 bytes in DXT1 and 16 in DXT5, so 512 KB or 1
    // MB.
    const Internal::TDdsLevelLayout layout = Internal::GetDdsLevelLayout(kind, DXT_SIDE, DXT_SIDE);
    std::vector<u8> blocks(static_cast<std::size_t>(layout.Bytes()));
    // The fixed seed gives the same blocks in every run, which keeps runs comparable.
    std::mt19937 random(7);
    for (u8& byte : blocks)
        byte = static_cast<u8>(random());
    return blocks;
}

void DecodeDxt(benchmark::State& state, s32 kind)
{
    const std::vector<u8> blocks = RandomBlocks(kind);
    // Allocated once, so the loop times decoding alone.
    std::vector<u32> pixels(DXT_SIDE * DXT_SIDE);
    for (auto _ : state)
    {
        Internal::DecodeDxtLevel(kind, blocks.data(), DXT_SIDE, DXT_SIDE, pixels.data(), DXT_SIDE);
        benchmark::DoNotOptimize(pixels.data());
    }
    // Counts the 4 MB of pixels that come out and not the blocks that go in, so both formats are
    // measured on the same scale.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * DXT_SIDE * DXT_SIDE * 4);
}

void BM_DecodeDxt1(benchmark::State& state)
{
    DecodeDxt(state, 1);
}
BENCHMARK(BM_DecodeDxt1);

void BM_DecodeDxt5(benchmark::State& state)
{
    DecodeDxt(state, 5);
}
BENCHMARK(BM_DecodeDxt5);

// An application on the null driver with the sample game's fonts.
struct TTextFixture
{
    TTextFixture()
    {
        app.Init();
        // Has to come before LoadFont, whose resource path is looked up in this pack.
        app.resourcePack = std::make_unique<Internal::CFileSystemResourcePack>(ZELL_SAMPLE_DIR "/data");
        app.GetFonts().LoadFont("arial_16", TResourcePath("fonts/arial16_en.fnt"));
        // One of the marked phrases is split over two words, so its text holds a space as well.
        const std::string words[] = {"The",     "old",   "[[item:brass", "key]]", "lies", "under",
                                     "a",       "loose", "floorboard",   "near",  "the",  "[[location:Study]]",
                                     "window,", "where"};
        for (std::size_t i = 0; paragraph.size() < 2000; ++i)
            paragraph += words[i % std::size(words)] + " ";
        // The loop stops at the first word that reaches 2,000, so the surplus is cut off. The item
        // counts of both text benchmarks rely on the exact length.
        paragraph.resize(2000);
    }

    ZellTest::ApplicationFixtureBase base;
    ZellTest::TestApplication app{base.platform};
    std::string paragraph;
};

void BM_WordWrapParagraph(benchmark::State& state)
{
    TTextFixture fixture;
    // Made after the fixture, which registers the font named here.
    CWordWrapTextPrinter printer("arial_16", 600);
    for (auto _ : state)
    {
        printer.SetText(fixture.paragraph);
        benchmark::DoNotOptimize(printer.GetSpans().data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2000);
}
BENCHMARK(BM_WordWrapParagraph);

void BM_DrawParagraph(benchmark::State& state)
{
    TTextFixture fixture;
    CWordWrapTextPrinter printer("arial_16", 600);
    // Set once outside the loop, so that setting the text is not timed with the drawing.
    printer.SetText(fixture.paragraph);
    irr::video::IVideoDriver* driver = fixture.app.GetVideoDriver();
    for (auto _ : state)
    {
        // Drawing has to lie between beginScene and endScene. The flags clear the colour buffer
        // and leave the depth buffer alone.
        driver->beginScene(true, false);
        benchmark::DoNotOptimize(printer.Draw(10, 10));
        driver->endScene();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2000);
}
BENCHMARK(BM_DrawParagraph);

// A data folder holding one 1024 x 768 PNG of noisy gradients, which compresses as a painted picture does.
struct TPngFixture
{
    TPngFixture()
    {
        app.Init();
        irr::video::IVideoDriver* driver = app.GetVideoDriver();
        irr::video::IImage* image = driver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(1024, 768));
        std::mt19937 random(3);
        // Red and green rise slowly with up to 7 of noise, blue has none: x = 100, y = 90 gives
        // red 25 to 32, green 30 to 37 and blue 23. At the right edge red can reach 262, which the
        // mask wraps to 6.
        for (u32 y = 0; y < 768; ++y)
            for (u32 x = 0; x < 1024; ++x)
                image->setPixel(x, y,
                                irr::video::SColor(255, (x / 4 + random() % 8) & 255, (y / 3 + random() % 8) & 255,
                                                   ((x + y) / 8) & 255));
        // Puts the tex folder in place before the driver writes into it.
        ZellTest::WriteFile(data.File("tex/.keep"), "");
        driver->writeImageToFile(image, data.File("tex/picture.png").c_str());
        // Gives back the reference that createImage handed over.
        image->drop();
        app.resourcePack = std::make_unique<Internal::CFileSystemResourcePack>(data.Path());
    }

    ZellTest::ApplicationFixtureBase base;
    ZellTest::TestApplication app{base.platform};
    ZellTest::TempDir data;
};

void BM_LoadPngThroughPack(benchmark::State& state)
{
    TPngFixture fixture;
    for (auto _ : state)
    {
        // The resource path names the picture without its extension, unlike the file path below.
        const TIrrPtr<irr::video::IImage> image = LoadTextureImage(TResourcePath("tex/picture"));
        benchmark::DoNotOptimize(image.Get());
    }
}
BENCHMARK(BM_LoadPngThroughPack)->Unit(benchmark::kMillisecond);

void BM_LoadPngIrrlichtFromDisk(benchmark::State& state)
{
    TPngFixture fixture;
    const std::string file = fixture.data.File("tex/picture.png");
    irr::video::IVideoDriver* driver = fixture.app.GetVideoDriver();
    for (auto _ : state)
    {
        // createImageFromFile decodes the file on every call, without the texture cache that
        // getTexture uses, so each pass does the full work.
        const TIrrPtr<irr::video::IImage> image(driver->createImageFromFile(file.c_str()));
        benchmark::DoNotOptimize(image.Get());
    }
}
BENCHMARK(BM_LoadPngIrrlichtFromDisk)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
