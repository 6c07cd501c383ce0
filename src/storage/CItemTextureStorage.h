#pragma once

#include "storage/CTextureStorage.h"

#include <set>
#include <string>

namespace Zell
{
// The texture records of the inventory items, one "items/tex/textures.xml" per location.
class CItemTextureStorage : public CTextureStorage
{
  public:
    // Reads every location's item texture file; false when one of them had a data error.
    bool Load(const TResourcePath& path) override;
    // The same for location folders already listed.
    bool Load(const std::set<std::string>& locations);
    // The record whose full path is the path's text, by a walk over every record; empty when none.
    virtual std::shared_ptr<CTextureInfo> FindByFile(const TResourcePath& path) const;
};
} // namespace Zell
