// Scene input on real scene folders and scripts: routing by kind, the click search over the
// widgets, widget drag and drop, and handlers that change the scene or its widgets mid-dispatch.
#include "SceneFixture.h"
#include "scenes/CGameScene.h"

#include <gtest/gtest.h>

namespace bp = boost::python;
using namespace Zell;
using namespace ZellTest;

namespace
{
using Layer = EApplicationSceneLayer;
using Kind = TInputEvent::EKind;

// Every handler logs what it got and answers with the instance's "take".
const char* const RECORDING_HANDLERS = "    take = False\n"
                                       "    def LMOUSE_DOWN(self, at):\n"
                                       "        self.log.append(('ldown', at.x, at.y))\n"
                                       "        return self.take\n"
                                       "    def LMOUSE_UP(self, at):\n"
                                       "        self.log.append(('lup', at.x, at.y))\n"
                                       "        return self.take\n"
                                       "    def RMOUSE_DOWN(self, at):\n"
                                       "        self.log.append(('rdown', at.x, at.y))\n"
                                       "        return self.take\n"
                                       "    def RMOUSE_UP(self, at):\n"
                                       "        self.log.append(('rup', at.x, at.y))\n"
                                       "        return self.take\n"
                                       "    def MOUSE_MOVE(self, at):\n"
                                       "        self.log.append(('move', at.x, at.y))\n"
                                       "        return True\n"
                                       "    def KEY_DOWN(self, key, char):\n"
                                       "        self.log.append(('key', key, char))\n"
                                       "        return True\n";

// Shared base of the input tests here, including the drag tests below. A test writes its script
// and widget files first and loads the scene afterwards, since it is the loaded scene that
// receives the events.
class SceneInputTest : public SceneTest
{
  protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // Without a scene record loading stops before the widgets are read, so each test gets one
        // here. A test that needs other record attributes writes it again before it loads.
        WriteSceneRecord("test/room");
    }

    // Sets an attribute on the instance, which hides the class-level "take" of the script.
    // Handlers and click code read self.take when they run, so the change counts from the next
    // event on. The scene must have a script instance.
    void SetTake(CBaseScene& scene, bool take) { scene.GetScriptInstance().Get().attr("take") = take; }

    // Moves the mouse and tells the scene, as the application does.
    bool Move(CBaseScene& scene, f32 x, f32 y)
    {
        // The mouse position exists twice, as the one set here and as the one carried by the
        // event. Both get the same numbers, so a result does not depend on which of them the scene
        // reads.
        MoveMouse(x, y);
        return scene.OnInputEvent(MouseEvent(Kind::MOUSE_MOVE, x, y));
    }
    bool RightClick(CBaseScene& scene, f32 x, f32 y)
    {
        // Position first, then the button, in the same order as in Move. The result tells whether
        // the scene took the click, which the drag tests use to see that a drag was cancelled.
        MoveMouse(x, y);
        return scene.OnInputEvent(MouseEvent(Kind::RMOUSE_DOWN, x, y));
    }
};

