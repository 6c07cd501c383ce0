/*
 * Checks how a widget's script texts become Python functions and what a click, an enter and a
 * leave make of their results and errors. The fixture starts the interpreter with a small module,
 * gives the scene a class and an instance from it, and puts one widget into the scene's tree. A
 * test sets the texts, calls BindScriptHandlers to compile them, and then fires the event. Effects
 * are read back from the instance's calls list, the module's notes list and the application's log.
 */
#include "WidgetFixture.h"

namespace bp = boost::python;
using namespace Zell;
using namespace ZellTest;

namespace
{
// note records that a command ran and hands back the result it was given, so a test can choose a
// command's truth value and still see the order of execution. bonus belongs to the class, while
// calls is made anew for each instance.
const char* const STARTUP = "import zell\n"
                            "class Room:\n"
                            "    bonus = 10\n"
                            "    def __init__(self):\n"
                            "        self.calls = []\n"
                            "notes = []\n"
                            "def note(text, result):\n"
                            "    notes.append(text)\n"
                            "    return result\n";

// A widget of a base scene whose script class and instance come from the start-up module.
class WidgetHandlerTest : public WidgetFixture
{
  protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        // The interpreter has to run before the two CallScript lines below, which look up Room
        // from this module.
        StartInterpreter(STARTUP);
        scene = &ShowScene(EApplicationSceneLayer::SCENE);
        // The class is what handlers are compiled for, and the instance is what they receive as
        // self; the scene needs both.
        scene->scriptClass = CScriptEngine::CallScript("Room");
        scene->scriptInstance = CScriptEngine::CallScript("Room()");
        std::unique_ptr<CWidget> made = scene->Make(0);
        made->uid = TWidgetGuid(0x12345678, 0x9abcdef0, 1, 0xff);
        made->id = "door";
        // The plain pointer is taken before the move empties made; from then on the tree owns the
        // widget.
        widget = made.get();
        scene->tree.AddTopLevel(scene->tree.Adopt(std::move(made)));
    }

    std::string Calls() const { return Text("str(instance.calls)"); }
    // Evaluates a Python expression in which instance is the scene's object and pystartup the
    // start-up module. After one enter, "str(instance.calls)" gives "['enter']".
    std::string Text(const std::string& expression) const
    {
        bp::dict scope;
        scope["instance"] = scene->scriptInstance.Get();
        scope["pystartup"] = bp::import("scripts.pystartup");
        return bp::extract<std::string>(bp::eval(expression.c_str(), scope, scope))();
    }
    std::string Notes() const { return Text("str(pystartup.notes)"); }

    WidgetTestScene* scene = nullptr;
    CWidget* widget = nullptr;
};
} // namespace

TEST_F(WidgetHandlerTest, HandlersAreNamedAfterThePrefixAndTheIdentifier)
{
    // The text is a function body, with self and return at its disposal, not a bare expression.
    widget->s_click = "return self.bonus == 10";
    widget->s_enter = "self.calls.append('enter')";
    widget->BindScriptHandlers();
    // Each of the identifier's four words takes eight lower-case hexadecimal digits with leading
    // zeros: 1 becomes 00000001 and 0xff becomes 000000ff.
    const std::string hex = "123456789abcdef000000001000000ff";
    EXPECT_EQ(widget->GetClickHandler().GetName(), "WIDGETCLICK_" + hex);
    EXPECT_EQ(widget->GetEnterHandler().GetName(), "WIDGETENTER_" + hex);
    EXPECT_TRUE(widget->GetClickHandler().IsValid());
    // The Python function itself carries the name too, not just the C++ object that holds it.
    EXPECT_EQ(bp::extract<std::string>(widget->GetClickHandler().GetFunction().Get().attr("__name__"))(),
              "WIDGETCLICK_" + hex);
    EXPECT_FALSE(widget->GetLeaveHandler().IsValid()) << "an empty text compiles nothing";
    EXPECT_TRUE(widget->GetLeaveHandler().GetName().empty());
    EXPECT_TRUE(widget->OnClick()) << "the handler sees the class's attributes through self";
}

TEST_F(WidgetHandlerTest, ClickOrsTheCommandsAndTheHandler)
{
    struct Case
    {
        std::vector<std::string> commands;
        const char* handler;
        bool result;
        const char* notes;
    };
    // In the fourth case the commands give 0, 1, 0 and the handler False: the click is true
    // because of b, yet c still runs, so a true result does not cut the rest short. Results follow
    // Python's truth rules, with [] false and 'yes' true. A command or handler that raises counts
    // as false and stops neither the later commands nor the results already gathered.
    const Case cases[] = {
        {{}, "", false, "[]"},
        {{}, "return True", true, "[]"},
        {{}, "return None", false, "[]"},
        {{"note('a', 0)", "note('b', 1)", "note('c', 0)"}, "return False", true, "['a', 'b', 'c']"},
        {{"note('a', 0)"}, "return 0", false, "['a']"},
        {{"note('a', [])", "note('b', 'yes')"}, "", true, "['a', 'b']"},
        {{"undefined_name", "note('b', 0)"}, "return 1", true, "['b']"},
        {{"note('a', 1)"}, "raise KeyError('no door')", true, "['a']"},
    };
    for (const Case& c : cases)
    {
        // The list lives in the module and outlasts a case, so it is emptied before each one.
        CScriptEngine::ExecScript("notes.clear()");
        // A new widget for each case keeps the handler and commands of the previous one out of the
        // result.
        CWidget& clicked = scene->AddTop(2);
        clicked.s_click = c.handler;
        clicked.GetClickCommands() = c.commands;
        clicked.BindScriptHandlers();
        EXPECT_EQ(clicked.OnClick(), c.result) << c.handler;
        EXPECT_EQ(Notes(), c.notes) << c.handler;
        // An error left pending would surface in some later, unrelated Python call, so the click
        // has to clear it after logging.
        EXPECT_EQ(PyErr_Occurred(), nullptr);
    }
    const std::string log = AppLog();
    EXPECT_NE(log.find("[ERROR] Script error in CScriptEngine.CallScript: undefined_name\n"), std::string::npos) << log;
    const auto clickError = log.find("[ERROR] Script error in Widget.Click\n");
    ASSERT_NE(clickError, std::string::npos) << log;
    // The search starts at the click's heading, so an error text from an earlier entry cannot
    // satisfy it.
    EXPECT_NE(log.find("KeyError: 'no door'", clickError), std::string::npos) << log;
}

