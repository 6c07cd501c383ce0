/*
 * Makes sprites from texture records: a path is looked up in the scene or the item textures, and
 * the record found supplies the picture's path, the source rectangle and the mip-map flag. Each
 * successful call makes a new sprite; without an application or a matching record the result is
 * empty.
 */
#include "graphics/SpriteCreation.h"

#include "core/IApplication.h"
#include "graphics/CSpriteStandalone.h"
#include "storage/CStorageSet.h"

namespace Zell
{
namespace
{
std::shared_ptr<CSpriteStandalone> CreateFromStorage(const CTextureStorage& storage, const TResourcePath& path)
{
    TTextureGuid id;
    std::shared_ptr<CTextureInfo> texture;
    // The order matters: Find uses the id that FindIdByPath fills in.
    if (!storage.FindIdByPath(path.GetPath(), id) || !storage.Find(id, texture) || !texture)
        return {};
    return CreateStandaloneSprite(*texture);
}
} // namespace

std::shared_ptr<CSpriteStandalone> CreateStandaloneSprite(const CTextureInfo& texture)
{
    auto sprite = std::make_shared<CSpriteStandalone>(TResourcePath(texture.GetFullPath()));
    sprite->SetSourceRect(0, 0, texture.rawsz.x, texture.rawsz.y);
    sprite->SetUseMipMaps(texture.mip);
    return sprite;
}

std::shared_ptr<CSpriteStandalone> CreateSpriteByPath(const TResourcePath& path)
{
    return g_Application != nullptr ? CreateFromStorage(g_Application->GetStorages().GetTextures(), path) : nullptr;
}

std::shared_ptr<CSpriteStandalone> CreateItemSpriteByPath(const TResourcePath& path)
{
    return g_Application != nullptr ? CreateFromStorage(g_Application->GetStorages().GetItemTextures(), path) : nullptr;
}
} // namespace Zell
