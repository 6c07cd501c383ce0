#pragma once

#include "core/EApplicationSceneLayer.h"

#include <cstdint>
#include <string>

namespace Zell
{
class CBaseScene;

namespace Scripting
{
// What a script object of the classes CScene and CGameScene holds. The application owns the
// scenes: the handle keeps the scene's layer and address and takes the scene only while that
// layer still holds it, so a script that keeps a scene past its unloading gets an error.
class CSceneHandle
{
  public:
    // A scene on its layer.
    explicit CSceneHandle(CBaseScene& scene);

    // The scene; throws when its layer holds it no longer.
    CBaseScene& Get() const;
    // The scene, or null when its layer holds it no longer.
    CBaseScene* Find() const;

  private:
    EApplicationSceneLayer m_Layer;
    // Compared, never followed.
    std::uintptr_t m_Address;
    // For the error text of a scene that is gone.
    std::string m_Name;
};

// The handle of a scene of a derived class, for the script class of that kind.
template <typename TScene> class TTypedSceneHandle : public CSceneHandle
{
  public:
    explicit TTypedSceneHandle(TScene& scene) : CSceneHandle(scene) {}

    TScene& Get() const;
};
} // namespace Scripting
} // namespace Zell
