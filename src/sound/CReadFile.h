#pragma once

#include "platform/soundkit/IFileReader.h"
#include "platform/soundkit/TRefCounted.h"

#include <memory>
#include <string>

namespace Zell::Internal
{
// One sound file of the resource pack, read whole when it is opened and served from memory.
class CReadFile : public SoundKit::TRefCounted<SoundKit::IFileReader>
{
  public:
    CReadFile(std::string name, std::string data) : m_Name(std::move(name)), m_Data(std::move(data)) {}

    s32 read(void* buffer, s32 count) override;
    // Outside the file the position stops at its first or last byte and the answer is false.
    bool seek(s32 target, bool relative) override;
    s32 getSize() override;
    s32 getPos() override { return m_Position; }
    // A fresh copy of the name on each call.
    const char* getFileName() override;

  private:
    std::string m_Name;
    std::unique_ptr<char[]> m_NameCopy;
    std::string m_Data;
    s32 m_Position = 0;
};
} // namespace Zell::Internal
