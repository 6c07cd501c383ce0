/*
 * These tests call Python from C++ in two ways: CScriptMethod finds a method of an instance by
 * name, and CScriptHandler compiles a data text into a function that sees a class as its globals.
 * The Scene class in the startup script records what reaches it in its calls list, and Calls()
 * turns that list into text, so one comparison checks order and arguments together. A script error
 * arrives as bp::error_already_set with the Python error still pending, so a test must clear or
 * report it before going on. Absent methods and handlers that failed to compile are quietly
 * skipped.
 */
#include "ScriptTestBase.h"
#include "core/Vec2.h"
#include "scripting/CScriptHandler.h"
#include "scripting/CScriptMethod.h"

namespace bp = boost::python;
using namespace Zell;
using namespace ZellTest;

namespace
{
// HINT keeps x of its first argument and y of its second, so swapped arguments would show in the
// record.
const char* const STARTUP = "import zell\n"
                            "class Scene:\n"
                            "    bonus = 10\n"
                            "    def __init__(self):\n"
                            "        self.calls = []\n"
                            "    def SCENE_SETUP(self):\n"
                            "        self.calls.append('setup')\n"
                            "    def KEY_DOWN(self, key, char):\n"
                            "        self.calls.append((key, char))\n"
                            "    def HINT(self, start, end):\n"
                            "        self.calls.append((start.x, end.y))\n"
                            "    def ANSWER(self, value):\n"
                            "        return value\n"
                            "    def FAILS(self):\n"
                            "        raise KeyError('no such widget')\n";

class ScriptMethodTest : public ScriptTest
{
  protected:
    void SetUp() override
    {
        // The interpreter has to run before the two handles can be filled. Handlers are compiled
        // against the class, while calls go to the instance.
        StartScripts(STARTUP);
        sceneClass = CScriptEngine::CallScript("Scene");
        instance = CScriptEngine::CallScript("Scene()");
    }

    // Python's str of a list shows its elements in repr form, which is why the expected texts have
    // quotes around 'setup'.
    std::string Calls() { return bp::extract<std::string>(bp::str(instance.Get().attr("calls")))(); }

    Scripting::CScriptRef sceneClass;
    Scripting::CScriptRef instance;
};
} // namespace

TEST_F(ScriptMethodTest, BoundMethodsAreCalledWithTheirArgumentsInOrder)
{
    CScriptMethod setup;
    CScriptMethod key;
    CScriptMethod hint;
    setup.Bind(instance, "SCENE_SETUP");
    key.Bind(instance, "KEY_DOWN");
    hint.Bind(instance, "HINT");
    ASSERT_TRUE(setup.IsPresent() && key.IsPresent() && hint.IsPresent());

    setup.Call(instance);
    key.CallWithArgs(instance, 65, 97);
    // The vectors reach Python as objects with x and y. start.x is 1.5 and end.y is 4.5, both
    // exact in binary, so their printed form is exact too.
    hint.CallWithArgs(instance, Vec2f(1.5f, 2.0f), Vec2f(3.0f, 4.5f));
    EXPECT_EQ(Calls(), "['setup', (65, 97), (1.5, 4.5)]");
}

TEST_F(ScriptMethodTest, MissingMethodIsAbsentAndLeavesNoError)
{
    CScriptMethod method;
    // The failed lookup is not an error for the caller: the pending Python error is cleared, the
    // name is kept, and the calls below do nothing or give false.
    method.Bind(instance, "LMOUSE_DOWN");
    EXPECT_FALSE(method.IsPresent());
    EXPECT_EQ(method.GetName(), "LMOUSE_DOWN");
    EXPECT_EQ(PyErr_Occurred(), nullptr);
    method.Call(instance);
    method.CallWithArg(instance, 1);
    EXPECT_FALSE(method.CallForBool(instance, 1));
    EXPECT_EQ(Calls(), "[]");

    CScriptMethod unbound;
    EXPECT_FALSE(unbound.CallForBool(instance, 1));
}

TEST_F(ScriptMethodTest, BooleanResultsAcceptNoneBoolsAndIntsOnly)
{
    CScriptMethod answer;
    answer.Bind(instance, "ANSWER");
    struct Case
    {
        const char* value;
        bool expected;
    };
    // Integers count by being non-zero, so -3 is true. 2**80 does not fit a 64-bit integer, so the
    // result cannot be read through a conversion to one.
    const Case cases[] = {{"None", false}, {"True", true}, {"False", false}, {"1", true},
                          {"0", false},    {"-3", true},   {"2**80", true}};
    for (const Case& c : cases)
        EXPECT_EQ(answer.CallForBool(instance, Eval(c.value)), c.expected) << c.value;

    // Python itself would accept these values in a condition. Here they raise TypeError, so a
    // script that returns the wrong type is noticed.
    for (const char* value : {"'yes'", "1.0", "[]"})
    {
        EXPECT_THROW(answer.CallForBool(instance, Eval(value)), bp::error_already_set) << value;
        EXPECT_TRUE(PyErr_ExceptionMatches(PyExc_TypeError)) << value;
        PyErr_Clear();
    }
    EXPECT_TRUE(answer.IsPresent());
}

