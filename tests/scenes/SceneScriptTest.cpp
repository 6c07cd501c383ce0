// Scene scripts on the real interpreter: the module import and reload, the class and instance,
// the scene handlers, the record handlers and the delayed calls on the scene clock.
#include "SceneFixture.h"

#include <gtest/gtest.h>

namespace bp = boost::python;
using namespace Zell;
using namespace ZellTest;

namespace
{
using Layer = EApplicationSceneLayer;

// Runs scene scripts on a real Python interpreter and checks what the scene binds, calls and
// reports. A test writes the module and any widget or drop records, loads the scene, then looks at
// its handles and handlers, at the start-up namespace's list calls, at the instance's own log or
// at the error lines. WriteSceneScript is given indented class members, while WriteModule is given
// a whole module and serves where the form of the class itself matters. Delayed calls run from the
// scene's Update, so the tests step that clock by hand.
class SceneScriptTest : public SceneTest
{
  protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        WriteSceneRecord("test/room");
    }

    // The start-up namespace's list "calls" as text.
    std::string Calls() { return bp::extract<std::string>(bp::str(Eval("calls")))(); }

    // A callable of the start-up namespace.
    Scripting::CScriptRef Callable(const std::string& expression) { return CScriptEngine::CallScript(expression); }

    bool Logged(const std::string& text) const { return AppLog().find(text) != std::string::npos; }
};

TEST_F(SceneScriptTest, ModuleNameIsTheLowerCaseNameWithUnderscores)
{
    // Slashes turn into underscores at any depth, as a/b/c shows. The part 2logo could not begin a
    // Python name by itself, but with its folder in front, misc_2logo is a legal one.
    const std::pair<const char*, const char*> cases[] = {
        {"London/Street", "london_street"}, {"misc/2logo", "misc_2logo"}, {"UI/INV", "ui_inv"}, {"a/b/c", "a_b_c"}};
    for (const auto& [name, module] : cases)
        EXPECT_EQ(CBaseScene::MakeModuleName(name), module) << name;
}

TEST_F(SceneScriptTest, ImportsReloadsAndMakesTheInstanceWithTheLayer)
{
    // The counter is kept in builtins, outside the module, and getattr starts it at 0. Each run of
    // the module body adds 1, so the total tells how often the body ran.
    scripts.WriteModule("test_room", "import builtins\n"
                                     "builtins.bodies = getattr(builtins, 'bodies', 0) + 1\n"
                                     "class test_room:\n"
                                     "    def __init__(self, layer):\n"
                                     "        self.layer = layer\n");
    CBaseScene& scene = LoadScene("Test/Room", Layer::POPUPS);

    EXPECT_TRUE(Logged("[Python] Importing module 'test_room'"));
    // The module body runs at the import and again at the reload.
    EXPECT_EQ(bp::extract<int>(Eval("__import__('builtins').bodies"))(), 2);
    // Scripts and click commands name the module in the start-up namespace.
    EXPECT_TRUE(bp::extract<bool>(Eval("test_room is __import__('sys').modules['scripts.test_room']"))());
    // Comparing the raw pointers checks that both are the same Python object, which is stricter
    // than Python's own equality.
    EXPECT_EQ(scene.GetScriptModule().Ptr(), Eval("test_room").ptr());
    EXPECT_EQ(scene.GetScriptClass().Ptr(), Eval("test_room.test_room").ptr());
    // Boost.Python enums derive from int, so a looser check would let one through. The exact check
    // requires that the script gets a plain int.
    EXPECT_TRUE(PyLong_CheckExact(bp::object(scene.GetScriptInstance().Get().attr("layer")).ptr()));
    // Scripts see the layer as its number, here 5 for POPUPS, so renumbering the enum would change
    // what they receive.
    EXPECT_EQ(bp::extract<int>(scene.GetScriptInstance().Get().attr("layer"))(), 5);
    EXPECT_EQ(scene.GetScriptObject().Ptr(), scene.GetScriptInstance().Ptr());
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SceneScriptTest, EditedScriptTakesEffectAtTheNextLoad)
{
    // __import__ with a dotted name returns the top package, scripts, which is why pystartup is
    // fetched from it once more as an attribute. The list lives there and not in the scene's
    // module, so entries from both loads stay in it.
    WriteSceneScript("test/room", "    def SCENE_SETUP(self):\n"
                                  "        __import__('scripts.pystartup').pystartup.calls.append('old')\n");
    LoadScene("test/room");
    // The new text has another length than the old one. By default Python checks cached bytecode
    // against the source's size and its time in whole seconds, so a rewrite of equal length within
    // the same second could leave the old code running.
    WriteSceneScript("test/room", "    def SCENE_SETUP(self):\n"
                                  "        __import__('scripts.pystartup').pystartup.calls.append('edited version')\n");
    LoadScene("test/room");
    EXPECT_EQ(Calls(), "['old', 'edited version']");
}

