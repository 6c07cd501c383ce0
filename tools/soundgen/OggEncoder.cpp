/*
 * Turns float samples into a complete Ogg Vorbis stream held in memory. The format is checked
 * first, then a CEncoder is built for a single run: its constructor sets up the libvorbis state,
 * and Encode writes the headers, feeds the samples in chunks and marks the end. After each chunk
 * the ready packets move from analysis through the bitrate manager into the Ogg stream, and its
 * pages are appended to one string.
 */
#include "OggEncoder.h"

#include <algorithm>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace ZellTools
{
namespace
{
// Being fixed, the serial keeps the bytes the same from run to run.
constexpr int STREAM_SERIAL = 0x5a656c6c;
constexpr std::size_t CHUNK_FRAMES = 1024;

class CEncoder
{
  public:
    CEncoder(const TPcm& pcm, float quality)
    {
        vorbis_info_init(&m_Info);
        if (vorbis_encode_init_vbr(&m_Info, pcm.channels, pcm.sampleRate, quality) != 0)
        {
            // A throwing constructor never reaches the destructor, so the info is released here.
            vorbis_info_clear(&m_Info);
            throw std::runtime_error("vorbis_encode_init_vbr refused the format");
        }
        vorbis_comment_init(&m_Comment);
        vorbis_comment_add_tag(&m_Comment, "ENCODER", "zell-soundgen");
        vorbis_analysis_init(&m_Dsp, &m_Info);
        vorbis_block_init(&m_Dsp, &m_Block);
        ogg_stream_init(&m_Stream, STREAM_SERIAL);
    }
    CEncoder(const CEncoder&) = delete;
    CEncoder& operator=(const CEncoder&) = delete;
    ~CEncoder()
    {
        // Teardown runs in reverse order of setup, since the block refers to the DSP state and
        // that state to the info.
        ogg_stream_clear(&m_Stream);
        vorbis_block_clear(&m_Block);
        vorbis_dsp_clear(&m_Dsp);
        vorbis_comment_clear(&m_Comment);
        vorbis_info_clear(&m_Info);
    }

    std::string Encode(const TPcm& pcm)
    {
        WriteHeaders();
        // The division drops an incomplete last frame: 5 stereo samples make 2 frames.
        const std::size_t frames = pcm.Frames();
        for (std::size_t start = 0; start < frames; start += CHUNK_FRAMES)
        {
            // The last chunk may be short: 2500 frames go in as 1024, 1024 and 452.
            const std::size_t count = std::min(CHUNK_FRAMES, frames - start);
            float** buffer = vorbis_analysis_buffer(&m_Dsp, static_cast<int>(count));
            // libvorbis wants one array per channel, so the samples are deinterleaved. In stereo,
            // frame 2 of the chunk starting at 1024 has its second channel at index 1026 * 2 + 1 =
            // 2053.
            for (std::size_t frame = 0; frame < count; ++frame)
                for (int channel = 0; channel < pcm.channels; ++channel)
                    buffer[channel][frame] = pcm.samples[(start + frame) * static_cast<std::size_t>(pcm.channels) +
                                                         static_cast<std::size_t>(channel)];
            vorbis_analysis_wrote(&m_Dsp, static_cast<int>(count));
            Drain();
        }
        // A count of zero tells libvorbis that the input has ended, which lets Drain get the
        // remaining blocks and the packet marked as last.
        vorbis_analysis_wrote(&m_Dsp, 0);
        Drain();
        return m_Output;
    }

  private:
    void WriteHeaders()
    {
        ogg_packet header;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&m_Dsp, &m_Comment, &header, &comments, &codebooks);
        ogg_stream_packetin(&m_Stream, &header);
        ogg_stream_packetin(&m_Stream, &comments);
        ogg_stream_packetin(&m_Stream, &codebooks);
        // The audio starts on a page of its own.
        ogg_page page;
        while (ogg_stream_flush(&m_Stream, &page) != 0)
            Append(page);
    }

    // Analysis holds samples back until a block is full, so one call may yield no packet or
    // several.
    void Drain()
    {
        while (vorbis_analysis_blockout(&m_Dsp, &m_Block) == 1)
        {
            vorbis_analysis(&m_Block, nullptr);
            vorbis_bitrate_addblock(&m_Block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&m_Dsp, &packet) == 1)
            {
                ogg_stream_packetin(&m_Stream, &packet);
                ogg_page page;
                // Only full pages come out here; a partly filled one waits for later packets.
                while (ogg_stream_pageout(&m_Stream, &page) != 0)
                    Append(page);
            }
        }
        ogg_page page;
        if (ogg_stream_eos(&m_Stream) != 0)
            while (ogg_stream_flush(&m_Stream, &page) != 0)
                Append(page);
    }

    // The page points into the stream's own memory, which later stream calls may reuse, so its
    // bytes are copied at once, header before body.
    void Append(const ogg_page& page)
    {
        m_Output.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        m_Output.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }

    vorbis_info m_Info{};
    vorbis_comment m_Comment{};
    vorbis_dsp_state m_Dsp{};
    vorbis_block m_Block{};
    ogg_stream_state m_Stream{};
    std::string m_Output;
};
} // namespace

std::string EncodeOggVorbis(const TPcm& pcm, float quality)
{
    // This must come before Encode, because Frames divides by the channel count.
    if (pcm.channels < 1 || pcm.sampleRate <= 0)
        throw std::invalid_argument("EncodeOggVorbis needs a channel and a sample rate");
    CEncoder encoder(pcm, quality);
    return encoder.Encode(pcm);
}
} // namespace ZellTools
