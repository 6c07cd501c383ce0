// The module "scenery" over a real scene loaded from its folder onto the SCENE layer.
#include "ScriptTestBase.h"
#include "core/TInputEvent.h"
#include "scenes/CGameScene.h"
#include "widgets/CWidget.h"
#include "widgets/CWidgetTree.h"

namespace bp = boost::python;
using namespace Zell;
using namespace ZellTest;

namespace
{
// The helper raises gives back the exception's text, True when that text is empty, and False when
// the call went through. Checks that only care that something failed therefore write "is not
// False", and those that compare with a string also pin the message. An exception of another type
// than the one asked for is not caught and reaches the caller. The helper near exists for values
// that pass through floating point, such as angles, where exact equality could miss.
const char* const STARTUP = "import math, zell, scenery\n"
                            "from zell import Vec2f, TColor\n"
                            "def raises(error, f, *args, **keywords):\n"
                            "    try:\n"
                            "        f(*args, **keywords)\n"
                            "    except error as e:\n"
                            "        return str(e) or True\n"
                            "    return False\n"
                            "def near(a, b, tolerance=1e-3):\n"
                            "    return abs(a - b) < tolerance\n";

// The list calls lives at module level, so a test can import the module and read what the scene
// has run so far. SCENE_SETUP adds the plain string 'setup', while later adds a tuple that begins
// with its own name: later(1, 'two') leaves ('later', 1, 'two'). That keeps a call without
// arguments, ('later',), distinct from one with them.
const char* const ROOM_SCRIPT = "import zell, scenery\n"
                                "calls = []\n"
                                "class test_room:\n"
                                "    def __init__(self, layer):\n"
                                "        self.layer = layer\n"
                                "    def SCENE_SETUP(self):\n"
                                "        calls.append('setup')\n"
                                "    def later(self, *args):\n"
                                "        calls.append(('later',) + args)\n";

// Scene file and string table both carry this identifier. That shared key is what lets
// SetTextByUid with the type TITLE find 'A room', so both files must be written from the same
// constant.
const char* const ROOM_UID = "5e1f0000-0000-4000-8000-000000000001";

// The positions and sizes here are the numbers the tests calculate with, so a change must be
// followed into the checks. The label lies inside the panel to give GetParent something to find,
// and the button stands apart at 300;300. Both twins carry the same uid on purpose and differ in
// id and x.
const char* const WIDGETS =
    "<Scene>\n"
    "  <Widget uid='00000001-0000-4000-8000-000000000001' id='panel' xy='10;20' size='200;100'>\n"
    "    <Widget uid='00000002-0000-4000-8000-000000000002' id='label' subclass='text' xy='5;5' size='100;30'"
    " rgba='255;255;255;255'/>\n"
    "  </Widget>\n"
    "  <Widget uid='00000003-0000-4000-8000-000000000003' id='button' xy='300;300' size='64;32' cli='True'/>\n"
    "  <Widget uid='00000004-0000-4000-8000-000000000004' id='twin_a' xy='1;1' size='1;1'/>\n"
    "  <Widget uid='00000004-0000-4000-8000-000000000004' id='twin_b' xy='2;2' size='1;1'/>\n"
    "</Scene>\n";

// The animator slide is the one that scripts ask for by name, either to add it to a widget or to
// copy it from the scene. It drives x from 0 to 100 over 1000 ms.
const char* const ANIMATORS = "<Scene>\n"
                              "  <Animator uid='0000aaaa-0000-4000-8000-000000000001' animatortype='envelope'"
                              " animatorfield='x' duration='1000' p_start='0' p_end='100' _name='slide'/>\n"
                              "</Scene>\n";

// Fixture that builds a small game scene on disk, has the application load it, and then lets each
// test work on it from two sides. Script checks go through ExpectAllHold, while Scene and Widget
// give C++ access to the same objects, so a value written by a script can be confirmed in the
// engine and the scene's clock can be moved between two groups of checks.
class SceneryModuleTest : public ScriptTest
{
  protected:
    // The order matters: scene files and the room's script module are written first, then the
    // script engine starts, then the factory and base directory are set, and only then is the
    // scene applied. Applying it reads the folder and runs SCENE_SETUP, so everything it needs has
    // to be in place by that time.
    void SetUp() override
    {
        const std::string folder = scripts.Path() + "/data/locations/TEST/ROOM/";
        WriteFile(folder + "scene.xml", std::string("<Scene uid='") + ROOM_UID + "' scenetype='none' _title='Room'/>");
        WriteFile(folder + "widgets.xml", WIDGETS);
        WriteFile(folder + "animators.xml", ANIMATORS);
        WriteFile(scripts.Path() + "/data/locations/TEST/strings/room.xml",
                  std::string("<Strings><String uid='") + ROOM_UID + "' type='TITLE' en='A room'/></Strings>");
        scripts.WriteModule("test_room", ROOM_SCRIPT);
        StartScripts(STARTUP);
        // Only the SCENE layer receives a CGameScene. The dynamic_cast further down depends on
        // this, as do the checks that expect zell.GetScene(0) to have the type scenery.CGameScene.
        app->factory = [](const std::string& name, EApplicationSceneLayer layer) -> std::unique_ptr<IScene>
        {
            if (layer == EApplicationSceneLayer::SCENE)
                return std::make_unique<CGameScene>(name, layer);
            return std::make_unique<CBaseScene>(name, layer);
        };
        app->SetBaseDirectory(scripts.Path() + "/data");
        // The scene goes by the lower case name 'test/room' although its folder is TEST/ROOM. The
        // lower case form is what GetId returns and what the message about a scene that left its
        // layer contains.
        app->ApplyPendingScene("test/room", EApplicationSceneLayer::SCENE);
        room = dynamic_cast<CGameScene*>(app->GetLayerScene(EApplicationSceneLayer::SCENE));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use room
        // without looking at it again.
        ASSERT_NE(room, nullptr);
    }

