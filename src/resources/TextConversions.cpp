#include "resources/TextConversions.h"

#include "core/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace Zell
{
namespace
{
constexpr f32 RADIANS_PER_DEGREE = 0.0174532924f;
constexpr f32 DEGREES_PER_RADIAN = 57.295784f;

// Calls take for every part of the text split at the separators, runs counting as one; a separator at either
// end gives an empty part there.
template <typename IsSeparator, typename Take>
void ForEachCompressedPart(std::string_view text, IsSeparator isSep, Take take)
{
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size())
    {
        if (!isSep(text[i]))
        {
            ++i;
            continue;
        }
        take(text.substr(start, i - start));
        while (i < text.size() && isSep(text[i]))
            ++i;
        start = i;
    }
    take(text.substr(start));
}

// The first parts of the text as ForEachCompressedPart gives them; returns how many, at most the array's size.
// The text after the last part wanted is not looked at.
template <std::size_t N, typename IsSeparator>
std::size_t SplitCompressed(std::string_view text, IsSeparator isSep, std::string_view (&parts)[N])
{
    std::size_t count = 0;
    std::size_t i = 0;
    while (count < N)
    {
        const std::size_t start = i;
        while (i < text.size() && !isSep(text[i]))
            ++i;
        parts[count++] = text.substr(start, i - start);
        if (i == text.size())
            break;
        while (i < text.size() && isSep(text[i]))
            ++i;
    }
    return count;
}

// The first non-empty parts of the text split at the separator.
template <std::size_t N>
std::size_t SplitDroppingEmpty(std::string_view text, char separator, std::string_view (&parts)[N])
{
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size() && count < N; ++i)
    {
        if (i == text.size() || text[i] == separator)
        {
            if (i > start)
                parts[count++] = text.substr(start, i - start);
            start = i + 1;
        }
    }
    return count;
}

// Runs the C parser on a NUL-terminated copy, so that it stops at the end of the piece.
template <typename Parse> auto ParseTerminated(std::string_view text, Parse parse)
{
    char buffer[64];
    if (text.size() < sizeof buffer)
    {
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
        return parse(buffer);
    }
    const std::string copy(text);
    return parse(copy.c_str());
}

s32 SaturateToInt32(long value)
{
    return static_cast<s32>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

bool HasDashBytes(std::string_view text)
{
    for (char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0xE2 || byte == 0x80 || byte == 0x96)
            return true;
    }
    return false;
}

// Replaces the byte E2 by the given character and drops the bytes 80 and 96 (typographic dashes in the data).
std::string CleanDashes(std::string_view text, char replacement)
{
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0xE2)
            cleaned += replacement;
        else if (byte != 0x80 && byte != 0x96)
            cleaned += c;
    }
    return cleaned;
}

bool IsSemicolon(char c)
{
    return c == ';';
}

template <typename Items, typename ToText> std::string JoinWithSpaces(const Items& items, ToText toText)
{
    std::string text;
    bool first = true;
    for (const auto& item : items)
    {
        if (!first)
            text += ' ';
        first = false;
        text += toText(item);
    }
    return text;
}
// A number that starts with a digit, or a minus and a digit, which std::from_chars reads as the C library does.
bool StartsAsPlainNumber(std::string_view text)
{
    const std::size_t digit = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > digit && text[digit] >= '0' && text[digit] <= '9';
}
// A text of one to nine digits and nothing else, the common case, read without the library: it cannot
// overflow and every reading gives the same value.
bool ReadShortDigits(std::string_view text, s32& value)
{
    if (text.empty() || text.size() > 9)
        return false;
    s32 whole = 0;
    for (const char c : text)
    {
        if (c < '0' || c > '9')
            return false;
        whole = whole * 10 + (c - '0');
    }
    value = whole;
    return true;
}

// The numbers of the first two parts of the first word, runs of ";" counting as one; 0 for each missing part.
template <typename T> Vec2<T> FirstTwoNumbers(std::string_view text, T (*parse)(std::string_view))
{
    const std::string_view word = FirstWord(text);
    if (word.empty())
        return Vec2<T>();
    std::string_view parts[2];
    const std::size_t count = SplitCompressed(word, IsSemicolon, parts);
    return Vec2<T>(parse(parts[0]), count > 1 ? parse(parts[1]) : T(0));
}
} // namespace

s32 TextToInt(std::string_view text)
{
    s32 whole = 0;
    if (ReadShortDigits(text, whole))
        return whole;
    if (StartsAsPlainNumber(text))
    {
        long value = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc())
            return SaturateToInt32(value);
    }
    return ParseTerminated(text, [](const char* s) { return SaturateToInt32(std::strtol(s, nullptr, 10)); });
}

s32 TextToLong(std::string_view text)
{
    return TextToInt(text);
}