TEST_F(SceneInputTest, EventsReachTheirHandlersByKind)
{
    WriteSceneScript("test/room", RECORDING_HANDLERS);
    CBaseScene& scene = LoadScene("test/room");
    struct TCase
    {
        Kind kind;
        bool take;
        // The result expected from OnInputEvent, which can differ from what the handler answers.
        bool taken;
        // The one log entry expected, or null where no handler is meant to run.
        const char* logged;
    };
    // For the four button kinds the scene passes on the handler's answer, so each appears once
    // with True and once with False. The move handler returns True and the event still counts as
    // not taken, and a GUI event reaches no handler at all.
    const TCase cases[] = {
        {Kind::LMOUSE_DOWN, true, true, "('ldown', 3.0, 4.0)"},
        {Kind::LMOUSE_DOWN, false, false, "('ldown', 3.0, 4.0)"},
        {Kind::LMOUSE_UP, true, true, "('lup', 3.0, 4.0)"},
        {Kind::LMOUSE_UP, false, false, "('lup', 3.0, 4.0)"},
        {Kind::RMOUSE_DOWN, true, true, "('rdown', 3.0, 4.0)"},
        {Kind::RMOUSE_DOWN, false, false, "('rdown', 3.0, 4.0)"},
        {Kind::RMOUSE_UP, true, true, "('rup', 3.0, 4.0)"},
        {Kind::RMOUSE_UP, false, false, "('rup', 3.0, 4.0)"},
        {Kind::MOUSE_MOVE, true, false, "('move', 3.0, 4.0)"},
        {Kind::GUI_EVENT, true, false, nullptr},
    };
    for (const TCase& row : cases)
    {
        // A fresh list for each row, so that the comparison below sees this row's entry alone.
        scene.GetScriptInstance().Get().attr("log") = bp::list();
        SetTake(scene, row.take);
        EXPECT_EQ(scene.OnInputEvent(MouseEvent(row.kind, 3, 4)), row.taken) << row.kind << " " << row.take;
        // The log is compared as Python prints it, so the coordinates 3 and 4 appear as floats.
        // The entry ('lup', 3.0, 4.0) becomes the list text [('lup', 3.0, 4.0)], and a row without
        // an entry expects the empty list.
        EXPECT_EQ(ScriptLog(scene), row.logged != nullptr ? "[" + std::string(row.logged) + "]" : "[]") << row.kind;
    }

    // The key code comes first, the character second; a key press is never taken.
    scene.GetScriptInstance().Get().attr("log") = bp::list();
    // Code and character have different values, 65 and 97, so that swapped arguments would show up
    // in the log.
    TInputEvent key;
    key.kind = Kind::KEY_DOWN;
    key.keyCode = 65;
    key.character = 97;
    EXPECT_FALSE(scene.OnInputEvent(key));
    EXPECT_EQ(ScriptLog(scene), "[('key', 65, 97)]");
    EXPECT_TRUE(ErrorLines().empty());

    // Both presses record where the click was.
    scene.OnInputEvent(MouseEvent(Kind::LMOUSE_DOWN, 7, 8));
    // One coordinate is checked after each press. The second press has to replace the first for y
    // to be 10 and not 8.
    EXPECT_EQ(app->GetLastClickPosition().x, 7.0f);
    scene.OnInputEvent(MouseEvent(Kind::RMOUSE_DOWN, 9, 10));
    EXPECT_EQ(app->GetLastClickPosition().y, 10.0f);

    // The location scene takes every mouse move.
    WriteSceneScript("test/place", RECORDING_HANDLERS);
    WriteSceneRecord("test/place");
    // The script's move handler returns True in both scene classes, so the different result comes
    // from CGameScene and not from the script.
    EXPECT_TRUE(LoadScene<CGameScene>("test/place").OnInputEvent(MouseEvent(Kind::MOUSE_MOVE, 1, 1)));
}

// A Python exception must not leave OnInputEvent. The scene writes one error line for it and goes
// on as if the handler had answered False.
TEST_F(SceneInputTest, RaisingHandlersAreReportedUnderTheirLabelsAndCountAsFalse)
{
    WriteSceneScript("test/room", "    def LMOUSE_DOWN(self, at): raise KeyError()\n"
                                  "    def LMOUSE_UP(self, at): raise KeyError()\n"
                                  "    def RMOUSE_DOWN(self, at): raise KeyError()\n"
                                  "    def RMOUSE_UP(self, at): raise KeyError()\n"
                                  "    def MOUSE_MOVE(self, at): raise KeyError()\n"
                                  "    def KEY_DOWN(self, key, char): raise KeyError()\n");
    CBaseScene& scene = LoadScene("test/room");
    // MouseEvent serves for KEY_DOWN as well, because the handler raises before it looks at its
    // arguments.
    for (Kind kind :
         {Kind::LMOUSE_DOWN, Kind::LMOUSE_UP, Kind::RMOUSE_DOWN, Kind::RMOUSE_UP, Kind::MOUSE_MOVE, Kind::KEY_DOWN})
        EXPECT_FALSE(scene.OnInputEvent(MouseEvent(kind, 1, 1)));
    // The labels are not the handler names: LMOUSE_DOWN is reported as LMouseDown and MOUSE_MOVE
    // as OnSceneMouseMove. Comparing the whole list also fixes the order and allows one line per
    // event and no more.
    const std::vector<std::string> expected = {
        "Script error in BaseScene.LMouseDown",       "Script error in BaseScene.LMouseUp",
        "Script error in BaseScene.RMouseDown",       "Script error in BaseScene.RMouseUp",
        "Script error in BaseScene.OnSceneMouseMove", "Script error in BaseScene.KeyDown"};
    EXPECT_EQ(ErrorLines(), expected);
}