    CGameScene* Scene() const { return room; }
    // Asks the application and not the member room, because removing the scene from its layer does
    // not reset that pointer.
    bool IsSceneLoaded() const { return app->GetLayerScene(EApplicationSceneLayer::SCENE) != nullptr; }

    // Looks the widget up anew on each call, so no reference is kept in the fixture across a
    // removal. An unknown name throws, which GoogleTest reports as a failure of the running test
    // with the name in the text.
    CWidget& Widget(const char* name) const
    {
        CWidget* widget = room->FindWidget(name);
        if (widget == nullptr)
            throw std::runtime_error(std::string("no widget ") + name);
        return *widget;
    }

    // Each text is a list of statements whose last line is a condition that must hold.
    void ExpectAllHold(std::initializer_list<const char*> checks)
    {
        // The checks run in the given order against one scene and share the script's global names.
        // A later check may use a variable that an earlier one assigned, as room.calls does after
        // the import of test_room, and it sees the state that earlier checks left behind. Moving
        // or removing one can thus change the result of those after it.
        for (const char* check : checks)
        {
            std::string statements = check;
            // Only the last newline separates statements from condition. "w =
            // scenery.CWidget()\nw.GetVisible()" becomes the statement before the break and the
            // condition after it. A text without a newline is all condition, with nothing to
            // execute first. Neighbouring string literals are joined without a break, so a long
            // condition may be spread over several of them as long as no newline slips in.
            const auto lastLine = statements.rfind('\n');
            const std::string condition = lastLine == std::string::npos ? statements : statements.substr(lastLine + 1);
            statements = lastLine == std::string::npos ? "" : statements.substr(0, lastLine);
            CScriptEngine::ExecScript(statements);
            const bp::object result = Eval(condition);
            // The call to check comes first because extracting a bool from an object that has no
            // conversion would throw. This way such a result is a normal failure that prints the
            // script text.
            EXPECT_TRUE(bp::extract<bool>(result).check() && bp::extract<bool>(result)()) << check;
        }
    }

