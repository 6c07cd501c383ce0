#pragma once

#include <string>
#include <vector>

namespace Zell
{
class IWidget;

// What the task list and the tooltip ask of the head-up scene on the UI layer.
class IHeadUpScene
{
  public:
    virtual ~IHeadUpScene() = default;

    // The first of the scene's widgets with that name, or null.
    virtual IWidget* FindWidgetByName(const std::string& name) = 0;
    // The task texts of the current game in the order the task list shows them; the head-up scene
    // answers with the quest engine's task texts of the current saved game.
    virtual const std::vector<std::string>& GetTaskTexts() const = 0;
};

// The head-up scene when the UI layer holds one; null otherwise.
IHeadUpScene* GetHeadUpLayerScene();
// Shows or hides the head-up scene's widget of that name; nothing happens when it has none.
void SetHeadUpWidgetVisible(IHeadUpScene& scene, const std::string& name, bool visible);
} // namespace Zell