// Two stacked clickable widgets, the upper one with a child, and an invisible widget whose
// visible child lies where nothing else is.
const std::string STACKED_WIDGETS =
    SceneTest::Widget(
        1, "lower",
        "xy=\"0;0\" size=\"100;100\" cli=\"True\" s_click=\"self.log.append('lower')&#10;return self.take\"") +
    SceneTest::Widget(
        2, "upper", "xy=\"0;0\" size=\"100;100\" cli=\"True\" s_click=\"self.log.append('upper')\"",
        SceneTest::Widget(3, "child",
                          "xy=\"10;10\" size=\"20;20\" cli=\"True\" s_click=\"self.log.append('child')\"")) +
    SceneTest::Widget(
        4, "hidden", "xy=\"200;0\" size=\"100;100\" cli=\"True\" vis=\"False\" s_click=\"self.log.append('hidden')\"",
        SceneTest::Widget(5, "seen", "xy=\"0;0\" size=\"50;50\" cli=\"True\" s_click=\"self.log.append('seen')\""));

// The click goes down into the children before it comes to the widget itself, and to siblings
// drawn later before those drawn earlier. Click code that returns nothing does not take the click,
// so the search goes on to the next widget under the mouse.
TEST_F(SceneInputTest, ClicksTryChildrenFirstThenUpperSiblings)
{
    WriteSceneScript("test/room", "    take = True\n");
    WriteWidgets("test/room", STACKED_WIDGETS);
    CBaseScene& scene = LoadScene("test/room");
    scene.Draw();

    EXPECT_TRUE(Click(scene, 15, 15));
    // The point (15, 15) lies in the child, which covers 10 to 30 both ways, and in both large
    // widgets. The child and the upper widget return nothing, so the click arrives at the lower
    // one, whose code returns True.
    EXPECT_EQ(ScriptLog(scene), "['child', 'upper', 'lower']");
    // The widget recorded as clicked is the one that took the click, not the topmost one under the
    // mouse.
    EXPECT_EQ(app->LastClicked().guid, WidgetUid(1));
    EXPECT_EQ(app->LastClicked().layer, Layer::DIALOG);

    scene.GetScriptInstance().Get().attr("log") = bp::list();
    SetTake(scene, false);
    // At (50, 50) the child is missed. With take set to False the lower widget refuses too, so the
    // whole click counts as not taken.
    EXPECT_FALSE(Click(scene, 50, 50));
    EXPECT_EQ(ScriptLog(scene), "['upper', 'lower']");

    // An invisible widget hides its whole subtree.
    scene.GetScriptInstance().Get().attr("log") = bp::list();
    // The child's position counts from its parent, so "seen" covers x from 200 to 250 and the
    // point lies inside both. Neither logs, although the child itself is not marked invisible.
    EXPECT_FALSE(Click(scene, 210, 10));
    EXPECT_EQ(ScriptLog(scene), "[]");
}

TEST_F(SceneInputTest, LeftDownHandlerThatTakesTheClickKeepsItFromTheWidgets)
{
    // The handler's answer depends on x: above 60 it raises, above 40 it takes the click, and from
    // 40 down it returns False. The three clicks below use one value from each range.
    WriteSceneScript("test/room", "    take = True\n"
                                  "    def LMOUSE_DOWN(self, at):\n"
                                  "        self.log.append('scene')\n"
                                  "        if at.x > 60: raise RuntimeError('no')\n"
                                  "        return at.x > 40\n");
    WriteWidgets("test/room", STACKED_WIDGETS);
    CBaseScene& scene = LoadScene("test/room");
    scene.Draw();
    EXPECT_TRUE(Click(scene, 50, 50));
    EXPECT_EQ(ScriptLog(scene), "['scene']");
    // A raising handler lets the click reach the widgets.
    EXPECT_TRUE(Click(scene, 70, 70));
    // The log is not cleared between the clicks, so each expectation repeats the earlier entries.
    // At x = 70 the handler logs and then raises, which counts as False, and the lower widget
    // takes the click in the end.
    EXPECT_EQ(ScriptLog(scene), "['scene', 'scene', 'upper', 'lower']");
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Script error in BaseScene.LMouseDown"});
    // Without a handler taking it, the click goes to the widgets.
    EXPECT_TRUE(Click(scene, 20, 20));
    // The point (20, 20) also lies in the child, which is why the child appears here and not for
    // the click at 70.
    EXPECT_EQ(ScriptLog(scene), "['scene', 'scene', 'upper', 'lower', 'scene', 'child', 'upper', 'lower']");
}

