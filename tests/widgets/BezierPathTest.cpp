// Points and directions along Bezier paths, and the flight paths of items.
#include "core/CRandomGenerator.h"
#include "widgets/CBezierPath.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Zell;

namespace
{
constexpr f32 HalfPi = 1.5707964f;
constexpr f32 Pi = 3.1415927f;

// The cubic in Bernstein form, independent of the path's own evaluation.
Vec2f Bernstein(const Vec2f& a, const Vec2f& b1, const Vec2f& b2, const Vec2f& d, f32 u)
{
    const f32 v = 1.0f - u;
    return a * (v * v * v) + b1 * (3 * v * v * u) + b2 * (3 * v * u * u) + d * (u * u * u);
}

void ExpectNear(const Vec2f& actual, const Vec2f& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Three points: the first control leaves downwards, the curve turns and arrives at the end from below.
CBezierPath ThreePointPath()
{
    CBezierPath path;
    path.AddPointsF(0, 0, 0, 100);
    path.AddPointsF(200, 100, -50, 0);
    path.AddPointsF(300, 0, 0, 80);
    return path;
}

f32 AngleAt(const CBezierPath& path, f32 t)
{
    f32 angle = 0.0f;
    path.GetPointAt(t, angle);
    return angle;
}

// The direction in which the point moves at t, from two samples 0.001 apart.
f32 TravelAngle(const CBezierPath& path, f32 from, f32 to)
{
    f32 angle = 0.0f;
    const Vec2f a = path.GetPointAt(from, angle);
    const Vec2f b = path.GetPointAt(to, angle);
    return std::atan2(b.y - a.y, b.x - a.x);
}

f32 AngleDifference(f32 a, f32 b)
{
    f32 d = std::fmod(std::fabs(a - b), 2 * Pi);
    return d > Pi ? 2 * Pi - d : d;
}
} // namespace

TEST(BezierPath, EmptyAndSinglePointPaths)
{
    CBezierPath path;
    f32 angle = 5.0f;
    EXPECT_EQ(path.GetPointAt(0.5f, angle), Vec2f());
    EXPECT_EQ(angle, 0.0f);
    path.AddPointsV(Vec2f(7, 8), Vec2f(1, 1));
    angle = 5.0f;
    EXPECT_EQ(path.GetPointAt(3.0f, angle), Vec2f(7, 8));
    EXPECT_EQ(angle, 0.0f);
}

TEST(BezierPath, TwoPointsWithZeroControlsRunStraight)
{
    CBezierPath path;
    path.AddPointsF(0, 0, 0, 0);
    path.AddPointsF(100, 0, 0, 0);
    f32 angle = 1.0f;
    ExpectNear(path.GetPointAt(0.5f, angle), Vec2f(50, 0));
    EXPECT_EQ(angle, 0.0f);
    ExpectNear(path.GetPointAt(1.0f, angle), Vec2f(100, 0));
    EXPECT_EQ(angle, 0.0f);
}

TEST(BezierPath, PointsFollowTheSegmentsControlRules)
{
    const CBezierPath path = ThreePointPath();
    const Vec2f p0(0, 0), p1(200, 100), p2(300, 0);
    const Vec2f c0(0, 100), c1(-50, 0), c2(0, 80);
    struct Case
    {
        f32 t;
        Vec2f expected;
    };
    const Case cases[] = {
        {0.0f, p0},
        {0.3f, Bernstein(p0, p0 + c0, p1 + c1, p1, 0.3f)},
        {1.0f, p1},
        // The second segment leaves P[1] towards P[1] - C[1].
        {1.5f, Bernstein(p1, p1 - c1, p2 + c2, p2, 0.5f)},
        {2.0f, p2},
        // Past the end: the last segment at u = 1.
        {7.0f, p2},
        // Before the start the first segment goes on backwards.
        {-0.5f, Bernstein(p0, p0 + c0, p1 + c1, p1, -0.5f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.t);
        f32 angle = 0.0f;
        ExpectNear(path.GetPointAt(c.t, angle), c.expected);
    }
}

// The angle is the direction of travel, also where a segment begins or ends: at the end the curve comes
// from P + C, so it travels along -C, not along C.
TEST(BezierPath, AnglesPointWhereThePathGoes)
{
    const CBezierPath path = ThreePointPath();
    struct Case
    {
        const char* what;
        f32 t;
        f32 expected;
        f32 sampledFrom;
        f32 sampledTo;
    };
    const Case cases[] = {
        {"start, along C[0]", 0.0f, HalfPi, 0.0f, 0.001f},
        {"inside the first segment", 0.5f, AngleAt(path, 0.5f), 0.4995f, 0.5005f},
        {"joint, along -C[1]", 1.0f, 0.0f, 1.0f, 1.001f},
        {"end of the first segment, along -C[1]", 0.999995f, 0.0f, 0.999f, 0.999995f},
        {"end, along -C[2]", 2.0f, -HalfPi, 1.999f, 2.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const f32 angle = AngleAt(path, c.t);
        EXPECT_NEAR(angle, c.expected, 1e-5f);
        EXPECT_LT(AngleDifference(angle, TravelAngle(path, c.sampledFrom, c.sampledTo)), 0.01f);
    }
}

TEST(BezierPath, AZeroControlTakesTheDirectionFromTheOtherControlPoints)
{
    CBezierPath path;
    path.AddPointsF(0, 0, 0, 0);
    path.AddPointsF(0, 100, 0, 0);
    path.AddPointsF(100, 200, 0, 0);
    constexpr f32 QuarterPi = 0.7853982f;
    EXPECT_NEAR(AngleAt(path, 0.0f), HalfPi, 1e-6f);
    EXPECT_NEAR(AngleAt(path, 0.5f), HalfPi, 1e-6f);
    EXPECT_NEAR(AngleAt(path, 0.999995f), HalfPi, 1e-6f);
    EXPECT_NEAR(AngleAt(path, 1.0f), QuarterPi, 1e-6f);
    EXPECT_NEAR(AngleAt(path, 2.0f), QuarterPi, 1e-6f);

    CBezierPath dot;
    dot.AddPointsF(5, 5, 0, 0);
    dot.AddPointsF(5, 5, 0, 0);
    EXPECT_EQ(AngleAt(dot, 1.0f), 0.0f);
}

TEST(BezierPath, ClippedControlsEndInsideTheRectangle)
{
    const TRect screen(0, 0, 1024, 768);
    CBezierPath path;
    path.AddClippedControl(Vec2f(0, -1000), Vec2f(500, 600), screen);
    path.AddClippedControl(Vec2f(100, 50), Vec2f(200, 200), screen);
    // A control wholly outside is kept as it is.
    path.AddClippedControl(Vec2f(-20, 0), Vec2f(-50, 100), screen);
    ASSERT_EQ(path.GetPointCount(), 3u);
    EXPECT_EQ(path.GetPoints()[0], Vec2f(500, 600));
    EXPECT_EQ(path.GetControls()[0], Vec2f(0, -600));
    EXPECT_EQ(path.GetControls()[1], Vec2f(100, 50));
    EXPECT_EQ(path.GetControls()[2], Vec2f(-20, 0));
}

class ItemFlightTest : public ::testing::Test
{
  protected:
    // Installs a generator whose next value has the given parity and returns that value.
    static u32 InstallGeneratorWithNext(bool odd)
    {
        for (u32 seed = 1;; ++seed)
        {
            CRandomGenerator twin(seed);
            const u32 value = twin.Next();
            if (((value & 1u) != 0) == odd)
            {
                CRandomGenerator::InstallGlobal(std::make_unique<CRandomGenerator>(seed));
                return value;
            }
        }
    }

    const TRect screen{0, 0, 1024, 768};
    CBezierPath path;
};

TEST_F(ItemFlightTest, AFlightFromTheInventoryBarLeavesUpwardsWithoutARandomValue)
{
    CRandomGenerator::InstallGlobal(std::make_unique<CRandomGenerator>(5489));
    path.AddPointsF(1, 2, 3, 4);
    path.BuildItemFlight(Vec2f(500, 600), Vec2f(100, 100), screen);
    ASSERT_EQ(path.GetPointCount(), 2u);
    EXPECT_EQ(path.GetPoints()[0], Vec2f(500, 600));
    EXPECT_EQ(path.GetPoints()[1], Vec2f(100, 100));
    // (0, -640.3) clipped at the top; (-640.3, -640.3) clipped at the top left corner.
    ExpectNear(path.GetControls()[0], Vec2f(0, -600));
    ExpectNear(path.GetControls()[1], Vec2f(-100, -100));
    EXPECT_EQ(CRandomGenerator::Global().Next(), 3499211612u);
}

TEST_F(ItemFlightTest, AHigherFlightLeavesDownwardsOnAnOddValue)
{
    InstallGeneratorWithNext(true);
    path.BuildItemFlight(Vec2f(300, 400), Vec2f(700, 100), screen);
    ASSERT_EQ(path.GetPointCount(), 2u);
    // (0, 500) clipped at the bottom, (0, -500) at the top.
    ExpectNear(path.GetControls()[0], Vec2f(0, 367));
    ExpectNear(path.GetControls()[1], Vec2f(0, -100));
}

TEST_F(ItemFlightTest, AHigherFlightLeavesSidewaysOnAnEvenValue)
{
    InstallGeneratorWithNext(false);
    path.BuildItemFlight(Vec2f(100, 100), Vec2f(600, 400), screen);
    ASSERT_EQ(path.GetPointCount(), 2u);
    ExpectNear(path.GetControls()[0], Vec2f(std::sqrt(500.0f * 500 + 300 * 300), 0));
    ExpectNear(path.GetControls()[1], Vec2f(0, -200));
    // The item falls into place: it arrives travelling downwards.
    EXPECT_NEAR(AngleAt(path, 1.0f), HalfPi, 1e-6f);
}
