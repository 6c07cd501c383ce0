#pragma once

#include "app/Types.h"

#include <string>

namespace Zell
{
// Reads the text as a standard stream does in hexadecimal mode; a failed extraction gives 0.
u32 HexToUInt32(const std::string& text);
u64 HexToUInt64(const std::string& text);
} // namespace Zell