// A drag widget at (100, 100) and its target at (300, 100), both 40 x 40; the scene logs its
// drop, bad-drop and cancel handlers.
class SceneDragTest : public SceneInputTest
{
  protected:
    // Writes all the files of the drag scene, so it has to run before the scene is loaded. The
    // first drag record names target 99, which no widget here has, so a drop can succeed through
    // the second record alone. Extra attributes go to the target widget and to that second record.
    void WriteDragScene(bool centreMode, const std::string& targetAttributes = "cli=\"True\"",
                        const std::string& recordAttributes = "", const std::string& handlers = "")
    {
        // Replaces the record that SetUp wrote. With "True" a drop is judged by the distance of
        // the centres, with "False" by whether the boxes meet.
        WriteSceneRecord("test/room", std::string("dragdropmode=\"") + (centreMode ? "True" : "False") + "\"");
        // The third widget lies away from the other two and logs its clicks, so a test can show
        // whether a click made during a drag reaches a widget.
        WriteWidgets("test/room", Widget(10, "drag", "xy=\"100;100\" size=\"40;40\" cli=\"True\"") +
                                      Widget(11, "target", "xy=\"300;100\" size=\"40;40\" " + targetAttributes) +
                                      Widget(12, "other",
                                             "xy=\"0;0\" size=\"50;50\" cli=\"True\" "
                                             "s_click=\"self.log.append('other')\""));
        // The first record starts the drag, so its bad-drop text runs on a bad drop.
        WriteDragDrops("test/room",
                       "<DragDrop draguid=\"" + Uid(10) + "\" dropuid=\"" + Uid(99) +
                           "\" s_drop=\"self.log.append('missing target')\" "
                           "s_baddrop=\"self.log.append('bad')\"/>"
                           "<DragDrop draguid=\"" +
                           Uid(10) + "\" dropuid=\"" + Uid(11) +
                           "\" s_drop=\"self.log.append('drop')\" s_baddrop=\"self.log.append('not this')\" " +
                           recordAttributes + "/>");
        // The extra text follows directly on the body of CANCEL_DRAG. Lines indented by eight
        // spaces therefore continue that handler, while text that begins with four spaces and
        // "def" adds another handler to the class.
        WriteSceneScript("test/room", "    def CANCEL_DRAG(self, at):\n"
                                      "        self.log.append(('cancel', at.x, at.y))\n" +
                                          handlers);
    }

    // Picks the drag widget up at (110, 110): the grab offset is (10, 10).
    CBaseScene& PickUp()
    {
        // Loads the scene anew, so its widgets are back at their written places and its log is
        // empty. WriteDragScene must have been called before.
        CBaseScene& scene = LoadScene("test/room");
        scene.Draw();
        EXPECT_TRUE(Click(scene, 110, 110));
        EXPECT_TRUE(scene.IsDragActive());
        return scene;
    }

    // The widget must exist, since the result of the search is used without a check.
    static Vec2f Position(CBaseScene& scene, const char* name) { return scene.FindWidget(name)->GetPosition(); }
};

TEST_F(SceneDragTest, ClickOnADragWidgetPicksItUpAndItFollowsTheMouse)
{
    WriteDragScene(true);
    CBaseScene& scene = PickUp();
    CWidget& drag = *scene.FindWidget("drag");
    EXPECT_EQ(scene.GetDragId(), "drag");
    EXPECT_EQ(scene.GetDraggedWidget(), &drag);
    // The drag start is where the widget lay, 100, and not where the mouse picked it up, 110. It
    // is the place a bad drop returns the widget to.
    EXPECT_EQ(scene.GetDragStart().x, 100.0f);
    // The pivot is half of the widget's width of 40.
    EXPECT_EQ(drag.GetPivot().x, 20.0f);
    // Brought to the front of the drawing order.
    EXPECT_EQ(scene.GetWidgets().back(), &drag);

    // The widget keeps its grab offset of 10 both ways, so the mouse at (200, 150) puts it at
    // (190, 140). The move itself still counts as not taken.
    EXPECT_FALSE(Move(scene, 200, 150));
    EXPECT_EQ(drag.GetPosition().x, 190.0f);
    EXPECT_EQ(drag.GetPosition().y, 140.0f);
}

