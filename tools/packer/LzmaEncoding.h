#pragma once

#include <string>

namespace Zell::Tools
{
// The bytes of an LZMA entry: five property bytes, the eight-byte size of the stand-alone format
// and the stream, which ends with an end marker only when asked.
std::string CompressLzma(const std::string& bytes, bool endMarker);
} // namespace Zell::Tools
