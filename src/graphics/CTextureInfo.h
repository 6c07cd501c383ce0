#pragma once

#include "app/TPathTemplate.h"
#include "generated/MTexture.h"

#include <string>

namespace Zell
{
// A texture record with the folder its picture files lie in.
class CTextureInfo : public Generated::MTexture
{
  public:
    CTextureInfo() = default;
    explicit CTextureInfo(const TResourcePath& folder) : m_Folder(folder) {}

    const TResourcePath& GetFolder() const { return m_Folder; }
    // The folder, "/" and the record's "file".
    std::string GetFullPath() const { return m_Folder.GetPath() + "/" + file; }

  private:
    TResourcePath m_Folder;
};
} // namespace Zell
