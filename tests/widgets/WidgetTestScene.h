#pragma once

#include "widgets/CWidget.h"
#include "widgets/CWidgetTree.h"
#include "widgets/IScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZellTest
{
inline Zell::TWidgetGuid WidgetUid(Zell::u32 n)
{
    return Zell::TWidgetGuid(n, 0, 0, 0);
}

// A base scene of the widget tests: it owns a widget tree, keeps its own clock, and updates and
// draws its top-level widgets as a scene does, freeing removed widgets at the end of each step.
class WidgetTestScene : public Zell::IScene
{
  public:
    explicit WidgetTestScene(Zell::EApplicationSceneLayer sceneLayer = Zell::EApplicationSceneLayer::SCENE,
                             Zell::SceneType sceneType = Zell::SceneType::GAME)
        : layer(sceneLayer)
    {
        scenetype = static_cast<int>(sceneType);
        _title = "Test";
    }

    Zell::EApplicationSceneLayer GetLayer() const override { return layer; }
    std::string GetName() const override { return "test/scene"; }
    Zell::u32 GetTime() const override { return time; }
    bool Update(Zell::u32 elapsedMs) override
    {
        time += elapsedMs;
        tree.ReleaseRemoved();
        return true;
    }
    void Draw() override
    {
        for (Zell::IWidget* widget : tree.GetTopLevel())
            widget->UpdateAnimators(time);
        for (Zell::IWidget* widget : tree.GetTopLevel())
            widget->Draw(time);
        tree.ReleaseRemoved();
    }
    bool OnInputEvent(const Zell::TInputEvent&) override { return false; }
    const WidgetList& GetWidgets() const override { return tree.GetTopLevel(); }
    Zell::Scripting::CScriptRef GetScriptClass() const override { return scriptClass; }
    Zell::Scripting::CScriptRef GetScriptInstance() const override { return scriptInstance; }

    Zell::Internal::CWidgetTree* GetWidgetTree() override { return &tree; }
    bool IsBaseScene() const override { return baseScene; }
    bool IsYesNoBox() const override { return yesNoBox; }
    Zell::Vec2f GetOrigin() const override { return origin; }
    AnimatorStorage* GetAnimatorStorage() override { return &animators; }

    // A new widget of the class, made for this scene with the identifier {n, 0, 0, 0}.
    template <typename W = Zell::CWidget> std::unique_ptr<W> Make(Zell::u32 n)
    {
        auto widget = std::make_unique<W>(nullptr, this, "");
        widget->uid = WidgetUid(n);
        return widget;
    }
    // The same, adopted by the tree and appended to the top-level widgets.
    template <typename W = Zell::CWidget> W& AddTop(Zell::u32 n)
    {
        W& widget = *static_cast<W*>(tree.Adopt(Make<W>(n)));
        tree.AddTopLevel(&widget);
        return widget;
    }
    // The same, adopted by the tree and added to the parent.
    template <typename W = Zell::CWidget> W& AddChild(Zell::IWidget& parent, Zell::u32 n)
    {
        W& widget = *static_cast<W*>(tree.Adopt(Make<W>(n)));
        parent.AddChild(&widget);
        return widget;
    }

    Zell::EApplicationSceneLayer layer;
    Zell::u32 time = 0;
    bool baseScene = true;
    bool yesNoBox = false;
    Zell::Vec2f origin;
    Zell::Internal::CWidgetTree tree;
    AnimatorStorage animators;
    Zell::Scripting::CScriptRef scriptClass;
    Zell::Scripting::CScriptRef scriptInstance;
};
} // namespace ZellTest
