// Switching between full screen and window by relaunching the program.
#include "app/CApplication.h"
#include "platform/CRestartHandOver.h"
#include "widgets/IScene.h"

#include <irrlicht.h>

namespace Zell
{
void CApplication::ReleaseDevice()
{
    m_SoundEngine.ReleaseKit();
    if (m_Platform.messageBox)
        m_Platform.messageBox->AttachDevice(nullptr);
    if (m_Driver != nullptr)
        m_Driver->removeAllTextures();
    if (m_Device != nullptr)
        m_Device->closeDevice();
}

void CApplication::ToggleFullscreen()
{
    Log() << "F10 Toggle Fullscreen";
    const IScene* scene = GetLayerScene(EApplicationSceneLayer::SCENE);
    m_Config._restartscene = scene != nullptr ? scene->GetName() : std::string();
    m_Config.Save();
    m_SavedGame->Save();
    ReleaseDevice();
    if (m_Platform.restart && m_Platform.restart->RestartProcess(Platform::RestartLockPath(GetUserDataPath())))
    {
        // The new process waits until this one has gone, which releases the lock.
        m_Platform.restart->EndProcess(0);
        return;
    }
    // The device is closed, so the main loop ends at its next turn.
    Log().BeginError() << "Fullscreen toggle restart - something went wrong";
}

void CApplication::ShowResolutionMessage()
{
    if (m_ResolutionMessageShown || !m_DesktopTooSmall)
        return;
    m_ResolutionMessageShown = true;
    // The localised text "RES_NOT_SUPPORTED" of the string group
    // eaede86a-72fe-4b10-9c42-869dde546e57 is shown here in the message-box scene, with the
    // localised strings and the message-box scenes.
}

void CApplication::ReleaseRestartMutex()
{
    if (m_Platform.restart)
        m_Platform.restart->ReleaseRestartMutex();
}
} // namespace Zell
