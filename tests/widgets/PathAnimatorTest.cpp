// A widget carried along a Bezier path by a path animator on its scene clock.
#include "WidgetTestScene.h"
#include "widgets/AnimatorConstructors.h"
#include "widgets/CPathAnimator.h"

#include <gtest/gtest.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
// A quarter turn in radians. Screen y grows downwards, so plus HalfPi points down and minus HalfPi
// points up.
constexpr f32 HalfPi = 1.5707964f;

class PathAnimatorTest : public ::testing::Test
{
  protected:
    // The pivot lies away from the corner to tell which of the two follows the path: with the
    // pivot on (0, 0) the widget's own position is (-10, -5).
    PathAnimatorTest() { widget.SetPivotXY(10, 5); }

    // Three points; the path arrives at the last one travelling upwards.
    static void AddThreePoints(CBezierPath& path)
    {
        path.AddPointsF(0, 0, 0, 100);
        path.AddPointsF(200, 100, -50, 0);
        path.AddPointsF(300, 0, 0, 80);
    }

    Vec2f PivotOnScreen() const { return widget.GetPosition() + widget.GetPivot(); }

    // The scene must stay declared before the widget, since members are initialised in this order
    // and AddTop needs a finished scene.
    WidgetTestScene scene;
    CWidget& widget = scene.AddTop(1);
};
} // namespace

TEST_F(PathAnimatorTest, ThePivotTravelsThePathOverTheDuration)
{
    scene.time = 2000;
    const auto animator = AddPathAnimator(widget, 1000, 100);
    // Points may follow the attachment: they are read at each update.
    AddThreePoints(*animator);
    // Attaching adds the scene time to the delay, 2000 + 100, and the end lies one duration of
    // 1000 later.
    EXPECT_EQ(animator->GetStart(), 2100u);
    EXPECT_EQ(animator->GetEndTime(), 3100u);
    ASSERT_EQ(widget.GetAnimatorCount(), 1u);

    // A position off the path shows that an update before the start moves nothing, yet still
    // returns true.
    widget.SetPositionXY(-7, -7);
    EXPECT_TRUE(animator->Update(2099));
    EXPECT_EQ(widget.GetPosition(), Vec2f(-7, -7));

    // The first control (0, 100) gives the direction at the start, straight down the screen.
    EXPECT_TRUE(animator->Update(2100));
    EXPECT_EQ(PivotOnScreen(), Vec2f(0, 0));
    EXPECT_NEAR(widget.GetRotation(), HalfPi, 1e-6f);

    // Half time is the middle point, where the widget travels along -C[1].
    EXPECT_TRUE(animator->Update(2600));
    EXPECT_EQ(PivotOnScreen(), Vec2f(200, 100));
    EXPECT_NEAR(widget.GetRotation(), 0.0f, 1e-6f);

    EXPECT_TRUE(animator->Update(3100));
    EXPECT_EQ(PivotOnScreen(), Vec2f(300, 0));
    EXPECT_NEAR(widget.GetRotation(), -HalfPi, 1e-6f);

    // One tick past the end Update returns false, and the widget keeps its last place and
    // rotation.
    EXPECT_FALSE(animator->Update(3101));
    EXPECT_EQ(PivotOnScreen(), Vec2f(300, 0));
    EXPECT_NEAR(widget.GetRotation(), -HalfPi, 1e-6f);
}

TEST_F(PathAnimatorTest, DurationZeroHoldsTheLastPointAndNeverFinishes)
{
    const auto animator = AddPathAnimator(widget, 0, 0);
    AddThreePoints(*animator);
    for (const u32 time : {0u, 1u, 500000u})
    {
        EXPECT_TRUE(animator->Update(time));
        EXPECT_EQ(PivotOnScreen(), Vec2f(300, 0));
    }
}

TEST_F(PathAnimatorTest, ACloneCarriesThePathAndTheRelativeStart)
{
    CPathAnimator stored;
    // While unattached, the start is only an offset. Attaching the copy makes it 10000 + 500 and
    // leaves the stored animator at 500, ready for another clone.
    stored.start = 500;
    stored.duration = 1000;
    AddThreePoints(stored);
    scene.time = 10000;
    const auto copy = std::dynamic_pointer_cast<CPathAnimator>(stored.Clone());
    ASSERT_TRUE(copy);
    widget.AddAnimator(copy);
    EXPECT_EQ(copy->GetStart(), 10500u);
    EXPECT_EQ(copy->GetEndTime(), 11500u);
    EXPECT_EQ(stored.GetStart(), 500u);
    EXPECT_EQ(copy->GetPoints(), stored.GetPoints());
    EXPECT_EQ(copy->GetControls(), stored.GetControls());
    // 11000 is halfway between 10500 and 11500, so the copied path must yield its middle point.
    EXPECT_TRUE(copy->Update(11000));
    EXPECT_EQ(PivotOnScreen(), Vec2f(200, 100));
}
