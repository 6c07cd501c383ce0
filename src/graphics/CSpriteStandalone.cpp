/*
 * Ties a sprite to a driver texture of its own choosing: made from a picture, found or made by
 * name, or handed in. Each way ends in TakeTexture, which holds a reference, sets the material and
 * records the size. Source rectangles are turned into UV fractions with that size, so the texture
 * must be taken first. When the sprite goes, the texture also leaves the driver's list, unless the
 * application is quitting.
 */
#include "graphics/CSpriteStandalone.h"

#include "core/IApplication.h"
#include "graphics/PictureLoading.h"

#include <IVideoDriver.h>

namespace Zell
{
CSpriteStandalone::CSpriteStandalone(const TResourcePath& path)
{
    m_Path = path;
    const TIrrPtr<irr::video::IImage> image = LoadTextureImage(path);
    CreateTexture(path.GetPath(), image.Get());
}

CSpriteStandalone::CSpriteStandalone(const std::string& textureName, u32 width, u32 height)
{
    irr::video::IVideoDriver* driver = GetDriver();
    if (driver == nullptr)
        return;
    const irr::io::path name(textureName.c_str());
    // A texture found by name keeps its own size, and the width and height passed in are then
    // ignored. The source and UV rectangles are not set here, so SetSourceRect has to follow
    // before Draw can show a chosen part.
    irr::video::ITexture* texture = driver->findTexture(name);
    if (texture == nullptr)
        texture = driver->addTexture(irr::core::dimension2du(width, height), name, irr::video::ECF_A8R8G8B8);
    TakeTexture(texture);
}

CSpriteStandalone::CSpriteStandalone(irr::video::ITexture* texture)
{
    TakeTexture(texture);
    SetSourceRect(0, 0, static_cast<s32>(m_TextureWidth), static_cast<s32>(m_TextureHeight));
}

CSpriteStandalone::~CSpriteStandalone()
{
    if (!m_Texture)
        return;
    // At shutdown the driver's texture list goes with the driver.
    irr::video::IVideoDriver* driver = GetDriver();
    // This takes the texture off the driver's list; the sprite's own reference is released
    // afterwards, with m_Texture.
    if (driver != nullptr && g_Application != nullptr && !g_Application->IsQuitting())
        driver->removeTexture(m_Texture.Get());
}

std::shared_ptr<CSpriteStandalone> CSpriteStandalone::Clone(const CSpriteStandalone& sprite)
{
    // The default constructor is protected, so std::make_shared could not call it.
    auto clone = std::shared_ptr<CSpriteStandalone>(new CSpriteStandalone());
    clone->TakeTexture(sprite.m_Texture.Get());
    clone->m_Source = sprite.m_Source;
    clone->m_Uv = sprite.m_Uv;
    return clone;
}

// A null texture leaves the recorded sizes alone; GetWidth and GetHeight still give 0 then,
// because they ask IsValid first.
void CSpriteStandalone::TakeTexture(irr::video::ITexture* texture)
{
    m_Texture = TIrrPtr<irr::video::ITexture>::Share(texture);
    m_Material.setTexture(0, texture);
    if (texture == nullptr)
        return;
    // The original size is that of the picture before the driver may have resized it, so pixel
    // rectangles keep matching the picture.
    m_TextureWidth = texture->getOriginalSize().Width;
    m_TextureHeight = texture->getOriginalSize().Height;
}

void CSpriteStandalone::CreateTexture(const std::string& pathText, irr::video::IImage* image)
{
    irr::video::IVideoDriver* driver = GetDriver();
    if (image == nullptr || driver == nullptr)
        return;
    irr::video::ITexture* texture = driver->addTexture(irr::io::path(pathText.c_str()), image);
    TakeTexture(texture);
    SetSourceRect(0, 0, static_cast<s32>(m_TextureWidth), static_cast<s32>(m_TextureHeight));
}

u32 CSpriteStandalone::GetWidth() const
{
    return IsValid() ? m_TextureWidth : 0;
}

u32 CSpriteStandalone::GetHeight() const
{
    return IsValid() ? m_TextureHeight : 0;
}

void CSpriteStandalone::SetSourceRect(s32 x, s32 y, s32 width, s32 height)
{
    m_Source = {x, y, width, height};
    const f32 w = static_cast<f32>(GetWidth());
    const f32 h = static_cast<f32>(GetHeight());
    // An empty sprite has no texture to map into.
    if (w == 0.0f || h == 0.0f)
    {
        m_Uv = TUvRect();
        return;
    }
    // In a 128 by 64 texture, the rectangle at 16, 8 of size 64 by 32 gives u 0.125, v 0.125,
    // width 0.5 and height 0.5.
    m_Uv = {static_cast<f32>(x) / w, static_cast<f32>(y) / h, static_cast<f32>(width) / w,
            static_cast<f32>(height) / h};
}

void CSpriteStandalone::DrawQuadUV(irr::video::SColor colour, const irr::core::vector3df corners[4],
                                   const irr::core::vector2df coordinates[4])
{
    // Without a texture the quad would show as a box in the vertex colour.
    if (!IsValid())
        return;
    CSpriteBase::DrawQuadUV(colour, corners, coordinates);
}
} // namespace Zell
