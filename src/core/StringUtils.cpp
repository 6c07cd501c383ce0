/*
 * Holds stateless text helpers for matching, ASCII case changes, replacing, trimming, splitting
 * and widening UTF-8. The overloads taking a C string build a std::string and forward to the main
 * version. Case and blank tests compare character values directly, so the process locale has no
 * influence and bytes of multi-byte UTF-8 characters pass unchanged. TrimAscii and FirstWord share
 * one definition of a blank, and SplitWords relies on TrimAscii for its ends.
 */
#include "core/StringUtils.h"

#include "core/Types.h"

#include <cstring>
#include <iterator>
#include <utf8.h>

namespace Zell
{
namespace
{
bool IsAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// True when one of the eight bytes is below 0x21, so that it may be a blank; never false for such bytes.
bool MayHoldAsciiSpace(u64 bytes)
{
    constexpr u64 ONES = 0x0101010101010101ull;
    constexpr u64 HIGH_BITS = 0x8080808080808080ull;
    // A byte below 0x21 borrows and gets its high bit set: 0x20 - 0x21 gives 0xFF. Masking with
    // ~bytes drops bytes that had the high bit from the start. A borrow can also flag a 0x21 that
    // follows a blank, so a true result is only a hint and the caller must look at each byte.
    return ((bytes - ONES * 0x21) & ~bytes & HIGH_BITS) != 0;
}
} // namespace

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return StartsWith(text, std::string(prefix));
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The size test must come first: without it the unsigned subtraction would wrap and compare
    // would throw for a start beyond the text.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool EndsWith(const std::string& text, const char* suffix)
{
    return EndsWith(text, std::string(suffix));
}

bool Contains(const std::string& text, const std::string& pattern)
{
    return text.find(pattern) != std::string::npos;
}

bool Contains(const std::string& text, const char* pattern)
{
    return Contains(text, std::string(pattern));
}

void ToLowerAsciiInPlace(std::string& text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

std::string ToLowerAscii(std::string text)
{
    ToLowerAsciiInPlace(text);
    return text;
}

std::string ToUpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string ReplaceDoubleHash(const std::string& text, const std::string& replacement)
{
    std::string result;
    for (std::size_t i = 0; i < text.size();)
    {
        // At the last character compare sees only one character, which never equals "##", so an
        // odd hash is kept: "a###b" with "X" becomes "aX#b".
        if (text.compare(i, 2, "##") == 0)
        {
            result += replacement;
            i += 2;
        }
        else
        {
            result += text[i++];
        }
    }
    return result;
}

std::string SlashesToUnderscores(const std::string& text)
{
    std::string result = text;
    for (char& c : result)
        if (c == '/')
            c = '_';
    return result;
}

std::string ReplaceAll(const std::string& text, const std::string& pattern, const std::string& replacement)
{
    // An empty pattern would be found at the same place again and again, and the loop would never
    // end.
    if (pattern.empty())
        return text;
    std::string result;
    std::size_t start = 0;
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, start))
    {
        result.append(text, start, at - start);
        result += replacement;
        // The search resumes behind the match in the source text, so replacements are not
        // searched: "aaa" with "aa" to "b" gives "ba".
        start = at + pattern.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

std::string TrimAscii(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsAsciiSpace(text[begin]))
        ++begin;
    while (end > begin && IsAsciiSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

void SplitWords(const std::string& text, std::vector<std::string>& words)
{
    // The list is emptied before the text is read, so the text must not be one of its elements.
    words.clear();
    const std::string trimmed = TrimAscii(text);
    std::string word;
    for (char c : trimmed)
    {
        if (c == ' ')
        {
            words.push_back(word);
            word.clear();
        }
        else
        {
            word += c;
        }
    }
    // Added even when empty, so a blank text gives one empty word, not an empty list. Tabs and
    // line ends inside the text do not split; they stay in their word.
    words.push_back(word);
}

bool IsNullOrEmpty(const std::string* text)
{
    return text == nullptr || text->empty();
}
std::wstring Utf8ToWide(const std::string& utf8Text)
{
    std::wstring wide;
    try
    {
        utf8::utf8to32(utf8Text.begin(), utf8Text.end(), std::back_inserter(wide));
    }
    catch (const utf8::exception&)
    {
        // Assigning discards the characters converted before the invalid sequence was met, so the
        // result never mixes both readings.
        wide.assign(utf8Text.begin(), utf8Text.end());
    }
    return wide;
}
// The result points into the caller's characters and must not outlive them. Text with nothing but
// blanks gives an empty view.
std::string_view FirstWord(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size() && IsAsciiSpace(text[begin]))
        ++begin;
    std::size_t end = begin;
    // Every value of the data files passes here: skip eight bytes at a time while none can be a blank.
    for (u64 bytes = 0; end + sizeof bytes <= text.size(); end += sizeof bytes)
    {
        // Copied because the position may not be aligned for a u64.
        std::memcpy(&bytes, text.data() + end, sizeof bytes);
        if (MayHoldAsciiSpace(bytes))
            break;
    }
    // Finds the exact end within the block that stopped the loop above, or in the last bytes when
    // fewer than eight remain.
    while (end < text.size() && !IsAsciiSpace(text[end]))
        ++end;
    return text.substr(begin, end - begin);
}

std::vector<std::string> SplitPathNames(const std::string& path)
{
    std::vector<std::string> names;
    std::string name;
    for (const char c : path)
    {
        if (c == '/' || c == '\\')
        {
            if (!name.empty())
                names.push_back(std::move(name));
            // A moved-from string has an unspecified value, so it is cleared before it collects
            // the next name.
            name.clear();
        }
        else
        {
            name += c;
        }
    }
    // The last name has no separator after it; "a//b\c" gives a, b and c.
    if (!name.empty())
        names.push_back(std::move(name));
    return names;
}
} // namespace Zell
