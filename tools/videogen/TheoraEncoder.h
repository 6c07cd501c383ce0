#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZellTools
{
// One picture in Y'CbCr 4:2:0: a luma plane of width x height bytes, row by row, and two chroma planes
// of half that, rounded up.
struct TYuvFrame
{
    std::vector<std::uint8_t> y;
    std::vector<std::uint8_t> u;
    std::vector<std::uint8_t> v;
};

struct TVideo
{
    int width = 32;
    int height = 32;
    int fpsNumerator = 25;
    int fpsDenominator = 1;
    std::vector<TYuvFrame> frames;
};

// A frame of one colour.
TYuvFrame FlatFrame(int width, int height, std::uint8_t y, std::uint8_t u, std::uint8_t v);
// Y'CbCr of a colour with the studio-range BT.601 integer formulas.
void RgbToYuv(int red, int green, int blue, std::uint8_t& y, std::uint8_t& u, std::uint8_t& v);

// The whole Ogg Theora file of the frames at the quality (0 to 63): the picture at the top left of
// frames padded to whole macroblocks, the first header alone on the first page. The same input
// always gives the same bytes.
std::string EncodeOggTheora(const TVideo& video, int quality = 48);
} // namespace ZellTools