    // Does not own the scene, which belongs to its layer. After RemoveLayerScene the pointer is
    // stale, so from there on a test must go through app or through script objects, not through
    // Scene() or Widget().
    CGameScene* room = nullptr;

    // Counts over the whole log of the test, so the number only tells something about a single
    // call when compared with the count taken before it.
    std::size_t ErrorCount() const { return CountOccurrences(AppLog(), "[ERROR]"); }
};
} // namespace

// Scripts refer to these names and numbers directly, so the test fixes them, including the
// spelling RIGH and the absence of RIGHT. The fields of ANIMATORFIELD run from 1 to 12 in the
// listed order: X is 1, ALPHA, the ninth, is 9, and BLUE is 12. Other tests rely on this when they
// pass field=1 for X.
TEST_F(SceneryModuleTest, EnumsAndClassesKeepTheirValuesAndBases)
{
    ExpectAllHold({
        "scenery.ALIGN.LEFT == 0 and scenery.ALIGN.CENTER == 1 and scenery.ALIGN.RIGH == 2",
        "not hasattr(scenery.ALIGN, 'RIGHT')",
        "[int(scenery.ANIMATORFIELD.names[n]) for n in ('X', 'Y', 'ANGLE', 'WIDTH', 'HEIGHT', 'SCALE', 'SCALE_X',"
        " 'SCALE_Y', 'ALPHA', 'RED', 'GREEN', 'BLUE')] == list(range(1, 13))",
        "not hasattr(scenery.ANIMATORFIELD, 'BADVALUE')",
        "scenery.SCENETYPE.UI == 5 and scenery.SCENETYPE.TUTORIAL == 6",
        "issubclass(scenery.CTextWidget, scenery.CWidget) and issubclass(scenery.CGameScene, scenery.CScene)",
        "issubclass(scenery.CPathAnimator, scenery.CAnimatorBase) and issubclass(scenery.CPathAnimator,"
        " scenery.CBezierPath)",
        "issubclass(scenery.CEnvelopeAnimator, scenery.CAnimatorBase)",
        // Scripts cannot make text widgets or scenes; the error is the engine's abstract call.
        "raises(RuntimeError, scenery.CTextWidget) == 'Zell::XAbstractMethodCall'",
        "raises(RuntimeError, scenery.CScene) == 'Zell::XAbstractMethodCall'",
        "raises(RuntimeError, scenery.CGameScene) == 'Zell::XAbstractMethodCall'",
        "isinstance(scenery.CAnimatorBase(), scenery.CAnimatorBase) and isinstance(scenery.CBezierPath(),"
        " scenery.CBezierPath)",
    });
    // The refused constructors must raise in the script without also writing an error to the log.
    EXPECT_EQ(ErrorCount(), 0u) << AppLog();
}

TEST_F(SceneryModuleTest, ScriptMadeWidgetBelongsToNoScene)
{
    // A widget made with scenery.CWidget() starts with no parent, an empty id and visible. Writing
    // through Position changes the widget itself: x goes from 3 to 7 while y stays 4. The vector
    // taken from Size must stay usable after the name w is deleted. The last check asks for
    // 'slide', which the loaded scene does have, and still expects no animator, because this
    // widget is not part of that scene.
    ExpectAllHold({
        "w = scenery.CWidget()\nw.GetParent() is None and w.GetId() == '' and w.GetVisible()",
        "w = scenery.CWidget()\nw.SetPositionXY(3, 4)\nw.Position.x = 7\n(w.GetX(), w.GetY()) == (7, 4)",
        "w = scenery.CWidget()\nv = w.Size\ndel w\nv.x = 5\nv.x == 5",
        "w = scenery.CWidget()\nw.AddAnimatorById('slide')\nw.GetAnimatorCount() == 0",
    });
}

