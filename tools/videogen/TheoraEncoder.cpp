/*
 * Encodes planar 4:2:0 pictures into an Ogg Theora stream held in memory, and offers helpers that
 * make a one-colour frame and convert a colour. A CEncoder serves one video: its headers go out
 * first, then each frame is padded, compressed into packets and gathered into pages, which are
 * appended to one string. The last frame carries the end mark, and a final flush empties the
 * stream.
 */
#include "TheoraEncoder.h"

#include <algorithm>
#include <stdexcept>
#include <theora/theoraenc.h>

namespace ZellTools
{
namespace
{
// Ogg tells streams in one file apart by serial, and this one differs from the Vorbis encoder's.
constexpr int STREAM_SERIAL = 0x5a656c6d;

// Rounds up so that an odd last column or row keeps its chroma: 5 gives 3.
int ChromaSize(int size)
{
    return (size + 1) / 2;
}

int Clamp(int value)
{
    return std::clamp(value, 0, 255);
}

// A plane of the padded frame with the picture's plane at its top left; the edges repeat outwards.
std::vector<std::uint8_t> PadPlane(const std::vector<std::uint8_t>& picture, int width, int height, int paddedWidth,
                                   int paddedHeight)
{
    std::vector<std::uint8_t> plane(static_cast<std::size_t>(paddedWidth) * static_cast<std::size_t>(paddedHeight));
    // Coordinates past the picture are held at its last column and row, which avoids a hard border
    // that would cost bits. With a 20x18 picture in a 32x32 frame, x 25 and y 30 read index 17 *
    // 20 + 19 = 359.
    for (int y = 0; y < paddedHeight; ++y)
        for (int x = 0; x < paddedWidth; ++x)
            plane[static_cast<std::size_t>(y * paddedWidth + x)] =
                picture[static_cast<std::size_t>(std::min(y, height - 1) * width + std::min(x, width - 1))];
    return plane;
}

class CEncoder
{
  public:
    CEncoder(const TVideo& video, int quality)
    {
        th_info info;
        th_info_init(&info);
        // Theora codes whole 16-pixel macroblocks, so the frame size is rounded up: 100 becomes
        // 115 & ~15 = 112. The picture size below stays exact, and players crop to it.
        info.frame_width = static_cast<ogg_uint32_t>((video.width + 15) & ~15);
        info.frame_height = static_cast<ogg_uint32_t>((video.height + 15) & ~15);
        info.pic_width = static_cast<ogg_uint32_t>(video.width);
        info.pic_height = static_cast<ogg_uint32_t>(video.height);
        info.pic_x = 0;
        info.pic_y = 0;
        info.fps_numerator = static_cast<ogg_uint32_t>(video.fpsNumerator);
        info.fps_denominator = static_cast<ogg_uint32_t>(video.fpsDenominator);
        info.aspect_numerator = 1;
        info.aspect_denominator = 1;
        info.colorspace = TH_CS_UNSPECIFIED;
        info.pixel_fmt = TH_PF_420;
        info.quality = quality;
        m_FrameWidth = static_cast<int>(info.frame_width);
        m_FrameHeight = static_cast<int>(info.frame_height);
        m_Encoder = th_encode_alloc(&info);
        // The encoder keeps its own copy of the settings, so they can be released here whether or
        // not the allocation worked.
        th_info_clear(&info);
        // Throwing here skips the destructor, which would otherwise clear a comment and a stream
        // not yet initialised.
        if (m_Encoder == nullptr)
            throw std::runtime_error("th_encode_alloc refused the format");
        th_comment_init(&m_Comment);
        ogg_stream_init(&m_Stream, STREAM_SERIAL);
    }
    CEncoder(const CEncoder&) = delete;
    CEncoder& operator=(const CEncoder&) = delete;
    ~CEncoder()
    {
        ogg_stream_clear(&m_Stream);
        th_comment_clear(&m_Comment);
        th_encode_free(m_Encoder);
    }

    std::string Encode(const TVideo& video)
    {
        WriteHeaders();
        for (std::size_t i = 0; i < video.frames.size(); ++i)
            EncodeFrame(video, video.frames[i], i + 1 == video.frames.size());
        Flush();
        return m_Output;
    }

  private:
    void WriteHeaders()
    {
        ogg_packet packet;
        bool first = true;
        // Each call hands out one header packet and 0 means none is left; libtheora needs all of
        // them fetched before the first frame.
        while (th_encode_flushheader(m_Encoder, &m_Comment, &packet) > 0)
        {
            ogg_stream_packetin(&m_Stream, &packet);
            // The Ogg mapping of Theora wants the identification header alone on the first page,
            // hence a flush after the first packet.
            if (first)
                Flush();
            first = false;
        }
        // The pictures start on a page of their own.
        Flush();
    }

