#pragma once

#include "core/EApplicationSceneLayer.h"
#include "core/Enums.h"
#include "core/GuidT.h"
#include "core/TInputEvent.h"
#include "core/Types.h"

#include <string>

namespace Zell
{
// A scene as the application keeps it on one of its layers.
class IScene
{
  public:
    virtual ~IScene() = default;

    virtual EApplicationSceneLayer GetLayer() const = 0;
    virtual std::string GetName() const = 0;
    // The scene record's identifier and type.
    virtual TSceneGuid GetSceneGuid() const = 0;
    virtual SceneType GetSceneType() const = 0;

    virtual void Draw() = 0;
    // One update step; false stops the layers below from being updated this step.
    virtual bool Update(u32 elapsedMs) = 0;
    // True when the scene took the event.
    virtual bool OnInputEvent(const TInputEvent& event) = 0;
    // The scene's own clock in milliseconds.
    virtual u32 GetTime() const = 0;

    virtual void OnSceneLoad() = 0;
    virtual void OnSceneUnLoad() = 0;
};
} // namespace Zell