TEST_F(WidgetHandlerTest, EnterAndLeaveRunTheirHandlersAndWriteTheirLines)
{
    // The string is refused as a result with a TypeError, but only after the body has run, so
    // 'enter' is still in the list.
    widget->s_enter = "self.calls.append('enter')\nreturn 'not a truth value'";
    widget->s_leave = "self.calls.append('leave')\nraise ValueError('gone')";
    widget->BindScriptHandlers();
    widget->OnMouseEnter();
    widget->OnMouseLeave();
    EXPECT_EQ(Calls(), "['enter', 'leave']");
    EXPECT_EQ(PyErr_Occurred(), nullptr);

    CWidget& plain = scene->AddTop(3);
    plain.id = "plain";
    plain.BindScriptHandlers();
    plain.OnMouseEnter();
    plain.OnMouseLeave();

    const std::string log = AppLog();
    // The line is written exactly once even though the handler failed.
    EXPECT_EQ(CountOccurrences(log, "[APP] Test.door.OnMouseEnter\n"), 1u) << log;
    EXPECT_EQ(CountOccurrences(log, "[APP] Test.door.OnMouseLeave\n"), 1u) << log;
    EXPECT_EQ(CountOccurrences(log, "[APP] Test.plain.OnMouseEnter\n"), 1u) << "also without a handler";
    EXPECT_EQ(CountOccurrences(log, "[APP] Test.plain.OnMouseLeave\n"), 1u);
    const auto enterError = log.find("[ERROR] Script error in Widget.Enter\n");
    ASSERT_NE(enterError, std::string::npos) << log;
    EXPECT_NE(log.find("TypeError", enterError), std::string::npos) << log;
    const auto leaveError = log.find("[ERROR] Script error in Widget.Leave\n");
    ASSERT_NE(leaveError, std::string::npos) << log;
    EXPECT_NE(log.find("ValueError: gone", leaveError), std::string::npos) << log;
    EXPECT_LT(enterError, log.find("Test.door.OnMouseEnter")) << "the line follows the handler";
}

TEST_F(WidgetHandlerTest, TextThatDoesNotCompileLeavesTheHandlerSilent)
{
    // The open bracket is reported when the handlers are bound; the click afterwards simply finds
    // no handler and gives false.
    widget->s_click = "return (";
    widget->BindScriptHandlers();
    EXPECT_FALSE(widget->GetClickHandler().IsValid());
    EXPECT_FALSE(widget->OnClick());
    EXPECT_NE(AppLog().find("[ERROR] Script error in ScriptEngine.GenerateClassMember:WIDGETCLICK_"),
              std::string::npos);

    CWidget sceneless(nullptr, nullptr, "");
    sceneless.s_click = "return True";
    sceneless.BindScriptHandlers();
    EXPECT_FALSE(sceneless.GetClickHandler().IsValid()) << "a widget of no scene has no script class";
    EXPECT_FALSE(sceneless.OnClick());
    // Comparing the number of lines in the whole log catches an output of any wording.
    const std::size_t lines = CountOccurrences(AppLog(), "\n");
    sceneless.OnMouseEnter();
    EXPECT_EQ(CountOccurrences(AppLog(), "\n"), lines) << "a widget of no scene writes no line";
}

TEST_F(WidgetHandlerTest, FrameRunsTheEnterHandlerOfTheWidgetUnderTheMouse)
{
    // Size, alpha and clickability are all needed here: the hit test takes clickable widgets under
    // the mouse, and the frame sends an enter to a fully opaque one.
    widget->SetWidth(100);
    widget->SetHeight(100);
    widget->SetAlpha(255);
    widget->SetClickable(true);
    widget->s_enter = "self.calls.append('enter')";
    widget->s_leave = "self.calls.append('leave')";
    widget->BindScriptHandlers();
    MoveMouse(50, 50);
    app->ProcessFrame();
    // The second frame with the mouse at rest must not add another 'enter'.
    app->ProcessFrame();
    MoveMouse(500, 50);
    app->ProcessFrame();
    EXPECT_EQ(Calls(), "['enter', 'leave']");
}