TEST_F(SceneryModuleTest, QueryWidgetFindsTheWidgetsOfTheSceneOnTheLayer)
{
    // Layer 0 and SCENELAYER.SCENE name the same layer. A layer without a scene (3), a number such
    // as 9 and an unknown id all give None and no exception, whereas a layer passed as a string is
    // a TypeError. The Python type follows the widget: the label, declared with subclass text,
    // arrives as CTextWidget. The twins return x values 1 and 2, which shows that a script object
    // is not resolved by uid alone.
    ExpectAllHold({
        "type(scenery.QueryWidget(0, 'panel')) is scenery.CWidget",
        "type(scenery.QueryWidget(zell.SCENELAYER.SCENE, 'label')) is scenery.CTextWidget",
        "scenery.QueryWidget(0, 'nothing') is None and scenery.QueryWidget(3, 'panel') is None",
        "scenery.QueryWidget(9, 'panel') is None",
        "scenery.QueryWidget(0, 'label').GetParent().GetId() == 'panel'",
        "scenery.QueryWidget(0, 'panel').GetParent() is None",
        "scenery.QueryWidget(0, 'label').GetUid() == '00000002-0000-4000-8000-000000000002'",
        // Two widgets with one identifier: each script object finds its own.
        "(scenery.QueryWidget(0, 'twin_a').GetX(), scenery.QueryWidget(0, 'twin_b').GetX()) == (1, 2)",
        "raises(TypeError, scenery.QueryWidget, 'SCENE', 'panel') is not False",
    });
    EXPECT_EQ(ErrorCount(), 0u) << AppLog();
}

