#pragma once

#include "core/TAngle.h"
#include "core/TColor.h"
#include "resources/XmlValueTypes.h"

#include <string>
#include <string_view>

namespace Zell
{
// The text forms of the data files' values. Readers accept more than writers produce, and a text that does
// not parse never fails: it gives what the C library's atoi, atol and atof make of it (usually 0).

// atoi and atol with 32-bit results: out-of-range values saturate.
s32 TextToInt(std::string_view text);
s32 TextToLong(std::string_view text);
// atof stored as a 32-bit float.
f32 TextToFloat(std::string_view text);
// Degrees in the text, radians in the result.
TAngle TextToAngle(std::string_view text);

// "True", "true", "on", "yes", "y" and "1" are true; every other text is false (case matters).
bool TextToBool(std::string_view text);
// Only the first white-space-delimited word counts; runs of ";" count as one.
Vec2f TextToVec2(std::string_view text);
Vec2i TextToIntPair(std::string_view text);
// Only the first word counts; empty parts between ";" are dropped.
Vec3f TextToVec3(std::string_view text);
Vec2f TextToPair(std::string_view text);
// Red;Green;Blue;Alpha, each reduced to its low 8 bits; missing channels are 0.
TColor_t TextToColor(std::string_view text);
// The whole text, one point per blank-separated part; blanks at the ends give (0, 0) points.
void TextToPoints(std::string_view text, TPoints& points);
// An empty text leaves the set as it was.
void TextToTags(std::string_view text, TTags& tags);

std::string BoolToText(bool value);
// Six significant digits, as the C library's %g.
std::string FloatToText(f32 value);
std::string AngleToText(const TAngle& angle);
std::string IntToText(s32 value);
std::string LongToText(s32 value);
std::string Vec2ToText(const Vec2f& value);
std::string IntPairToText(const Vec2i& value);
std::string Vec3ToText(const Vec3f& value);
std::string PairToText(const Vec2f& value);
std::string ColorToText(const TColor_t& color);
std::string PointsToText(const TPoints& points);
std::string TagsToText(const TTags& tags);
} // namespace Zell
