/*
 * Checks the engine's small value types against fixed numbers: identifiers, hex parsing, angles,
 * colours, vectors, rectangles, polygons and matrices. Each test builds its own values, so the
 * tests share no state and can run in any order. Identifier and hex texts that don't parse are
 * expected to give zero, not an error, and many geometry cases sit exactly on a border to fix
 * which side it belongs to.
 */
#include "core/Geometry.h"
#include "core/GuidT.h"
#include "core/HexParse.h"
#include "core/TAngle.h"
#include "core/TColor.h"
#include "core/TRect.h"
#include "core/Vec2.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>

using namespace Zell;

TEST(Guid, RoundTripsItsTextFormInLowerCase)
{
    // The digits fill four 32-bit words in order, so the last part is split: b793 ends word 2 and
    // 30053b54 is word 3.
    const std::string text = "d662dce9-6608-443b-83bc-b79330053b54";
    EXPECT_EQ(TSceneGuid::FromString(text).ToString(), text);
    EXPECT_EQ(TSceneGuid::FromString("D662DCE9-6608-443B-83BC-B79330053B54").ToString(), text);
    const TSceneGuid guid = TSceneGuid::FromString(text);
    EXPECT_EQ(guid.Word(0), 0xd662dce9u);
    EXPECT_EQ(guid.Word(1), 0x6608443bu);
    EXPECT_EQ(guid.Word(2), 0x83bcb793u);
    EXPECT_EQ(guid.Word(3), 0x30053b54u);
}

TEST(Guid, TextsThatDoNotParseGiveTheZeroIdentifier)
{
    // Any count of parts other than five gives zero: four, six, or the nine empty ones between
    // eight dashes.
    for (const char* bad : {"abc", "1-2-3-4", "1-2-3-4-5-6", "", "   ", "--------"})
        EXPECT_TRUE(TWidgetGuid::FromString(bad).IsNull()) << bad;
}

TEST(Guid, ShortPartsAreZeroFilled)
{
    // Word 1 is 2 << 16 | 3 = 0x20003; word 2 is 4 << 16 plus the top 16 bits of the last part,
    // here zero.
    const TWidgetGuid guid = TWidgetGuid::FromString("1-2-3-4-5");
    EXPECT_EQ(guid.Word(0), 1u);
    EXPECT_EQ(guid.Word(1), 0x20003u);
    EXPECT_EQ(guid.Word(2), 0x40000u);
    EXPECT_EQ(guid.Word(3), 5u);
    EXPECT_EQ(guid.ToString(), "00000001-0002-0003-0004-000000000005");
}

TEST(Guid, PartsThatDoNotParseCountAsZero)
{
    EXPECT_EQ(TWidgetGuid::FromString("zz-2-3-4-5").ToString(), "00000000-0002-0003-0004-000000000005");
    // The canonical length and dashes with a character that is no digit take the general rules.
    const TWidgetGuid shaped = TWidgetGuid::FromString("g662dce9-6608-443b-83bc-b79330053b54");
    // One wrong character zeroes its whole part and leaves the others as they are.
    EXPECT_EQ(shaped.Word(0), 0u);
    EXPECT_EQ(shaped.Word(1), 0x6608443bu);
    // Leading blanks are skipped and the text after the next blank is ignored.
    EXPECT_EQ(TWidgetGuid::FromString(" \td662dce9-6608-443b-83bc-b79330053b54 rest").ToString(),
              "d662dce9-6608-443b-83bc-b79330053b54");
    // A first part wider than 32 bits makes the stream fail.
    EXPECT_EQ(TWidgetGuid::FromString("123456789-0-0-0-0").Word(0), 0u);
}

TEST(Guid, PrefixedNameHas32Digits)
{
    EXPECT_EQ(TWidgetGuid().ToPrefixedName("DRAGDROP_"), "DRAGDROP_" + std::string(32, '0'));
    EXPECT_EQ(TWidgetGuid::FromString("d662dce9-6608-443b-83bc-b79330053b54").ToPrefixedName("HO_DROP_"),
              "HO_DROP_d662dce96608443b83bcb79330053b54");
}

TEST(Guid, OrdersWordByWordUnsigned)
{
    // Word 0 decides before the large word 1 counts. Compared as signed, the first word of top
    // would be -1 and sort first.
    const TQuestGuid low(1, 0xffffffffu, 0, 0);
    const TQuestGuid high(2, 0, 0, 0);
    const TQuestGuid top(0xffffffffu, 0, 0, 0);
    EXPECT_LT(low, high);
    EXPECT_LT(high, top);
    EXPECT_FALSE(high < high);
    std::map<TQuestGuid, int> ordered{{top, 3}, {low, 1}, {high, 2}};
    EXPECT_EQ(ordered.begin()->second, 1);
}

TEST(Guid, StreamsReadOneWord)
{
    std::istringstream in("00000001-0002-0003-0004-000000000005 rest");
    TSoundGuid guid;
    in >> guid;
    EXPECT_EQ(guid, TSoundGuid(1, 0x20003, 0x40000, 5));
    std::ostringstream out;
    out << guid;
    EXPECT_EQ(out.str(), "00000001-0002-0003-0004-000000000005");
}

