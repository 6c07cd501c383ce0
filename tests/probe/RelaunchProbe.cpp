// A stand-in for the game whose scenes are fakes: it starts on "misc/probe_logo", moves on to
// "locations/probe_garden", and there switches between window and full screen as often as
// ZELL_PROBE_TOGGLES says, each switch relaunching the program. Every run appends a line about
// itself to "probe-report.txt" in the working folder before it switches or quits.
#include "FakeScene.h"
#include "app/CApplication.h"
#include "app/CCrossfadeStates.h"
#include "app/ProgramEntry.h"
#include "core/StringUtils.h"
#include "platform/CX11Display.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

using namespace Zell;

namespace
{
constexpr u32 SCENE_SHOWN_MS = 300;

// Without a window manager nothing gives the window the focus; the probe's game runs anyway.
class CAlwaysFocusedDisplay : public Platform::CX11Display
{
  public:
    using Platform::CX11Display::CX11Display;
    Platform::TWindowState GetWindowState(irr::IrrlichtDevice&) override { return {false, true, true}; }
};

Platform::TPlatformServices ProbeServices()
{
    Platform::TPlatformServices services = Platform::TPlatformServices::CreateDefault();
    services.display = std::make_shared<CAlwaysFocusedDisplay>(services.clock);
    return services;
}

class CProbeApplication : public CApplication
{
  public:
    CProbeApplication(const std::string& commandLine, const TProgramIdentity& identity)
        : CApplication(commandLine, identity.companyName, identity.windowTitle, identity.gameId, ProbeServices()),
          m_Restarted(Contains(commandLine, "--restart"))
    {
    }

    // The probe has neither scripts nor fonts.
    void StartScriptEngine() override {}
    void RegisterFonts() override {}

    std::unique_ptr<IScene> CreateScene(const std::string& name, EApplicationSceneLayer layer) override
    {
        auto scene = std::make_unique<ZellTest::FakeScene>(name, layer);
        if (layer != EApplicationSceneLayer::SCENE)
            return scene;
        // As a main scene does once it has loaded.
        if (GetFadeLevel() > 0.1f)
            GetCrossfade().SetState(std::make_unique<Internal::CCrossfadeState_FADEIN>());
        scene->onUpdate = [this, shown = scene.get()](u32)
        {
            if (shown->time >= SCENE_SHOWN_MS && !m_Acted)
                ActOn(*shown);
        };
        return scene;
    }

  private:
    void ActOn(const ZellTest::FakeScene& scene)
    {
        if (scene.name == "misc/probe_logo")
        {
            ChangeScene(EApplicationSceneLayer::SCENE, "locations/probe_garden");
            return;
        }
        m_Acted = true;
        std::ofstream("probe-report.txt", std::ios::app)
            << "restart=" << m_Restarted << " fullscreen=" << GetConfig().fullscreen
            << " screen=" << GetScreenSize().width << "x" << GetScreenSize().height << " scene=" << scene.name << "\n";
        const char* toggles = std::getenv("ZELL_PROBE_TOGGLES");
        const int left = toggles != nullptr ? std::atoi(toggles) : 0;
        if (left <= 0)
        {
            Quit();
            return;
        }
        setenv("ZELL_PROBE_TOGGLES", std::to_string(left - 1).c_str(), 1);
        GetConfig().fullscreen = !GetConfig().fullscreen;
        ToggleFullscreen();
    }

    bool m_Restarted;
    bool m_Acted = false;
};
} // namespace

int main(int argc, char** argv)
{
    const TProgramIdentity identity{"Halvorn Games", "Relaunch Probe", "Aftermoor-2", "misc/probe_logo"};
    return RunProgram(argc, argv, identity,
                      [](const std::string& commandLine, const TProgramIdentity& id)
                      { return std::make_unique<CProbeApplication>(commandLine, id); });
}
