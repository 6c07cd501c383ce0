/*
 * Builds a small Theora video of flat grey frames and takes Ogg files apart page by page, so that
 * tests can alter a page and make its checksum right again. PageLength finds the page borders for
 * both splitting and resealing, and ResealOggPage then works on one whole page at a time.
 */
#include "VideoFixtures.h"

#include "TheoraEncoder.h"

#include <ogg/ogg.h>

namespace ZellTest
{
namespace
{
constexpr std::size_t PAGE_HEADER = 27;

// The length of the page that starts at the offset, 0 when no whole page starts there.
std::size_t PageLength(const std::string& bytes, std::size_t at)
{
    if (at + PAGE_HEADER > bytes.size() || bytes.compare(at, 4, "OggS") != 0)
        return 0;
    // The last byte of the fixed header counts the entries of the segment table that follows.
    const std::size_t segments = static_cast<unsigned char>(bytes[at + PAGE_HEADER - 1]);
    if (at + PAGE_HEADER + segments > bytes.size())
        return 0;
    std::size_t length = PAGE_HEADER + segments;
    // The body length is the sum of the table: entries 255 and 10 give 27 + 2 + 265 = 294 bytes.
    for (std::size_t i = 0; i < segments; ++i)
        length += static_cast<unsigned char>(bytes[at + PAGE_HEADER + i]);
    return at + length <= bytes.size() ? length : 0;
}
} // namespace

std::string GreyRampVideo(int frames, int fpsNumerator, int fpsDenominator)
{
    ZellTools::TVideo video;
    video.fpsNumerator = fpsNumerator;
    video.fpsDenominator = fpsDenominator;
    for (int i = 0; i < frames; ++i)
        video.frames.push_back(
            ZellTools::FlatFrame(video.width, video.height, static_cast<std::uint8_t>(GreyRampLevel(i)), 128, 128));
    return ZellTools::EncodeOggTheora(video, 63);
}

int GreyRampLevel(int frame)
{
    // Frames 0 to 13 run from 16 to 224 in steps of 16, and frame 14 starts again at 16.
    return 16 + 16 * (frame % 14);
}

std::size_t OggPageBodyStart(const std::string& page)
{
    return PAGE_HEADER + static_cast<unsigned char>(page[PAGE_HEADER - 1]);
}

std::vector<std::string> SplitOggPages(const std::string& file)
{
    std::vector<std::string> pages;
    // Stops at the first offset without a whole page, so a cut page or trailing bytes are left
    // out.
    for (std::size_t at = 0, length = 0; (length = PageLength(file, at)) != 0; at += length)
        pages.push_back(file.substr(at, length));
    return pages;
}

std::string ResealOggPages(std::string bytes)
{
    for (std::size_t at = 0; at < bytes.size();)
    {
        const std::size_t length = PageLength(bytes, at);
        if (length == 0)
        {
            // Searches on byte by byte, so pages after foreign bytes are resealed too, and those
            // bytes stay as they are.
            ++at;
            continue;
        }
        // Resealing keeps the length, so the offsets of the later pages still hold.
        bytes.replace(at, length, ResealOggPage(bytes.substr(at, length)));
        at += length;
    }
    return bytes;
}

std::string ResealOggPage(std::string page)
{
    const std::size_t bodyStart = OggPageBodyStart(page);
    // The view points into the string itself, so the checksum lands directly in the page that is
    // returned.
    ogg_page view;
    view.header = reinterpret_cast<unsigned char*>(page.data());
    view.header_len = static_cast<long>(bodyStart);
    view.body = reinterpret_cast<unsigned char*>(page.data()) + bodyStart;
    view.body_len = static_cast<long>(page.size() - bodyStart);
    ogg_page_checksum_set(&view);
    return page;
}
} // namespace ZellTest
