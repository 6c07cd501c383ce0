/*
 * Gives each cursor its picture and fills the map of cursors. Loading turns every "Cursor" element
 * into an object stored under its id, without touching any picture. The sprite is made on the
 * first successful lookup in the texture storage and then kept, so the storage must hold the
 * picture's record before a cursor can appear.
 */
#include "graphics/CCursorInfo.h"

#include "core/IApplication.h"
#include "graphics/CSpriteStandalone.h"
#include "graphics/SpriteCreation.h"
#include "storage/CStorageSet.h"
#include "storage/RecordLoaders.h"

namespace Zell
{
std::shared_ptr<CSpriteStandalone> CCursorInfo::GetSprite()
{
    // Once made, the sprite is reused, so a later change of img has no effect on it.
    if (m_Sprite || g_Application == nullptr)
        return m_Sprite;
    std::shared_ptr<CTextureInfo> texture;
    // A picture that is not stored yet is looked for again next time.
    if (g_Application->GetStorages().GetTextures().Find(img, texture) && texture)
        m_Sprite = CreateStandaloneSprite(*texture);
    return m_Sprite;
}

bool CCursorInfo::Draw(const Vec2f& mouse)
{
    const std::shared_ptr<CSpriteStandalone> sprite = GetSprite();
    if (!sprite)
        return false;
    // The hotspot is in picture pixels, so it is scaled like the picture: mouse x 100, hotspot x 8
    // and scale 2 give left 84, and a width of 32 gives right 148.
    const f32 left = mouse.x - hotspot.x * scale.x;
    const f32 top = mouse.y - hotspot.y * scale.y;
    const f32 right = left + static_cast<f32>(sprite->GetWidth()) * scale.x;
    const f32 bottom = top + static_cast<f32>(sprite->GetHeight()) * scale.y;
    const irr::core::vector3df corners[4] = {{left, top, CSpriteBase::SPRITE_DEPTH},
                                             {right, top, CSpriteBase::SPRITE_DEPTH},
                                             {right, bottom, CSpriteBase::SPRITE_DEPTH},
                                             {left, bottom, CSpriteBase::SPRITE_DEPTH}};
    sprite->SetBilinearFilter(true);
    sprite->DrawQuad(irr::video::SColor(0xFFFFFFFF), corners);
    return true;
}

bool LoadCursorInfos(const TResourcePath& folder, TCursorMap& cursors)
{
    return Internal::LoadRecordElements(
        folder, "cursors.xml", "Cursor",
        [&cursors](const pugi::xml_node& element)
        {
            // The cursor is read before it is added because its id becomes the map key.
            const std::shared_ptr<CCursorInfo> cursor = NewCursorInfo();
            cursor->Read(element);
            AddCursorInfo(cursor, cursors);
        },
        [&cursors] { return cursors.size(); }, "Global");
}

void AddCursorInfo(const std::shared_ptr<CCursorInfo>& cursor, TCursorMap& cursors)
{
    cursors[cursor->id] = cursor;
}

std::shared_ptr<CCursorInfo> NewCursorInfo()
{
    return std::make_shared<CCursorInfo>();
}
} // namespace Zell
