#pragma once

#include "platform/soundkit/IRefCounted.h"
#include "platform/soundkit/SoundKitTypes.h"

namespace Zell::SoundKit
{
// A file name the engine knows, with the way it is to be played.
class ISoundSource : public IRefCounted
{
  public:
    virtual const char* getName() const = 0;
    virtual EStreamMode getStreamMode() const = 0;
};
} // namespace Zell::SoundKit
