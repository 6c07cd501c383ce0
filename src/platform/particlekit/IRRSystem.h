#pragma once

#include "platform/particlekit/System.h"

#include <ISceneNode.h>

namespace SPK::IRR
{
// A particle system as a node of the rendering library's scene. Its owner draws it: the scene
// manager's own drawing passes it over.
class IRRSystem : public irr::scene::ISceneNode, public System
{
  public:
    IRRSystem(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id = -1);

    void OnRegisterSceneNode() override {}
    // Sets the driver's world transform from the node, then draws every group.
    void render() override;
    // The box around the particles of the groups that compute theirs.
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override;

  protected:
    // The groups measure distances from the scene's active camera.
    void prepareStep() override;

  private:
    mutable irr::core::aabbox3d<irr::f32> m_Box;
};
} // namespace SPK::IRR
