/*
 * Drives sound output through one OpenAL device and one context. Creation opens both or gives back
 * null, and the destructor lets them go in reverse order. A played file's bytes are moved into a
 * Vorbis decoder, and the decoder into a sound that the base engine keeps in its list. Each update
 * makes the context current, settles the focus mute and then services the sounds in that list.
 */
#include "platform/soundkit/COpenALSoundEngine.h"

#include "platform/soundkit/COpenALSound.h"
#include "platform/soundkit/CSoundDeviceList.h"
#include "platform/soundkit/CVorbisDecoder.h"

#include <AL/al.h>
#include <cstring>

namespace Zell::SoundKit
{
namespace
{
// The names in a list of NUL-terminated texts that ends with an empty one.
std::vector<std::string> SplitNameList(const char* names)
{
    std::vector<std::string> result;
    // Each step skips one name and its terminator: for "A", "B" and the closing empty text, the
    // pointer goes from "A" to "B" and then to the empty text, which ends the loop. A null list
    // gives no names.
    for (const char* name = names; name != nullptr && *name != '\0'; name += std::strlen(name) + 1)
        result.emplace_back(name);
    return result;
}

std::vector<std::string> ListDevices()
{
    // A null device asks OpenAL for the whole list rather than for one name. The extension's list
    // is preferred, and the basic specifier serves where the extension is absent.
    if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE)
        return SplitNameList(alcGetString(nullptr, ALC_ALL_DEVICES_SPECIFIER));
    return SplitNameList(alcGetString(nullptr, ALC_DEVICE_SPECIFIER));
}

std::string OpenedDeviceName(ALCdevice* device)
{
    // With an open device the same specifiers give that device's own name instead of the list, so
    // the result can be used as it is.
    const bool all = alcIsExtensionPresent(device, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE;
    const char* name = alcGetString(device, all ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER);
    return name != nullptr ? name : "";
}
} // namespace

ISoundDeviceList* COpenALSoundEngine::CreateDeviceList()
{
    std::vector<CSoundDeviceList::TDevice> devices;
    for (const std::string& name : ListDevices())
        devices.push_back({name, name});
    return new CSoundDeviceList(std::move(devices));
}

COpenALSoundEngine* COpenALSoundEngine::Create(const char* deviceId, u32 options, std::function<bool()> isWindowFocused)
{
    // A null or empty id becomes a null name, with which OpenAL opens its default device.
    const bool named = deviceId != nullptr && *deviceId != '\0';
    ALCdevice* device = alcOpenDevice(named ? deviceId : nullptr);
    if (device == nullptr)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // The context may exist and still fail to become current, so it is destroyed if it was made,
    // and before its device is closed.
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE)
    {
        if (context != nullptr)
            alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return new COpenALSoundEngine(device, context, OpenedDeviceName(device), options, std::move(isWindowFocused));
}

COpenALSoundEngine::COpenALSoundEngine(ALCdevice* device, ALCcontext* context, const std::string& deviceName,
                                       u32 options, std::function<bool()> isWindowFocused)
    : CSoundEngineBase("OpenAL (" + deviceName + ")"), m_Device(device), m_Context(context), m_Options(options),
      m_IsWindowFocused(std::move(isWindowFocused))
{
}

COpenALSoundEngine::~COpenALSoundEngine()
{
    // A context has to stop being current before it can be destroyed. One that belongs to somebody
    // else is left current.
    if (alcGetCurrentContext() == m_Context)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_Context);
    alcCloseDevice(m_Device);
}

void COpenALSoundEngine::PrepareOutput()
{
    // OpenAL's source, buffer and listener calls act on whichever context is current, so this has
    // to run before any of them.
    if (alcGetCurrentContext() != m_Context)
        alcMakeContextCurrent(m_Context);
}

TIrrPtr<CSoundBase> COpenALSoundEngine::CreateSound(const std::string& fileName, std::vector<u8>* data, bool looped)
{
    static_cast<void>(fileName);
    if (data == nullptr)
        return {};
    auto decoder = std::make_unique<CVorbisDecoder>();
    if (decoder->Open(std::move(*data)) != CVorbisDecoder::EOpenResult::OK)
        return {};
    // The new sound takes its source from the current context, so the context is set first.
    PrepareOutput();
    return COpenALSound::Create(std::move(decoder), looped);
}

void COpenALSoundEngine::UpdateSounds()
{
    PrepareOutput();
    UpdateFocusMute();
    for (const TIrrPtr<CSoundBase>& sound : GetSounds())
        static_cast<COpenALSound&>(*sound).Service();
}

void COpenALSoundEngine::UpdateFocusMute()
{
    if ((m_Options & MUTE_IF_NOT_FOCUSED) == 0 || !m_IsWindowFocused)
        return;
    const bool mute = !m_IsWindowFocused();
    // The listener is touched only when the state changes. The flag starts as false, which matches
    // OpenAL's initial gain of 1.
    if (mute == m_Muted)
        return;
    m_Muted = mute;
    // The listener's gain scales the whole context, so the volume of each sound stays as it was
    // set and the sounds keep running while muted.
    alListenerf(AL_GAIN, mute ? 0.0f : 1.0f);
}
} // namespace Zell::SoundKit
