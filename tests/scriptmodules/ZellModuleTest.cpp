/*
 * Runs short Python texts against the "zell" and "scenery" modules and checks what scripts see of
 * them: enum values, constants, vectors, angles, colours, the logger, and requests to the
 * application. Each test starts with SetUp, which runs the STARTUP prelude, then hands its texts
 * to ExpectAllHold, which executes the statements of each and evaluates its last line. Both steps
 * work on the same names, so variables stay bound from one text to the next within a test, and
 * each text sets afresh what it uses. Where a call has an effect outside Python, the test reads it
 * afterwards from app or from the log.
 */
#include "ScriptTestBase.h"
#include "core/TInputEvent.h"
#include "storage/CIntlString.h"
#include "storage/CStorageSet.h"

namespace bp = boost::python;
using namespace Zell;
using namespace ZellTest;

namespace
{
// Names and helpers that the checks take for granted. The function raises gives False when nothing
// is raised, and lets an exception of another type through. The function near compares by absolute
// difference with a strict limit: 90.0005 is near 90, since 0.0005 is below 0.001, while 90.002 is
// not.
const char* const STARTUP = "import math, zell, scenery\n"
                            "from zell import Vec2f, TColor, Angle\n"
                            "def raises(error, f, *args):\n"
                            "    try:\n"
                            "        f(*args)\n"
                            "    except error:\n"
                            "        return True\n"
                            "    return False\n"
                            "def near(a, b, tolerance=1e-3):\n"
                            "    return abs(a - b) < tolerance\n";

class ZellModuleTest : public ScriptTest
{
  protected:
    // The prelude must have run before any check, since the texts use raises, near, Vec2f and the
    // imported modules without importing them.
    void SetUp() override { StartScripts(STARTUP); }

    // Each text is a list of statements whose last line is a condition that must hold.
    void ExpectAllHold(std::initializer_list<const char*> checks)
    {
        for (const char* check : checks)
        {
            std::string statements = check;
            // Statements and condition are parted because Python evaluates expressions only, not
            // assignments. "v = Vec2f(1, 2)\nw = v\nw is v" is cut at its last line feed into two
            // assignments and the condition "w is v". A text without a line feed is all condition,
            // and an empty script is executed before it. A text must not end in a line feed, or
            // its condition would be empty.
            const auto lastLine = statements.rfind('\n');
            const std::string condition = lastLine == std::string::npos ? statements : statements.substr(lastLine + 1);
            statements = lastLine == std::string::npos ? "" : statements.substr(0, lastLine);
            CScriptEngine::ExecScript(statements);
            const bp::object result = Eval(condition);
            // The check comes first because extracting a bool from a result that does not convert
            // throws; this way it is a plain failure that prints the text.
            EXPECT_TRUE(bp::extract<bool>(result).check() && bp::extract<bool>(result)()) << check;
        }
        // The log is searched once, after all texts, and covers everything logged so far in the
        // test. Texts that are meant to log an error therefore have to run outside this helper,
        // and after it.
        EXPECT_EQ(AppLog().find("[ERROR]"), std::string::npos) << AppLog();
    }
};
} // namespace

// Scripts may pass plain numbers for these values, so the numbers themselves are pinned. Equal
// names differ between the enums: UI is 2 as a SCENELAYER but 5 as a SCENETYPE, and TUTORIAL is 3
// against 6.
TEST_F(ZellModuleTest, EnumsKeepTheirValuesWhateverTheirRegistrationOrder)
{
    ExpectAllHold({
        "zell.DIFFICULTY.NORMAL == 0 and zell.DIFFICULTY.CHALLENGE == 1",
        "[int(zell.SCENELAYER.names[n]) for n in ('SCENE', 'POCKET', 'UI', 'TUTORIAL', 'DIALOG', 'POPUPS')]"
        " == [0, 1, 2, 3, 4, 5]",
        "zell.SCENELAYER.UI == 2 and zell.SCENELAYER.TUTORIAL == 3",
        "not hasattr(zell.SCENELAYER, 'NONE')",
        "(zell.DIALOGRESULT.NO_RESULT, zell.DIALOGRESULT.YES, zell.DIALOGRESULT.NO) == (0, 1, 2)",
        "scenery.SCENETYPE.UI == 5 and scenery.SCENETYPE.TUTORIAL == 6 and scenery.SCENETYPE.POCKET == 4",
        "scenery.SCENETYPE.GAME == 0 and scenery.SCENETYPE.HIDDENOBJECT == 3",
    });
}

