// zell-videogen: draws the sample game's video, a short evening over the sea, and writes it as an Ogg
// Theora file; with a second folder it also writes the seeds of the video reader's fuzz target.
//
//   zell-videogen SAMPLE-DATA-FOLDER [FUZZ-SEED-FOLDER]
#include "TheoraEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace ZellTools;

namespace
{
constexpr double PI = 3.14159265358979323846;
constexpr int WIDTH = 160;
constexpr int HEIGHT = 120;
constexpr int FPS = 25;
constexpr int FRAMES = 2 * FPS;
constexpr int HORIZON = 70;

struct TRgb
{
    double red;
    double green;
    double blue;
};

TRgb Mix(const TRgb& a, const TRgb& b, double t)
{
    return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t};
}

// The picture at a time in seconds: a sky darkening from orange to violet, a sun sinking towards the
// horizon, and a sea whose bands of light roll towards the viewer.
TRgb Pixel(int x, int y, double t)
{
    const double sunX = 80.0;
    const double sunY = 30.0 + 14.0 * t;
    if (y < HORIZON)
    {
        const double height = static_cast<double>(y) / HORIZON;
        const TRgb sky = Mix(Mix({250, 150, 60}, {120, 60, 140}, t / 2.0), {255, 200, 120}, height);
        const double distance = std::hypot(x - sunX, y - sunY);
        if (distance < 12.0)
            return Mix({255, 240, 170}, sky, std::max(0.0, distance - 11.0));
        return sky;
    }
    const double depth = static_cast<double>(y - HORIZON) / (HEIGHT - HORIZON);
    const double wave = 0.5 + 0.5 * std::sin(2.0 * PI * (8.0 / (0.2 + depth) * 0.1 - 1.5 * t) + 0.05 * x);
    const TRgb sea = Mix({30, 60, 110}, {10, 25, 60}, depth);
    const double glitter = std::abs(x - sunX) < 14.0 - 8.0 * depth ? 0.6 * wave : 0.15 * wave;
    return Mix(sea, {255, 190, 110}, glitter);
}

TYuvFrame DrawFrame(double t)
{
    TYuvFrame frame = FlatFrame(WIDTH, HEIGHT, 0, 128, 128);
    const int chromaWidth = (WIDTH + 1) / 2;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
        {
            const TRgb colour = Pixel(x, y, t);
            std::uint8_t luma = 0;
            std::uint8_t u = 0;
            std::uint8_t v = 0;
            RgbToYuv(static_cast<int>(colour.red), static_cast<int>(colour.green), static_cast<int>(colour.blue), luma,
                     u, v);
            frame.y[static_cast<std::size_t>(y * WIDTH + x)] = luma;
            // The chroma of each 2 x 2 block is that of its top-left pixel.
            if (x % 2 == 0 && y % 2 == 0)
            {
                const auto at = static_cast<std::size_t>((y / 2) * chromaWidth + x / 2);
                frame.u[at] = u;
                frame.v[at] = v;
            }
        }
    return frame;
}

TVideo SampleVideo()
{
    TVideo video;
    video.width = WIDTH;
    video.height = HEIGHT;
    video.fpsNumerator = FPS;
    video.fpsDenominator = 1;
    for (int i = 0; i < FRAMES; ++i)
        video.frames.push_back(DrawFrame(static_cast<double>(i) / FPS));
    return video;
}

// Four flat 32 x 32 frames, grey, red, green and blue.
TVideo SeedVideo()
{
    TVideo video;
    const int colours[4][3] = {{128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (const auto& colour : colours)
    {
        std::uint8_t y = 0;
        std::uint8_t u = 0;
        std::uint8_t v = 0;
        RgbToYuv(colour[0], colour[1], colour[2], y, u, v);
        video.frames.push_back(FlatFrame(video.width, video.height, y, u, v));
    }
    return video;
}

bool Write(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
    {
        std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("%s: %zu bytes\n", file.string().c_str(), bytes.size());
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3)
    {
        std::fprintf(stderr, "usage: zell-videogen SAMPLE-DATA-FOLDER [FUZZ-SEED-FOLDER]\n");
        return 2;
    }
    if (!Write(std::filesystem::path(argv[1]) / "video" / "sunset.ogv", EncodeOggTheora(SampleVideo(), 40)))
        return 1;
    if (argc == 3)
    {
        const std::filesystem::path seeds(argv[2]);
        const std::string seed = EncodeOggTheora(SeedVideo());
        if (!Write(seeds / "flat.ogv", seed) || !Write(seeds / "truncated.ogv", seed.substr(0, seed.size() / 3)))
            return 1;
    }
    return 0;
}