TEST_F(SceneryModuleTest, WidgetMethodsReachTheWidget)
{
    // These checks build on each other. The panel's position is set to (30, 40), then Position.x
    // alone is changed to 12, which is why y is still expected to be 40. Position can be changed
    // through its members but not replaced. The button covers x from 300 to 364 and y from 300 to
    // 332, so (310, 310) hits and (290, 310) misses. Once it is hidden, only a True as last
    // argument of InScreenRect still gives a hit.
    ExpectAllHold({
        "p = scenery.QueryWidget(0, 'panel')\np.SetPositionXY(30, 40)\n(p.GetX(), p.GetY()) == (30, 40)",
        "p = scenery.QueryWidget(0, 'panel')\np.Position.x = 12\np.GetPosition().x == 12 and p.Position.y == 40",
        "p = scenery.QueryWidget(0, 'panel')\nraises(AttributeError, setattr, p, 'Position', Vec2f(1, 1)) is not False",
        "p = scenery.QueryWidget(0, 'panel')\np.Size.y = 50\np.GetHeight() == 50",
        "p = scenery.QueryWidget(0, 'panel')\np.SetAngle(90)\nnear(p.GetAngle(), 90) and near(p.GetAngle360(), 90)",
        "p = scenery.QueryWidget(0, 'panel')\np.SetAlpha(128)\np.GetAlpha() == 128 and near(p.GetAlphaF(), 128 / 255)",
        "p = scenery.QueryWidget(0, 'panel')\nraises(OverflowError, p.SetAlpha, 300) is not False",
        "p = scenery.QueryWidget(0, 'panel')\np.SetColor(TColor(1, 2, 3, 4))\nc = p.GetColor()\n"
        "(c.Red, c.Green, c.Blue, c.Alpha, p.GetGreen()) == (1, 2, 3, 4, 2)",
        "p = scenery.QueryWidget(0, 'panel')\np.GetTransformMatrix() is None",
        "p = scenery.QueryWidget(0, 'panel')\np.SetAngle(0)\np.GetTransformMatrix()\nb = p.GetRenderBox()\n"
        "len(b) == 4 and all(isinstance(c, Vec2f) for c in b)",
        "b = scenery.QueryWidget(0, 'button')\nb.InScreenRect(310, 310, False) and not b.InScreenRect(290, 310, False)",
        "b = scenery.QueryWidget(0, 'button')\nb.SetVisible(False)\nnot b.InScreenRect(310, 310, False) and"
        " b.InScreenRect(310, 310, True)",
        "b = scenery.QueryWidget(0, 'button')\nb.SetClickable(False)\nnot b.GetClickable()",
        "v = scenery.QueryWidget(0, 'button').PointLocalToScreen(1, 2)\n(v.x, v.y) == (301, 302)",
        "raises(RuntimeError, scenery.QueryWidget(0, 'panel').GetText) == 'Zell::XAbstractMethodCall'",
        "t = scenery.QueryWidget(0, 'label')\nt.SetText('Hello', '')\nt.GetText() == 'Hello'",
        "t = scenery.QueryWidget(0, 'label')\nt.SetTextByUid('5e1f0000-0000-4000-8000-000000000001', 'TITLE', '')\n"
        "t.GetText() == 'A room'",
        "t = scenery.QueryWidget(0, 'label')\nt.SetTextAlign(scenery.ALIGN.RIGH)\nt.SetMargins(1, 2, 3, 4)\n"
        "t.SetAutoSize(True)\nt.SetMaxWidth(200)\nisinstance(t.GetTextWidth(), float)",
        "raises(TypeError, scenery.QueryWidget(0, 'label').SetTextAlign, 2) is not False",
        "p = scenery.QueryWidget(0, 'panel')\np.AddAnimatorById('slide')\np.AddAnimatorById('slide')\n"
        "p.GetAnimatorCount() == 2 and p.IsAnimated()",
        "p = scenery.QueryWidget(0, 'panel')\np.ClearAnimatorsById('slide')\np.GetAnimatorCount() == 0",
    });
    // Reads the final values from the engine's own widgets, so the script objects are shown to
    // write to the real ones and not to copies. The 12 and the 50 come from writing to Position.x
    // and Size.y, and the text is the one that SetTextByUid set last.
    EXPECT_EQ(Widget("panel").GetX(), 12.0f);
    EXPECT_EQ(Widget("panel").GetHeight(), 50.0f);
    EXPECT_EQ(Widget("label").GetText(), "A room");
    EXPECT_EQ(ErrorCount(), 0u) << AppLog();
    // Comes after the check for zero errors because this call is meant to log one. An unknown
    // animator name is reported in the log and does not raise in the script.
    CScriptEngine::ExecScript("scenery.QueryWidget(0, 'panel').AddAnimatorById('missing')\n");
    EXPECT_NE(AppLog().find("[ERROR] AnimatorById(missing) not found!"), std::string::npos) << AppLog();
}

