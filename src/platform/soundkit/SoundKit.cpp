/*
 * Creates the kit's device lists and engines, choosing the implementation by driver. Both
 * functions compare the version text before anything else and return null when it is null or
 * differs, so no driver code runs for a mismatched caller. NULL_DRIVER breaks out of its switch to
 * the return below, which also serves a value outside the enumeration.
 */
#include "platform/soundkit/SoundKit.h"

#include "platform/CSystemClock.h"
#include "platform/soundkit/CNullSoundEngine.h"
#include "platform/soundkit/COpenALSoundEngine.h"
#include "platform/soundkit/CSoundDeviceList.h"
#include "platform/soundkit/CVirtualSoundEngine.h"

#include <cstring>

namespace Zell::SoundKit
{
namespace
{
bool IsKitVersion(const char* version)
{
    return version != nullptr && std::strcmp(version, SOUND_KIT_VERSION) == 0;
}
} // namespace

ISoundDeviceList* createSoundDeviceList(ESoundOutputDriver driver, const char* version)
{
    if (!IsKitVersion(version))
        return nullptr;
    switch (driver)
    {
    case ESoundOutputDriver::AUTO_DETECT:
        return COpenALSoundEngine::CreateDeviceList();
    case ESoundOutputDriver::VIRTUAL:
        return new CSoundDeviceList(std::vector<CSoundDeviceList::TDevice>{{"virtual", "Virtual output"}});
    case ESoundOutputDriver::NULL_DRIVER:
        break;
    }
    // Empty rather than null: the null driver has no device to name.
    return new CSoundDeviceList(std::vector<CSoundDeviceList::TDevice>());
}

ISoundEngine* createIrrKlangDevice(ESoundOutputDriver driver, u32 options, const char* deviceId, const char* version,
                                   const TSoundKitContext& context)
{
    if (!IsKitVersion(version))
        return nullptr;
    switch (driver)
    {
    case ESoundOutputDriver::AUTO_DETECT:
        // The device name, the options and the focus probe matter to this driver alone.
        return COpenALSoundEngine::Create(deviceId, options, context.isWindowFocused);
    case ESoundOutputDriver::VIRTUAL:
        return new CVirtualSoundEngine(context.clock ? context.clock : std::make_shared<Platform::CSystemClock>());
    case ESoundOutputDriver::NULL_DRIVER:
        break;
    }
    return new CNullSoundEngine();
}
} // namespace Zell::SoundKit
