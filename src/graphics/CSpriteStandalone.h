#pragma once

#include "core/TIrrPtr.h"
#include "graphics/CSpriteBase.h"

#include <memory>

namespace irr::video
{
class IImage;
}

namespace Zell
{
// A sprite that owns a driver texture made from one picture, or an empty texture of a given size.
class CSpriteStandalone : public CSpriteBase
{
  public:
    // A sprite of the picture that the path names.
    explicit CSpriteStandalone(const TResourcePath& path);
    // A blank sprite over the driver texture of that name, made empty in A8R8G8B8 when there is none.
    CSpriteStandalone(const std::string& textureName, u32 width, u32 height);
    // A sprite over a texture that already exists; it takes a reference of its own.
    explicit CSpriteStandalone(irr::video::ITexture* texture);
    CSpriteStandalone(const CSpriteStandalone&) = delete;
    CSpriteStandalone& operator=(const CSpriteStandalone&) = delete;
    ~CSpriteStandalone() override;

    // The same texture, source and UV rectangles, with the default material and no path.
    static std::shared_ptr<CSpriteStandalone> Clone(const CSpriteStandalone& sprite);

    irr::video::ITexture* GetTexture() const override { return m_Texture.Get(); }
    u32 GetWidth() const override;
    u32 GetHeight() const override;
    bool IsValid() const override { return static_cast<bool>(m_Texture); }
    void SetSourceRect(s32 x, s32 y, s32 width, s32 height) override;
    void DrawQuadUV(irr::video::SColor colour, const irr::core::vector3df corners[4],
                    const irr::core::vector2df coordinates[4]) override;

  protected:
    CSpriteStandalone() = default;
    // Makes the driver texture named after the path from the image and shows all of it; no image
    // leaves the sprite empty. The image stays the caller's.
    void CreateTexture(const std::string& pathText, irr::video::IImage* image);

  private:
    void TakeTexture(irr::video::ITexture* texture);

    TIrrPtr<irr::video::ITexture> m_Texture;
    u32 m_TextureWidth = 0;
    u32 m_TextureHeight = 0;
};
} // namespace Zell
