#pragma once

#include "core/TPathTemplate.h"
#include "core/Types.h"

#include <memory>
#include <set>
#include <string>

namespace Zell
{
// The bytes of one resource; the array always has room for one more byte after them.
using TResourceBuffer = std::unique_ptr<u8[]>;

// Read access to the game data: loose files, the archive, or both.
class IResourcePack
{
  public:
    virtual ~IResourcePack() = default;

    // Opens the pack file; packs without one ignore the name.
    virtual void Open(const std::string& packFileName) = 0;
    // Replaces the buffer by the resource's bytes, or leaves it empty with length 0.
    virtual void GetResourceData(const TResourcePath& path, TResourceBuffer& data, u32& length) const = 0;
    // The whole resource, empty when it is missing.
    virtual std::string GetResource(const TResourcePath& path) const = 0;
    virtual bool Exists(const TResourcePath& path) const = 0;
    virtual bool DirectoryExists(const TResourcePath& path) const = 0;
    // Add the paths of the folder's sub-folders or files to the set; false when there is no such folder.
    virtual bool ListDirectories(const TResourcePath& path, std::set<std::string>& names) const = 0;
    virtual bool ListFiles(const TResourcePath& path, std::set<std::string>& names) const = 0;
};
} // namespace Zell
