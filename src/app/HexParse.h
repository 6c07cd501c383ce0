#pragma once

#include "app/Types.h"

#include <string_view>

namespace Zell
{
// Reads the text as a standard stream does in hexadecimal mode; a failed extraction gives 0.
u32 HexToUInt32(std::string_view text);
u64 HexToUInt64(std::string_view text);
} // namespace Zell
