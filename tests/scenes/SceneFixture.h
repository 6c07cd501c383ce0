#pragma once

#include "ScriptTestBase.h"
#include "resources/CFileSystemResourcePack.h"
#include "scenes/CBaseScene.h"
#include "widgets/CWidget.h"

#include <boost/python.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZellTest
{
// An application whose widget factory a test may replace.
class SceneTestApplication : public TestApplication
{
  public:
    using TestApplication::TestApplication;

    using WidgetFactory =
        std::function<std::unique_ptr<Zell::IWidget>(Zell::IScene*, Zell::IWidget*, const std::string&)>;
    WidgetFactory widgetFactory;

    std::unique_ptr<Zell::IWidget> CreateWidget(Zell::IScene* scene, Zell::IWidget* parent,
                                                const std::string& subclass) override
    {
        return widgetFactory ? widgetFactory(scene, parent, subclass)
                             : Zell::CApplication::CreateWidget(scene, parent, subclass);
    }
};

// The scene whose drag and widgets the scripts' test functions work on.
inline Zell::CBaseScene*& HookedScene()
{
    static Zell::CBaseScene* scene = nullptr;
    return scene;
}

// A scene folder under "locations" of a data folder of the test's own, scene scripts in the
// script package, and the real interpreter. Scripts reach the scene through built-in test
// functions: cancel_drag(), remove_widget(name), set_drag_start(x, y), call_later(ms, callable),
// scheduler_clear(), destroy_scene(layer), change_scene(layer, name).
class SceneTest : public ScriptTest
{
  public:
    // Test data, also for the tables of cases outside the fixture.
    // An identifier whose four words are n, 0, 0, n.
    static std::string Uid(unsigned n)
    {
        char text[40];
        std::snprintf(text, sizeof text, "%08x-0000-0000-0000-0000%08x", n, n);
        return text;
    }
    static Zell::TWidgetGuid WidgetUid(unsigned n) { return Zell::TWidgetGuid::FromString(Uid(n)); }

    void WriteData(const std::string& relative, const std::string& content) const
    {
        WriteFile(data.File(relative), content);
    }

    // "locations/<folder>/scene.xml" with the uid 100 and these attributes.
    void WriteSceneRecord(const std::string& folder, const std::string& attributes = "") const
    {
        WriteData("locations/" + folder + "/scene.xml", "<Scene uid=\"" + Uid(100) + "\" " + attributes + "/>");
    }
    void WriteWidgets(const std::string& folder, const std::string& widgets) const
    {
        WriteData("locations/" + folder + "/widgets.xml", "<Scene>" + widgets + "</Scene>");
    }

    // A "Widget" element with the uid n, a name and more attributes; children go inside it.
    static std::string Widget(unsigned n, const std::string& id, const std::string& attributes,
                              const std::string& children = "")
    {
        return "<Widget uid=\"" + Uid(n) + "\" id=\"" + id + "\" " + attributes + ">" + children + "</Widget>";
    }

  protected:
    void SetUp() override
    {
        scripts.WriteModule("pystartup", "import sys\n"
                                         "sys.dont_write_bytecode = True\n"
                                         "import zell\n"
                                         "calls = []\n");
        app = std::make_unique<SceneTestApplication>(platform);
        Zell::CScriptEngine::StartPython(Zell::Scripting::GetBuiltinModules());
        app->resourcePack = std::make_unique<Zell::Internal::CFileSystemResourcePack>(data.Path());
        app->Init();
        InstallTestFunctions();
    }

    void TearDown() override
    {
        HookedScene() = nullptr;
        scenes.clear();
    }

    SceneTestApplication& App() { return static_cast<SceneTestApplication&>(*app); }

    void WriteDragDrops(const std::string& folder, const std::string& records) const
    {
        WriteData("locations/" + folder + "/info_dragdrop.xml", "<Scene>" + records + "</Scene>");
    }
    void WriteItemDrops(const std::string& folder, const std::string& records) const
    {
        WriteData("locations/" + folder + "/info_itemdrop.xml", "<Scene>" + records + "</Scene>");
    }

    // The scene script module of a scene name, with the class named like it.
    void WriteSceneScript(const std::string& sceneName, const std::string& classBody) const
    {
        const std::string module = Zell::CBaseScene::MakeModuleName(sceneName);
        scripts.WriteModule(module, "import builtins\n"
                                    "class " +
                                        module +
                                        ":\n"
                                        "    def __init__(self, layer):\n"
                                        "        self.layer = layer\n"
                                        "        self.log = []\n" +
                                        classBody);
    }

    // Makes the scene as the factory would and keeps it for the test.
    template <typename TScene = Zell::CBaseScene>
    TScene& MakeScene(const std::string& name,
                      Zell::EApplicationSceneLayer layer = Zell::EApplicationSceneLayer::DIALOG)
    {
        auto scene = std::make_unique<TScene>(name, layer);
        TScene& made = *scene;
        scenes.push_back(std::move(scene));
        HookedScene() = &made;
        return made;
    }
    // The scene loaded and set up, as the application stores it on its layer.
    template <typename TScene = Zell::CBaseScene>
    TScene& LoadScene(const std::string& name,
                      Zell::EApplicationSceneLayer layer = Zell::EApplicationSceneLayer::DIALOG)
    {
        TScene& scene = MakeScene<TScene>(name, layer);
        scene.OnSceneLoad();
        return scene;
    }

    // What the scene's script instance logged, as its text.
    static std::string ScriptLog(const Zell::CBaseScene& scene)
    {
        namespace bp = boost::python;
        return bp::extract<std::string>(bp::str(scene.GetScriptInstance().Get().attr("log")))();
    }

    // The text of every error line written so far, without the line end that closes it.
    std::vector<std::string> ErrorLines() const
    {
        const std::string log = ApplicationFixtureBase::AppLog();
        const std::string marker = "<div class='e'>[ERROR] ";
        std::vector<std::string> lines;
        for (auto at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1))
        {
            const auto start = at + marker.size();
            const auto end = log.find("</div>", start);
            lines.push_back(end == std::string::npos ? log.substr(start) : log.substr(start, end - 1 - start));
        }
        return lines;
    }

    // Moves the application's mouse, as a mouse-move event does before the scenes see it.
    void MoveMouse(Zell::f32 x, Zell::f32 y) { app->OnInput(MouseEvent(Zell::TInputEvent::MOUSE_MOVE, x, y)); }
    static Zell::TInputEvent MouseEvent(Zell::TInputEvent::EKind kind, Zell::f32 x, Zell::f32 y)
    {
        Zell::TInputEvent event;
        event.kind = kind;
        event.x = x;
        event.y = y;
        return event;
    }
    // A left click at the point, with the mouse moved there first.
    bool Click(Zell::CBaseScene& scene, Zell::f32 x, Zell::f32 y)
    {
        MoveMouse(x, y);
        return scene.OnInputEvent(MouseEvent(Zell::TInputEvent::LMOUSE_DOWN, x, y));
    }

    TempDir data;
    std::vector<std::unique_ptr<Zell::IScene>> scenes;

  private:
    static bool CancelHookedDrag() { return HookedScene()->CancelDrag(); }
    static void RemoveHookedWidget(const std::string& name)
    {
        if (Zell::CWidget* widget = HookedScene()->FindWidget(name))
            HookedScene()->GetWidgetTree()->RemoveWidget(widget);
    }
    static void SetHookedDragStart(Zell::f32 x, Zell::f32 y) { HookedScene()->SetDragStart(x, y); }
    static void CallHookedLater(Zell::u32 delay, const boost::python::object& callable)
    {
        HookedScene()->CallLater(delay, Zell::Scripting::CScriptRef(callable));
    }
    static void ClearHookedScheduler() { HookedScene()->SchedulerClear(); }
    static void DestroyLayer(int layer) { Zell::g_Application->DestroyScene(Zell::LayerFromIndex(layer)); }
    static void ChangeLayer(int layer, const std::string& name)
    {
        Zell::g_Application->ChangeScene(Zell::LayerFromIndex(layer), name);
    }

    static void InstallTestFunctions()
    {
        namespace bp = boost::python;
        bp::object builtins = bp::import("builtins");
        builtins.attr("cancel_drag") = bp::make_function(&CancelHookedDrag);
        builtins.attr("remove_widget") = bp::make_function(&RemoveHookedWidget);
        builtins.attr("set_drag_start") = bp::make_function(&SetHookedDragStart);
        builtins.attr("call_later") = bp::make_function(&CallHookedLater);
        builtins.attr("scheduler_clear") = bp::make_function(&ClearHookedScheduler);
        builtins.attr("destroy_scene") = bp::make_function(&DestroyLayer);
        builtins.attr("change_scene") = bp::make_function(&ChangeLayer);
    }
};
} // namespace ZellTest
