#pragma once

#include "core/Types.h"

#include <array>
#include <string_view>

namespace Zell
{
namespace Internal
{
constexpr std::array<signed char, 256> MakeHexDigitTable()
{
    std::array<signed char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = c >= '0' && c <= '9'   ? static_cast<signed char>(c - '0')
                   : c >= 'a' && c <= 'f' ? static_cast<signed char>(c - 'a' + 10)
                   : c >= 'A' && c <= 'F' ? static_cast<signed char>(c - 'A' + 10)
                                          : static_cast<signed char>(-1);
    return table;
}
inline constexpr std::array<signed char, 256> HEX_DIGITS = MakeHexDigitTable();
} // namespace Internal

// The value of a hexadecimal digit; -1 for any other character.
inline int HexDigitValue(char c)
{
    return Internal::HEX_DIGITS[static_cast<unsigned char>(c)];
}

// Reads the text as a standard stream does in hexadecimal mode; a failed extraction gives 0.
u32 HexToUInt32(std::string_view text);
u64 HexToUInt64(std::string_view text);
} // namespace Zell
