#pragma once

#include "platform/soundkit/IFileFactory.h"
#include "platform/soundkit/TRefCounted.h"

#include <string>

namespace Zell
{
// Serves the sound kit's files from the application's resource pack.
class CResourcePackFileFactory : public SoundKit::TRefCounted<SoundKit::IFileFactory>
{
  public:
    // A reader for the name with "\" turned into "/" and "/./" into "/"; null when the pack lacks the file.
    SoundKit::IFileReader* createFileReader(const char* fileName) override;

    static std::string NormaliseFileName(const std::string& fileName);
};
} // namespace Zell