TEST_F(SceneDragTest, DropRulesOfBothModes)
{
    struct TCase
    {
        const char* name;
        bool centreMode;
        Vec2f mouse; // where the drop click lands; the drag widget lies at mouse - (10, 10)
        const char* logged;
    };
    // Both limits are inclusive. For the mouse at (298, 94) the widget lies at (288, 84) with its
    // centre at (308, 104), which is 12 and 16 away from the target's centre: a distance of 20,
    // still a drop. For the boxes, the mouse at 270 puts the widget at 260, so its right edge is
    // 300; half a unit less leaves a gap and the drop fails.
    const TCase cases[] = {
        // Centres (320, 120) and (308, 104) lie exactly 20.0 apart.
        {"centres 20.0 apart", true, Vec2f(298, 94), "['drop']"},
        {"centres 20.5 apart", true, Vec2f(289.5f, 110), "['bad', ('cancel', 289.5, 110.0)]"},
        {"centres far apart", true, Vec2f(150, 150), "['bad', ('cancel', 150.0, 150.0)]"},
        // The drag box's right edge at 300 touches the target's left edge.
        {"boxes touch", false, Vec2f(270, 110), "['drop']"},
        {"boxes 0.5 apart", false, Vec2f(269.5f, 110), "['bad', ('cancel', 269.5, 110.0)]"},
        {"boxes overlap", false, Vec2f(300, 110), "['drop']"},
    };
    for (const TCase& row : cases)
    {
        // Files and scene are made anew for each row, because a drop moves the drag widget and
        // leaves it unclickable, so it could not be picked up again.
        WriteDragScene(row.centreMode);
        CBaseScene& scene = PickUp();
        Move(scene, row.mouse.x, row.mouse.y);
        // A click made during a drag is taken whether it ends in a drop or in a bad drop, so the
        // log and the position have to tell the two apart.
        EXPECT_TRUE(Click(scene, row.mouse.x, row.mouse.y)) << row.name;
        EXPECT_FALSE(scene.IsDragActive()) << row.name;
        EXPECT_EQ(ScriptLog(scene), row.logged) << row.name;
        const CWidget& drag = *scene.FindWidget("drag");
        const bool dropped = std::string(row.logged) == "['drop']";
        // A drop puts the widget on its target for good; a bad drop sends it back.
        EXPECT_EQ(drag.GetPosition().x, dropped ? 300.0f : 100.0f) << row.name;
        // Start and target share y = 100, so this holds for both outcomes and shows that the y of
        // the mouse leaves nothing behind.
        EXPECT_EQ(drag.GetPosition().y, 100.0f) << row.name;
        // After a drop the widget can no longer be picked up; after a bad drop the player can try
        // again.
        EXPECT_EQ(drag.GetClickable(), !dropped) << row.name;
    }
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SceneDragTest, TargetThatMustBeClickableRefusesTheDropWhenItIsNot)
{
    WriteDragScene(false, "cli=\"False\"", "dropclickable=\"True\"");
    CBaseScene& scene = PickUp();
    // The widget now spans 290 to 330 and overlaps the target, so the refusal comes from the
    // clickable rule and not from the distance.
    Move(scene, 300, 110);
    EXPECT_TRUE(Click(scene, 300, 110));
    EXPECT_EQ(ScriptLog(scene), "['bad', ('cancel', 300.0, 110.0)]");

    // Without the rule the same target takes it.
    WriteDragScene(false, "cli=\"False\"");
    CBaseScene& lenient = PickUp();
    Move(lenient, 300, 110);
    EXPECT_TRUE(Click(lenient, 300, 110));
    EXPECT_EQ(ScriptLog(lenient), "['drop']");
}