f32 TextToFloat(std::string_view text)
{
    // Whole numbers of up to nine digits are exact, whichever way they are read.
    s32 whole = 0;
    if (ReadShortDigits(text, whole))
        return static_cast<f32>(whole);
    // Hexadecimal numbers, blanks, signs and out-of-range values are left to the C library.
    const std::size_t digit = !text.empty() && text[0] == '-' ? 1 : 0;
    const bool hexadecimal = text.size() > digit + 1 && text[digit] == '0' && (text[digit + 1] | 0x20) == 'x';
    if (StartsAsPlainNumber(text) && !hexadecimal)
    {
        double value = 0.0;
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc())
            return static_cast<f32>(value);
    }
    return ParseTerminated(text, [](const char* s) { return static_cast<f32>(std::strtod(s, nullptr)); });
}

TAngle TextToAngle(std::string_view text)
{
    return TAngle(TextToFloat(text) * RADIANS_PER_DEGREE);
}

bool TextToBool(std::string_view text)
{
    return text == "True" || text == "true" || text == "on" || text == "yes" || text == "y" || text == "1";
}

Vec2f TextToVec2(std::string_view text)
{
    return FirstTwoNumbers<f32>(text, TextToFloat);
}

Vec2i TextToIntPair(std::string_view text)
{
    return FirstTwoNumbers<s32>(text, TextToInt);
}

Vec3f TextToVec3(std::string_view text)
{
    std::string_view parts[3];
    const std::size_t count = SplitDroppingEmpty(FirstWord(text), ';', parts);
    Vec3f value;
    f32* const fields[] = {&value.x, &value.y, &value.z};
    for (std::size_t i = 0; i < count; ++i)
        *fields[i] = TextToFloat(parts[i]);
    return value;
}

Vec2f TextToPair(std::string_view text)
{
    std::string_view parts[2];
    const std::size_t count = SplitDroppingEmpty(FirstWord(text), ';', parts);
    Vec2f value;
    if (count > 0)
        value.x = TextToFloat(parts[0]);
    if (count > 1)
        value.y = TextToFloat(parts[1]);
    return value;
}

TColor_t TextToColor(std::string_view text)
{
    TColor_t color;
    const std::string_view word = FirstWord(text);
    if (word.empty())
        return color;
    const bool dashed = HasDashBytes(word);
    const std::string cleaned = dashed ? CleanDashes(word, ';') : std::string();
    std::string_view parts[4];
    const std::size_t count = SplitCompressed(
        dashed ? std::string_view(cleaned) : word, [](char c) { return c == ' ' || c == ';'; }, parts);
    u8* const channels[] = {&color.Red, &color.Green, &color.Blue, &color.Alpha};
    for (std::size_t i = 0; i < count; ++i)
        *channels[i] = static_cast<u8>(TextToLong(parts[i]) & 0xFF);
    return color;
}

void TextToPoints(std::string_view text, TPoints& points)
{
    points.clear();
    if (text.empty())
        return;
    const bool dashed = HasDashBytes(text);
    const std::string cleaned = dashed ? CleanDashes(text, ' ') : std::string();
    ForEachCompressedPart(
        dashed ? std::string_view(cleaned) : text, [](char c) { return c == ' '; },
        [&points](std::string_view part) { points.push_back(TextToVec2(part)); });
}

void TextToTags(std::string_view text, TTags& tags)
{
    if (text.empty())
        return;
    tags.clear();
    ForEachCompressedPart(
        text, [](char c) { return c == ' '; }, [&tags](std::string_view part) { tags.emplace(part); });
}

std::string BoolToText(bool value)
{
    return value ? "True" : "False";
}

std::string FloatToText(f32 value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

std::string AngleToText(const TAngle& angle)
{
    return FloatToText(angle.GetRadians() * DEGREES_PER_RADIAN);
}

std::string IntToText(s32 value)
{
    return std::to_string(value);
}

std::string LongToText(s32 value)
{
    return std::to_string(value);
}

std::string Vec2ToText(const Vec2f& value)
{
    return FloatToText(value.x) + ";" + FloatToText(value.y);
}

std::string IntPairToText(const Vec2i& value)
{
    return IntToText(value.x) + ";" + IntToText(value.y);
}

std::string Vec3ToText(const Vec3f& value)
{
    return FloatToText(value.x) + ";" + FloatToText(value.y) + ";" + FloatToText(value.z);
}

std::string PairToText(const Vec2f& value)
{
    return Vec2ToText(value);
}

std::string ColorToText(const TColor_t& color)
{
    return std::to_string(color.Red) + ";" + std::to_string(color.Green) + ";" + std::to_string(color.Blue) + ";" +
           std::to_string(color.Alpha);
}

std::string PointsToText(const TPoints& points)
{
    return JoinWithSpaces(points, Vec2ToText);
}

std::string TagsToText(const TTags& tags)
{
    return JoinWithSpaces(tags, [](const std::string& tag) -> const std::string& { return tag; });
}
} // namespace Zell
