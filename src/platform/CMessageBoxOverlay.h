#pragma once

#include "core/Types.h"

#include <dimension2d.h>
#include <functional>
#include <rect.h>
#include <string>
#include <vector>

namespace irr
{
struct SEvent;
namespace gui
{
class IGUIFont;
}
namespace video
{
class IVideoDriver;
}
} // namespace irr

namespace Zell::Platform
{
// A message with a caption and an OK button, laid out in the middle of the screen in pixels.
// Its OK button (pressed and released on it), Return and Escape close it.
class CMessageBoxOverlay
{
  public:
    using TextMeasure = std::function<u32(const std::wstring&)>;

    CMessageBoxOverlay(const std::wstring& caption, const std::wstring& text, const irr::core::dimension2du& screen,
                       irr::gui::IGUIFont& font);

    // Takes every event while the box is open; true when the event closed it.
    bool OnEvent(const irr::SEvent& event);
    void Draw(irr::video::IVideoDriver& driver) const;

    bool IsOpen() const { return m_Open; }
    const irr::core::recti& GetBox() const { return m_Box; }
    const irr::core::recti& GetOkButton() const { return m_OkButton; }
    const std::vector<std::wstring>& GetLines() const { return m_Lines; }

    // Breaks the text into lines no wider than maxWidth: at line breaks, between words, and
    // inside a word that is wider than a line by itself.
    static std::vector<std::wstring> WrapText(const std::wstring& text, u32 maxWidth, const TextMeasure& measure);

  private:
    void Layout(const irr::core::dimension2du& screen);

    irr::gui::IGUIFont& m_Font;
    std::wstring m_Caption;
    std::vector<std::wstring> m_Lines;
    u32 m_LineHeight = 0;
    irr::core::recti m_Box;
    irr::core::recti m_CaptionBar;
    irr::core::recti m_TextArea;
    irr::core::recti m_OkButton;
    bool m_ButtonPressed = false;
    bool m_Open = true;
};
} // namespace Zell::Platform