TEST_F(SceneDragTest, WhileDraggingClicksNeverReachWidgets)
{
    WriteDragScene(true);
    CBaseScene& scene = PickUp();
    // This point lies inside the "other" widget, which would log the click if it got through.
    Move(scene, 20, 20);
    EXPECT_TRUE(Click(scene, 20, 20));
    EXPECT_EQ(ScriptLog(scene), "['bad', ('cancel', 20.0, 20.0)]");
    // The next click goes to the widget again.
    EXPECT_FALSE(Click(scene, 20, 20));
    // The second click returned False although it reached the widget, because that widget's click
    // code returns nothing.
    EXPECT_EQ(ScriptLog(scene), "['bad', ('cancel', 20.0, 20.0), 'other']");
}

TEST_F(SceneDragTest, RightClickEndsADragAsABadDrop)
{
    WriteDragScene(true);
    CBaseScene& scene = PickUp();
    Move(scene, 400, 400);
    EXPECT_TRUE(RightClick(scene, 400, 400));
    EXPECT_FALSE(scene.IsDragActive());
    EXPECT_EQ(Position(scene, "drag").x, 100.0f);
    // The bad-drop text of the record runs before the scene's cancel handler, and the handler gets
    // the mouse position, not the widget's.
    EXPECT_EQ(ScriptLog(scene), "['bad', ('cancel', 400.0, 400.0)]");

    // Without a drag of either kind the right click is not taken.
    EXPECT_FALSE(RightClick(scene, 5, 5));
    // With nothing to cancel the call reports False and runs no handler, so the log stays as it
    // was for the check below.
    EXPECT_FALSE(scene.CancelDrag());
    // A drag the scripts run themselves is cancelled through their handler.
    app->SetExternalDragActive(true);
    EXPECT_TRUE(RightClick(scene, 6, 7));
    // No drag record takes part in a drag of this kind, so the cancel entry comes alone, without
    // another 'bad' before it.
    EXPECT_EQ(ScriptLog(scene), "['bad', ('cancel', 400.0, 400.0), ('cancel', 6.0, 7.0)]");
}

TEST_F(SceneDragTest, CancelHandlerChoosesWhereTheWidgetGoesBack)
{
    // The line continues CANCEL_DRAG and so runs while the drag is still being ended. The widget
    // is sent back after the handler, to the start as the handler left it: (5, 6) instead of (100,
    // 100).
    WriteDragScene(true, "cli=\"True\"", "", "        set_drag_start(5, 6)\n");
    CBaseScene& scene = PickUp();
    Move(scene, 400, 400);
    EXPECT_TRUE(RightClick(scene, 400, 400));
    EXPECT_EQ(Position(scene, "drag").x, 5.0f);
    EXPECT_EQ(Position(scene, "drag").y, 6.0f);
    // Without a drag SetDragStart does nothing.
    scene.SetDragStart(50, 60);
    // The value set by the handler outlives the drag, and the later call does not replace it with
    // 50.
    EXPECT_EQ(scene.GetDragStart().x, 5.0f);
}

TEST_F(SceneDragTest, CancelFromInsideTheCancelHandlerDoesNothing)
{
    // The handler logs what the nested cancel_drag() returned. If that call started a second
    // cancel, it would run the same handler again and recurse.
    WriteDragScene(true, "cli=\"True\"", "", "        self.log.append(cancel_drag())\n");
    CBaseScene& scene = PickUp();
    Move(scene, 400, 400);
    EXPECT_TRUE(scene.CancelDrag());
    // Called without an event, CancelDrag passes on the last mouse position, (400, 400). The
    // single cancel entry shows that the handler ran once, and the False after it is the nested
    // call's answer.
    EXPECT_EQ(ScriptLog(scene), "['bad', ('cancel', 400.0, 400.0), False]");
    EXPECT_EQ(Position(scene, "drag").x, 100.0f);

    app->SetExternalDragActive(true);
    EXPECT_TRUE(scene.CancelDrag());
    // The guard covers the scripts' own drag too: one more cancel entry, and False from the nested
    // call.
    EXPECT_EQ(ScriptLog(scene), "['bad', ('cancel', 400.0, 400.0), False, ('cancel', 400.0, 400.0), False]");

    // A bad drop by a left click is guarded the same way.
    app->SetExternalDragActive(false);
    CBaseScene& again = PickUp();
    Move(again, 20, 20);
    EXPECT_TRUE(Click(again, 20, 20));
    // The scene was loaded again, so this log holds the second drag alone.
    EXPECT_EQ(ScriptLog(again), "['bad', ('cancel', 20.0, 20.0), False]");
}