TEST_F(SceneScriptTest, BindsTheElevenHandlersInOrderByName)
{
    // The three handlers are written in another order than their slots, so the binding has to go
    // by name.
    WriteSceneScript("test/room", "    def LMOUSE_DOWN(self, at): pass\n"
                                  "    def CANCEL_DRAG(self, at): pass\n"
                                  "    def SCENE_SETUP(self): pass\n");
    CBaseScene& scene = LoadScene("test/room");
    // The table is indexed by slot, so it must keep the order of EMethod and have METHOD_COUNT
    // entries; a slot added to the enum without a name here would read past its end.
    const char* const names[] = {"SCENE_SETUP", "SCENE_UNLOAD", "MOUSE_MOVE", "LMOUSE_DOWN",
                                 "LMOUSE_UP",   "RMOUSE_DOWN",  "RMOUSE_UP",  "KEY_DOWN",
                                 "MULTI_USE",   "CLOSE_POCKET", "CANCEL_DRAG"};
    for (std::size_t slot = 0; slot < CSceneScript::METHOD_COUNT; ++slot)
    {
        const CScriptMethod& method = scene.GetScript().GetMethod(static_cast<CSceneScript::EMethod>(slot));
        // A slot carries its handler's name even when the class does not define it, so whether the
        // handler exists must be asked of IsPresent and not of the name.
        EXPECT_EQ(method.GetName(), names[slot]);
        const bool defined =
            slot == CSceneScript::LMOUSE_DOWN || slot == CSceneScript::CANCEL_DRAG || slot == CSceneScript::SCENE_SETUP;
        EXPECT_EQ(method.IsPresent(), defined) << names[slot];
    }
}

TEST_F(SceneScriptTest, ModuleWithoutItsClassLeavesTheScenesHandlersSilent)
{
    // The class is looked up by the module's name, so other is not used and its raising handler
    // never runs. The one error line comes from loading the scripts.
    scripts.WriteModule("test_room", "class other:\n"
                                     "    def SCENE_SETUP(self): raise RuntimeError('never')\n");
    CBaseScene& scene = LoadScene("test/room");
    EXPECT_TRUE(scene.GetScriptInstance().IsEmpty());
    EXPECT_FALSE(scene.GetScript().GetMethod(CSceneScript::SCENE_SETUP).IsPresent());
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_EQ(ErrorLines()[0], "Script error in Scene.LoadScripts");
    // Without a handler the event is reported as not taken.
    EXPECT_FALSE(scene.OnInputEvent(MouseEvent(TInputEvent::LMOUSE_UP, 1, 2)));
}

TEST_F(SceneScriptTest, ClassThatRaisesKeepsTheClassWithoutAnInstance)
{
    scripts.WriteModule("test_room", "class test_room:\n"
                                     "    def __init__(self, layer): raise ValueError('no scene for you')\n");
    CBaseScene& scene = LoadScene("test/room");
    // The class was found before its constructor raised, so the scene keeps it while the instance
    // stays empty. Code that needs a live script has to check the instance, not the class.
    EXPECT_FALSE(scene.GetScriptClass().IsNone());
    EXPECT_TRUE(scene.GetScriptInstance().IsEmpty());
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_EQ(ErrorLines()[0], "Script error in Scene.LoadScripts");
    // The error line names just the place of the failure; the Python exception itself goes to the
    // log separately.
    EXPECT_TRUE(Logged("ValueError: no scene for you"));
}

