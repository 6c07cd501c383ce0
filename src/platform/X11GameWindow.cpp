/*
 * Takes the X11 handles out of Irrlicht's exposed video data and reports whether both are set.
 */
#include "platform/X11GameWindow.h"

#include <irrlicht.h>

namespace Zell::Platform
{
bool GetX11GameWindow(irr::IrrlichtDevice& device, TX11GameWindow& result)
{
    irr::video::IVideoDriver* driver = device.getVideoDriver();
    // The exposed data is a union, so its OpenGL member may be read only after the driver type is
    // known.
    if (driver == nullptr || driver->getDriverType() != irr::video::EDT_OPENGL)
        return false;
    const irr::video::SExposedVideoData& data = driver->getExposedVideoData();
    result.display = static_cast<Display*>(data.OpenGLLinux.X11Display);
    result.window = static_cast<Window>(data.OpenGLLinux.X11Window);
    return result.display != nullptr && result.window != 0;
}
} // namespace Zell::Platform
