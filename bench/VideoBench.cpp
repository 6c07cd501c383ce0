// Video: the sample's 2 s clip decoded to RGB frames through the video animator (read through the
// resource pack, headers checked, every frame converted into a texture in memory) against libtheora
// decoding the same file read straight from disk into a plain buffer with the same conversion, and
// against libtheora's decoding alone. Items per second are the frames per second reached.
#include "BufferTexture.h"
#include "TempDir.h"
#include "TestApplication.h"
#include "core/TIrrPtr.h"
#include "graphics/CSpriteStandalone.h"
#include "resources/CFileSystemResourcePack.h"
#include "widgets/CVideoPlayerAnimator.h"
#include "widgets/CWidget.h"
#include "widgets/YuvConversion.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <ogg/ogg.h>
#include <theora/theora.h>
#include <vector>

namespace
{
using namespace Zell;

constexpr const char* SAMPLE_VIDEO = "video/sunset.ogv";

// The animator with its frames going into a texture in memory, as the null driver has none to lock.
class MemoryVideo : public CVideoPlayerAnimator
{
  public:
    using CVideoPlayerAnimator::CVideoPlayerAnimator;

  protected:
    std::unique_ptr<ISprite> MakeFrameSprite(const std::string&, u32 width, u32 height) const override
    {
        const TIrrPtr<ZellTest::BufferTexture> texture(new ZellTest::BufferTexture(width, height, width * 4));
        return std::make_unique<CSpriteStandalone>(texture.Get());
    }
};

struct TBenchData
{
    TBenchData() { app.resourcePack = std::make_unique<Internal::CFileSystemResourcePack>(ZELL_SAMPLE_DIR "/data"); }

    ZellTest::ApplicationFixtureBase fixture;
    ZellTest::TestApplication app{fixture.platform};
};

TBenchData& Data()
{
    static TBenchData data;
    return data;
}

void BM_DecodeSampleThroughTheAnimator(benchmark::State& state)
{
    Data();
    int frames = 0;
    for (auto _ : state)
    {
        CWidget widget(nullptr, nullptr, "");
        widget.SetWidth(160);
        widget.SetHeight(120);
        auto video = std::make_shared<MemoryVideo>(TResourcePath(SAMPLE_VIDEO));
        widget.AddRenderAnimator(video);
        u32 time = 0;
        frames = 0;
        while (video->IsPlaying())
        {
            time += static_cast<u32>(video->GetFrameDuration());
            video->Update(time);
            ++frames;
        }
        --frames;
        benchmark::DoNotOptimize(video->GetFrameSprite());
    }
    state.SetItemsProcessed(state.iterations() * frames);
}

// A plain player on libogg and libtheora: the file read from disk, headers, then every packet decoded,
// and converted to 32-bit pixels when asked.
int DecodeDirectly(const std::string& path, bool convert, std::vector<u8>& pixels)
{
    const std::string file = ZellTest::ReadFile(path);
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(file.size()));
    std::memcpy(buffer, file.data(), file.size());
    ogg_sync_wrote(&sync, static_cast<long>(file.size()));
    theora_info info;
    theora_comment comment;
    theora_info_init(&info);
    theora_comment_init(&comment);
    ogg_stream_state stream;
    ogg_page page;
    ogg_packet packet;
    int headers = 0;
    bool started = false;
    while (ogg_sync_pageout(&sync, &page) == 1)
    {
        if (!started)
        {
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            started = true;
        }
        ogg_stream_pagein(&stream, &page);
    }
    while (headers < 3 && ogg_stream_packetout(&stream, &packet) == 1)
        if (theora_decode_header(&info, &comment, &packet) >= 0)
            ++headers;
    theora_state decoder;
    theora_decode_init(&decoder, &info);
    const u32 width = info.frame_width;
    const u32 height = info.frame_height;
    pixels.resize(static_cast<std::size_t>(width) * height * 4);
    int frames = 0;
    while (ogg_stream_packetout(&stream, &packet) == 1)
    {
        theora_decode_packetin(&decoder, &packet);
        yuv_buffer yuv;
        theora_decode_YUVout(&decoder, &yuv);
        ++frames;
        if (!convert)
            continue;
        TYuvPlanes planes;
        planes.y = yuv.y;
        planes.u = yuv.u;
        planes.v = yuv.v;
        planes.yWidth = yuv.y_width;
        planes.yHeight = yuv.y_height;
        planes.yStride = yuv.y_stride;
        planes.uvWidth = yuv.uv_width;
        planes.uvHeight = yuv.uv_height;
        planes.uvStride = yuv.uv_stride;
        ConvertYuv420ToBgra(planes, width, height, pixels.data(), width * 4);
    }
    theora_clear(&decoder);
    theora_comment_clear(&comment);
    theora_info_clear(&info);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return frames;
}

void DecodeWithLibtheora(benchmark::State& state, bool convert)
{
    const std::string path = std::string(ZELL_SAMPLE_DIR) + "/data/" + SAMPLE_VIDEO;
    std::vector<u8> pixels;
    int frames = 0;
    for (auto _ : state)
    {
        frames = DecodeDirectly(path, convert, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * frames);
}

void BM_DecodeSampleWithLibtheoraToRgb(benchmark::State& state)
{
    DecodeWithLibtheora(state, true);
}

void BM_DecodeSampleWithLibtheoraOnly(benchmark::State& state)
{
    DecodeWithLibtheora(state, false);
}
} // namespace

BENCHMARK(BM_DecodeSampleThroughTheAnimator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeSampleWithLibtheoraToRgb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeSampleWithLibtheoraOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
