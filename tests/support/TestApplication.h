#pragma once

#include "FakePlatform.h"
#include "FakeScene.h"
#include "UserHome.h"
#include "app/CApplication.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ZellTest
{
// An application on the null driver and fake platform services whose scene factory the test sets.
class TestApplication : public Zell::CApplication
{
  public:
    explicit TestApplication(const FakePlatform& platform, const std::string& commandLine = "")
        : Zell::CApplication(commandLine, "Halvorn Games", "Aftermoor: Quellmark", "Aftermoor-2", platform.Services())
    {
    }

    using Factory = std::function<std::unique_ptr<Zell::IScene>(const std::string&, Zell::EApplicationSceneLayer)>;
    Factory factory;

    std::unique_ptr<Zell::IScene> CreateScene(const std::string& name, Zell::EApplicationSceneLayer layer) override
    {
        return factory ? factory(name, layer) : nullptr;
    }

    // The interpreter starts only for tests that ask for it: it needs a script package.
    bool startScripts = false;

    void StartScriptEngine() override
    {
        if (startScripts)
            Zell::CApplication::StartScriptEngine();
    }

    // The game's fonts are registered only for tests that ask for it: they need the sample data.
    bool registerFonts = false;

    void RegisterFonts() override
    {
        if (registerFonts)
            Zell::CApplication::RegisterFonts();
    }

    // When set, serves every read in place of the pack that SetBaseDirectory makes.
    std::unique_ptr<Zell::IResourcePack> resourcePack;

    Zell::IResourcePack* GetResourcePack() override
    {
        return resourcePack ? resourcePack.get() : Zell::CApplication::GetResourcePack();
    }
};

// A temporary per-user folder and fake services for one application.
struct ApplicationFixtureBase : UserHome
{
    ScopedEnv dataHome{"XDG_DATA_HOME", home.Path()};
    FakePlatform platform;
};
} // namespace ZellTest
