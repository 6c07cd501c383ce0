#pragma once

#include "platform/CX11PointerFreeze.h"
#include "platform/IDesktopServices.h"

#include <sys/types.h>
#include <vector>

namespace Zell::Platform
{
// The desktop services on a Linux desktop: the XDG documents folder, xdg-open for web
// addresses, Irrlicht's cursor icons, the GNOME wallpaper through gsettings, X11 pointer
// confinement and window-manager hints. Programs are started with argument vectors, never
// through a shell, and are looked up in PATH.
class CLinuxDesktopServices : public IDesktopServices
{
  public:
    CLinuxDesktopServices() = default;
    CLinuxDesktopServices(const CLinuxDesktopServices&) = delete;
    CLinuxDesktopServices& operator=(const CLinuxDesktopServices&) = delete;
    ~CLinuxDesktopServices() override;

    std::string GetDocumentsFolder() override;
    bool OpenWebAddress(const std::string& address) override;
    void SetSystemCursor(irr::IrrlichtDevice& device, ESystemCursor cursor) override;
    bool SetWallpaper(const std::string& pictureFile) override;
    bool RunShellInstall(const std::string& file) override;
    void FreezeCursor(irr::IrrlichtDevice& device) override;
    bool RestoreCursorClip(irr::IrrlichtDevice& device) override;
    void SetupMainWindow(irr::IrrlichtDevice& device) override;

    // A "file://" address for an absolute path, with every byte outside the unreserved set
    // and "/" percent-encoded.
    static std::string FileAddress(const std::string& path);

  private:
    // Runs "gsettings set <schema> <key> <value>" and waits for it; true on exit code 0.
    bool SetDesktopSetting(const std::string& key, const std::string& value);
    // Reaps the handlers started earlier that have ended.
    void ReapChildren();

    std::vector<pid_t> m_Children;
    CX11PointerFreeze m_PointerFreeze;
};
} // namespace Zell::Platform