    void EncodeFrame(const TVideo& video, const TYuvFrame& frame, bool last)
    {
        const int chromaWidth = ChromaSize(video.width);
        const int chromaHeight = ChromaSize(video.height);
        // The buffer below only points at these planes, so they must live until the encoder has
        // taken the frame. Frame sizes are multiples of 16, so halving is exact: a width of 101
        // gives a frame of 112, and its 51 chroma columns are padded to 56.
        std::vector<std::uint8_t> planes[3] = {
            PadPlane(frame.y, video.width, video.height, m_FrameWidth, m_FrameHeight),
            PadPlane(frame.u, chromaWidth, chromaHeight, m_FrameWidth / 2, m_FrameHeight / 2),
            PadPlane(frame.v, chromaWidth, chromaHeight, m_FrameWidth / 2, m_FrameHeight / 2)};
        th_ycbcr_buffer buffer;
        for (int i = 0; i < 3; ++i)
        {
            buffer[i].width = i == 0 ? m_FrameWidth : m_FrameWidth / 2;
            buffer[i].height = i == 0 ? m_FrameHeight : m_FrameHeight / 2;
            buffer[i].stride = buffer[i].width;
            buffer[i].data = planes[i].data();
        }
        if (th_encode_ycbcr_in(m_Encoder, buffer) != 0)
            throw std::runtime_error("th_encode_ycbcr_in refused a frame");
        ogg_packet packet;
        // The packets of one frame are fetched before the next goes in. The last flag makes
        // libtheora mark the final packet as the end of the stream.
        while (th_encode_packetout(m_Encoder, last ? 1 : 0, &packet) > 0)
        {
            ogg_stream_packetin(&m_Stream, &packet);
            ogg_page page;
            while (ogg_stream_pageout(&m_Stream, &page) != 0)
                Append(page);
        }
    }

    // Forces out partly filled pages too, unlike the pageout loop in EncodeFrame.
    void Flush()
    {
        ogg_page page;
        while (ogg_stream_flush(&m_Stream, &page) != 0)
            Append(page);
    }

    void Append(const ogg_page& page)
    {
        m_Output.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        m_Output.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }

    th_enc_ctx* m_Encoder = nullptr;
    th_comment m_Comment;
    ogg_stream_state m_Stream;
    // The padded luma size, kept because EncodeFrame needs it after the settings are gone.
    int m_FrameWidth = 0;
    int m_FrameHeight = 0;
    std::string m_Output;
};
} // namespace

TYuvFrame FlatFrame(int width, int height, std::uint8_t y, std::uint8_t u, std::uint8_t v)
{
    // Chroma is rounded up just as EncodeFrame expects: a 5x3 frame has 15 luma bytes and 3 * 2 =
    // 6 in each chroma plane.
    const auto chroma = static_cast<std::size_t>(ChromaSize(width)) * static_cast<std::size_t>(ChromaSize(height));
    TYuvFrame frame;
    frame.y.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), y);
    frame.u.assign(chroma, u);
    frame.v.assign(chroma, v);
    return frame;
}

// Integer conversion with weights scaled by 256; adding 128 before the shift rounds to nearest.
// White gives (220 * 255 + 128) >> 8 = 219, plus 16 is 235, and its chroma weights cancel out to
// 128. Black gives 16, 128, 128.
void RgbToYuv(int red, int green, int blue, std::uint8_t& y, std::uint8_t& u, std::uint8_t& v)
{
    y = static_cast<std::uint8_t>(Clamp(((66 * red + 129 * green + 25 * blue + 128) >> 8) + 16));
    u = static_cast<std::uint8_t>(Clamp(((-38 * red - 74 * green + 112 * blue + 128) >> 8) + 128));
    v = static_cast<std::uint8_t>(Clamp(((112 * red - 94 * green - 18 * blue + 128) >> 8) + 128));
}

// Throws invalid_argument for a size or rate that is not positive, and runtime_error when
// libtheora refuses the format or a frame.
std::string EncodeOggTheora(const TVideo& video, int quality)
{
    if (video.width <= 0 || video.height <= 0 || video.fpsNumerator <= 0 || video.fpsDenominator <= 0)
        throw std::invalid_argument("a video needs a size and a frame rate");
    CEncoder encoder(video, quality);
    return encoder.Encode(video);
}
} // namespace ZellTools
