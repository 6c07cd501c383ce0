#pragma once

namespace Zell::SoundKit
{
// An object of the sound kit that lives while references to it are held.
class IRefCounted
{
  public:
    virtual void grab() = 0;
    // Releases one reference; true when that was the last one and the object is gone.
    virtual bool drop() = 0;

  protected:
    virtual ~IRefCounted() = default;
};
} // namespace Zell::SoundKit