TEST_F(SceneScriptTest, SetupAndUnloadErrorsAreReportedAndLoadingGoesOn)
{
    WriteSceneScript("test/room", "    def SCENE_SETUP(self):\n"
                                  "        self.log.append('setup')\n"
                                  "        raise KeyError('setup')\n"
                                  "    def SCENE_UNLOAD(self):\n"
                                  "        self.log.append('unload')\n"
                                  "        raise KeyError('unload')\n"
                                  "    def LMOUSE_UP(self, at):\n"
                                  "        return True\n");
    CBaseScene& scene = LoadScene("test/room");
    scene.OnSceneUnLoad();
    // Both handlers append before they raise, so the entries prove that each one ran. The unload
    // ran although the set-up had failed, and the instance can still be read after it.
    EXPECT_EQ(ScriptLog(scene), "['setup', 'unload']");
    const std::vector<std::string> expected = {"Script error in Scene.OnSceneLoad",
                                               "Script error in Scene.OnSceneUnLoad"};
    EXPECT_EQ(ErrorLines(), expected);
    // The handlers bound before the failing one still answer.
    EXPECT_TRUE(scene.OnInputEvent(MouseEvent(TInputEvent::LMOUSE_UP, 1, 2)));
}

TEST_F(SceneScriptTest, RecordTextsCompileUnderTheirPrefixedNames)
{
    // The drop text below reads bonus as a bare name. An ordinary Python method would not see a
    // class attribute that way and would need self.bonus.
    WriteSceneScript("test/room", "    bonus = 7\n");
    WriteDragDrops("test/room", "<DragDrop draguid=\"" + Uid(1) +
                                    "\" s_drop=\"self.log.append(bonus)\" s_baddrop=\"pass\"/>"
                                    "<DragDrop draguid=\"" +
                                    Uid(2) + "\" s_cancel=\"pass\" s_drop=\"this is no python\"/>");
    WriteItemDrops("test/room", "<ItemDrop uid=\"" + Uid(5) + "\" draguid=\"" + Uid(3) +
                                    "\" s_cancel=\"self.log.append('cancel')\"/>");
    CBaseScene& scene = LoadScene("test/room");

    const auto& first = *scene.GetDragDropInfos()[0];
    auto& firstRecord = *scene.GetDragDropInfos()[0];
    EXPECT_EQ(first.draguid, WidgetUid(1));
    // The method name is the prefix followed by the drag uid as 32 hex digits. Records of one kind
    // that share a drag uid would therefore share their method names too.
    EXPECT_EQ(firstRecord.GetDropHandler().GetName(), "DRAGDROP_00000001000000000000000000000001");
    EXPECT_EQ(firstRecord.GetBadDropHandler().GetName(), "DRAGDROP_BAD_00000001000000000000000000000001");
    EXPECT_TRUE(firstRecord.GetDropHandler().IsValid());
    EXPECT_TRUE(firstRecord.GetBadDropHandler().IsValid());
    // The first record has no s_cancel text, so its cancel handler stays invalid, and that is not
    // an error.
    EXPECT_FALSE(firstRecord.GetCancelHandler().IsValid());
    // Record handlers see the class's attributes and reach the scene through self.
    firstRecord.GetDropHandler().Call(scene.GetScriptInstance());
    EXPECT_EQ(ScriptLog(scene), "[7]");

    auto& second = *scene.GetDragDropInfos()[1];
    // Texts compile one by one: the syntax error costs this record its drop handler, while its
    // cancel handler still works. The error line carries the name of the method that failed.
    EXPECT_FALSE(second.GetDropHandler().IsValid());
    EXPECT_EQ(second.GetCancelHandler().GetName(), "DRAGCANCEL_00000002000000000000000000000002");
    EXPECT_TRUE(second.GetCancelHandler().IsValid());
    EXPECT_EQ(ErrorLines(),
              std::vector<std::string>{
                  "Script error in ScriptEngine.GenerateClassMember:DRAGDROP_00000002000000000000000000000002"});

    // An item-drop record with only a cancel text still gets its cancel method, named by the item.
    auto& item = *scene.GetItemDropInfos()[0];
    EXPECT_FALSE(item.GetDropHandler().IsValid());
    EXPECT_FALSE(item.GetBadDropHandler().IsValid());
    // The record's own uid is 5 and its draguid is 3; the name is built from the draguid.
    EXPECT_EQ(item.GetCancelHandler().GetName(), "ITEMDROP_CANCEL_00000003000000000000000000000003");
    item.GetCancelHandler().Call(scene.GetScriptInstance());
    EXPECT_EQ(ScriptLog(scene), "[7, 'cancel']");
}