TEST_F(SceneryModuleTest, ScenesReachScriptsThroughZell)
{
    // The scene counts as GAME here although scene.xml says scenetype='none'. Both delayed calls
    // are only queued: room.calls must still hold just 'setup' after CallLater with 0 ms, so a
    // delay of 0 does not mean an immediate call. The list given to CallLaterParam is spread into
    // separate arguments for the method. A negative delay fails in the conversion and raises
    // OverflowError.
    ExpectAllHold({
        "type(zell.GetScene(0)) is scenery.CGameScene and type(zell.GetGameScene()) is scenery.CGameScene",
        "zell.GetScene(zell.SCENELAYER.POCKET) is None and zell.GetScene(12) is None",
        "s = zell.GetScene(0)\n(s.GetId(), s.GetUid(), s.GetStoryline()) == ('test/room',"
        " '5e1f0000-0000-4000-8000-000000000001', 'test')",
        "zell.GetScene(0).SceneType == scenery.SCENETYPE.GAME",
        "type(zell.GetScene(0).GetScriptObject()).__name__ == 'test_room'",
        "import scripts.test_room as room\nroom.calls == ['setup']",
        "s = zell.GetScene(0)\ns.SetFlag('door', True)\ns.SetString('note', 'text')\n"
        "s.GetFlag('door') and not s.GetFlag('window') and s.GetString('note') == 'text'",
        "s = zell.GetScene(0)\nr = s.GetScriptObject()\ns.CallLater(0, r.later)\ns.CallLaterParam(20, r.later, [1, "
        "'two'])\n"
        "room.calls == ['setup']",
        "zell.GetScene(0).IsDragActive() is False and zell.GetScene(0).GetDragId() == ''",
        "c = zell.GetScene(0).CopyAnimatorById('slide')\ntype(c) is scenery.CEnvelopeAnimator",
        "zell.GetScene(0).CopyAnimatorById('nothing') is None",
        "raises(OverflowError, zell.GetScene(0).CallLater, -1, print) is not False",
    });
    // After 16 ms the call with delay 0 has run, but the one with 20 ms has not, which makes two
    // entries together with 'setup'. The second update brings the total to 32 ms and releases the
    // other call.
    Scene()->Update(16);
    EXPECT_EQ(bp::len(Eval("room.calls")), 2);
    Scene()->Update(16);
    ExpectAllHold({"room.calls == ['setup', ('later',), ('later', 1, 'two')]"});
    EXPECT_EQ(ErrorCount(), 0u) << AppLog();
}

TEST_F(SceneryModuleTest, WidgetsAndScenesKeptByAScriptFailSafelyOnceGone)
{
    // Takes all script objects while scene and widgets exist, and leaves them in the script's
    // globals. The checks below use these same objects after their targets have gone, where a new
    // query would just return None.
    CScriptEngine::ExecScript("panel = scenery.QueryWidget(0, 'panel')\n"
                              "button = scenery.QueryWidget(0, 'button')\n"
                              "label = scenery.QueryWidget(0, 'label')\n"
                              "where = panel.Position\n"
                              "scene = zell.GetScene(0)\n");
    // A widget that leaves its scene is gone for scripts at once; the others stay.
    Scene()->GetWidgetTree()->RemoveWidget(&Widget("button"));
    // The message names the widget by its id even though the widget itself has already left the
    // scene.
    ExpectAllHold({
        "raises(RuntimeError, button.GetX) == \"The widget 'button' is no longer in its scene\"",
        "panel.GetX() == 10 and label.GetParent().GetId() == 'panel'",
    });
    Scene()->Update(16);

    app->RemoveLayerScene(EApplicationSceneLayer::SCENE);
    // Stops here if the scene is still on its layer, as the checks below would then say nothing
    // about objects whose scene is gone.
    ASSERT_FALSE(IsSceneLoaded());
    // With the scene gone, a call through a kept widget or scene object has to raise RuntimeError,
    // and so does handing such a widget to AddEnvelopeAnimator. New lookups return None instead.
    // The vector where is an exception to the rule: it still reads 10 and 20, the panel's values
    // from the file, because this test never moved the panel.
    ExpectAllHold({
        "raises(RuntimeError, panel.SetX, 5) == \"The widget 'panel' is no longer in its scene\"",
        "raises(RuntimeError, label.GetText) is not False",
        "raises(RuntimeError, scene.GetId) == \"The scene 'test/room' is no longer on its layer\"",
        "raises(RuntimeError, scene.CallLater, 0, print) is not False",
        // The position vector keeps what it last saw, and writing to it reaches nothing.
        "where.x == 10 and where.y == 20",
        "where.x = 99\nwhere.x == 99",
        "raises(RuntimeError, scenery.AddEnvelopeAnimator, widget=panel, field=1, from_=0, to=1, duration=10)"
        " is not False",
        "zell.GetScene(0) is None and scenery.QueryWidget(0, 'panel') is None",
    });
}

