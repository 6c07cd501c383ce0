// The desktop services the game uses, over the platform's desktop layer.
#include "app/CApplication.h"
#include "core/StringUtils.h"
#include "graphics/PictureLoading.h"
#include "platform/ReplaceFile.h"

#include <fstream>
#include <irrlicht.h>

namespace Zell
{
namespace
{
constexpr const char* WALLPAPER_FILE = "wallpaper.bmp";
} // namespace

// Empty when the platform has no desktop layer, so callers must be ready for an empty path.
std::string CApplication::GetMyDocumentsPath()
{
    return m_Platform.desktop ? m_Platform.desktop->GetDocumentsFolder() : std::string();
}

// Takes only the first whitespace-delimited word of the file and drops the rest. A missing file,
// an empty file or a word without one of the two web prefixes gives an empty string, so no local
// path or program name reaches OpenWebAddress through OpenUrlFromFile.
std::string CApplication::ReadWebAddress(const std::string& path)
{
    std::ifstream file(path);
    std::string word;
    if (!(file >> word))
        return std::string();
    return StartsWith(word, "http://") || StartsWith(word, "https://") ? word : std::string();
}

void CApplication::OpenUrlFromFile(const std::string& path)
{
    const std::string address = ReadWebAddress(path);
    if (address.empty() || !m_Platform.desktop)
        return;
    // The game gives way to the browser only when a handler was started.
    if (m_Platform.desktop->OpenWebAddress(address))
        MinimiseWindow();
}

// Maps a game cursor name to a system pointer. An unknown name ends in NONE, not ARROW.
Platform::ESystemCursor CApplication::SystemCursorFor(const std::string& name, bool customCursor)
{
    using Platform::ESystemCursor;
    // With custom cursors on, the empty name gives NONE, which leaves the picture drawn by
    // DrawCursor as the pointer.
    if (name.empty())
        return customCursor ? ESystemCursor::NONE : ESystemCursor::ARROW;
    if (name == "arrow")
        return ESystemCursor::ARROW;
    // Covers the directional names: "arrow_left" gives UP_ARROW, while plain "arrow" has already
    // matched exactly above.
    if (StartsWith(name, "arrow_"))
        return ESystemCursor::UP_ARROW;
    if (name == "zoom")
        return ESystemCursor::HELP;
    if (name == "gears" || name == "hand")
        return ESystemCursor::HAND;
    return ESystemCursor::NONE;
}

void CApplication::SetSystemCursor(const std::string& name)
{
    if (m_Device != nullptr && m_Platform.desktop)
        m_Platform.desktop->SetSystemCursor(*m_Device, SystemCursorFor(name, m_Config.customcursor));
}

// A picture that yields no image leaves the desktop as it is, without a message.
void CApplication::SetDesktopWallpaper(const TResourcePath& picture)
{
    const TIrrPtr<irr::video::IImage> image = LoadTextureImage(picture);
    if (image)
        SetDesktopWallpaperImage(*image);
}

// Writes the picture into the user data folder, then hands that path to the desktop. A failed
// write is logged and ends here, so the desktop is never pointed at a file that was not written; a
// refusal by the desktop is shown to the player.
void CApplication::SetDesktopWallpaperImage(irr::video::IImage& picture)
{
    if (m_Driver == nullptr)
        return;
    const std::string target = GetUserDataPath() + "/" + WALLPAPER_FILE;
    // The driver picks its image writer by the extension, which the temporary file keeps.
    if (!Platform::ReplaceFile(target, [this, &picture](const std::string& temporaryPath)
                               { return m_Driver->writeImageToFile(&picture, temporaryPath.c_str()); }))
    {
        Log().BeginError() << "SetDesktopWallpaper: can not write " << target;
        return;
    }
    if (!m_Platform.desktop || !m_Platform.desktop->SetWallpaper(target))
        ShowSystemMessageBox("I can not change desktop settings.", "ZarorIvidede");
}

void CApplication::RunShellInstall(const std::string& path)
{
    // Both a missing desktop layer and a refused install end in the log, and the window stays up.
    if (!m_Platform.desktop || !m_Platform.desktop->RunShellInstall(path))
    {
        Log() << "RunShellInstall: this desktop has no install action; nothing installed from " << path;
        return;
    }
    MinimiseWindow();
}

void CApplication::MinimiseWindow()
{
    // The null device has no window to minimise.
    if (m_Device != nullptr && m_Driver != nullptr && m_Driver->getDriverType() != irr::video::EDT_NULL)
        m_Device->minimizeWindow();
}

void CApplication::FreezeCursor()
{
    if (m_Device != nullptr && m_Platform.desktop)
        m_Platform.desktop->FreezeCursor(*m_Device);
}

// False also when there is no device or no desktop layer.
bool CApplication::RestoreCursorClip()
{
    return m_Device != nullptr && m_Platform.desktop && m_Platform.desktop->RestoreCursorClip(*m_Device);
}

void CApplication::SetupMainWindow()
{
    if (m_Device != nullptr && m_Platform.desktop)
        m_Platform.desktop->SetupMainWindow(*m_Device);
}

void CApplication::ShowSystemMessageBox(const std::string& text, const std::string& caption)
{
    // Logged first, so the text is kept even when the platform has no message box.
    Log() << "Message box \"" << caption << "\": " << text;
    if (m_Platform.messageBox)
        m_Platform.messageBox->Show(text, caption);
}
} // namespace Zell
