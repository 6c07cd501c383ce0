#pragma once

#include <cstdint>
#include <vector>

namespace ZellTools
{
// A DDS file of DXT1 (kind 1) or DXT5 (kind 5) data with a full chain of levels, from B, G, R, A pixels.
std::vector<std::uint8_t> EncodeDds(const std::vector<std::uint8_t>& bgra, int width, int height, int kind);
} // namespace ZellTools
