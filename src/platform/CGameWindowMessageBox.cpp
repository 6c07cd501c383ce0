#include "platform/CGameWindowMessageBox.h"

#include "core/StringUtils.h"
#include "platform/CMessageBoxOverlay.h"
#include "platform/CQuitSignals.h"

#include <irrlicht.h>

namespace Zell::Platform
{
namespace
{
constexpr irr::u32 FRAME_SLEEP_MS = 10;
const irr::video::SColor BACKGROUND_COLOUR(255, 24, 24, 24);

// Gives the box every event while it is open, so nothing reaches the game beneath it.
class CModalReceiver : public irr::IEventReceiver
{
  public:
    explicit CModalReceiver(CMessageBoxOverlay& box) : m_Box(box) {}
    bool OnEvent(const irr::SEvent& event) override
    {
        m_Box.OnEvent(event);
        return true;
    }

  private:
    CMessageBoxOverlay& m_Box;
};

// Puts the device's own receiver back however the box ends.
class CReceiverSwap
{
  public:
    CReceiverSwap(irr::IrrlichtDevice& device, irr::IEventReceiver& receiver)
        : m_Device(device), m_Previous(device.getEventReceiver())
    {
        m_Device.setEventReceiver(&receiver);
    }
    CReceiverSwap(const CReceiverSwap&) = delete;
    CReceiverSwap& operator=(const CReceiverSwap&) = delete;
    ~CReceiverSwap() { m_Device.setEventReceiver(m_Previous); }

  private:
    irr::IrrlichtDevice& m_Device;
    irr::IEventReceiver* m_Previous;
};
} // namespace

void CGameWindowMessageBox::Show(const std::string& text, const std::string& caption)
{
    std::fprintf(m_Errors, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(m_Errors);
    if (m_Device != nullptr && m_Device->getVideoDriver() != nullptr &&
        m_Device->getVideoDriver()->getDriverType() != irr::video::EDT_NULL)
        RunModal(text, caption);
}

void CGameWindowMessageBox::RunModal(const std::string& text, const std::string& caption)
{
    irr::video::IVideoDriver* driver = m_Device->getVideoDriver();
    irr::gui::IGUIEnvironment* gui = m_Device->getGUIEnvironment();
    irr::gui::IGUIFont* font = gui != nullptr ? gui->getBuiltInFont() : nullptr;
    if (font == nullptr)
        return;

    const irr::core::dimension2du screen = driver->getScreenSize();
    CMessageBoxOverlay box(Utf8ToWide(caption), Utf8ToWide(text), screen, *font);
    CModalReceiver receiver(box);
    CReceiverSwap swap(*m_Device, receiver);
    // A window closed by the window manager or a quit signal ends the box; the game then ends
    // at its next turn.
    while (box.IsOpen() && m_Device->run() && !CQuitSignals::IsQuitRequested())
    {
        driver->setViewPort(
            irr::core::recti(0, 0, static_cast<irr::s32>(screen.Width), static_cast<irr::s32>(screen.Height)));
        if (driver->beginScene(true, false, BACKGROUND_COLOUR))
        {
            box.Draw(*driver);
            driver->endScene();
        }
        m_Device->sleep(FRAME_SLEEP_MS);
    }
}
} // namespace Zell::Platform