TEST_F(SceneScriptTest, ItemDropHandlersTakeTheirThreePrefixes)
{
    WriteSceneScript("test/room", "");
    WriteItemDrops("test/room",
                   "<ItemDrop draguid=\"" + Uid(4) + "\" s_drop=\"pass\" s_baddrop=\"pass\" s_cancel=\"pass\"/>");
    CBaseScene& scene = LoadScene("test/room");
    auto& item = *scene.GetItemDropInfos()[0];
    // This record has no uid of its own, and the names still come out complete because they need
    // only the draguid.
    EXPECT_EQ(item.GetDropHandler().GetName(), "ITEMDROP_00000004000000000000000000000004");
    EXPECT_EQ(item.GetBadDropHandler().GetName(), "ITEMDROP_BAD_00000004000000000000000000000004");
    EXPECT_EQ(item.GetCancelHandler().GetName(), "ITEMDROP_CANCEL_00000004000000000000000000000004");
}

TEST_F(SceneScriptTest, WidgetHandlersAreBoundForEveryWidgetOfTheScene)
{
    WriteSceneScript("test/room", "");
    // The knob is nested inside the door, so the binding has to go down into child widgets and not
    // stop at the top level.
    WriteWidgets("test/room", Widget(1, "door", "s_click=\"return True\"", Widget(2, "knob", "s_enter=\"pass\"")));
    CBaseScene& scene = LoadScene("test/room");
    EXPECT_EQ(scene.FindWidget("door")->GetClickHandler().GetName(), "WIDGETCLICK_00000001000000000000000000000001");
    EXPECT_TRUE(scene.FindWidget("knob")->GetEnterHandler().IsValid());
}

TEST_F(SceneScriptTest, CallLaterRunsOnTheSceneClockAtTheNextUpdate)
{
    WriteSceneScript("test/room", "");
    CBaseScene& scene = LoadScene("test/room");
    // CallLater runs its callable without arguments, so f wraps the tag in an inner lambda that
    // takes none.
    CScriptEngine::ExecScript("f = lambda tag: (lambda: calls.append(tag))");
    scene.CallLater(0, Callable("f('zero')"));
    scene.CallLater(100, Callable("f('hundred')"));
    EXPECT_EQ(Calls(), "[]");
    // The game clock does not move the scene clock.
    app->Update(1000);
    EXPECT_EQ(Calls(), "[]");
    // A delay of 0 does not run the call at once, but an update of 0 is enough to run it.
    scene.Update(0);
    EXPECT_EQ(Calls(), "['zero']");
    // The clock now stands at 99, one short of the second call's delay. The next step brings it to
    // exactly 100, and the call runs then, not one step later.
    scene.Update(99);
    EXPECT_EQ(Calls(), "['zero']");
    scene.Update(1);
    EXPECT_EQ(Calls(), "['zero', 'hundred']");

    // A call filed by a call waits for the update after.
    scene.CallLater(0, Callable("lambda: calls.append('outer') or call_later(0, lambda: calls.append('inner'))"));
    // In Python append returns None, so the or goes on to file the inner call. If that one ran
    // within the same update, a zero-delay call that keeps filing itself would never let the
    // update end.
    scene.Update(0);
    EXPECT_EQ(Calls(), "['zero', 'hundred', 'outer']");
    scene.Update(0);
    EXPECT_EQ(Calls(), "['zero', 'hundred', 'outer', 'inner']");
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SceneScriptTest, CallLaterParamPassesUpToFiveArguments)
{
    WriteSceneScript("test/room", "");
    CBaseScene& scene = LoadScene("test/room");
    CScriptEngine::ExecScript("def f(*args): calls.append(args)");
    const Scripting::CScriptRef f = Callable("f");
    // A list and a tuple both work as the parameters, and an empty one calls f without arguments.
    scene.CallLaterParam(100, f, Callable("[1, 2, 3]"));
    scene.CallLaterParam(100, f, Callable("()"));
    scene.CallLaterParam(100, f, Callable("('a', 'b', 'c', 'd', 'e')"));
    // Six arguments are one more than is passed on. This call is dropped without an error line, so
    // a script gets no hint of it.
    scene.CallLaterParam(100, f, Callable("[1, 2, 3, 4, 5, 6]"));
    scene.Update(100);
    EXPECT_EQ(Calls(), "[(1, 2, 3), (), ('a', 'b', 'c', 'd', 'e')]");
    EXPECT_TRUE(ErrorLines().empty());

    // A bare 5 is not a sequence of arguments. Unlike the list that is too long, it is reported as
    // an error.
    scene.CallLaterParam(0, f, Callable("5"));
    scene.Update(1);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Script error in Scene.PyCallLaterParam"});
}

