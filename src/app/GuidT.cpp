/*
 * Converts between GUID text and four 32-bit words. Parsing takes the first whitespace-delimited
 * word, needs exactly five dash-separated groups and otherwise returns a default TGuidWords.
 */
#include "app/GuidT.h"

#include "app/HexParse.h"

#include <cstdio>
#include <istream>
#include <sstream>
#include <vector>

namespace Zell::Internal
{
namespace
{
std::vector<std::string> SplitAtDashes(const std::string& word)
{
    // Starting with one empty part makes n dashes give n + 1 parts, so "a--b" yields three, the
    // middle one empty.
    std::vector<std::string> parts(1);
    for (char c : word)
    {
        if (c == '-')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}
} // namespace

TGuidWords ParseGuidText(const std::string& text)
{
    std::istringstream in(text);
    std::string word;
    in >> word;
    TGuidWords words;
    if (in.fail() || word.empty())
        return words;

    const std::vector<std::string> parts = SplitAtDashes(word);
    if (parts.size() != 5)
        return words;

    // The last group has 12 digits, too wide for 32 bits, so its top 16 bits complete word 2 and
    // the rest is word 3: 00000001-0002-0003-0004-000500000006 gives 1, 0x00020003, 0x00040005 and
    // 6.
    const u64 last = HexToUInt64(parts[4]);
    words.word[0] = HexToUInt32(parts[0]);
    words.word[1] = (HexToUInt32(parts[1]) << 16) | (HexToUInt32(parts[2]) & 0xffffu);
    words.word[2] = (HexToUInt32(parts[3]) << 16) | static_cast<u32>((last >> 32) & 0xffffu);
    words.word[3] = static_cast<u32>(last & 0xffffffffu);
    return words;
}

std::string FormatGuidText(const TGuidWords& words)
{
    // Holds the 36 characters of the dashed form and the terminating null.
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
