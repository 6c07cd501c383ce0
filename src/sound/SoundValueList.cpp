/*
 * Turns text such as "1,0.2/0.8" into a list of values and ranges and draws random values from it.
 * Parsing appends, so entries already in the list stay.
 */
#include "sound/SoundValueList.h"

#include "core/CRandomGenerator.h"

#include <cstdlib>

namespace Zell
{
namespace
{
f32 ParseNumber(const std::string& text)
{
    // Text that does not start with a number gives 0.
    return static_cast<f32>(std::strtod(text.c_str(), nullptr));
}

TSoundValueEntry ParsePiece(const std::string& piece)
{
    const auto slash = piece.find('/');
    if (slash == std::string::npos)
    {
        const f32 value = ParseNumber(piece);
        // A single value is a range of width zero.
        return {true, value, value};
    }
    // Parts after the second "/" do not count.
    const auto nextSlash = piece.find('/', slash + 1);
    const std::string high =
        piece.substr(slash + 1, nextSlash == std::string::npos ? std::string::npos : nextSlash - slash - 1);
    return {true, ParseNumber(piece.substr(0, slash)), ParseNumber(high)};
}
} // namespace

void ParseSoundValueList(TSoundValueList& list, const std::string& text)
{
    std::string::size_type start = 0;
    for (;;)
    {
        const auto end = text.find_first_of(",;", start);
        // An empty piece still becomes an entry of value 0: "1,,2" gives three entries.
        list.entries.push_back(ParsePiece(text.substr(start, end == std::string::npos ? end : end - start)));
        if (end == std::string::npos)
            return;
        start = end + 1;
    }
}

f32 PickSoundValue(TSoundValueList& list)
{
    // Also keeps the modulo below from dividing by zero.
    if (list.entries.empty())
        return 0.0f;
    CRandomGenerator& random = CRandomGenerator::Global();
    const TSoundValueEntry& entry = list.entries[random.Next() % list.entries.size()];
    f32 value = entry.low;
    if (entry.ranged)
    {
        const f32 u = CRandomGenerator::ToUnitFloat(random.Next());
        // Low 0.2, high 0.8 and u 0.5 give 0.5.
        value = entry.low + (entry.high - entry.low) * u;
    }
    list.last = value;
    return value;
}
} // namespace Zell
