#pragma once

#include "ScriptTestBase.h"
#include "WidgetTestScene.h"

#include <memory>
#include <string>

namespace ZellTest
{
// An application on the null driver whose mouse position, scaling and full-screen setting the test sets.
class WidgetTestApplication : public TestApplication
{
  public:
    using TestApplication::TestApplication;

    Zell::Vec2f GetMousePosition() const override { return mouse; }
    bool IsScaled() const override { return scaled; }
    bool IsFullscreen() const override { return fullscreen; }

    Zell::Vec2f mouse{-1000.0f, -1000.0f};
    bool scaled = false;
    bool fullscreen = false;
};

// An initialised application with scenes the test puts on its layers; the interpreter starts only
// for tests that ask for it.
class WidgetFixture : public ScriptTest
{
  protected:
    void SetUp() override
    {
        auto made = std::make_unique<WidgetTestApplication>(platform);
        widgetApp = made.get();
        app = std::move(made);
        app->factory = [this](const std::string&, Zell::EApplicationSceneLayer) { return std::move(nextScene); };
        app->Init();
    }

    // A new test scene, shown on its layer at once.
    WidgetTestScene& ShowScene(Zell::EApplicationSceneLayer layer, Zell::SceneType sceneType = Zell::SceneType::GAME)
    {
        auto scene = std::make_unique<WidgetTestScene>(layer, sceneType);
        WidgetTestScene& shown = *scene;
        nextScene = std::move(scene);
        app->ApplyPendingScene("test/scene", layer);
        return shown;
    }

    // Starts the interpreter with a start-up module of that source.
    void StartInterpreter(const std::string& startupSource)
    {
        scripts.WriteModule("pystartup", startupSource);
        Zell::CScriptEngine::StartPython(Zell::Scripting::GetBuiltinModules());
    }

    void MoveMouse(Zell::f32 x, Zell::f32 y) { widgetApp->mouse = Zell::Vec2f(x, y); }

    WidgetTestApplication* widgetApp = nullptr;
    std::unique_ptr<Zell::IScene> nextScene;
};
} // namespace ZellTest
