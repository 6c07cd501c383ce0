#pragma once

#include "core/Types.h"

#include <string>

namespace Zell
{
// Reads the code points of UTF-8 text one at a time, the way text layout wants them: continuation
// bytes are taken as they come, a stray lead byte gives "?", and the text ends at its first zero byte.
class CUtf8Decoder
{
  public:
    static constexpr u32 REPLACEMENT = 63; // "?"

    explicit CUtf8Decoder(const std::string& text) : m_Next(text.data()), m_End(text.data() + text.size()) {}
    CUtf8Decoder(const char* begin, const char* end) : m_Next(begin), m_End(end) {}

    // False at the end of the text. A sequence cut off by the end gives "?" and ends the text.
    bool Next(u32& codePoint);

  private:
    const char* m_Next;
    const char* m_End;
};
} // namespace Zell
