#pragma once

// Xlib's own names; its header stays out of headers (its macros clash with other libraries).
struct _XDisplay;

namespace irr
{
class IrrlichtDevice;
}

namespace Zell::Platform
{
// Confines the pointer to the one pixel it is on, through a pointer grab whose confining
// window is a 1 x 1 input-only child of the game window.
class CX11PointerFreeze
{
  public:
    CX11PointerFreeze() = default;
    CX11PointerFreeze(const CX11PointerFreeze&) = delete;
    CX11PointerFreeze& operator=(const CX11PointerFreeze&) = delete;

    // A freeze while frozen keeps the confinement of the first, so Restore always frees the pointer.
    void Freeze(irr::IrrlichtDevice& device);
    // Puts back the confinement from before the freeze; false when the pointer was not frozen.
    bool Restore(irr::IrrlichtDevice& device);
    bool IsFrozen() const { return m_Confine != 0; }

  private:
    _XDisplay* m_Display = nullptr;
    unsigned long m_GameWindow = 0;
    unsigned long m_Confine = 0;
    // A full-screen device holds a grab that confines the pointer to its window.
    bool m_RestoreWindowGrab = false;
};
} // namespace Zell::Platform
