#pragma once

#include "resources/IResourcePack.h"

namespace Zell::Internal
{
// What the loose-file and archive packs share: the text of a resource from its bytes.
class CResourcePackBase : public IResourcePack
{
  public:
    std::string GetResource(const TResourcePath& path) const override;
};
} // namespace Zell::Internal