TEST_F(SceneScriptTest, RaisingDelayedCallIsReportedAndTheNextOneRuns)
{
    WriteSceneScript("test/room", "");
    CBaseScene& scene = LoadScene("test/room");
    scene.CallLater(5, Callable("lambda: 1 / 0"));
    scene.CallLater(5, Callable("lambda: calls.append('after')"));
    // Both calls are due in this one update, and the raising one was filed first. Its exception
    // must be handled call by call, or it would take the second one down with it.
    scene.Update(5);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Script error in Scene.PyCallLater"});
    EXPECT_TRUE(Logged("ZeroDivisionError"));
    EXPECT_EQ(Calls(), "['after']");
}

TEST_F(SceneScriptTest, ClearedOrDestroyedScenesRunNoDelayedCall)
{
    WriteSceneScript("test/room", "");
    CBaseScene& cleared = LoadScene("test/room");
    // A call that clears the scheduler stops the calls due with it.
    cleared.CallLater(10, Callable("lambda: calls.append('first') or scheduler_clear()"));
    cleared.CallLater(10, Callable("lambda: calls.append('second')"));
    cleared.CallLater(20, Callable("lambda: calls.append('later')"));
    // The clock passes the due times of all three calls in one step, so it is the clearing by the
    // first that keeps the other two from running.
    cleared.Update(30);
    EXPECT_EQ(Calls(), "['first']");

    const Scripting::CScriptRef callable = Callable("lambda: calls.append('gone')");
    // The baseline is taken while the local handle holds its own reference, so the comparisons
    // below count only what the scene adds and gives back.
    const Py_ssize_t references = Py_REFCNT(callable.Ptr());
    {
        // The test owns this scene itself, so the end of the block destroys it. No update comes
        // before that, which leaves the zero-delay call waiting.
        auto scene = std::make_unique<CBaseScene>("test/room", Layer::DIALOG);
        scene->OnSceneLoad();
        scene->CallLater(0, callable);
        EXPECT_EQ(Py_REFCNT(callable.Ptr()), references + 1);
    }
    // The destroyed scene released its call without running it.
    EXPECT_EQ(Py_REFCNT(callable.Ptr()), references);
    EXPECT_EQ(Calls(), "['first']");
}

TEST_F(SceneScriptTest, MultiItemUsedCallsTheHandlerWhenItIsThere)
{
    WriteSceneScript("test/room", "    def MULTI_USE(self, item, widget):\n"
                                  "        self.log.append((item, widget))\n"
                                  "        if item == 'bad': raise IndexError(item)\n");
    CBaseScene& scene = LoadScene("test/room");
    EXPECT_TRUE(scene.MultiItemUsed("lamp", "socket"));
    // The result tells that the scene has a handler, not that the handler succeeded: it is true
    // even when MULTI_USE raises, and the exception is reported as an error line.
    EXPECT_TRUE(scene.MultiItemUsed("bad", "socket"));
    EXPECT_EQ(ScriptLog(scene), "[('lamp', 'socket'), ('bad', 'socket')]");
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Script error in BaseScene.MultiItemUsed"});

    WriteSceneScript("other/room", "");
    WriteSceneRecord("other/room");
    EXPECT_FALSE(LoadScene("other/room").MultiItemUsed("lamp", "socket"));
}

