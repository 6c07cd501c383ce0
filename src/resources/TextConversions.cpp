#include "resources/TextConversions.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Zell
{
namespace
{
constexpr f32 RADIANS_PER_DEGREE = 0.0174532924f;
constexpr f32 DEGREES_PER_RADIAN = 57.295784f;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The first white-space-delimited word; empty when there is none.
std::string_view FirstWord(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin]))
        ++begin;
    std::size_t end = begin;
    while (end < text.size() && !IsBlank(text[end]))
        ++end;
    return text.substr(begin, end - begin);
}

// Splits at the separators with runs counting as one; a separator at either end gives an empty part there.
template <typename IsSeparator> std::vector<std::string_view> SplitCompressed(std::string_view text, IsSeparator isSep)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size())
    {
        if (!isSep(text[i]))
        {
            ++i;
            continue;
        }
        parts.push_back(text.substr(start, i - start));
        while (i < text.size() && isSep(text[i]))
            ++i;
        start = i;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
    {
        if (i == text.size() || text[i] == separator)
        {
            if (i > start)
                parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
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
} // namespace

s32 TextToInt(std::string_view text)
{
    return ParseTerminated(text, [](const char* s) { return SaturateToInt32(std::strtol(s, nullptr, 10)); });
}

s32 TextToLong(std::string_view text)
{
    return TextToInt(text);
}

f32 TextToFloat(std::string_view text)
{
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
    const std::string_view word = FirstWord(text);
    if (word.empty())
        return Vec2f();
    const auto parts = SplitCompressed(word, [](char c) { return c == ';'; });
    return Vec2f(TextToFloat(parts[0]), parts.size() > 1 ? TextToFloat(parts[1]) : 0.0f);
}

Vec2i TextToIntPair(std::string_view text)
{
    const std::string_view word = FirstWord(text);
    if (word.empty())
        return Vec2i();
    const auto parts = SplitCompressed(word, [](char c) { return c == ';'; });
    return Vec2i(TextToInt(parts[0]), parts.size() > 1 ? TextToInt(parts[1]) : 0);
}

Vec3f TextToVec3(std::string_view text)
{
    const auto parts = SplitDroppingEmpty(FirstWord(text), ';');
    Vec3f value;
    f32* const fields[] = {&value.x, &value.y, &value.z};
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i)
        *fields[i] = TextToFloat(parts[i]);
    return value;
}

Vec2f TextToPair(std::string_view text)
{
    const auto parts = SplitDroppingEmpty(FirstWord(text), ';');
    Vec2f value;
    if (!parts.empty())
        value.x = TextToFloat(parts[0]);
    if (parts.size() > 1)
        value.y = TextToFloat(parts[1]);
    return value;
}

TColor_t TextToColor(std::string_view text)
{
    TColor_t color;
    const std::string_view word = FirstWord(text);
    if (word.empty())
        return color;
    const std::string cleaned = CleanDashes(word, ';');
    const auto parts = SplitCompressed(cleaned, [](char c) { return c == ' ' || c == ';'; });
    u8* const channels[] = {&color.Red, &color.Green, &color.Blue, &color.Alpha};
    for (std::size_t i = 0; i < parts.size() && i < 4; ++i)
        *channels[i] = static_cast<u8>(TextToLong(parts[i]) & 0xFF);
    return color;
}

void TextToPoints(std::string_view text, TPoints& points)
{
    points.clear();
    if (text.empty())
        return;
    const std::string cleaned = CleanDashes(text, ' ');
    for (std::string_view part : SplitCompressed(cleaned, [](char c) { return c == ' '; }))
        points.push_back(TextToVec2(part));
}

void TextToTags(std::string_view text, TTags& tags)
{
    if (text.empty())
        return;
    tags.clear();
    for (std::string_view part : SplitCompressed(text, [](char c) { return c == ' '; }))
        tags.emplace(part);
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
