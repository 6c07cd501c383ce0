/*
 * These tests drive an embedded Python interpreter through the static calls of CScriptEngine and
 * judge it by the Python values it returns, the application log, the console text and the message
 * boxes shown. The interpreter must be running before a test evaluates anything, so most tests
 * begin with StartScripts. Script texts then share the namespace of the startup module, and what
 * one call assigns the next can read. A failing script is logged under a "Script error in"
 * headline and the engine carries on, while a failing import ends the run through XProcessExit.
 * Destroying the application finalises the interpreter, and the later tests check what handles,
 * calls and quit signals do around that moment.
 */
#include "ScriptTestBase.h"
#include "core/XProcessExit.h"
#include "platform/CQuitSignals.h"
#include "scripting/CScriptRef.h"

#include <clocale>
#include <csignal>

namespace bp = boost::python;
using namespace Zell;
using namespace ZellTest;

namespace
{
// module_only stands outside Room on purpose: a function that takes the class as its globals finds
// greeting but not module_only.
const char* const STARTUP = "import zell\n"
                            "class Room:\n"
                            "    greeting = 'hello'\n"
                            "    def Helper(self):\n"
                            "        return 'helped'\n"
                            "module_only = 'module'\n";

class ScriptEngineTest : public ScriptTest
{
  protected:
    // Evaluates the name in the startup namespace, so it needs a running interpreter and a startup
    // script that defines Room, as STARTUP does.
    Scripting::CScriptRef RoomClass() { return CScriptEngine::CallScript("Room"); }
};
} // namespace