// The functions take no arguments; Boost.Python reports a surplus one with an error derived from
// TypeError, which is what raises catches.
TEST_F(ZellModuleTest, ConstantFunctions)
{
    ExpectAllHold({
        "zell.IsDebugMode() is False and zell.IsDebugUI() is False and zell.IsSurveyBuild() is False",
        "zell.GetSurveyMode() is False",
        "zell.GetLang() == 'EN'",
        "raises(TypeError, zell.IsDebugMode, 1)",
    });
}

// Binary operators give a new vector and leave their operands alone, while += and *= change the
// object in place, so a second name for it sees the change. Division by zero follows floating
// point rules instead of raising: (1, 0) / 0 gives infinity and NaN. Clamp limits the length and
// keeps the direction: (3, 4) has length 5, so Clamp(5) changes nothing and Clamp(1) keeps x / y
// at 0.75. Angles run from the x axis towards positive y, so (0, 2) lies at 90 degrees.
TEST_F(ZellModuleTest, Vec2fArithmetic)
{
    ExpectAllHold({
        "v = Vec2f()\nv.x == 0 and v.y == 0",
        "v = Vec2f(3, 4)\nv.x == 3 and v.y == 4 and v.Length() == 5 and v.Dot(Vec2f(2, 1)) == 10",
        "v = Vec2f(1, 2)\nv.Set(5, 6)\nv.x = 7\n(v.x, v.y) == (7, 6)",
        "repr(Vec2f(1, 2)) == '1;2' and repr(Vec2f(0.5, -3)) == '0.5;-3' and str(Vec2f(1, 2)) == '1;2'",
        "v = -Vec2f(1, -2)\n(v.x, v.y) == (-1, 2)",
        "v = Vec2f(1, 2)\nw = v + Vec2f(3, 4)\n(w.x, w.y, v.x, v.y) == (4, 6, 1, 2) and w is not v",
        "v = Vec2f(1, 2) - Vec2f(3, 5)\n(v.x, v.y) == (-2, -3)",
        "v = Vec2f(1, 2) * 3\n(v.x, v.y) == (3, 6)",
        "v = Vec2f(1, 2) / 4\n(v.x, v.y) == (0.25, 0.5)",
        "v = Vec2f(1, 0) / 0\nmath.isinf(v.x) and math.isnan(v.y)",
        "v = Vec2f(1, 2)\nw = v\nv += Vec2f(1, 1)\nw is v and (v.x, v.y) == (2, 3)",
        "v = Vec2f(1, 2)\nw = v\nv *= 2\nw is v and (v.x, v.y) == (2, 4)",
        "v = Vec2f(1, 2)\nw = Vec2f(3, 4)\nv.Swap(w)\n(v.x, v.y, w.x, w.y) == (3, 4, 1, 2)",
        "v = Vec2f(1, 2)\nc = v.Copy()\nc.x = 9\nv.x == 1 and c is not v",
        "v = Vec2f(3, 4)\nv.Clamp(5)\n(v.x, v.y) == (3, 4)",
        "v = Vec2f(3, 4)\nv.Clamp(1)\nnear(v.Length(), 1, 0.01) and near(v.x / v.y, 0.75)",
        "v = Vec2f(3, 4)\nv.Normalize()\nn = Vec2f(3, 4)\nn.Clamp(1)\n(n.x, n.y) == (v.x, v.y)",
        "a = Vec2f(0, 2).GetAngle()\nnear(a.GetDegrees(), 90) and near(a.GetRadians(), math.pi / 2)",
        "near(Vec2f(-1, 0).Angle().GetRadians(), math.pi)",
        "v = Vec2f(1, 0)\nv.Rotate(Vec2f(0, 1).GetAngle())\nnear(v.x, 0) and near(v.y, 1)",
        "Angle().GetDegrees() == 0 and Angle().GetRadians() == 0",
        "raises(TypeError, Vec2f, 'a', 1) and raises(TypeError, Vec2f(1, 1).Dot, 3)",
    });
}