TEST_F(SceneInputTest, HandlersThatRemoveWidgetsMidClickLeaveNothingDangling)
{
    WriteSceneScript("test/room", "    take = False\n");
    WriteWidgets(
        "test/room",
        Widget(1, "lower", "xy=\"0;0\" size=\"100;100\" cli=\"True\" s_click=\"self.log.append('lower')\"") +
            Widget(2, "upper",
                   "xy=\"0;0\" size=\"100;100\" cli=\"True\" "
                   "s_click=\"self.log.append('upper')&#10;remove_widget('upper')&#10;remove_widget('lower')\"",
                   Widget(3, "child",
                          "xy=\"10;10\" size=\"20;20\" cli=\"True\" "
                          "s_click=\"self.log.append('child')&#10;remove_widget('upper')\"")));
    CBaseScene& scene = LoadScene("test/room");
    scene.Draw();

    // The child removes its own parent: the parent and the child take no more part in the click.
    EXPECT_FALSE(Click(scene, 15, 15));
    // The child's code removes "upper" and with it the child, while the search still has "upper"
    // ahead of it. The code of "upper" must not run any more, but the sibling below it still gets
    // its turn.
    EXPECT_EQ(ScriptLog(scene), "['child', 'lower']");
    EXPECT_EQ(scene.FindWidget("upper"), nullptr);
    EXPECT_EQ(scene.FindWidget("child"), nullptr);
    ASSERT_EQ(scene.GetWidgets().size(), 1u);
    // Updating and drawing go over the widgets again, so a pointer kept to a removed one would be
    // used here.
    scene.Update(16);
    scene.Draw();

    // The lower widget removes itself and the drawing afterwards is safe.
    WriteSceneScript("test/room", "    take = False\n");
    WriteWidgets("test/room", Widget(1, "lower",
                                     "xy=\"0;0\" size=\"100;100\" cli=\"True\" "
                                     "s_click=\"remove_widget('lower')&#10;return True\""));
    CBaseScene& self = LoadScene("test/room");
    self.Draw();
    EXPECT_TRUE(Click(self, 15, 15));
    // The click code runs on to its end after its own widget is gone, and the True it returns
    // still counts as the answer to the click.
    EXPECT_TRUE(self.GetWidgets().empty());
    self.Draw();
}

TEST_F(SceneDragTest, RemovingTheDraggedWidgetEndsTheDrag)
{
    struct TCase
    {
        const char* name;
        const char* handlers;
        // Does what makes the row's handler run after the pick-up.
        std::function<void(CBaseScene&)> act;
    };
    // The first text continues CANCEL_DRAG, the other two add handlers. The left-down handler
    // returns early for x below 200, so the pick-up at 110 goes through; the drop click at 300
    // then removes both widgets before the drop can be judged, and that click is still taken.
    const TCase cases[] = {
        {"by the cancel handler", "        remove_widget('drag')\n",
         [this](CBaseScene& scene) { EXPECT_TRUE(RightClick(scene, 400, 400)); }},
        {"by the move handler",
         "    def MOUSE_MOVE(self, at):\n"
         "        remove_widget('drag')\n",
         [this](CBaseScene& scene)
         {
             Move(scene, 400, 400);
             // The first move removed the widget; this one arrives when no drag is left and runs
             // the handler again.
             Move(scene, 410, 410);
         }},
        {"by the left-down handler before the drop",
         "    def LMOUSE_DOWN(self, at):\n"
         "        if at.x < 200: return\n"
         "        remove_widget('target')\n"
         "        remove_widget('drag')\n",
         [this](CBaseScene& scene) { EXPECT_TRUE(Click(scene, 300, 110)); }},
    };
    for (const TCase& row : cases)
    {
        WriteDragScene(false, "cli=\"True\"", "", row.handlers);
        CBaseScene& scene = PickUp();
        row.act(scene);
        EXPECT_FALSE(scene.IsDragActive()) << row.name;
        EXPECT_EQ(scene.FindWidget("drag"), nullptr) << row.name;
        EXPECT_EQ(scene.GetDragId(), "") << row.name;
        EXPECT_FALSE(scene.CancelDrag()) << row.name;
        // One more move, update and draw show that the scene holds on to nothing of the removed
        // widget.
        Move(scene, 1, 1);
        scene.Update(16);
        scene.Draw();
    }
}

