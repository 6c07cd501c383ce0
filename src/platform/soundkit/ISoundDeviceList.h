#pragma once

#include "platform/soundkit/IRefCounted.h"

namespace Zell::SoundKit
{
// The output devices of a driver.
class ISoundDeviceList : public IRefCounted
{
  public:
    virtual int getDeviceCount() const = 0;
    // The name to pass to createIrrKlangDevice.
    virtual const char* getDeviceID(int index) const = 0;
    virtual const char* getDeviceDescription(int index) const = 0;
};
} // namespace Zell::SoundKit
