/*
 * Compresses a B, G, R, A picture into a DDS file held in memory. EncodeDds writes the header;
 * then, level by level, EncodeLevel cuts the picture into blocks of 4 by 4 pixels and HalfSize
 * makes the next level from the uncompressed pixels, so compression losses do not add up. A block
 * takes 8 bytes for colours, with 8 bytes of alpha before them for kind 5. Width and height must
 * be at least 1.
 */
#include "DxtEncoder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace ZellTools
{
namespace
{
using TPixel = std::array<int, 4>; // b, g, r, a

int To565(const TPixel& p)
{
    // Adding 127 before dividing by 255 rounds to the nearest step: red 128 gives 4095 / 255 = 16.
    return ((p[2] * 31 + 127) / 255) << 11 | ((p[1] * 63 + 127) / 255) << 5 | ((p[0] * 31 + 127) / 255);
}

TPixel From565(int c)
{
    const int r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    // Repeating the top bits in the low ones stretches the range to 0..255: 31 becomes 248 | 7 =
    // 255.
    return {(b << 3) | (b >> 2), (g << 2) | (g >> 4), (r << 3) | (r >> 2), 255};
}

int Distance(const TPixel& a, const TPixel& b)
{
    int sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return sum;
}

void Put16(std::vector<std::uint8_t>& out, int value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// End points: the darkest and brightest pixels of the block, always in four-colour order.
void EncodeColours(const std::array<TPixel, 16>& block, std::vector<std::uint8_t>& out)
{
    auto luma = [](const TPixel& p) { return p[2] * 3 + p[1] * 6 + p[0]; };
    const auto [low, high] = std::minmax_element(block.begin(), block.end(),
                                                 [&](const TPixel& a, const TPixel& b) { return luma(a) < luma(b); });
    int c0 = To565(*high);
    int c1 = To565(*low);
    // Brightness and 565 value can disagree: pure green is brighter here than pure red, yet its
    // 0x07E0 is below 0xF800. In DXT1 a first colour that is not above the second selects the
    // three-colour mode, where index 3 is transparent, so the larger value goes first.
    if (c0 < c1)
        std::swap(c0, c1);
    const TPixel p0 = From565(c0);
    const TPixel p1 = From565(c1);
    std::array<TPixel, 4> palette = {p0, p1, p0, p0};
    for (int i = 0; i < 3; ++i)
    {
        palette[2][i] = (2 * p0[i] + p1[i]) / 3;
        palette[3][i] = (p0[i] + 2 * p1[i]) / 3;
    }
    std::uint32_t indices = 0;
    for (int i = 0; i < 16; ++i)
    {
        int best = 0;
        for (int k = 1; k < 4; ++k)
            if (Distance(block[static_cast<std::size_t>(i)], palette[static_cast<std::size_t>(k)]) <
                Distance(block[static_cast<std::size_t>(i)], palette[static_cast<std::size_t>(best)]))
                best = k;
        // c0 == c1 leaves only index 0 meaningful.
        indices |= static_cast<std::uint32_t>(c0 == c1 ? 0 : best) << (2 * i);
    }
    Put16(out, c0);
    Put16(out, c1);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(indices >> (8 * i)));
}

// Eight interpolated alpha values between the block's largest and smallest alpha.
void EncodeAlpha(const std::array<TPixel, 16>& block, std::vector<std::uint8_t>& out)
{
    int a0 = 0, a1 = 255;
    for (const TPixel& p : block)
    {
        a0 = std::max(a0, p[3]);
        a1 = std::min(a1, p[3]);
    }
    std::array<int, 8> palette = {a0, a1};
    // With 255 and 0, entry 2 is 6 * 255 / 7 = 218 and entry 7 is 36. A first value above the
    // second selects this eight-value mode; when both are equal, index 0 is used, which means the
    // same in either mode.
    for (int i = 1; i < 7; ++i)
        palette[static_cast<std::size_t>(i + 1)] = ((7 - i) * a0 + i * a1) / 7;
    std::uint64_t indices = 0;
    for (int i = 0; i < 16; ++i)
    {
        int best = 0;
        for (int k = 1; k < 8; ++k)
            if (std::abs(block[static_cast<std::size_t>(i)][3] - palette[static_cast<std::size_t>(k)]) <
                std::abs(block[static_cast<std::size_t>(i)][3] - palette[static_cast<std::size_t>(best)]))
                best = k;
        indices |= static_cast<std::uint64_t>(a0 == a1 ? 0 : best) << (3 * i);
    }
    out.push_back(static_cast<std::uint8_t>(a0));
    out.push_back(static_cast<std::uint8_t>(a1));
    // Sixteen indices of three bits fill 48 bits, hence six bytes.
    for (int i = 0; i < 6; ++i)
        out.push_back(static_cast<std::uint8_t>(indices >> (8 * i)));
}

void EncodeLevel(const std::vector<std::uint8_t>& bgra, int width, int height, int kind, std::vector<std::uint8_t>& out)
{
    for (int by = 0; by < (height + 3) / 4; ++by)
        for (int bx = 0; bx < (width + 3) / 4; ++bx)
        {
            std::array<TPixel, 16> block{};
            for (int i = 0; i < 16; ++i)
            {
                // A block that reaches past the right or bottom edge repeats the last column or
                // row: a width of 6 gives two blocks, the second reading columns 4, 5, 5 and 5.
                const int x = std::min(width - 1, bx * 4 + i % 4);
                const int y = std::min(height - 1, by * 4 + i / 4);
                const std::uint8_t* p = &bgra[static_cast<std::size_t>((y * width + x) * 4)];
                block[static_cast<std::size_t>(i)] = {p[0], p[1], p[2], p[3]};
            }
            // The format wants alpha ahead of the colours; for other kinds the alpha is dropped.
            if (kind == 5)
                EncodeAlpha(block, out);
            EncodeColours(block, out);
        }
}

std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& bgra, int width, int height)
{
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<std::uint8_t> half(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
            {
                int sum = 0;
                for (int d = 0; d < 4; ++d)
                {
                    // Clamping serves sides of length 1, which have no neighbour. On longer odd
                    // sides the last column or row is left out: 5 columns give 2, made from
                    // columns 0 to 3.
                    const int sx = std::min(width - 1, 2 * x + d % 2);
                    const int sy = std::min(height - 1, 2 * y + d / 2);
                    sum += bgra[static_cast<std::size_t>((sy * width + sx) * 4 + c)];
                }
                half[static_cast<std::size_t>((y * w + x) * 4 + c)] = static_cast<std::uint8_t>(sum / 4);
            }
    return half;
}

void Put32(std::vector<std::uint8_t>& out, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}
} // namespace

std::vector<std::uint8_t> EncodeDds(const std::vector<std::uint8_t>& bgra, int width, int height, int kind)
{
    int levels = 1;
    // A picture of 1024 by 128 gets 11 levels: the longer side is halved ten times while the
    // shorter one stays at 1.
    for (int w = width, h = height; w > 1 || h > 1; w = std::max(1, w / 2), h = std::max(1, h / 2))
        ++levels;
    // Four magic bytes and a header of 124. Put32 fills header fields in place, and the block data
    // is appended behind them.
    std::vector<std::uint8_t> out(128, 0);
    std::memcpy(out.data(), "DDS ", 4);
    Put32(out, 4, 124);
    Put32(out, 8, 0x1 | 0x2 | 0x4 | 0x1000 | 0x20000 | 0x80000); // caps, height, width, pixel format, mips, size
    Put32(out, 12, static_cast<std::uint32_t>(height));
    Put32(out, 16, static_cast<std::uint32_t>(width));
    Put32(out, 28, static_cast<std::uint32_t>(levels));
    Put32(out, 76, 32);  // pixel format size
    Put32(out, 80, 0x4); // FourCC present
    std::memcpy(out.data() + 84, kind == 5 ? "DXT5" : "DXT1", 4);
    Put32(out, 108, 0x1000 | 0x8 | 0x400000); // texture, complex, mip-map
    std::vector<std::uint8_t> level = bgra;
    for (int w = width, h = height, i = 0; i < levels; ++i)
    {
        EncodeLevel(level, w, h, kind, out);
        // HalfSize needs the size of the level it reads, so w and h shrink afterwards.
        level = HalfSize(level, w, h);
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    return out;
}
} // namespace ZellTools