TEST(ClassMemberSource, LinesFollowTheBodyExactly)
{
    struct Case
    {
        const char* parameters;
        const char* body;
        const char* source;
    };
    // Each body line gets four spaces in front, blank ones included, so a body that ends in a line
    // feed yields a last line of spaces only. "  return x" keeps its own two spaces and ends up
    // with six. Parameters follow self after a comma, and an empty body gets a pass, without which
    // the def would not compile.
    const Case cases[] = {
        {"", "a()\nb()", "def F(self):\n    a()\n    b()\n"},
        {"**kwargs", "a()\nb()", "def F(self, **kwargs):\n    a()\n    b()\n"},
        {"", "", "def F(self):\n    \n    pass\n"},
        {"", "a()\n\n\nb()\n", "def F(self):\n    a()\n    \n    \n    b()\n    \n"},
        {"x, y=2", "  return x", "def F(self, x, y=2):\n      return x\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CScriptEngine::MakeClassMemberSource("F", c.parameters, c.body), c.source) << c.body;
}

TEST_F(ScriptEngineTest, StartRedirectsOutputAndImportsTheStartupModule)
{
    StartScripts("import sys, zell\n"
                 "print('startup says hi')\n"
                 "print('half', end=' ')\n"
                 "print('and half')\n"
                 "sys.stdout.write('one\\ntwo\\n')\n"
                 "sys.stderr.write('  padded error  \\n')\n"
                 "sys.stdout.write('pending')\n"
                 "folder = sys.path[0]\n");
    EXPECT_TRUE(CScriptEngine::IsRunning());
    const std::string log = AppLog();
    EXPECT_NE(log.find("[APP] Starting Python\n"), std::string::npos) << log;
    // The startup script is imported as a module named pystartup, so it is logged like other
    // imports.
    EXPECT_NE(log.find("[APP] [Python] Importing module 'pystartup'\n"), std::string::npos) << log;
    EXPECT_NE(log.find("[APP] startup says hi\n"), std::string::npos) << log;
    // The first print ends in a space instead of a line feed, so its text is held until the second
    // print completes the line.
    EXPECT_NE(log.find("[APP] half and half\n"), std::string::npos) << log;
    // Inner line feeds stay inside the one line; the text after the last one waits.
    EXPECT_NE(log.find("[APP] one\ntwo\n"), std::string::npos) << log;
    // Standard error goes to the same log, and the spaces at both ends of the line are gone.
    EXPECT_NE(log.find("[APP] padded error\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("pending"), std::string::npos) << log;
    // The scripts folder comes first in the search path, so a module there wins over one of the
    // same name further along.
    EXPECT_EQ(bp::extract<std::string>(Eval("folder"))(), scripts.Path());
    EXPECT_TRUE(platform.messageBox->shown.empty());
}

TEST_F(ScriptEngineTest, InterpreterLeavesTheEnvironmentAndLocaleAlone)
{
    // The variable has to be set before the interpreter starts, because Python reads its
    // environment settings during initialisation.
    ScopedEnv pythonPath("PYTHONPATH", "/nonexistent-python-path");
    struct sigaction before = {};
    sigaction(SIGINT, nullptr, &before);
    StartScripts("import sys\n"
                 "flags = (sys.flags.isolated, sys.flags.utf8_mode, sys.flags.ignore_environment)\n");
    EXPECT_TRUE(bp::extract<bool>(Eval("flags == (1, 1, 1)"))());
    EXPECT_TRUE(bp::extract<bool>(Eval("'/nonexistent-python-path' not in sys.path"))());
    struct sigaction after = {};
    // A default Python start installs its own SIGINT handler. The same handler before and after
    // shows that this start left the process's reaction alone.
    sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    // A null locale argument only queries. Numeric formatting and parsing in the C library follow
    // LC_NUMERIC, so another locale could change the decimal point for the whole process.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
}

TEST_F(ScriptEngineTest, CallAndExecShareTheStartupNamespaceAndRecoverFromErrors)
{
    StartScripts(STARTUP);
    // An empty text is not a valid Python expression, yet it gives None. The line count below
    // shows that it is not logged as an error either.
    EXPECT_TRUE(CScriptEngine::CallScript("").IsNone());

    CScriptEngine::ExecScript("x = 5");
    EXPECT_EQ(bp::extract<int>(Eval("x"))(), 5);
    EXPECT_EQ(bp::extract<std::string>(Eval("module_only"))(), "module");

    const std::size_t linesBefore = CountOccurrences(AppLog(), "\n");
    CScriptEngine::CallScript("");
    CScriptEngine::ExecScript("");
    EXPECT_EQ(CountOccurrences(AppLog(), "\n"), linesBefore);

    // A failed call must not leave Python's error indicator set, or the error would surface in
    // some later, unrelated call. The evaluation of x + 1 shows that the interpreter is still
    // usable.
    EXPECT_TRUE(CScriptEngine::CallScript("1+").IsNone());
    EXPECT_EQ(PyErr_Occurred(), nullptr);
    EXPECT_EQ(bp::extract<int>(Eval("x + 1"))(), 6);

    // Statements before the raise keep their effect: x stays 7, as nothing is rolled back.
    CScriptEngine::ExecScript("x = 7\nraise ValueError('broken quest script')");
    EXPECT_EQ(PyErr_Occurred(), nullptr);
    EXPECT_EQ(bp::extract<int>(Eval("x"))(), 7);

    const std::string log = AppLog();
    // The position of the headline is kept so that the search for SyntaxError starts there and
    // cannot match something logged earlier.
    const auto callError = log.find("[ERROR] Script error in CScriptEngine.CallScript: 1+\n");
    ASSERT_NE(callError, std::string::npos) << log;
    EXPECT_NE(log.find("SyntaxError", callError), std::string::npos) << log;
    // The headline carries the whole script text, line feeds included, which is why the expected
    // text runs on into the second line.
    const auto execError = log.find("[ERROR] Script error in CScriptEngine.ExecScript: x = 7\nraise ValueError");
    ASSERT_NE(execError, std::string::npos) << log;
    EXPECT_NE(log.find("Traceback (most recent call last):", execError), std::string::npos) << log;
    EXPECT_NE(log.find("ValueError: broken quest script", execError), std::string::npos) << log;
}

TEST_F(ScriptEngineTest, ExpressionTruthFollowsTheScriptAndErrorsCountAsFalse)
{
    // Undecided() evaluates without trouble, and the error comes only when its truth is asked for.
    // That covers the second place where CallScriptBool can fail.
    StartScripts(STARTUP + std::string("class Undecided:\n"
                                       "    def __bool__(self):\n"
                                       "        raise ValueError('no answer')\n"));
    // Truth follows Python's rules: "[0]" is true because the list has an element, and Room() is
    // true because it defines neither __bool__ nor __len__. The empty text counts as None and so
    // as false.
    const struct
    {
        const char* expression;
        bool truth;
    } cases[] = {{"1", true},   {"0", false},     {"None", false}, {"'text'", true}, {"''", false},
                 {"[0]", true}, {"Room()", true}, {"", false},     {"1+", false},    {"Undecided()", false}};
    for (const auto& c : cases)
        EXPECT_EQ(CScriptEngine::CallScriptBool(c.expression), c.truth) << c.expression;
    EXPECT_EQ(PyErr_Occurred(), nullptr);
    const std::string log = AppLog();
    EXPECT_NE(log.find("[ERROR] Script error in CScriptEngine.CallScript: 1+\n"), std::string::npos) << log;
    // The failing truth test is logged under the CallScript headline, just like an error in the
    // expression itself.
    const auto truthError = log.find("[ERROR] Script error in CScriptEngine.CallScript: Undecided()\n");
    ASSERT_NE(truthError, std::string::npos) << log;
    EXPECT_NE(log.find("ValueError: no answer", truthError), std::string::npos) << log;
}

TEST_F(ScriptEngineTest, TracebacksAreEchoedInYellowOnTheConsole)
{
    StartScripts(STARTUP, "--console");
    CScriptEngine::CallScript("1+");
    const auto& pieces = platform.console->pieces;
    // A piece pairs a colour with the text written in it, so the colour of the traceback can be
    // read from the piece that holds SyntaxError.
    auto errorLine =
        std::find_if(pieces.begin(), pieces.end(),
                     [](const auto& piece) { return piece.second.find("SyntaxError") != std::string::npos; });
    ASSERT_NE(errorLine, pieces.end());
    EXPECT_EQ(errorLine->first, CHtmlLog::COLOUR_YELLOW);
    // Ordinary output after the traceback must be grey again, or the error colour would spill over
    // into the rest of the log.
    app->Log() << "after";
    EXPECT_EQ(pieces.back().second, "after");
    EXPECT_EQ(pieces.back().first, CHtmlLog::COLOUR_GREY);
}

TEST_F(ScriptEngineTest, ScriptOutputAndTracebacksAreEscapedInTheFileAndPlainOnTheConsole)
{
    // The log file is marked up as HTML, so a raw </PRE> from a script would close the surrounding
    // block. The second text puts markup characters into an exception message.
    StartScripts("print('</PRE><b>a & b</b>')\n"
                 "def Fail():\n"
                 "    raise ValueError('<<<STOP>>>')\n",
                 "--console");
    CScriptEngine::ExecScript("Fail()");
    // The qualified call bypasses the fixture's own AppLog, because this test needs the text with
    // its entities still in it.
    const std::string raw = ApplicationFixtureBase::AppLog();
    EXPECT_NE(raw.find("[APP] &lt;/PRE&gt;&lt;b&gt;a &amp; b&lt;/b&gt;\n"), std::string::npos) << raw;
    // Python calls the top level of a script <module> in its tracebacks, so even an error without
    // markup of its own needs escaping.
    EXPECT_NE(raw.find(", in &lt;module&gt;\n"), std::string::npos) << raw;
    EXPECT_NE(raw.find("ValueError: &lt;&lt;&lt;STOP&gt;&gt;&gt;"), std::string::npos) << raw;
    EXPECT_EQ(raw.find("<module>"), std::string::npos) << raw;
    EXPECT_EQ(raw.find("</PRE>"), std::string::npos) << raw;

    const auto& pieces = platform.console->pieces;
    const auto echoed = [&pieces](const std::string& text)
    {
        return std::any_of(pieces.begin(), pieces.end(),
                           [&text](const auto& piece) { return piece.second.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(echoed("</PRE><b>a & b</b>"));
    EXPECT_TRUE(echoed("in <module>"));
}

TEST_F(ScriptEngineTest, ReportScriptErrorWithoutPendingErrorWritesNothing)
{
    StartScripts(STARTUP);
    const std::string before = AppLog();
    // The report is built from the pending Python error. Without one not even the headline is
    // written, so the log stays identical.
    CScriptEngine::ReportScriptError("Widget.Click");
    EXPECT_EQ(AppLog(), before);
}

TEST_F(ScriptEngineTest, GeneratedMembersSeeTheClassAsTheirGlobals)
{
    StartScripts(STARTUP);
    const Scripting::CScriptRef room = RoomClass();
    const Scripting::CScriptRef instance = CScriptEngine::CallScript("Room()");

    // An empty body still gives a callable member, one that returns None.
    const Scripting::CScriptRef empty = CScriptEngine::GenerateClassMember(room, "EMPTY", "", "");
    ASSERT_FALSE(empty.IsNone());
    EXPECT_TRUE(empty.Get()(instance.Get()).is_none());

    const Scripting::CScriptRef keywords =
        CScriptEngine::GenerateClassMember(room, "KW", "**kwargs", "return len(kwargs)");
    bp::dict arguments;
    arguments["a"] = 1;
    arguments["b"] = 2;
    // The instance goes in as the positional self and the dictionary is spread into keywords a and
    // b, so len(kwargs) is 2.
    EXPECT_EQ(bp::extract<int>(keywords.Get()(*bp::make_tuple(instance.Get()), **arguments))(), 2);

    // Bare greeting and Helper resolve because the class namespace serves as the globals. Helper
    // is a plain function there and takes self explicitly. The result grows from "hello" to "hello
    // helped", and self.Helper() adds the last "helped".
    const Scripting::CScriptRef body = CScriptEngine::GenerateClassMember(
        room, "BODY", "", "result = greeting + ' ' + Helper(self)\nreturn result + ' ' + self.Helper()");
    EXPECT_EQ(bp::extract<std::string>(body.Get()(instance.Get()))(), "hello helped helped");

    // The module's own globals are out of reach, and the class is not changed.
    const Scripting::CScriptRef moduleName = CScriptEngine::GenerateClassMember(room, "MOD", "", "return module_only");
    // Python looks global names up when the function runs, so compiling succeeds and the missing
    // name shows only in this call.
    EXPECT_THROW(moduleName.Get()(instance.Get()), bp::error_already_set);
    // The C++ exception leaves the Python error pending. It has to be cleared before the next
    // evaluation.
    PyErr_Clear();
    EXPECT_FALSE(bp::extract<bool>(Eval("hasattr(Room, 'BODY')"))());
    EXPECT_TRUE(platform.messageBox->shown.empty());
}

TEST_F(ScriptEngineTest, GeneratedMemberWithSyntaxErrorIsReportedAndGivesNone)
{
    StartScripts(STARTUP);
    // The colon after the condition is missing, so the member fails to compile. The member's name
    // ends the headline and tells which text was at fault.
    const Scripting::CScriptRef broken =
        CScriptEngine::GenerateClassMember(RoomClass(), "WIDGETCLICK_00ff", "", "if True\n  pass");
    EXPECT_TRUE(broken.IsNone());
    EXPECT_EQ(PyErr_Occurred(), nullptr);
    const std::string log = AppLog();
    const auto error = log.find("[ERROR] Script error in ScriptEngine.GenerateClassMember:WIDGETCLICK_00ff\n");
    ASSERT_NE(error, std::string::npos) << log;
    EXPECT_NE(log.find("SyntaxError", error), std::string::npos) << log;
}

TEST_F(ScriptEngineTest, ImportOfAModuleThatRaisesEndsTheRunWithCode1)
{
    StartScripts(STARTUP);
    scripts.WriteModule("cellar", "x = 1\nraise RuntimeError('cellar is flooded')\n");
    scripts.WriteModule("attic", "value = 42\n");
    // A module that imports cleanly is returned as a handle, and its attributes can be read from
    // it.
    EXPECT_EQ(bp::extract<int>(CScriptEngine::Import("attic").Get().attr("value"))(), 42);
    EXPECT_TRUE(platform.messageBox->shown.empty());

    try
    {
        CScriptEngine::Import("cellar");
        // Reached only when Import returns normally. A failed import must not come back to its
        // caller here.
        FAIL() << "the import went on";
    }
    catch (const XProcessExit& stop)
    {
        EXPECT_EQ(stop.GetExitCode(), 1);
    }
    ASSERT_EQ(platform.messageBox->shown.size(), 1u);
    EXPECT_EQ(platform.messageBox->shown[0].first, "Module import failed. Read log.");
    EXPECT_EQ(platform.messageBox->shown[0].second, "Fatal error");
    const std::string log = AppLog();
    EXPECT_NE(log.find("[APP] [Python] Importing module 'cellar'\n"), std::string::npos) << log;
    // For imports the headline gives the module's file path, where CallScript and ExecScript give
    // the script text.
    const auto error = log.find("[ERROR] Script error in ScriptEngine::Import " + scripts.ModulePath("cellar") + "\n");
    ASSERT_NE(error, std::string::npos) << log;
    EXPECT_NE(log.find("RuntimeError: cellar is flooded", error), std::string::npos) << log;
}

TEST_F(ScriptEngineTest, BaseDirectoryStartsTheScriptsAndTheirFailureEndsTheRun)
{
    // The undefined name fails while the arguments of print are evaluated, so the import of the
    // startup module itself raises.
    scripts.WriteModule("pystartup", "print('startup', undefined_name)\n");
    TestApplication application(platform);
    // The flag must be set before SetBaseDirectory, since that call is what starts the
    // interpreter.
    application.startScripts = true;
    try
    {
        application.SetBaseDirectory(scripts.Path());
        FAIL() << "the start went on";
    }
    catch (const XProcessExit& stop)
    {
        EXPECT_EQ(stop.GetExitCode(), 1);
    }
    EXPECT_EQ(platform.messageBox->shown.size(), 1u);
    const std::string log = AppLog();
    EXPECT_NE(log.find("[APP] Starting Python"), std::string::npos) << log;
    EXPECT_NE(log.find("Script error in ScriptEngine::Import " + scripts.ModulePath("pystartup")), std::string::npos);
    EXPECT_NE(log.find("NameError"), std::string::npos) << log;
}

TEST_F(ScriptEngineTest, BaseDirectoryStartsTheInterpreterAndTheApplicationFinalisesIt)
{
    scripts.WriteModule("pystartup", "import zell\nprint('startup module ran')\n");
    {
        TestApplication application(platform);
        application.startScripts = true;
        application.SetBaseDirectory(scripts.Path());
        EXPECT_TRUE(CScriptEngine::IsRunning());
        EXPECT_EQ(bp::extract<int>(Eval("zell.SCENELAYER.DIALOG"))(), 4);
    }
    EXPECT_FALSE(CScriptEngine::IsRunning());
    EXPECT_FALSE(Py_IsInitialized());
    const std::string log = AppLog();
    EXPECT_NE(log.find("[APP] startup module ran\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
}

TEST_F(ScriptEngineTest, FinalisationReleasesKeptObjectsFirstAndLeavesEmptyHandles)
{
    // __del__ prints, so its line can reach the log only if the object is released while the
    // interpreter and the output redirection still work.
    StartScripts("class Noisy:\n"
                 "    def __del__(self):\n"
                 "        print('noisy released')\n");
    Scripting::CScriptRef kept = CScriptEngine::CallScript("Noisy()");
    Scripting::CScriptRef copy = kept;
    ASSERT_FALSE(kept.IsNone());
    // Both handles still refer to the object here. Finalising has to empty them first, or they
    // would hold a Python reference into a dead interpreter.
    app.reset();

    EXPECT_FALSE(Py_IsInitialized());
    EXPECT_TRUE(kept.IsEmpty());
    EXPECT_TRUE(copy.IsEmpty());
    // Copying an empty handle must also work with no interpreter left.
    Scripting::CScriptRef later = copy;
    EXPECT_TRUE(later.IsEmpty());
    // After finalisation a call gives an empty handle, and ExecScript simply returns.
    EXPECT_TRUE(CScriptEngine::CallScript("1").IsEmpty());
    CScriptEngine::ExecScript("x = 1");
    EXPECT_NE(AppLog().find("[APP] noisy released\n"), std::string::npos) << AppLog();
}

namespace
{
// A script that asks for the quit itself and then never returns.
const char* const QUITS_AND_LOOPS = "import os, signal\n"
                                    "os.kill(os.getpid(), signal.SIGTERM)\n"
                                    "while True:\n"
                                    "    pass\n";

// Quit signals set up as the entry function sets them up, from a fresh process's reactions.
class QuitSignalScriptTest : public ScriptEngineTest
{
  protected:
    // Puts SIGTERM back to its default reaction before the CQuitSignals object is built, so that a
    // reaction left by an earlier test does not influence the setup.
    static Platform::CQuitSignals InstallFromDefaults()
    {
        std::signal(SIGTERM, SIG_DFL);
        return {};
    }

    // The initialiser runs after the base fixtures are constructed and before SetUp, so the
    // signals are in place before a script starts.
    const Platform::CQuitSignals quitSignals = InstallFromDefaults();
};
} // namespace

TEST_F(QuitSignalScriptTest, AQuitSignalInterruptsTheRunningScriptAsItsError)
{
    StartScripts(STARTUP);
    // The script loops forever after raising the signal, so this call returns only because the
    // quit breaks into the loop as a KeyboardInterrupt.
    CScriptEngine::ExecScript(QUITS_AND_LOOPS);
    EXPECT_TRUE(Platform::CQuitSignals::IsQuitRequested());
    const std::string log = AppLog();
    const auto error = log.find("[ERROR] Script error in CScriptEngine.ExecScript: import os, signal\n");
    ASSERT_NE(error, std::string::npos) << log;
    EXPECT_NE(log.find("[APP] KeyboardInterrupt\n", error), std::string::npos) << log;
    // The interrupt is spent: the next call runs.
    EXPECT_EQ(bp::extract<int>(Eval("6 * 7"))(), 42);
}

TEST_F(QuitSignalScriptTest, AnImportInterruptedByTheQuitGivesNoneWithoutTheFatalMessage)
{
    StartScripts(STARTUP);
    scripts.WriteModule("stuck", QUITS_AND_LOOPS);
    // Unlike a module that raises by itself, an import cut short by the quit returns an empty
    // handle, with no XProcessExit and no message box. The error is still logged.
    EXPECT_TRUE(CScriptEngine::Import("stuck").IsEmpty());
    EXPECT_TRUE(platform.messageBox->shown.empty());
    const std::string log = AppLog();
    const auto error = log.find("[ERROR] Script error in ScriptEngine::Import " + scripts.ModulePath("stuck") + "\n");
    ASSERT_NE(error, std::string::npos) << log;
    EXPECT_NE(log.find("KeyboardInterrupt", error), std::string::npos) << log;
}

TEST_F(QuitSignalScriptTest, AQuitWhileNoScriptRunsLeavesWhatFinalisingRunsAlone)
{
    StartScripts("class Noisy:\n"
                 "    def __del__(self):\n"
                 "        for step in range(1000):\n"
                 "            pass\n"
                 "        print('noisy released')\n");
    Scripting::CScriptRef kept = CScriptEngine::CallScript("Noisy()");
    // No Python code is running now, so the signal must only record the request. An interrupt left
    // pending would strike the next script code to run, which is __del__ during finalising, and
    // its loop gives the interpreter many chances to notice one.
    std::raise(SIGTERM);
    EXPECT_TRUE(Platform::CQuitSignals::IsQuitRequested());
    app.reset();
    const std::string log = AppLog();
    EXPECT_NE(log.find("[APP] noisy released\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("KeyboardInterrupt"), std::string::npos) << log;
}
