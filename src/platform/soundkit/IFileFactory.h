#pragma once

#include "platform/soundkit/IRefCounted.h"

namespace Zell::SoundKit
{
class IFileReader;

// Opens the files the kit plays; registered with the engine, which asks it before anything else.
class IFileFactory : public IRefCounted
{
  public:
    // A new reader holding one reference, which the caller takes over; null when the file is not there.
    virtual IFileReader* createFileReader(const char* fileName) = 0;
};
} // namespace Zell::SoundKit
