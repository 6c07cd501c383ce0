/*
 * Shows a rectangle of an atlas page as a quad. Set the atlas before the source rectangle, because
 * the texture coordinates are computed from the page size at that moment and are not refreshed
 * when the atlas changes. Drawing finalises the page, binds its texture and leaves the quad to the
 * base class.
 */
#include "graphics/CAtlasSprite.h"

#include "graphics/CTextureAtlas.h"

namespace Zell
{
irr::video::ITexture* CAtlasSprite::GetTexture() const
{
    return m_Atlas != nullptr ? m_Atlas->GetTexture() : nullptr;
}

bool CAtlasSprite::IsValid() const
{
    return m_Atlas != nullptr && m_Source.width != 0 && m_Source.height != 0;
}

void CAtlasSprite::SetSourceRect(s32 x, s32 y, s32 width, s32 height)
{
    const auto margin = static_cast<s32>(m_AtlasMargin);
    m_Source = {x + margin, y + margin, width, height};
    // Without a page size there is nothing to divide by, so m_Uv keeps its earlier value.
    if (m_Atlas == nullptr || m_Atlas->GetWidth() == 0 || m_Atlas->GetHeight() == 0)
        return;
    const auto atlasWidth = static_cast<f32>(m_Atlas->GetWidth());
    const auto atlasHeight = static_cast<f32>(m_Atlas->GetHeight());
    // On a page 512 wide, x 128 and width 64 give 0.25 and 0.125.
    m_Uv = {static_cast<f32>(x) / atlasWidth, static_cast<f32>(y) / atlasHeight, static_cast<f32>(width) / atlasWidth,
            static_cast<f32>(height) / atlasHeight};
}

void CAtlasSprite::DrawQuadUV(irr::video::SColor colour, const irr::core::vector3df corners[4],
                              const irr::core::vector2df coordinates[4])
{
    if (m_Atlas == nullptr)
        return;
    m_Atlas->FinalizeWriting();
    irr::video::ITexture* texture = m_Atlas->GetTexture();
    if (texture == nullptr)
        return;
    m_Material.setTexture(0, texture);
    CSpriteBase::DrawQuadUV(colour, corners, coordinates);
}
} // namespace Zell