TEST_F(SceneInputTest, HandlerThatChangesTheSceneMidClickRemovesItAtTheFramesEnd)
{
    // The application makes this scene itself on ChangeScene, so it needs a factory that yields a
    // scene with script and widgets.
    app->factory = [](const std::string& name, Layer layer) -> std::unique_ptr<IScene>
    { return std::make_unique<CBaseScene>(name, layer); };
    // The unload is noted in a module's list and not in the instance's log, because that list can
    // still be read after the scene is gone.
    WriteSceneScript("test/room", "    def SCENE_UNLOAD(self):\n"
                                  "        __import__('scripts.pystartup').pystartup.calls.append('unload')\n");
    // The click code asks for the end of its own scene twice over, removes its own widget and then
    // still registers a callback. Each of these has to work while the scene is on its way out.
    WriteWidgets("test/room", Widget(1, "exit",
                                     "xy=\"0;0\" size=\"100;100\" cli=\"True\" "
                                     "s_click=\"destroy_scene(4)&#10;change_scene(4, 'test/next')&#10;"
                                     "remove_widget('exit')&#10;call_later(0, lambda: print('never'))\""));
    WriteSceneRecord("test/next");
    WriteSceneScript("test/next", "");

    app->ChangeScene(Layer::DIALOG, "test/room");
    // ChangeScene is a request; the scene can be fetched from its layer once the frame has been
    // processed.
    app->ProcessFrame();
    auto* scene = dynamic_cast<CBaseScene*>(app->GetLayerScene(Layer::DIALOG));
    ASSERT_NE(scene, nullptr);
    HookedScene() = scene;
    scene->Draw();

    MoveMouse(50, 50);
    app->OnInput(MouseEvent(Kind::LMOUSE_DOWN, 50, 50));
    // The scene is still in its layer after the click, since its own code was running when it
    // asked to be replaced. The frame's end below carries out the change.
    EXPECT_EQ(app->GetLayerScene(Layer::DIALOG), scene);
    app->ProcessFrame();
    ASSERT_NE(app->GetLayerScene(Layer::DIALOG), nullptr);
    EXPECT_EQ(app->GetLayerScene(Layer::DIALOG)->GetName(), "test/next");
    // One unload, although both destroy_scene and change_scene asked for it.
    EXPECT_EQ(bp::extract<std::string>(bp::str(Eval("calls")))(), "['unload']");
    // Gives the callback with delay 0 ample time to fire. It belongs to the removed scene and must
    // be gone with it.
    app->Update(100);
    app->ProcessFrame();
    EXPECT_EQ(AppLog().find("never"), std::string::npos);
    EXPECT_TRUE(ErrorLines().empty());
}
} // namespace

namespace
{
TEST_F(SceneDragTest, ApplicationSeesTheDragOfAScenesWidget)
{
    app->factory = [](const std::string& name, Layer layer) -> std::unique_ptr<IScene>
    { return std::make_unique<CBaseScene>(name, layer); };
    WriteDragScene(true);
    app->ChangeScene(Layer::DIALOG, "test/room");
    app->ProcessFrame();
    app->ProcessFrame();
    EXPECT_FALSE(app->IsAnythingDragged());

    MoveMouse(110, 110);
    app->OnInput(MouseEvent(Kind::LMOUSE_DOWN, 110, 110));
    EXPECT_TRUE(app->IsAnythingDragged());
    EXPECT_TRUE(app->IsDragDropActive());

    // The right button goes through the application to the scene, whose cancelled drag ends
    // IsAnythingDragged at once. IsDragDropActive is checked after the left button has come up.
    app->OnInput(MouseEvent(Kind::RMOUSE_DOWN, 110, 110));
    EXPECT_FALSE(app->IsAnythingDragged());
    app->OnInput(MouseEvent(Kind::LMOUSE_UP, 110, 110));
    EXPECT_FALSE(app->IsDragDropActive());
}
} // namespace