TEST_F(SceneryModuleTest, EnvelopeAnimatorKeywordsAreCheckedAndLogged)
{
    struct TCase
    {
        const char* keywords;
        const char* error; // empty: the animator is added
    };
    // The accepted cases show that speed can stand in for duration and that giving both is
    // allowed. In the refused ones, from_ without to counts as no range at all, and a duration of
    // 0 or a tiny speed has its own message. The trailing underscore in from_ is there because
    // from is a reserved word in Python.
    const TCase cases[] = {
        {"field=scenery.ANIMATORFIELD.ALPHA, from_=0, to=1, duration=500", ""},
        {"field=scenery.ANIMATORFIELD.X, from_=0, to=1, speed=0.01, loop=True, name='run', envelope=1, start=100", ""},
        {"field=scenery.ANIMATORFIELD.X, from_=0, to=1, speed=0.5, duration=100", ""},
        {"from_=0, to=1, duration=500", "Bad animator, field=scenery.ANIMATORFIELD.* not set"},
        {"field=1, from_=0, duration=500", "Bad animator, must have from_/to=, OR fromx/tox=, OR fromy/toy="},
        {"field=1, fromx=0, tox=1, duration=500", "Bad animator, must have from_/to=, OR fromx/tox=, OR fromy/toy="},
        {"field=1, from_=0, to=1, duration=0", "Bad animator, duration 0"},
        {"field=1, from_=0, to=1, speed=0.0000001", "Bad animator, speed too small or 0"},
        {"field=1, from_=0, to=1", "Bad animator, must have duration= OR speed="},
    };
    std::size_t added = 0;
    for (const TCase& c : cases)
    {
        // Taken inside the loop because the refused cases keep adding to the same log. Each case
        // is judged by its own increase of 0 or 1.
        const std::size_t errorsBefore = ErrorCount();
        CScriptEngine::ExecScript(std::string("scenery.AddEnvelopeAnimator(widget=scenery.QueryWidget(0, 'button'), ") +
                                  c.keywords + ")\n");
        const std::string log = AppLog();
        if (*c.error == '\0')
        {
            ++added;
            EXPECT_EQ(ErrorCount(), errorsBefore) << c.keywords << "\n" << log;
        }
        else
        {
            EXPECT_EQ(ErrorCount(), errorsBefore + 1) << c.keywords;
            EXPECT_NE(log.rfind(std::string("[ERROR] ") + c.error), std::string::npos) << c.keywords << "\n" << log;
        }
        // Runs for accepted and refused cases alike, so a refused call that logged its error but
        // still left an animator on the button would be caught.
        EXPECT_EQ(Widget("button").GetAnimatorCount(), added) << c.keywords;
    }
    // A widget that is None or not given makes the call return None without an exception. A value
    // of the wrong type raises TypeError instead of being logged, and so does a dictionary passed
    // by position, since the function takes keywords only.
    ExpectAllHold({
        "scenery.AddEnvelopeAnimator(widget=None, field=1, from_=0, to=1, duration=5) is None",
        "scenery.AddEnvelopeAnimator(field=1, from_=0, to=1, duration=5) is None",
        "raises(TypeError, scenery.AddEnvelopeAnimator, {'widget': None}) is not False",
        "raises(TypeError, scenery.AddEnvelopeAnimator, widget=3, field=1, from_=0, to=1, duration=5) is not False",
        "raises(TypeError, scenery.AddEnvelopeAnimator, widget=scenery.QueryWidget(0, 'button'), field='x', from_=0,"
        " to=1, duration=5) == 'AddEnvelopeAnimator: field= has a value of the wrong kind'",
    });
    EXPECT_EQ(Widget("button").GetAnimatorCount(), added);

    // The first one fades the button over 500 ms of the scene's clock.
    Widget("button").ClearAnimators();
    CScriptEngine::ExecScript("scenery.AddEnvelopeAnimator(widget=scenery.QueryWidget(0, 'button'),"
                              " field=scenery.ANIMATORFIELD.ALPHA, from_=0, to=1, duration=500)\n");
    // 250 of 500 ms is half of the way from 0 to 1. On the 0 to 255 scale that is 127.5, and the
    // expected value is its whole part, 127.
    Scene()->Update(250);
    Widget("button").UpdateAnimators(Scene()->GetTime());
    EXPECT_EQ(Widget("button").GetAlpha(), 127);
}

