#pragma once

#include <irrlicht.h>

namespace ZellTest
{
// A 640 x 480 device with Irrlicht's own logging off; null when it cannot be created. On the
// OpenGL driver the GL driver modules stay mapped, so that leak reports can name them.
irr::IrrlichtDevice* CreateTestDevice(irr::video::E_DRIVER_TYPE driver, const wchar_t* caption = L"");

// Device events as the window system delivers them.
irr::SEvent MouseEvent(irr::EMOUSE_INPUT_EVENT kind, irr::s32 x, irr::s32 y);
irr::SEvent KeyEvent(irr::EKEY_CODE key, wchar_t character, bool pressed);
} // namespace ZellTest