// An ordering holds only if it holds for both components, so two vectors may be unordered. For (1,
// 3) and (0, 4), x is greater but y is less, and all four orderings are false. "not a > b" must
// therefore not be rewritten as "a <= b". Inequality is the true opposite of equality: one
// differing component is enough.
TEST_F(ZellModuleTest, Vec2fComparisonsHoldComponentWise)
{
    ExpectAllHold({
        "Vec2f(1, 5) > Vec2f(0, 4)",
        "not (Vec2f(1, 3) > Vec2f(0, 4)) and not (Vec2f(1, 3) <= Vec2f(0, 4))",
        "a, b = Vec2f(1, 5), Vec2f(2, 3)\nnot (a > b) and not (a < b) and not (a == b) and a != b",
        "not (Vec2f(1, 3) >= Vec2f(0, 4)) and not (Vec2f(1, 3) < Vec2f(0, 4))",
        "Vec2f(1, 1) >= Vec2f(1, 0) and Vec2f(1, 1) <= Vec2f(1, 1) and Vec2f(0, 0) < Vec2f(1, 1)",
        "Vec2f(1, 2) == Vec2f(1, 2) and not (Vec2f(1, 2) != Vec2f(1, 2)) and Vec2f(1, 2) != Vec2f(1, 3)",
    });
}

// A component of 256 is refused with OverflowError rather than wrapped to 0. The constructor takes
// no arguments or all four, so leaving out Alpha is a TypeError.
TEST_F(ZellModuleTest, TColorHoldsFourBytes)
{
    ExpectAllHold({
        "c = TColor()\n(c.Red, c.Green, c.Blue, c.Alpha) == (0, 0, 0, 0)",
        "c = TColor(1, 2, 3, 255)\n(c.Red, c.Green, c.Blue, c.Alpha) == (1, 2, 3, 255)",
        "c = TColor()\nc.Green = 200\nc.Green == 200",
        "raises(OverflowError, TColor, 256, 0, 0, 0) and raises(TypeError, TColor, 1, 2, 3)",
    });
}

TEST_F(ZellModuleTest, LoggerClassWritesToTheLog)
{
    // The doubled backslash leaves the line feed to Python; a real one here would break the quoted
    // string in two.
    ExpectAllHold({"log = zell.PyAppLogger()\nlog.write('from a script logger\\n')\nlog.flush() is None"});
    EXPECT_NE(AppLog().find("[APP] from a script logger\n"), std::string::npos) << AppLog();
}

