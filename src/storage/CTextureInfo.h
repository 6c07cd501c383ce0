#pragma once

#include "core/StringUtils.h"
#include "core/TPathTemplate.h"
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
    // The folder, "/" and the record's "file", as a resource path: every look-up by path is in lower case.
    std::string GetFullPath() const
    {
        const std::string& folder = m_Folder.GetPath();
        std::string path;
        path.reserve(folder.size() + 1 + file.size());
        path.append(folder).append(1, '/').append(file);
        ToLowerAsciiInPlace(path);
        return path;
    }

  private:
    TResourcePath m_Folder;
};
} // namespace Zell
