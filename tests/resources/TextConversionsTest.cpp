/*
 * Fixes the text forms of numbers, flags, angles, vectors, colours, points and tags, mostly by
 * tables of input and expected value. In these cases unreadable text yields zero or the part that
 * could be read, not an error. The parsers treat empty parts, spaces and repeated separators
 * differently from type to type, and data files may depend on each variant. Writers are checked
 * next to their parsers.
 */
#include "resources/TextConversions.h"

#include <gtest/gtest.h>

using namespace Zell;

TEST(TextConversions, Numbers)
{
    struct Case
    {
        const char* text;
        s32 integer;
        f32 real;
    };
    // Integers stop at the first character that is no digit, while floats also take exponents and
    // hex: "1e3" gives 1 and 1000, "0x10" gives 0 and 16. Integers out of range are clamped, so
    // "3000000000" becomes 2147483647. 1234567936 is the float nearest to 1234567890, as floats of
    // that size lie 128 apart.
    const Case cases[] = {
        {"42", 42, 42.0f},
        {"  -7xyz", -7, -7.0f},
        {"+3", 3, 3.0f},
        {"", 0, 0.0f},
        {"abc", 0, 0.0f},
        {"2.5", 2, 2.5f},
        {"1e3", 1, 1000.0f},
        {"3000000000", 2147483647, 3e9f},
        {"-3000000000", -2147483647 - 1, -3e9f},
        {"0x10", 0, 16.0f},
        {".5", 0, 0.5f},
        {"-0.125;", 0, -0.125f},
        {"1234567890", 1234567890, 1234567936.0f},
        {"12abc", 12, 12.0f},
        {"999999999", 999999999, 999999999.0f},
        {"000000042", 42, 42.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToInt(c.text), c.integer);
        EXPECT_EQ(TextToLong(c.text), c.integer);
        EXPECT_FLOAT_EQ(TextToFloat(c.text), c.real);
    }
    // A piece of a longer text is read up to its own end.
    EXPECT_EQ(TextToInt(std::string_view("12345").substr(0, 2)), 12);
}

