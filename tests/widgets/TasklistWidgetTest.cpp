/*
 * Checks which tasks the list draws, where they land and how its arrows scroll it. The tasks come
 * from the head-up scene rather than from the list, and drawing also sets the visibility of the
 * scene's widget named "tasklist_down", while scrolling sets that of "tasklist_up". Results are
 * read in two ways: the number of triangles tells which tasks were drawn, and the shared default
 * sprite quad, which keeps the last quad drawn, tells position and colour. A test must therefore
 * draw before it looks at the quad or the down arrow.
 */
#include "HeadUpWidgetFixture.h"
#include "graphics/SpriteMaterial.h"
#include "widgets/CTasklistWidget.h"

using namespace Zell;
using namespace ZellTest;

namespace
{
// The task list of a head-up scene, in a 16-pixel box font whose lines are 21 high with the list's
// line spacing, and a 12 x 12 bullet.
class TasklistWidgetTest : public HeadUpWidgetFixture
{
  protected:
    void SetUp() override
    {
        HeadUpWidgetFixture::SetUp();
        LoadBoxFont(*app, *files, CTasklistWidget::FONT, 16);
    }

    // Tests that leave this out get a list without bullets, which draws two triangles fewer for
    // each task.
    void StoreBullet() { StoreTexture(CTasklistWidget::BULLET_TEXTURE, "bullet", 12, 12); }

    // Task n (from 1) is n letters long, so the triangles drawn tell which tasks were drawn.
    static std::vector<std::string> Tasks(u32 count)
    {
        std::vector<std::string> tasks;
        for (u32 n = 1; n <= count; ++n)
            tasks.emplace_back(n, 'a');
        return tasks;
    }

    // Two triangles for the bullet and for each letter of the tasks first to last (from 1).
    static irr::u32 TrianglesForTasks(u32 first, u32 last)
    {
        // Tasks 1 to 11 give 66 letters and 11 bullets, 154 triangles; tasks 5 to 15 give 110 and
        // 11, 242 triangles. A range whose last task comes before its first gives 0, which stands
        // for an empty list.
        irr::u32 quads = 0;
        for (u32 n = first; n <= last; ++n)
            quads += n + 1;
        return 2 * quads;
    }
};
} // namespace

TEST_F(TasklistWidgetTest, ShowsElevenTasksFromTheFirstShownWithTheDownArrowWhenMoreFollow)
{
    StoreBullet();
    HeadUpTestScene& headUp = ShowHeadUpScene();
    CWidget& down = headUp.AddNamed(1, "tasklist_down");
    const struct
    {
        // With 15 tasks and 3 steps down, tasks 4 to 14 fill the eleven places and task 15 is
        // still to come, so the down arrow shows; one more step brings in task 15 and hides it.
        u32 tasks;
        u32 downs;
        u32 firstDrawn;
        u32 lastDrawn;
        bool downShown;
    } cases[] = {
        {15, 0, 1, 11, true}, {15, 4, 5, 15, false}, {15, 3, 4, 14, true}, {11, 0, 1, 11, false},
        {12, 0, 1, 11, true}, {12, 12, 1, 0, false}, {0, 0, 1, 0, false},
    };
    for (const auto& c : cases)
    {
        // A new list in each pass starts again at the first task.
        CTasklistWidget& list = headUp.AddTop<CTasklistWidget>(2);
        for (u32 i = 0; i < c.downs; ++i)
            list.TaskDown();
        ASSERT_EQ(list.GetFirstShownTask(), static_cast<s32>(c.downs));
        headUp.tasks = Tasks(c.tasks);
        // The arrow starts in the opposite state, so the check passes only if drawing has set it.
        down.SetVisible(!c.downShown);
        EXPECT_EQ(TrianglesOf(list), TrianglesForTasks(c.firstDrawn, c.lastDrawn))
            << c.tasks << " tasks from " << c.downs;
        EXPECT_EQ(down.GetVisible(), c.downShown) << c.tasks << " tasks from " << c.downs;
        // The old list has to leave the tree before the next pass adds another under the same
        // number.
        headUp.tree.RemoveWidget(&list);
        headUp.tree.ReleaseRemoved();
    }
}

