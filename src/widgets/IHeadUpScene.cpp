/*
 * Reaches the head-up scene through the application's UI layer and shows or hides its widgets by
 * name; a missing application, scene or widget is simply passed over.
 */
#include "widgets/IHeadUpScene.h"

#include "core/IApplication.h"
#include "widgets/IScene.h"
#include "widgets/IWidget.h"

namespace Zell
{
IHeadUpScene* GetHeadUpLayerScene()
{
    if (g_Application == nullptr)
        return nullptr;
    IScene* scene = g_Application->GetLayerScene(EApplicationSceneLayer::UI);
    return scene != nullptr ? scene->GetHeadUpScene() : nullptr;
}

void SetHeadUpWidgetVisible(IHeadUpScene& scene, const std::string& name, bool visible)
{
    if (IWidget* widget = scene.FindWidgetByName(name))
        widget->SetVisible(visible);
}
} // namespace Zell