TEST_F(SceneScriptTest, FlagsAndStringsOfTheScene)
{
    CBaseScene& scene = MakeScene("test/room");
    scene.SetFlag("door_open", false);
    EXPECT_FALSE(scene.GetFlag("door_open"));
    scene.SetFlag("door_open", true);
    EXPECT_TRUE(scene.GetFlag("door_open"));
    scene.SetFlag("door_open", false);
    EXPECT_FALSE(scene.GetFlag("door_open"));

    scene.SetString("code", "1234");
    EXPECT_EQ(scene.GetString("code"), "1234");
    scene.SetString("code", "");
    EXPECT_EQ(scene.GetString("code"), "");
    // A string that was never set reads the same as one set to empty, so GetString cannot tell the
    // two apart.
    EXPECT_EQ(scene.GetString("never"), "");
}

TEST_F(SceneScriptTest, NamesOfTheScene)
{
    WriteSceneRecord("misc");
    // The storyline is the lower-case part before the first slash, so a/b/c gives a, and a name
    // without a slash is its own storyline. These values follow from the name alone: Intro/Hall
    // and a/b/c have no scene record here.
    const std::pair<const char*, const char*> cases[] = {{"Intro/Hall", "intro"}, {"misc", "misc"}, {"a/b/c", "a"}};
    for (const auto& [name, storyline] : cases)
    {
        CBaseScene& scene = MakeScene(name);
        EXPECT_EQ(scene.GetStoryline(), storyline);
        EXPECT_EQ(scene.GetId(), ToLowerAscii(name));
    }
    // The uid, in contrast, comes from the scene record that SetUp wrote.
    EXPECT_EQ(MakeScene("test/room").GetUid(), Uid(100));
}
} // namespace

namespace
{
TEST_F(SceneScriptTest, ShutdownWithScenesLoadedRunsNoScriptAfterFinalising)
{
    app->factory = [](const std::string& name, Layer layer) -> std::unique_ptr<IScene>
    { return std::make_unique<CBaseScene>(name, layer); };
    const std::string script = "    def SCENE_UNLOAD(self):\n"
                               "        print('unloading ' + str(self.layer))\n";
    WriteSceneScript("test/room", script);
    WriteSceneRecord("ui/inv");
    WriteSceneScript("ui/inv", script);
    WriteWidgets("test/room", Widget(1, "door", "s_click=\"pass\""));
    WriteDragDrops("test/room", "<DragDrop draguid=\"" + Uid(1) + "\" s_drop=\"pass\"/>");
    app->ChangeScene(Layer::DIALOG, "test/room");
    app->ChangeScene(Layer::UI, "ui/inv");
    // The frame carries out the two scene changes, so the layers are read after it.
    app->ProcessFrame();
    auto* scene = dynamic_cast<CBaseScene*>(app->GetLayerScene(Layer::DIALOG));
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(app->GetLayerScene(Layer::UI), nullptr);
    // Both calls are due long after the test ends, so they still hold Python objects when the
    // application goes.
    scene->CallLater(1000, Callable("lambda: print('late')"));
    scene->CallLaterParam(1000, Callable("print"), Callable("['late', 'too']"));

    // The application is destroyed while its scenes still hold instances, handlers and waiting
    // calls. Python objects must not be used once the interpreter is finalised, so the scenes have
    // to let go of them in time. From here on scene points to a destroyed object.
    app.reset();
    const std::string log = ApplicationFixtureBase::AppLog();
    // Shutdown does not call SCENE_UNLOAD, so a script cannot count on that handler to run when
    // the application ends.
    EXPECT_EQ(log.find("unloading"), std::string::npos);
    EXPECT_EQ(log.find("late"), std::string::npos);
}
} // namespace
