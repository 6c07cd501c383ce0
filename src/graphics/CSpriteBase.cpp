/*
 * Draws a sprite's rectangle as two textured triangles with the sprite's own material. Draw works
 * out the corners from a position and scale, DrawQuad takes them ready made, and both add the
 * stored UV rectangle and end in the virtual DrawQuadUV. The vertices go through one shared quad
 * that is refilled for each draw, while DrawVertices sends the caller's own geometry straight to
 * the driver.
 */
#include "graphics/CSpriteBase.h"

#include "core/ApplicationLookup.h"
#include "core/TIrrPtr.h"
#include "graphics/PictureLoading.h"
#include "graphics/SpriteMaterial.h"

#include <IVideoDriver.h>

namespace Zell
{
CSpriteBase::CSpriteBase() : m_Material(GetDefaultSpriteMaterial()) {}

irr::video::IVideoDriver* CSpriteBase::GetDriver()
{
    return CurrentVideoDriver();
}

// Only the first texture layer is changed, the one that holds the sprite's picture.
void CSpriteBase::SetBilinearFilter(bool on)
{
    m_Material.TextureLayer[0].BilinearFilter = on;
}

void CSpriteBase::SetBlendMode(int mode)
{
    ApplySpriteBlendMode(m_Material, mode);
}

void CSpriteBase::SetUseMipMaps(bool on)
{
    m_Material.UseMipMaps = on;
}

// The order is top left, top right, bottom right, bottom left; corners passed to DrawQuad must
// follow it, or the picture is twisted or mirrored.
void CSpriteBase::FillCoordinates(irr::core::vector2df coordinates[4]) const
{
    coordinates[0].set(m_Uv.u, m_Uv.v);
    coordinates[1].set(m_Uv.u + m_Uv.width, m_Uv.v);
    coordinates[2].set(m_Uv.u + m_Uv.width, m_Uv.v + m_Uv.height);
    coordinates[3].set(m_Uv.u, m_Uv.v + m_Uv.height);
}

void CSpriteBase::Draw(const Vec2f& position, irr::video::SColor colour, const Vec2f& scale)
{
    // The size comes from the source rectangle and not from the whole texture: a source 40 wide at
    // scale 1.5 is drawn 60 wide.
    const f32 width = static_cast<f32>(static_cast<u32>(m_Source.width)) * scale.x;
    const f32 height = static_cast<f32>(static_cast<u32>(m_Source.height)) * scale.y;
    const irr::core::vector3df corners[4] = {
        {position.x, position.y, SPRITE_DEPTH},
        {position.x + width, position.y, SPRITE_DEPTH},
        {position.x + width, position.y + height, SPRITE_DEPTH},
        {position.x, position.y + height, SPRITE_DEPTH},
    };
    irr::core::vector2df coordinates[4];
    FillCoordinates(coordinates);
    DrawQuadUV(colour, corners, coordinates);
}

void CSpriteBase::DrawQuad(irr::video::SColor colour, const irr::core::vector3df corners[4])
{
    irr::core::vector2df coordinates[4];
    FillCoordinates(coordinates);
    DrawQuadUV(colour, corners, coordinates);
}

void CSpriteBase::DrawQuadUV(irr::video::SColor colour, const irr::core::vector3df corners[4],
                             const irr::core::vector2df coordinates[4])
{
    // The quad is shared by all sprites, so nothing in it may be relied on after the call. The
    // loop runs over its size, which must therefore not exceed the four corners passed in.
    Internal::TSpriteQuad& quad = Internal::GetDefaultSpriteQuad();
    for (std::size_t i = 0; i < quad.size(); ++i)
    {
        quad[i].Color = colour;
        quad[i].Pos = corners[i];
        quad[i].TCoords = coordinates[i];
    }
    irr::video::IVideoDriver* driver = GetDriver();
    if (driver == nullptr)
        return;
    // The driver draws with the material set last, so this has to come before the draw call.
    driver->setMaterial(m_Material);
    driver->drawVertexPrimitiveList(quad.data(), static_cast<irr::u32>(quad.size()),
                                    Internal::GetDefaultSpriteQuadIndices(), 2, irr::video::EVT_2TCOORDS,
                                    irr::scene::EPT_TRIANGLES, irr::video::EIT_16BIT);
}

// The index array must hold three 16-bit entries per triangle, each below vertexCount. Without a
// driver, vertices or indices nothing is drawn.
void CSpriteBase::DrawVertices(const irr::video::S3DVertex2TCoords* vertices, u32 vertexCount, const u16* indices,
                               u32 triangleCount)
{
    irr::video::IVideoDriver* driver = GetDriver();
    if (driver == nullptr || vertices == nullptr || indices == nullptr)
        return;
    driver->setMaterial(m_Material);
    driver->drawVertexPrimitiveList(vertices, vertexCount, indices, triangleCount, irr::video::EVT_2TCOORDS,
                                    irr::scene::EPT_TRIANGLES, irr::video::EIT_16BIT);
}

void CSpriteBase::SaveToFile(const std::string& fileName)
{
    irr::video::IVideoDriver* driver = GetDriver();
    if (driver == nullptr)
        return;
    // The picture is loaded anew from the path, so the file shows neither the source rectangle nor
    // anything drawn into the texture.
    const TIrrPtr<irr::video::IImage> image = LoadTextureImage(m_Path);
    if (image)
        driver->writeImageToFile(image.Get(), irr::io::path(fileName.c_str()));
}
} // namespace Zell
