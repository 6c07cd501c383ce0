#include "app/HexParse.h"

#include <locale>
#include <sstream>

namespace Zell
{
namespace
{
template <typename T> T ReadHex(const std::string& text)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    T value = 0;
    in >> std::hex >> value;
    return in.fail() ? T(0) : value;
}
} // namespace

u32 HexToUInt32(const std::string& text)
{
    // A value wider than 32 bits makes the extraction fail, as it did with 32-bit longs.
    return ReadHex<u32>(text);
}

u64 HexToUInt64(const std::string& text)
{
    return ReadHex<u64>(text);
}
} // namespace Zell
