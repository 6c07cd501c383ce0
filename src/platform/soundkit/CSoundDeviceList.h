/*
 * Holds a fixed list of devices and hands out their texts by index. The returned pointers belong
 * to the list and last as long as it does.
 */
#pragma once

#include "platform/soundkit/ISoundDeviceList.h"
#include "platform/soundkit/TRefCounted.h"

#include <string>
#include <vector>

namespace Zell::SoundKit
{
class CSoundDeviceList : public TRefCounted<ISoundDeviceList>
{
  public:
    struct TDevice
    {
        std::string id;
        std::string description;
    };

    explicit CSoundDeviceList(std::vector<TDevice> devices) : m_Devices(std::move(devices)) {}

    int getDeviceCount() const override { return static_cast<int>(m_Devices.size()); }
    const char* getDeviceID(int index) const override { return Device(index).id.c_str(); }
    const char* getDeviceDescription(int index) const override { return Device(index).description.c_str(); }

  private:
    const TDevice& Device(int index) const
    {
        // An index below zero or past the end gets this shared empty entry, so the getters return
        // an empty text rather than null.
        static const TDevice none;
        return index >= 0 && index < getDeviceCount() ? m_Devices[static_cast<std::size_t>(index)] : none;
    }

    std::vector<TDevice> m_Devices;
};
} // namespace Zell::SoundKit
