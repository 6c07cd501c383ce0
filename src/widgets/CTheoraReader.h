#pragma once

#include "core/Types.h"
#include "widgets/YuvConversion.h"

#include <ogg/ogg.h>
#include <theora/theora.h>

namespace Zell::Internal
{
// An Ogg file held in memory and the first Theora stream in it, decoded packet by packet with the
// legacy libtheora interface. Every page, packet and header goes through libogg's and libtheora's
// checks; the stream's sizes are checked before anything is made for them.
class CTheoraReader
{
  public:
    // The largest encoded frame side taken.
    static constexpr u32 MAX_FRAME_SIDE = 4096;

    CTheoraReader();
    CTheoraReader(const CTheoraReader&) = delete;
    CTheoraReader& operator=(const CTheoraReader&) = delete;
    ~CTheoraReader();

    // Copies the whole file, finds its first Theora stream, reads the stream's three headers, starts the
    // decoder (logging the stream's format) and queues all of the file's pages. False when the file holds
    // no Theora stream; XVideoError when the headers are damaged, cut short or out of range.
    bool Open(const u8* data, u32 length);
    bool HasStream() const { return m_DecoderStarted; }
    const theora_info& GetInfo() const { return m_Info; }

    // Passes the stream's next packet to the decoder; false when the stream has none left. Holes in the
    // stream are stepped over.
    bool DecodeNextPacket();
    // The decoder's position after the last packet, and the time in seconds at which that frame ends.
    ogg_int64_t GetGranulePosition() const { return m_Decoder.granulepos; }
    double GetGranuleTime();
    // The planes of the decoder's current picture; false when it gives none, as before the first packet
    // that held a picture.
    bool GetPicture(TYuvPlanes& planes);

  private:
    // The next page of the file; false when none is left.
    bool NextPage();
    // Looks at the beginning-of-stream pages for a Theora stream; true when one was found.
    bool FindTheoraStream();
    void ReadRemainingHeaders();
    void StartDecoder();
    void QueueRemainingPages();

    ogg_sync_state m_Sync;
    ogg_page m_Page;
    ogg_stream_state m_Stream;
    ogg_packet m_Packet;
    theora_info m_Info;
    theora_comment m_Comment;
    theora_state m_Decoder;
    bool m_StreamStarted = false;
    bool m_DecoderStarted = false;
    bool m_HasPicture = false;
    int m_HeaderCount = 0;
};
} // namespace Zell::Internal
