#include "core/GuidT.h"

#include "core/HexParse.h"
#include "core/StringUtils.h"

#include <cstdio>

namespace Zell::Internal
{
namespace
{
// Splits at every dash; false when the word has not exactly five parts.
bool SplitIntoFiveParts(std::string_view word, std::string_view (&parts)[5])
{
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= word.size(); ++i)
    {
        if (i < word.size() && word[i] != '-')
            continue;
        if (count == 5)
            return false;
        parts[count++] = word.substr(start, i - start);
        start = i + 1;
    }
    return count == 5;
}

// Appends count hexadecimal digits from the text to the value; false at the first other character.
bool AppendHexDigits(const char* text, std::size_t count, u32& value)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0)
            return false;
        value = (value << 4) | static_cast<u32>(digit);
    }
    return true;
}

// The 8-4-4-4-12 form of hexadecimal digits, read without the general rules.
bool ParseCanonicalGuid(std::string_view word, TGuidWords& words)
{
    if (word.size() != 36 || word[8] != '-' || word[13] != '-' || word[18] != '-' || word[23] != '-')
        return false;
    const char* text = word.data();
    u32 packed[4] = {0, 0, 0, 0};
    if (!AppendHexDigits(text, 8, packed[0]) || !AppendHexDigits(text + 9, 4, packed[1]) ||
        !AppendHexDigits(text + 14, 4, packed[1]) || !AppendHexDigits(text + 19, 4, packed[2]) ||
        !AppendHexDigits(text + 24, 4, packed[2]) || !AppendHexDigits(text + 28, 8, packed[3]))
        return false;
    for (int i = 0; i < 4; ++i)
        words.word[i] = packed[i];
    return true;
}
} // namespace

TGuidWords ParseGuidText(std::string_view text)
{
    TGuidWords words;
    // Data files write identifiers in the canonical form with nothing around them: that text is its own
    // first word.
    if (ParseCanonicalGuid(text, words))
        return words;
    const std::string_view word = FirstWord(text);
    if (ParseCanonicalGuid(word, words))
        return words;
    std::string_view parts[5];
    if (word.empty() || !SplitIntoFiveParts(word, parts))
        return words;

    const u64 last = HexToUInt64(parts[4]);
    words.word[0] = HexToUInt32(parts[0]);
    words.word[1] = (HexToUInt32(parts[1]) << 16) | (HexToUInt32(parts[2]) & 0xffffu);
    words.word[2] = (HexToUInt32(parts[3]) << 16) | static_cast<u32>((last >> 32) & 0xffffu);
    words.word[3] = static_cast<u32>(last & 0xffffffffu);
    return words;
}

std::string FormatGuidText(const TGuidWords& words)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%08x-%04x-%04x-%04x-%04x%08x", words.word[0], words.word[1] >> 16,
                  words.word[1] & 0xffffu, words.word[2] >> 16, words.word[2] & 0xffffu, words.word[3]);
    return buffer;
}

std::string FormatGuidPrefixed(const std::string& prefix, const TGuidWords& words)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%08x%08x%08x%08x", words.word[0], words.word[1], words.word[2],
                  words.word[3]);
    return prefix + buffer;
}
} // namespace Zell::Internal
