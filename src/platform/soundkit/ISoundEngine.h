#pragma once

#include "platform/soundkit/IRefCounted.h"
#include "platform/soundkit/SoundKitTypes.h"

namespace Zell::SoundKit
{
class IFileFactory;
class ISound;
class ISoundSource;

// The sound output: plays sound files, mixes them and tells when they stop.
class ISoundEngine : public IRefCounted
{
  public:
    virtual const char* getDriverName() const = 0;
    // The engine keeps a reference; the factory added last is asked first.
    virtual void addFileFactory(IFileFactory* factory) = 0;
    // Makes the name known without opening the file; null when it is known already.
    virtual ISoundSource* addSoundSourceFromFile(const char* fileName, EStreamMode mode, bool preload) = 0;
    // Starts the file; with track set, a sound holding one reference for the caller, else null.
    // Null as well when no factory opens the file or it does not decode.
    virtual ISound* play2D(const char* fileName, bool looped, bool startPaused, bool track) = 0;
    // Stops every sound (cause SOURCE_REMOVED) and forgets every source.
    virtual void removeAllSoundSources() = 0;
    // Stops every sound (cause STOPPED_BY_USER).
    virtual void stopAllSounds() = 0;
    // Keeps the sounds going: feeds the streams and reports the sounds that ended.
    virtual void update() = 0;
};
} // namespace Zell::SoundKit
