/*
 * A scene whose answers are plain fields and whose calls are counted or stored. Each hook is
 * optional and runs after its call has been recorded, so a hook that looks at draws or loads finds
 * the current call already included. Time moves only by what Update is given.
 */
#pragma once

#include "widgets/IScene.h"

#include <functional>
#include <string>
#include <vector>

namespace ZellTest
{
// A scene that records what the application asks of it.
class FakeScene : public Zell::IScene
{
  public:
    FakeScene(std::string sceneName, Zell::EApplicationSceneLayer sceneLayer,
              Zell::SceneType sceneType = Zell::SceneType::GAME)
        : name(std::move(sceneName)), layer(sceneLayer)
    {
        // The field comes from the base class, so it cannot stand in the initialiser list.
        scenetype = static_cast<int>(sceneType);
    }

    Zell::EApplicationSceneLayer GetLayer() const override { return layer; }
    std::string GetName() const override { return name; }
    void Draw() override
    {
        ++draws;
        if (onDraw)
            onDraw();
    }
    bool Update(Zell::u32 elapsedMs) override
    {
        updates.push_back(elapsedMs);
        time += elapsedMs;
        if (onUpdate)
            onUpdate(elapsedMs);
        // Read after the hook has run, so onUpdate can change the answer of the very call it is
        // in.
        return updateResult;
    }
    bool OnInputEvent(const Zell::TInputEvent& event) override
    {
        // Stored even when takesInput is false and the event is reported as not taken.
        events.push_back(event);
        return takesInput;
    }
    Zell::u32 GetTime() const override { return time; }
    void OnSceneLoad() override
    {
        ++loads;
        if (onLoad)
            onLoad();
    }
    void OnSceneUnLoad() override
    {
        ++unloads;
        if (onUnload)
            onUnload();
    }

    std::string name;
    Zell::EApplicationSceneLayer layer;
    bool updateResult = true;
    bool takesInput = false;
    Zell::u32 time = 0;
    int draws = 0;
    int loads = 0;
    int unloads = 0;
    std::vector<Zell::u32> updates;
    std::vector<Zell::TInputEvent> events;
    std::function<void()> onDraw;
    std::function<void(Zell::u32)> onUpdate;
    std::function<void()> onLoad;
    std::function<void()> onUnload;
};
} // namespace ZellTest
