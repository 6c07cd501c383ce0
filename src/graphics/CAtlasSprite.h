#pragma once

#include "graphics/CSpriteBase.h"

namespace Zell
{
class CTextureAtlas;

// A sprite that shows a rectangle of a texture atlas page; the atlas is not owned.
class CAtlasSprite : public CSpriteBase
{
  public:
    CAtlasSprite() = default;

    void SetAtlas(CTextureAtlas* atlas) { m_Atlas = atlas; }
    CTextureAtlas* GetAtlas() const { return m_Atlas; }

    irr::video::ITexture* GetTexture() const override;
    u32 GetWidth() const override { return static_cast<u32>(m_Source.width); }
    u32 GetHeight() const override { return static_cast<u32>(m_Source.height); }
    bool IsValid() const override;
    // The pixel rectangle is kept shifted by the atlas margin; the texture coordinates are not.
    void SetSourceRect(s32 x, s32 y, s32 width, s32 height) override;
    // Finalises the atlas first; draws nothing without an atlas texture.
    void DrawQuadUV(irr::video::SColor colour, const irr::core::vector3df corners[4],
                    const irr::core::vector2df coordinates[4]) override;

  private:
    CTextureAtlas* m_Atlas = nullptr;
};
} // namespace Zell
