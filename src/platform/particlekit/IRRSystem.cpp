/*
 * Ties particle groups to an Irrlicht scene node. Drawing uses the node's absolute transform as
 * the world matrix, prepareStep() gives the groups the active camera's position for their
 * distances, and getBoundingBox() merges the groups' boxes on each call.
 */
#include "platform/particlekit/IRRSystem.h"

#include "platform/particlekit/Group.h"

#include <ICameraSceneNode.h>
#include <ISceneManager.h>
#include <IVideoDriver.h>

namespace SPK::IRR
{
IRRSystem::IRRSystem(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id)
    : irr::scene::ISceneNode(parent, manager, id), m_Box(irr::core::vector3df(0.0f, 0.0f, 0.0f))
{
}

void IRRSystem::render()
{
    irr::video::IVideoDriver* driver = SceneManager != nullptr ? SceneManager->getVideoDriver() : nullptr;
    // Must come before the groups draw, because the renderers rely on the driver's current world
    // transform.
    if (driver != nullptr)
        driver->setTransform(irr::video::ETS_WORLD, AbsoluteTransformation);
    System::render();
}

void IRRSystem::prepareStep()
{
    // Without a manager or an active camera, the groups receive this default position in place of
    // their earlier one.
    Vector3D camera;
    const irr::scene::ICameraSceneNode* active = SceneManager != nullptr ? SceneManager->getActiveCamera() : nullptr;
    if (active != nullptr)
    {
        const irr::core::vector3df at = active->getAbsolutePosition();
        camera = Vector3D(at.X, at.Y, at.Z);
    }
    for (std::size_t i = 0; i < getNbGroups(); ++i)
        getGroup(i)->setCameraPosition(camera);
}

const irr::core::aabbox3d<irr::f32>& IRRSystem::getBoundingBox() const
{
    bool boxed = false;
    m_Box.reset(0.0f, 0.0f, 0.0f);
    for (std::size_t i = 0; i < getNbGroups(); ++i)
    {
        const Group& group = *getGroup(i);
        if (!group.isAABBComputingEnabled() || group.getNbParticles() == 0)
            continue;
        const Vector3D& low = group.getAABBMin();
        const Vector3D& high = group.getAABBMax();
        // Restarts the box at the first group's corner so that the origin is not drawn in: a group
        // from 5 to 6 gives 5 to 6, not 0 to 6. If no group counts, the box stays a point at the
        // origin.
        if (!boxed)
            m_Box.reset(low.x, low.y, low.z);
        m_Box.addInternalPoint(low.x, low.y, low.z);
        m_Box.addInternalPoint(high.x, high.y, high.z);
        boxed = true;
    }
    return m_Box;
}
} // namespace SPK::IRR