TEST(TextConversions, FloatText)
{
    // The text holds at most six significant digits, without trailing zeros. Writing can therefore
    // lose precision: 1234567 becomes 1.23457e+06, which reads back as 1234570.
    const std::pair<f32, const char*> cases[] = {
        {0.75f, "0.75"},           {1.0f, "1"},           {0.0f, "0"},
        {1e-7f, "1e-07"},          {123456.0f, "123456"}, {1234567.0f, "1.23457e+06"},
        {-2.5f, "-2.5"},           {0.0001f, "0.0001"},   {0.5f, "0.5"},
        {1.0f / 3.0f, "0.333333"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FloatToText(value), text);
}

TEST(TextConversions, Bool)
{
    for (const char* text : {"True", "true", "on", "yes", "y", "1"})
        EXPECT_TRUE(TextToBool(text)) << text;
    // The match is exact in case and spacing, so "TRUE", "Yes" and " true" are false although
    // "True", "yes" and "true" are true.
    for (const char* text : {"False", "false", "", "TRUE", "Yes", "0", "2", " true"})
        EXPECT_FALSE(TextToBool(text)) << text;
    EXPECT_EQ(BoolToText(true), "True");
    EXPECT_EQ(BoolToText(false), "False");
}

TEST(TextConversions, Angle)
{
    // The text is in degrees while TAngle gives radians, so "180" becomes about 3.14159 and must
    // still be written back as "180".
    const TAngle angle = TextToAngle("180");
    EXPECT_FLOAT_EQ(angle.GetRadians(), 3.1415927f);
    EXPECT_EQ(AngleToText(angle), "180");
    EXPECT_EQ(AngleToText(TextToAngle("-45")), "-45");
    EXPECT_EQ(TextToAngle("x").GetRadians(), 0.0f);
}

TEST(TextConversions, Vec2AndIntPair)
{
    struct Case
    {
        const char* text;
        Vec2f vec;
    };
    // A run of semicolons separates like a single one, but a leading run leaves x at 0: ";;5"
    // gives (0, 5). Leading spaces are skipped, whereas a space after the first number or its
    // semicolon ends the reading: both "3 4;5" and "1; 5" leave y at 0.
    const Case cases[] = {
        {"1;2;3", {1, 2}}, {";5", {0, 5}},   {"7", {7, 0}},   {"3 4;5", {3, 0}},
        {"1;;2", {1, 2}},  {"", {0, 0}},     {"   ", {0, 0}}, {" 1.5;-2", {1.5f, -2}},
        {"1;", {1, 0}},    {"1; 5", {1, 0}}, {";;5", {0, 5}}, {"a;b", {0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToVec2(c.text), c.vec);
        // The integer pair follows the same rules and then cuts off the fraction towards zero, so
        // " 1.5;-2" gives (1, -2).
        EXPECT_EQ(TextToIntPair(c.text), Vec2i(static_cast<s32>(c.vec.x), static_cast<s32>(c.vec.y)));
    }
    EXPECT_EQ(TextToIntPair("512"), Vec2i(512, 0));
    EXPECT_EQ(TextToIntPair("2.9;3.9"), Vec2i(2, 3));
    EXPECT_EQ(Vec2ToText(Vec2f(1.5f, -2)), "1.5;-2");
    EXPECT_EQ(IntPairToText(Vec2i(512, -1)), "512;-1");
}

// Here a leading empty part is dropped instead of counting as 0: ";5" gives (5, 0), where
// TextToVec2 gives (0, 5).
TEST(TextConversions, Vec3AndPairDropEmptyParts)
{
    EXPECT_EQ(TextToVec3("1;;2"), Vec3f(1, 2, 0));
    EXPECT_EQ(TextToVec3(";1;2;3;4"), Vec3f(1, 2, 3));
    EXPECT_EQ(TextToVec3(""), Vec3f());
    EXPECT_EQ(TextToVec3("1;2 3"), Vec3f(1, 2, 0));
    EXPECT_EQ(TextToPair(";5"), Vec2f(5, 0));
    EXPECT_EQ(TextToPair("1;;2;3"), Vec2f(1, 2));
    EXPECT_EQ(Vec3ToText(Vec3f(1, 0.5f, -3)), "1;0.5;-3");
    EXPECT_EQ(PairToText(Vec2f(0.25f, 4)), "0.25;4");
}

TEST(TextConversions, Color)
{
    struct Case
    {
        std::string text;
        TColor_t color;
    };
    // Each part keeps only its low eight bits: 300 becomes 300 - 256 = 44, and -1 becomes 255.
    // Missing parts, alpha included, are 0, and those after the fourth are ignored.
    const Case cases[] = {
        {"10;20;30;40;50", {10, 20, 30, 40}},
        {"300", {44, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"1;2;3", {1, 2, 3, 0}},
        {"255;255;255;255 9", {255, 255, 255, 255}},
        {"-1;;7", {255, 7, 0, 0}},
        {";4;5", {0, 4, 5, 0}},
        {"1;2;", {1, 2, 0, 0}},
        {"1;;;2;;;3;;;4;;;5", {1, 2, 3, 4}},
        {"1\xE2\x80\x96"
         "2\xE2\x80\x96"
         "3",
         {1, 2, 3, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToColor(c.text), c.color);
    }
    EXPECT_EQ(ColorToText(TColor_t(1, 2, 255, 0)), "1;2;255;0");
}

TEST(TextConversions, Points)
{
    TPoints points{{9, 9}};
    TextToPoints("1;2 3;4", points);
    EXPECT_EQ(points, (TPoints{{1, 2}, {3, 4}}));
    // A space at either end adds a point (0, 0), but a double space between two points adds none.
    TextToPoints(" 1;2 3;4", points);
    EXPECT_EQ(points, (TPoints{{0, 0}, {1, 2}, {3, 4}}));
    TextToPoints("1;2  3;4 ", points);
    EXPECT_EQ(points, (TPoints{{1, 2}, {3, 4}, {0, 0}}));
    // The three escaped bytes are one UTF-8 character that separates points as a space does. The
    // literal is split because the escape would otherwise take the digit 3 as part of itself.
    TextToPoints("1;2\xE2\x80\x96"
                 "3;4",
                 points);
    EXPECT_EQ(points, (TPoints{{1, 2}, {3, 4}}));
    TextToPoints("", points);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(PointsToText({{1, 2}, {3.5f, 4}}), "1;2 3.5;4");
    EXPECT_EQ(PointsToText({}), "");
}

TEST(TextConversions, Tags)
{
    TTags tags{"old"};
    // Empty text leaves the tags as they were, while TextToPoints clears its list.
    TextToTags("", tags);
    EXPECT_EQ(tags, TTags{"old"});
    // Tags form a sorted set, so the second b is merged and the order of the text is lost.
    TextToTags("b a  b", tags);
    EXPECT_EQ(tags, (TTags{"a", "b"}));
    TextToTags(" x", tags);
    EXPECT_EQ(tags, (TTags{"", "x"}));
    EXPECT_EQ(TagsToText({"b", "a", "c"}), "a b c");
}
