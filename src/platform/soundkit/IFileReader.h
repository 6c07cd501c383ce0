#pragma once

#include "core/Types.h"
#include "platform/soundkit/IRefCounted.h"

namespace Zell::SoundKit
{
// One open file that the kit reads a sound from.
class IFileReader : public IRefCounted
{
  public:
    // Copies up to count bytes from the position on; the number copied, 0 at the end.
    virtual s32 read(void* buffer, s32 count) = 0;
    // False when the target lies outside the file.
    virtual bool seek(s32 target, bool relative) = 0;
    virtual s32 getSize() = 0;
    virtual s32 getPos() = 0;
    // The name the file was opened with, valid until the next call or the reader's end.
    virtual const char* getFileName() = 0;
};
} // namespace Zell::SoundKit