TEST(HexParse, FailedExtractionGivesZero)
{
    EXPECT_EQ(HexToUInt32("ff"), 255u);
    EXPECT_EQ(HexToUInt32("FFFFFFFF"), 0xffffffffu);
    // Nine digits need 33 bits; the overflow gives zero, not the largest value.
    EXPECT_EQ(HexToUInt32("100000000"), 0u);
    EXPECT_EQ(HexToUInt32(""), 0u);
    EXPECT_EQ(HexToUInt32("xyz"), 0u);
    EXPECT_EQ(HexToUInt64("123456789abc"), 0x123456789abcull);
}

TEST(Angle, DegreesAndWrapping)
{
    EXPECT_NEAR(TAngle(3.14159265f).GetDegrees(), 180.0f, 1e-4f);
    // 7 - 6.2831855 = 0.7168145.
    EXPECT_NEAR(TAngle::WrapAngle(7.0f), 0.7168145f, 1e-6f);
    // Negative angles are not wrapped, and a full turn itself stays as it is.
    EXPECT_EQ(TAngle::WrapAngle(-1.0f), -1.0f);
    EXPECT_EQ(TAngle::WrapAngle(6.2831855f), 6.2831855f);
}

TEST(Colour, MultiplyShiftsByEight)
{
    // Each channel is a * b >> 8, so white times white darkens: 255 * 255 >> 8 = 254, and 255 *
    // 128 >> 8 = 127.
    const TColor_t c = TColor_t::MultiplyColors(TColor_t(255, 255, 0, 10), TColor_t(255, 128, 255, 0));
    EXPECT_EQ(c, TColor_t(254, 127, 0, 0));
}

TEST(Vec2, NormalizeUsesOneNewtonStep)
{
    Vec2f v(3, 4);
    v.Normalize();
    // The exact result is 0.6; the tolerance is tight enough to reject it, so a precise square
    // root would fail here.
    EXPECT_NEAR(v.x, 0.5991f, 2e-4f);
    EXPECT_NEAR(v.y, 0.7988f, 2e-4f);
    // A zero vector stays zero instead of turning into NaN.
    Vec2f zero;
    zero.Normalize();
    EXPECT_EQ(zero, Vec2f(0, 0));
}

TEST(Vec2, RotateAngleAndDot)
{
    Vec2f v(1, 0);
    v.Rotate(TAngle(1.5707964f));
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 1.0f, 1e-6f);
    // Angles below the x axis come out negative, not as three quarters of a turn.
    EXPECT_NEAR(Vec2f(0, -1).GetAngle().GetRadians(), -1.5707964f, 1e-6f);
    EXPECT_EQ(Vec2f(2, 3).Dot(Vec2f(4, 5)), 23.0f);
    EXPECT_EQ(Vec2f(3, 4).Length(), 5.0f);
}

TEST(Rect, TouchingRectanglesIntersect)
{
    const TRect a(0, 0, 10, 10);
    // Both share the line x = 10, and borders count as part of a rectangle.
    EXPECT_TRUE(a.Intersects(TRect(10, 0, 5, 5)));
    EXPECT_FALSE(a.Intersects(TRect(10.5f, 0, 5, 5)));
    EXPECT_TRUE(a.Contains(Vec2f(10, 10)));
    EXPECT_FALSE(a.Contains(Vec2f(10.01f, 5)));
    // 2 + 8 = 10 just reaches the border; 2 + 9 = 11 passes it.
    EXPECT_TRUE(a.Contains(TRect(2, 2, 8, 8)));
    EXPECT_FALSE(a.Contains(TRect(2, 2, 9, 8)));
}

TEST(Rect, ExtendToGrowsBothWays)
{
    TRect r(5, 5, 1, 1);
    // The left side moves from 5 to 2 while the right stays at 6, so the width is 4; downwards 5
    // to 8 gives the height 3.
    r.ExtendTo(Vec2f(2, 8));
    EXPECT_EQ(r.x, 2.0f);
    EXPECT_EQ(r.width, 4.0f);
    EXPECT_EQ(r.y, 5.0f);
    EXPECT_EQ(r.height, 3.0f);
}

TEST(Polygon, HalfOpenEdgeRule)
{
    const Vec2f square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(IsPointInPolygon(Vec2f(5, 5), square, 4));
    // The side at y = 10 belongs to the square and the one at y = 0 does not, so of two squares
    // stacked on a shared side only one claims its points.
    EXPECT_TRUE(IsPointInPolygon(Vec2f(5, 10), square, 4));
    EXPECT_FALSE(IsPointInPolygon(Vec2f(5, 0), square, 4));
    EXPECT_FALSE(IsPointInPolygon(Vec2f(15, 5), square, 4));
    EXPECT_FALSE(IsPointInPolygon(Vec2f(5, 5), square, 0));
}

TEST(Matrix3, RotationComposes)
{
    TMatrix3 target = MakeRotationMatrix(TAngle(0.5f));
    // The product replaces target: 0.5 + 0.25 = 0.75 radians. Plane rotations commute, so this
    // does not show the order of the factors.
    MultiplyMatrix3(MakeRotationMatrix(TAngle(0.25f)), target);
    const TMatrix3 expected = MakeRotationMatrix(TAngle(0.75f));
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(target.m[i], expected.m[i], 1e-6f) << i;
    // Near 1 the tolerance lies between about 5e-7 and 1e-5.
    EXPECT_TRUE(FloatEquals(1.0f, 1.0000005f));
    EXPECT_FALSE(FloatEquals(1.0f, 1.00001f));
}
