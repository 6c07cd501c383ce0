/*
 * Creates the Irrlicht device that tests draw on and builds input events by hand, so that a test
 * can feed them in without a window system.
 */
#include "IrrlichtFixtures.h"

#include "platform/DriverModules.h"

namespace ZellTest
{
irr::IrrlichtDevice* CreateTestDevice(irr::video::E_DRIVER_TYPE driver, const wchar_t* caption)
{
    irr::SIrrlichtCreationParameters params;
    params.DriverType = driver;
    params.WindowSize = irr::core::dimension2du(640, 480);
    params.LoggingLevel = irr::ELL_NONE;
    irr::IrrlichtDevice* device = irr::createDeviceEx(params);
    // Called after createDeviceEx, when the driver has loaded its modules, and also when no device
    // came back.
    Zell::Platform::KeepGraphicsDriverModulesLoaded();
    if (device != nullptr)
        device->setWindowCaption(caption);
    return device;
}

irr::SEvent MouseEvent(irr::EMOUSE_INPUT_EVENT kind, irr::s32 x, irr::s32 y)
{
    irr::SEvent event{};
    // Tells the receiver which member of the event's union to read, so it must match the member
    // filled below.
    event.EventType = irr::EET_MOUSE_INPUT_EVENT;
    event.MouseInput.Event = kind;
    event.MouseInput.X = x;
    event.MouseInput.Y = y;
    return event;
}

irr::SEvent KeyEvent(irr::EKEY_CODE key, wchar_t character, bool pressed)
{
    irr::SEvent event{};
    event.EventType = irr::EET_KEY_INPUT_EVENT;
    event.KeyInput.Key = key;
    event.KeyInput.Char = character;
    event.KeyInput.PressedDown = pressed;
    return event;
}
} // namespace ZellTest