TEST_F(TasklistWidgetTest, LinesStartRightOfTheBulletsAndFollowTheHeightOfThePreviousTask)
{
    StoreBullet();
    HeadUpTestScene& headUp = ShowHeadUpScene();
    CTasklistWidget& list = headUp.AddTop<CTasklistWidget>(1);
    list.SetPositionXY(100, 50);
    list.SetColor(TColor_t(255, 255, 255, 200));
    ASSERT_NE(list.GetBullet(), nullptr);
    // This is a reference to the shared quad, so it shows the newest drawing each time it is read.
    const Internal::TSpriteQuad& quad = Internal::GetDefaultSpriteQuad();

    // One letter: the text starts at the origin + (78, 230), the glyph 1 right and 2 down from the pen.
    headUp.tasks = {"a"};
    // The bullet and one letter make two quads. The letter is drawn last, so the quad holds the
    // glyph: 100 + 78 + 1 across and 50 + 230 + 2 down.
    EXPECT_EQ(TrianglesOf(list), 4u);
    EXPECT_EQ(quad[0].Pos, irr::core::vector3df(179, 282, 500));
    // (200 x 255) >> 8 is 199, one less than the widget's alpha.
    EXPECT_EQ(quad[0].Color.color >> 24, (200u * 255u) >> 8) << "the printer's colour has the widget's alpha";
    EXPECT_EQ(quad[0].Color.color & 0xFFFFFF, 0x23u) << "and the list's own dark blue";

    // The first task wraps at 350 into two lines of 21; the second task is only its bullet, in white.
    headUp.tasks = {"aaaaaaaaaa aaaaaaaaaa aaaaaaaaaa aaaaaaaaaa", ""};
    // The empty second task puts its bullet last into the quad. It sits 13 left of the text and 7
    // below the top of its line, which two lines of 21 have pushed down by 42.
    TrianglesOf(list);
    EXPECT_EQ(quad[0].Pos, irr::core::vector3df(178 - 13, 280 + 42 + 7, 500));
    EXPECT_EQ(quad[2].Pos, irr::core::vector3df(178 - 13 + 12, 280 + 42 + 7 + 12, 500));
    EXPECT_EQ(quad[0].Color.color, 0xFFFFFFFFu);
}

TEST_F(TasklistWidgetTest, ArrowsScrollOneTaskAndTheUpArrowShowsBelowTheFirst)
{
    HeadUpTestScene& headUp = ShowHeadUpScene();
    CWidget& up = headUp.AddNamed(1, "tasklist_up");
    CTasklistWidget& list = headUp.AddTop<CTasklistWidget>(2);

    EXPECT_TRUE(list.TaskUp());
    EXPECT_EQ(list.GetFirstShownTask(), 0);
    EXPECT_TRUE(up.GetVisible()) << "nothing changes at the first task";

    // The scene has no tasks at all here, and the list still scrolls down to its fixed limit.
    for (s32 expected = 1; expected <= 12; ++expected)
    {
        EXPECT_TRUE(list.TaskDown());
        EXPECT_EQ(list.GetFirstShownTask(), expected) << "the number of tasks is not consulted";
        EXPECT_TRUE(up.GetVisible());
    }
    EXPECT_TRUE(list.TaskDown());
    EXPECT_EQ(list.GetFirstShownTask(), 12) << "it stops at 12";

    for (s32 expected = 11; expected >= 0; --expected)
    {
        EXPECT_TRUE(list.TaskUp());
        EXPECT_EQ(list.GetFirstShownTask(), expected);
    }
    // The arrow is hidden by the step from 1 to 0; the earlier TaskUp, made while already at 0,
    // left it visible.
    EXPECT_FALSE(up.GetVisible());
}

TEST_F(TasklistWidgetTest, WithoutAHeadUpSceneNothingIsDrawnOrScrolled)
{
    const char* const PICTURE = "0c1d2e3f-0000-4000-8000-0000000000aa";
    StoreTexture(PICTURE, "paper", 64, 64);
    // The first pass has no scene on the UI layer and the second a plain one; neither supplies
    // tasks, so both must behave alike.
    for (const bool plainSceneOnUi : {false, true})
    {
        if (plainSceneOnUi)
            ShowScene(EApplicationSceneLayer::UI);
        WidgetTestScene scene;
        CTasklistWidget& list = scene.AddTop<CTasklistWidget>(1);
        list.SetColor(TColor_t(255, 255, 255, 255));
        list.SetImage(TTextureGuid::FromString(PICTURE));
        EXPECT_EQ(TrianglesOf(list), 0u) << "not even its own picture";
        // The call returns true even though the list does not move, so the return value does not
        // tell whether it scrolled.
        EXPECT_TRUE(list.TaskDown());
        EXPECT_EQ(list.GetFirstShownTask(), 0);
    }

    // The same picture and colour now draw, which shows that the zero above came from the lack of
    // a head-up scene.
    HeadUpTestScene& headUp = ShowHeadUpScene();
    headUp.tasks = {"ab"};
    CTasklistWidget& list = headUp.AddTop<CTasklistWidget>(1);
    list.SetColor(TColor_t(255, 255, 255, 255));
    list.SetImage(TTextureGuid::FromString(PICTURE));
    EXPECT_EQ(TrianglesOf(list), 2u + 4u) << "its picture, then the task, without the missing bullet and arrows";
}
