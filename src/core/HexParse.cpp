#include "core/HexParse.h"

#include <locale>
#include <sstream>

namespace Zell
{
namespace
{
// Plain digits that cannot overflow, the common case, without a stream.
template <typename T> bool ReadPlainHex(std::string_view text, T& value)
{
    if (text.empty() || text.size() > 2 * sizeof(T))
        return false;
    value = 0;
    for (char c : text)
    {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return false;
        value = static_cast<T>((value << 4) | static_cast<T>(digit));
    }
    return true;
}

template <typename T> T ReadHex(std::string_view text)
{
    T plain = 0;
    if (ReadPlainHex(text, plain))
        return plain;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    T value = 0;
    in >> std::hex >> value;
    return in.fail() ? T(0) : value;
}
} // namespace

u32 HexToUInt32(std::string_view text)
{
    // A value wider than 32 bits makes the extraction fail, as it did with 32-bit longs.
    return ReadHex<u32>(text);
}

u64 HexToUInt64(std::string_view text)
{
    return ReadHex<u64>(text);
}
} // namespace Zell
