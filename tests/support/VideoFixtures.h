#pragma once

#include <string>
#include <vector>

namespace ZellTest
{
// A tiny Ogg Theora file: frames 32 x 32, each of one grey level (GreyRampLevel) with neutral chroma.
std::string GreyRampVideo(int frames, int fpsNumerator = 25, int fpsDenominator = 1);
// The luma of frame i of that video.
int GreyRampLevel(int frame);

// The pages of an Ogg file, each with its header; what follows the last whole page is dropped.
std::vector<std::string> SplitOggPages(const std::string& file);
// The page with its checksum computed again, after a test changed it.
std::string ResealOggPage(std::string page);
// The bytes with the checksum of every whole page in them computed again, so that changes inside pages
// reach the codec instead of failing the page's check.
std::string ResealOggPages(std::string bytes);
// The offset of the first byte of a page's body.
std::size_t OggPageBodyStart(const std::string& page);
} // namespace ZellTest