TEST_F(ScriptMethodTest, ScriptErrorsReachTheCallerAndTheMethodStaysBound)
{
    CScriptMethod fails;
    fails.Bind(instance, "FAILS");
    EXPECT_THROW(fails.Call(instance), bp::error_already_set);
    // Reporting writes the pending error to the log and also clears it, so no PyErr_Clear is
    // needed.
    CScriptEngine::ReportScriptError("BaseScene.KeyDown");
    EXPECT_EQ(PyErr_Occurred(), nullptr);
    EXPECT_TRUE(fails.IsPresent());
    EXPECT_NE(AppLog().find("Script error in BaseScene.KeyDown\n"), std::string::npos);
    EXPECT_NE(AppLog().find("KeyError: 'no such widget'"), std::string::npos) << AppLog();
}

TEST_F(ScriptMethodTest, MethodsAreLookedUpAtEveryCall)
{
    CScriptMethod setup;
    setup.Bind(instance, "SCENE_SETUP");
    // The class attribute is replaced after Bind. The call must run the new function, so Bind
    // cannot have fixed the old one.
    CScriptEngine::ExecScript("def replaced(self):\n    self.calls.append('replaced')\nScene.SCENE_SETUP = replaced");
    setup.Call(instance);
    EXPECT_EQ(Calls(), "['replaced']");

    // A lookup that fails makes the method absent: that call raises, the next does nothing.
    CScriptEngine::ExecScript("del Scene.SCENE_SETUP");
    EXPECT_THROW(setup.Call(instance), bp::error_already_set);
    EXPECT_TRUE(PyErr_ExceptionMatches(PyExc_AttributeError));
    PyErr_Clear();
    EXPECT_FALSE(setup.IsPresent());
    setup.Call(instance);
    EXPECT_EQ(Calls(), "['replaced']");
}

TEST_F(ScriptMethodTest, HandlersCompileFromDataTexts)
{
    CScriptHandler click;
    EXPECT_FALSE(click.IsValid());
    // bonus is found in the class namespace and appends 10, then SCENE_SETUP appends 'setup'.
    click.Compile("WIDGETCLICK_0123456789abcdef0123456789abcdef", sceneClass,
                  "self.calls.append(bonus)\nself.SCENE_SETUP()");
    ASSERT_TRUE(click.IsValid());
    EXPECT_EQ(click.GetName(), "WIDGETCLICK_0123456789abcdef0123456789abcdef");
    click.Call(instance);
    EXPECT_EQ(Calls(), "[10, 'setup']");

    CScriptHandler empty;
    empty.Compile("DEPEND_ACTION_1", sceneClass, "");
    EXPECT_TRUE(empty.IsValid());
    empty.Call(instance);
    EXPECT_FALSE(empty.CallForBool(instance));

    CScriptHandler drop;
    // Two entries were recorded above, so len gives 2, which counts as true. Compiling again below
    // replaces the function in the same handler.
    drop.Compile("HO_DROP_1", sceneClass, "return len(self.calls)");
    EXPECT_TRUE(drop.CallForBool(instance));
    drop.Compile("HO_DROP_1", sceneClass, "return 'not a bool'");
    EXPECT_THROW(drop.CallForBool(instance), bp::error_already_set);
    PyErr_Clear();
}

TEST_F(ScriptMethodTest, HandlerWithSyntaxErrorStaysSilentAndIsLoggedOnce)
{
    CScriptHandler broken;
    broken.Compile("WIDGETENTER_42", sceneClass, "self.calls.append(");
    EXPECT_FALSE(broken.IsValid());
    EXPECT_TRUE(broken.GetFunction().IsNone());
    broken.Call(instance);
    EXPECT_FALSE(broken.CallForBool(instance));
    EXPECT_EQ(Calls(), "[]");
    // The two calls above add no further log entries, because only the compilation reports the
    // error.
    EXPECT_EQ(CountOccurrences(AppLog(), "Script error in ScriptEngine.GenerateClassMember:WIDGETENTER_42"), 1u);

    // Compiling again gives a working handler in place of the broken one.
    broken.Compile("WIDGETENTER_42", sceneClass, "return True");
    EXPECT_TRUE(broken.IsValid());
    EXPECT_TRUE(broken.CallForBool(instance));
}

TEST_F(ScriptMethodTest, AfterFinalisationCallsDoNothing)
{
    CScriptMethod setup;
    setup.Bind(instance, "SCENE_SETUP");
    CScriptHandler handler;
    handler.Compile("WIDGETLEAVE_1", sceneClass, "return True");
    ASSERT_TRUE(setup.IsPresent() && handler.IsValid());

    // The bound method, the handler and the fixture's handles outlive the interpreter here. The
    // calls must notice that and do nothing rather than enter Python.
    app.reset();
    setup.Call(instance);
    setup.CallWithArgs(instance, 1, 2);
    EXPECT_FALSE(setup.CallForBool(instance, 1));
    handler.Call(instance);
    EXPECT_FALSE(handler.CallForBool(instance));
    setup.Bind(instance, "SCENE_SETUP");
    EXPECT_FALSE(setup.IsPresent());
    EXPECT_TRUE(handler.GetFunction().IsEmpty());
}
