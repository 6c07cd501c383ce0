#pragma once

#include "core/TPathTemplate.h"

#include <memory>

namespace Zell
{
class CSpriteStandalone;
class CTextureInfo;

// A new sprite with a new driver texture of the record's picture, showing (0, 0, rawsz) with the record's
// mip-map flag.
std::shared_ptr<CSpriteStandalone> CreateStandaloneSprite(const CTextureInfo& texture);
// The sprite of the scene texture whose full path is the path's text; empty when no record has that path.
std::shared_ptr<CSpriteStandalone> CreateSpriteByPath(const TResourcePath& path);
// The same through the item textures.
std::shared_ptr<CSpriteStandalone> CreateItemSpriteByPath(const TResourcePath& path);
} // namespace Zell