// ChangeScene and DestroyScene only leave requests, so the test reads pending names and marks
// rather than scenes. Scene names are turned to lower case: 'INTRO/Hall' is pending as
// "intro/hall". Layers 7 and -1 lie outside the range 0 to 5 and pass without an exception or an
// error line.
TEST_F(ZellModuleTest, SceneRequestsReachTheApplication)
{
    ExpectAllHold({
        "zell.IsInCrossfadeState() is False",
        "zell.ChangeScene(zell.SCENELAYER.SCENE, 'INTRO/Hall') is None\nzell.IsInCrossfadeState()",
        "zell.ChangeScene(zell.SCENELAYER.POCKET, 'INTRO/DESK')\nTrue",
        "zell.DestroyScene(3)\nTrue",
        "zell.ChangeScene(7, 'beyond/the/layers')\nzell.DestroyScene(-1)\nTrue",
        "raises(TypeError, zell.ChangeScene, 'SCENE', 'INTRO/HALL') and raises(TypeError, zell.DestroyScene)",
    });
    EXPECT_EQ(app->GetPendingSceneName(EApplicationSceneLayer::SCENE), "intro/hall");
    EXPECT_EQ(app->GetPendingSceneName(EApplicationSceneLayer::POCKET), "intro/desk");
    // The script passed the plain number 3, which is TUTORIAL.
    EXPECT_TRUE(app->IsMarkedForRemoval(EApplicationSceneLayer::TUTORIAL));
    EXPECT_FALSE(app->IsMarkedForRemoval(EApplicationSceneLayer::SCENE));

    // An identifier that names no scene, or text that is none, is logged and changes nothing.
    CScriptEngine::ExecScript("zell.ChangeSceneByGuid(zell.SCENELAYER.POPUPS, '8c1d6a5e-0000-4000-8000-000000000001')\n"
                              "zell.ChangeSceneByGuid(zell.SCENELAYER.POPUPS, 'not a guid')\n");
    // These calls go straight to ExecScript, after ExpectAllHold has searched the log, because
    // they write the very error lines which that helper rejects.
    EXPECT_NE(AppLog().find("[ERROR] ChangeSceneByGuid: Scene not found -- 8c1d6a5e-0000-4000-8000-000000000001"),
              std::string::npos)
        << AppLog();
    EXPECT_NE(AppLog().find("Scene not found -- 00000000-0000-0000-0000-000000000000"), std::string::npos);
    EXPECT_EQ(app->GetPendingSceneName(EApplicationSceneLayer::POPUPS), "");
}

TEST_F(ZellModuleTest, ApplicationStateAndBuildConstants)
{
    // Both coordinates have exact binary forms, so the script can compare them with == after they
    // pass through float.
    app->OnInput({TInputEvent::MOUSE_MOVE, 300.5f, 200.0f});
    // The index operator creates the group if it is not there yet. The first lookup below spells
    // the identifier partly in upper case and still finds it, so case does not matter in its text.
    TIntlStringGroup& group =
        app->GetStorages().GetStrings()[TRecordGuid::FromString("6d0f3c1a-1111-4a2b-8c3d-000000000042")];
    // The text is stored as UTF-8: the bytes e2 80 93 are U+2013 and c3 a4 are U+00E4. The script
    // compares with those code points, which shows that the bytes are decoded on the way to
    // Python. An unknown name, an unknown group and text that is no identifier all give an empty
    // string.
    group["TITLE"].text = "Die Halle \xe2\x80\x93 h\xc3\xa4lt";
    ExpectAllHold({
        "m = zell.GetMouse()\n(m.x, m.y) == (300.5, 200.0)",
        "s = zell.GetScreenSizeF()\n(s.x, s.y) == (1024.0, 768.0) and isinstance(s.x, float)",
        "zell.GetLanguage() == 'EN'",
        "zell.GetEditionCode() == '" ZELL_EDITION "' and len(zell.GetEditionCode()) > 0",
        "zell.GetStrByGuid('6D0F3C1A-1111-4a2b-8c3d-000000000042', 'TITLE') == 'Die Halle \\u2013 h\\u00e4lt'",
        "zell.GetStrByGuid('6d0f3c1a-1111-4a2b-8c3d-000000000042', 'HINT') == ''",
        "zell.GetStrByGuid('6d0f3c1a-1111-4a2b-8c3d-000000000043', 'TITLE') == ''",
        "zell.GetStrByGuid('rubbish', 'TITLE') == ''",
    });
    // Checked before the call as well, so that the later result can only come from ExitGame.
    EXPECT_FALSE(app->IsQuitting());
    CScriptEngine::ExecScript("zell.ExitGame()\n");
    EXPECT_TRUE(app->IsQuitting());
}
