// Cohen-Sutherland clipping of a segment to a rectangle whose right and bottom lie just outside it.
#include "core/Geometry.h"

#include <gtest/gtest.h>

using namespace Zell;

namespace
{
// One row of the table. The result is 0 when a part of the segment remains and -1 when nothing
// does. The clipped ends are compared in both cases, so they also fix how far a rejected segment
// was moved.
struct ClipCase
{
    const char* what;
    TRect rect;
    Vec2f p0;
    Vec2f p1;
    int result;
    Vec2f clipped0;
    Vec2f clipped1;
};

// The last column inside is 1023 and the last row 767.
const TRect Screen(0, 0, 1024, 768);

// In the corner row, {-100, -300} first moves to x = 0, giving {0, -100}, then to y = 0, giving
// {50, 0}. In the row passing outside a corner, {-30, 10} moves to {0, -20}. Both ends are then
// above the rectangle, so the segment is rejected with one end already moved.
const ClipCase ClipCases[] = {
    {"inside stays", Screen, {10, 20}, {1000, 700}, 0, {10, 20}, {1000, 700}},
    {"leaving right ends at right - 1", Screen, {500, 300}, {1500, 300}, 0, {500, 300}, {1023, 300}},
    {"leaving below ends at bottom - 1", Screen, {500, 300}, {500, 900}, 0, {500, 300}, {500, 767}},
    {"leaving above ends at top", Screen, {500, 600}, {500, -40}, 0, {500, 600}, {500, 0}},
    {"crossing a corner region moves along x, then y", Screen, {100, 100}, {-100, -300}, 0, {100, 100}, {50, 0}},
    {"both ends outside, crossing", Screen, {-100, 384}, {2000, 384}, 0, {0, 384}, {1023, 384}},
    {"wholly left", Screen, {-50, 100}, {-10, 200}, -1, {-50, 100}, {-10, 200}},
    {"passing outside a corner", TRect(0, 0, 100, 100), {-30, 10}, {10, -30}, -1, {0, -20}, {10, -30}},
    {"offset rectangle", TRect(100, 50, 200, 100), {150, 100}, {150, 0}, 0, {150, 100}, {150, 50}},
};

} // namespace

TEST(ClipSegmentToRect, ClipsTheEndsOntoTheRectangle)
{
    for (const ClipCase& c : ClipCases)
    {
        SCOPED_TRACE(c.what);
        // The ends are clipped in place, so the constant table is copied.
        Vec2f p0 = c.p0;
        Vec2f p1 = c.p1;
        EXPECT_EQ(ClipSegmentToRect(p0, c.rect, p1), c.result);
        EXPECT_FLOAT_EQ(p0.x, c.clipped0.x);
        EXPECT_FLOAT_EQ(p0.y, c.clipped0.y);
        EXPECT_FLOAT_EQ(p1.x, c.clipped1.x);
        EXPECT_FLOAT_EQ(p1.y, c.clipped1.y);
    }
}
