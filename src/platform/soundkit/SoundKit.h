#pragma once

#include "core/Types.h"
#include "platform/IClock.h"
#include "platform/soundkit/SoundKitTypes.h"

#include <functional>
#include <memory>

namespace Zell::SoundKit
{
class ISoundDeviceList;
class ISoundEngine;

// What a driver may need from its caller.
struct TSoundKitContext
{
    // Tells MUTE_IF_NOT_FOCUSED whether the window has the focus; without it the sound is never muted.
    std::function<bool()> isWindowFocused;
    // The virtual driver's clock; the system's steady clock when empty.
    std::shared_ptr<Platform::IClock> clock;
};

// The output devices of the driver (one reference for the caller); null for a version the kit is not.
ISoundDeviceList* createSoundDeviceList(ESoundOutputDriver driver, const char* version);

// A new engine (one reference for the caller) on the named device, or the driver's default device
// when the name is null or empty; null when the device does not open or the version is not the kit's.
ISoundEngine* createIrrKlangDevice(ESoundOutputDriver driver, u32 options, const char* deviceId, const char* version,
                                   const TSoundKitContext& context = {});
} // namespace Zell::SoundKit
