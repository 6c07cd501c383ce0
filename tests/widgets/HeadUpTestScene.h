#pragma once

#include "WidgetTestScene.h"
#include "widgets/IHeadUpScene.h"

#include <string>
#include <vector>

namespace ZellTest
{
// A head-up scene of the widget tests on the UI layer: it finds its widgets by name and gives the
// task texts the test sets, as the quest engine would.
class HeadUpTestScene : public WidgetTestScene, public Zell::IHeadUpScene
{
  public:
    HeadUpTestScene() : WidgetTestScene(Zell::EApplicationSceneLayer::UI) {}

    Zell::IHeadUpScene* GetHeadUpScene() override { return this; }
    std::size_t CollectWidgetsByName(const std::string& name, std::vector<Zell::IWidget*>& widgets) override
    {
        for (Zell::IWidget* widget : tree.GetTopLevel())
            Zell::Internal::CWidgetTree::CollectByName(widget, name, widgets);
        return widgets.size();
    }
    Zell::IWidget* FindWidgetByName(const std::string& name) override
    {
        std::vector<Zell::IWidget*> found;
        return CollectWidgetsByName(name, found) != 0 ? found.front() : nullptr;
    }
    const std::vector<std::string>& GetTaskTexts() const override { return tasks; }

    // A top-level widget of that name.
    Zell::CWidget& AddNamed(Zell::u32 n, const std::string& name)
    {
        Zell::CWidget& widget = AddTop(n);
        widget.id = name;
        return widget;
    }

    std::vector<std::string> tasks;
};
} // namespace ZellTest