TEST_F(SceneryModuleTest, PathAnimatorMovesItsWidgetAlongThePointsTheScriptAdds)
{
    // The points can be given as four numbers or as two vectors, and the path here mixes both
    // forms. It runs through (0, 0), (100, 0) and (100, 200). The animator is on the widget from
    // the moment AddPathAnimator returns, so points added afterwards still count.
    ExpectAllHold({
        "path = scenery.AddPathAnimator(scenery.QueryWidget(0, 'button'), 1000, 0)\n"
        "path.AddPointsF(0, 0, 0, 0)\npath.AddPointsV(Vec2f(100, 0), Vec2f(0, 0))\n"
        "path.AddPointsF(100, 200, 0, 0)\ntype(path) is scenery.CPathAnimator",
        "scenery.QueryWidget(0, 'button').GetAnimatorCount() == 1",
        "raises(OverflowError, scenery.AddPathAnimator, scenery.QueryWidget(0, 'button'), -5, 0) is not False",
    });
    // At 500 of 1000 ms the widget should be at the second of three points, which is (100, 0). The
    // button starts at (300, 300), so neither coordinate can match by chance.
    Scene()->Update(500);
    Widget("button").UpdateAnimators(Scene()->GetTime());
    // Half way through three points is the middle one; the pivot travels on the path.
    EXPECT_NEAR(Widget("button").GetX(), 100.0f, 0.01f);
    EXPECT_NEAR(Widget("button").GetY(), 0.0f, 0.01f);

    // A path kept past its scene takes points and leads nowhere.
    app->RemoveLayerScene(EApplicationSceneLayer::SCENE);
    // The name path is still alive in the script's globals from the first group of checks. Adding
    // points must return None quietly here, unlike calls on kept widgets, which raise.
    ExpectAllHold({"path.AddPointsF(5, 5, 0, 0) is None"});
}

TEST_F(SceneryModuleTest, CustomAnimatorsAreCopiedOntoTheWidget)
{
    // The copy of slide is changed to run from 0 to 50 in 100 ms. Adding the same object twice
    // must give two animators, so the widget does not refuse one it has been given before. A bare
    // CAnimatorBase can be created but not added, because it cannot be copied as a concrete
    // animator; an argument that is no animator at all is a TypeError.
    ExpectAllHold({
        "c = zell.GetScene(0).CopyAnimatorById('slide')\nc.SetParamEnd(50)\nc.SetDuration(100)\nc.SetStart(0)\n"
        "c.SetParamStart(0)\nc.SetAmplEnd(1)\nb = scenery.QueryWidget(0, 'button')\nb.AddCustomAnimator(c)\n"
        "b.AddCustomAnimator(c)\nb.GetAnimatorCount() == 2",
        "raises(RuntimeError, scenery.QueryWidget(0, 'button').AddCustomAnimator, scenery.CAnimatorBase())"
        " == 'Zell::XAbstractMethodCall'",
        "e = scenery.CEnvelopeAnimator()\ne.SetDuration(10)\nisinstance(e, scenery.CAnimatorBase)",
        "raises(TypeError, scenery.QueryWidget(0, 'button').AddCustomAnimator, 5) is not False",
    });
    // 100 ms is the full duration set on the copy, so x must have reached its end value 50. Both
    // animators have the same settings and therefore agree, and the button's original x of 300
    // shows that the value is set and not added.
    Scene()->Update(100);
    Widget("button").UpdateAnimators(Scene()->GetTime());
    EXPECT_NEAR(Widget("button").GetX(), 50.0f, 0.01f);
}
