/*
 * Takes an Ogg file from memory through libogg's layers: bytes into the sync state, pages into the
 * state of one Theora stream, packets into the decoder. Open must come first and keeps a fixed
 * order: find the stream, read its headers, start the decoder, queue the other pages. After that,
 * decoding draws on the stream state alone. m_Page and m_Packet are shared working storage that
 * the next read overwrites. The started flags tell the destructor and the decoding calls which
 * library states exist.
 */
#include "widgets/CTheoraReader.h"

#include "core/ApplicationLookup.h"
#include "resources/TextConversions.h"
#include "widgets/XVideoError.h"

#include <cstring>
#include <string>

namespace Zell::Internal
{
namespace
{
std::string Number(ogg_uint32_t value)
{
    return std::to_string(value);
}

// Both bounds are included.
bool IsWithin(ogg_uint32_t value, ogg_uint32_t low, ogg_uint32_t high)
{
    return low <= value && value <= high;
}
} // namespace

CTheoraReader::CTheoraReader()
{
    ogg_sync_init(&m_Sync);
    theora_info_init(&m_Info);
    theora_comment_init(&m_Comment);
    // Zeroed so that reads before a stream is found are defined; GetGranulePosition, for one,
    // reads the decoder state without checking that it was started.
    std::memset(&m_Page, 0, sizeof m_Page);
    std::memset(&m_Stream, 0, sizeof m_Stream);
    std::memset(&m_Packet, 0, sizeof m_Packet);
    std::memset(&m_Decoder, 0, sizeof m_Decoder);
}

CTheoraReader::~CTheoraReader()
{
    // The decoder was started from m_Info, so it is cleared before that structure. The flags keep
    // the clear calls away from states that were only zeroed.
    if (m_DecoderStarted)
        theora_clear(&m_Decoder);
    if (m_StreamStarted)
        ogg_stream_clear(&m_Stream);
    theora_comment_clear(&m_Comment);
    theora_info_clear(&m_Info);
    ogg_sync_clear(&m_Sync);
}

bool CTheoraReader::Open(const u8* data, u32 length)
{
    // All of the file goes to the sync state at once.
    if (data != nullptr && length > 0)
    {
        // The buffer belongs to the sync state, and its bytes count only once ogg_sync_wrote has
        // reported them. As the data is copied, the caller's memory is not needed after Open.
        char* buffer = ogg_sync_buffer(&m_Sync, static_cast<long>(length));
        if (buffer != nullptr)
        {
            std::memcpy(buffer, data, length);
            ogg_sync_wrote(&m_Sync, static_cast<long>(length));
        }
    }
    if (!FindTheoraStream())
    {
        theora_comment_clear(&m_Comment);
        theora_info_clear(&m_Info);
        return false;
    }
    ReadRemainingHeaders();
    StartDecoder();
    QueueRemainingPages();
    return true;
}

bool CTheoraReader::NextPage()
{
    for (;;)
    {
        const int result = ogg_sync_pageout(&m_Sync, &m_Page);
        if (result > 0)
            return true;
        // Below 0 bytes were skipped to the next page; 0 means the data is used up.
        if (result == 0)
            return false;
    }
}

bool CTheoraReader::FindTheoraStream()
{
    while (NextPage())
    {
        // Ogg puts the opening pages of all its streams before any other page, so the first page
        // without the mark ends the search. That page has already left the sync state and would be
        // lost if it were not handed to the stream here.
        if (ogg_page_bos(&m_Page) == 0)
        {
            if (m_StreamStarted)
                ogg_stream_pagein(&m_Stream, &m_Page);
            return m_StreamStarted;
        }
        // Each opening page gets a trial stream of its own, because its first packet must be read
        // to tell whether it is Theora.
        ogg_stream_state test;
        if (ogg_stream_init(&test, ogg_page_serialno(&m_Page)) != 0)
            continue;
        ogg_stream_pagein(&test, &m_Page);
        // Once a stream has been taken, the first test fails and later opening pages are dropped
        // without touching m_Info or m_Comment.
        if (!m_StreamStarted && ogg_stream_packetout(&test, &m_Packet) == 1 &&
            theora_decode_header(&m_Info, &m_Comment, &m_Packet) >= 0)
        {
            // The plain copy hands the trial stream's buffers over to m_Stream. Clearing test on
            // this path would free memory that m_Stream still uses.
            m_Stream = test;
            m_StreamStarted = true;
            m_HeaderCount = 1;
        }
        else
            ogg_stream_clear(&test);
    }
    return m_StreamStarted;
}

void CTheoraReader::ReadRemainingHeaders()
{
    // Counts on from the first header, which FindTheoraStream has read. A packet is asked for
    // before a page is fetched, since one page can hold more than one header.
    while (m_HeaderCount < 3)
    {
        const int result = ogg_stream_packetout(&m_Stream, &m_Packet);
        // A gap is fatal here because the decoder needs all three headers, while DecodeNextPacket
        // steps over gaps.
        if (result < 0)
            throw XVideoError("Parsing Theora stream headers - corrupt stream? #1");
        if (result > 0)
        {
            if (theora_decode_header(&m_Info, &m_Comment, &m_Packet) < 0)
                throw XVideoError("Parsing Theora stream headers - corrupt stream? #2");
            ++m_HeaderCount;
            continue;
        }
        // Pages of other streams are refused by the stream and so skipped.
        if (!NextPage())
            throw XVideoError("End of file while searching for codec headers");
        ogg_stream_pagein(&m_Stream, &m_Page);
    }
}

// The visible frame must fit inside the encoded one: 1920 x 1080 within 1920 x 1088 passes, but an
// encoded width of 5120 throws. Both parts of the frame rate must be nonzero, which also covers
// the division below.
void CTheoraReader::StartDecoder()
{
    // The decoder and the frame texture are made for these sizes: nothing is made for absurd ones.
    if (!IsWithin(m_Info.width, 1, MAX_FRAME_SIDE) || !IsWithin(m_Info.height, 1, MAX_FRAME_SIDE) ||
        !IsWithin(m_Info.frame_width, 1, m_Info.width) || !IsWithin(m_Info.frame_height, 1, m_Info.height) ||
        m_Info.fps_numerator == 0 || m_Info.fps_denominator == 0)
        throw XVideoError("Theora stream headers out of range: " + Number(m_Info.width) + " x " +
                          Number(m_Info.height) + ", " + Number(m_Info.fps_numerator) + " / " +
                          Number(m_Info.fps_denominator) + " fps");
    if (theora_decode_init(&m_Decoder, &m_Info) != 0)
        throw XVideoError("Theora decoder cannot start");
    // Set only after the start has succeeded, so an exception above leaves the destructor no
    // decoder to clear.
    m_DecoderStarted = true;
    const f32 fps = static_cast<f32>(m_Info.fps_numerator) / static_cast<f32>(m_Info.fps_denominator);
    LogLine("Ogg logical stream " + std::to_string(m_Stream.serialno) + " is Theora " + Number(m_Info.width) + " x " +
            Number(m_Info.height) + " " + FloatToText(fps) + " fps video. Encoded frame content is " +
            Number(m_Info.frame_width) + " x " + Number(m_Info.frame_height) + " with " + Number(m_Info.offset_x) +
            " x " + Number(m_Info.offset_y) + " offset");
}

void CTheoraReader::QueueRemainingPages()
{
    // Runs until the sync state has no page left, so a later packet request that returns 0 means
    // the end of the stream, not a need for more data.
    while (NextPage())
        ogg_stream_pagein(&m_Stream, &m_Page);
}

bool CTheoraReader::DecodeNextPacket()
{
    if (!m_DecoderStarted)
        return false;
    for (;;)
    {
        // A negative result reports a gap, and the loop then asks for the packet after it.
        const int result = ogg_stream_packetout(&m_Stream, &m_Packet);
        if (result == 0)
            return false;
        if (result > 0)
            break;
    }
    // A damaged packet leaves the decoder on its last picture. Until a packet with a picture has been
    // decoded, the decoder's picture is not set up at all.
    if (theora_decode_packetin(&m_Decoder, &m_Packet) == 0 && m_Packet.bytes > 0)
        m_HasPicture = true;
    // True means that a packet was taken, not that it decoded without error.
    return true;
}

double CTheoraReader::GetGranuleTime()
{
    // Before the decoder is started there is no state to ask, and the time is 0.
    return m_DecoderStarted ? theora_granule_time(&m_Decoder, m_Decoder.granulepos) : 0.0;
}

bool CTheoraReader::GetPicture(TYuvPlanes& planes)
{
    yuv_buffer yuv;
    // m_HasPicture is tested first so that the decoder is not asked for a picture it has not set
    // up.
    if (!m_HasPicture || theora_decode_YUVout(&m_Decoder, &yuv) != 0)
        return false;
    // The planes remain the decoder's memory, so use them before the next packet is decoded and
    // while the reader exists.
    planes.y = yuv.y;
    planes.u = yuv.u;
    planes.v = yuv.v;
    planes.yWidth = yuv.y_width;
    planes.yHeight = yuv.y_height;
    planes.yStride = yuv.y_stride;
    planes.uvWidth = yuv.uv_width;
    planes.uvHeight = yuv.uv_height;
    planes.uvStride = yuv.uv_stride;
    return true;
}
} // namespace Zell::Internal
