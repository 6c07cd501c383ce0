/*
 * Turns UTF-8 bytes into code points, one for each call: the lead byte gives the length, the
 * sequence's bytes are collected, and their low bits are joined. The read position moves forward
 * whenever a call returns true, so a loop over the text comes to an end.
 */
#include "graphics/Utf8Decoder.h"

namespace Zell
{
namespace
{
// Bytes of the sequence a lead byte starts, 0 for a byte that starts none.
u32 SequenceLength(u32 lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC0 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF7)
        return 4;
    return 0;
}
} // namespace

bool CUtf8Decoder::Next(u32& codePoint)
{
    if (m_Next == m_End || *m_Next == '\0')
        return false;
    const auto lead = static_cast<u8>(*m_Next);
    const u32 length = SequenceLength(lead);
    if (length == 0)
    {
        ++m_Next;
        codePoint = REPLACEMENT;
        return true;
    }
    u32 bytes[4] = {lead, 0, 0, 0};
    for (u32 i = 1; i < length; ++i)
    {
        // Tested before the byte is read, so a cut-off sequence does not make the decoder read
        // past the end.
        if (m_Next + i == m_End || m_Next[i] == '\0')
        {
            m_Next = m_End;
            codePoint = REPLACEMENT;
            return true;
        }
        bytes[i] = static_cast<u8>(m_Next[i]);
    }
    m_Next += length;
    switch (length)
    {
    case 1:
        codePoint = lead;
        break;
    case 2:
        // The masks drop the marker bits: 0xC3 0xA9 gives 0xC0 | 0x29, which is 0xE9.
        codePoint = ((bytes[0] << 6) & 0x7FF) | (bytes[1] & 0x3F);
        break;
    case 3:
        codePoint = ((bytes[0] << 12) & 0xFFFF) | ((bytes[1] << 6) & 0xFFF) | (bytes[2] & 0x3F);
        break;
    default:
        codePoint = ((bytes[0] << 18) & 0x1FFFFF) | ((bytes[1] << 12) & 0x3FFFF) | ((bytes[2] << 6) & 0xFFF) |
                    (bytes[3] & 0x3F);
        break;
    }
    return true;
}
} // namespace Zell
