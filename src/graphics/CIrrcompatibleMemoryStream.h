#pragma once

#include "core/Types.h"
#include "resources/IResourcePack.h"

#include <IReadFile.h>
#include <string>

namespace Zell::Internal
{
// A whole file in memory as the rendering library's read-only file; the image loaders choose by its name.
class CIrrcompatibleMemoryStream : public irr::io::IReadFile
{
  public:
    // Owns the bytes and frees them with the stream.
    CIrrcompatibleMemoryStream(const std::string& fileName, TResourceBuffer data, u32 size);

    // Copies what is left, up to the count, and moves on by that much.
    irr::s32 read(void* buffer, irr::u32 sizeToRead) override;
    // A position outside the data fails and leaves the position on the last byte.
    bool seek(long finalPos, bool relativeMovement = false) override;
    long getSize() const override { return static_cast<long>(m_Size); }
    long getPos() const override { return static_cast<long>(m_Position); }
    const irr::io::path& getFileName() const override { return m_FileName; }

  private:
    irr::io::path m_FileName;
    u32 m_Position = 0;
    TResourceBuffer m_Data;
    u32 m_Size;
};
} // namespace Zell::Internal
