#pragma once

#include "core/Types.h"
#include "core/Vec2.h"

#include <S3DVertex.h>
#include <SColor.h>
#include <string>
#include <vector2d.h>
#include <vector3d.h>

namespace irr::video
{
class ITexture;
}

namespace Zell
{
// A rectangle of a picture in pixels.
struct TPixelRect
{
    s32 x = 0;
    s32 y = 0;
    s32 width = 0;
    s32 height = 0;
};

// A rectangle of a texture in texture coordinates.
struct TUvRect
{
    f32 u = 0.0f;
    f32 v = 0.0f;
    f32 width = 0.0f;
    f32 height = 0.0f;
};

// Everything the engine draws from a picture: a textured quad or a caller's vertex list in the 2D pass.
class ISprite
{
  public:
    virtual ~ISprite() = default;

    virtual irr::video::ITexture* GetTexture() const = 0;
    virtual u32 GetWidth() const = 0;
    virtual u32 GetHeight() const = 0;
    virtual bool IsValid() const = 0;
    // The part of the picture that the sprite shows, in pixels.
    virtual void SetSourceRect(s32 x, s32 y, s32 width, s32 height) = 0;
    virtual void SetBilinearFilter(bool on) = 0;
    // 0 normal, 1 additive, 2 multiplying, 3 no blending, 4 alpha test.
    virtual void SetBlendMode(int mode) = 0;
    // Draws the source rectangle at a position, scaled, at depth 500.
    virtual void Draw(const Vec2f& position, irr::video::SColor colour, const Vec2f& scale) = 0;
    virtual void DrawVertices(const irr::video::S3DVertex2TCoords* vertices, u32 vertexCount, const u16* indices,
                              u32 triangleCount) = 0;
    // Corners in the order top-left, top-right, bottom-right, bottom-left.
    virtual void DrawQuad(irr::video::SColor colour, const irr::core::vector3df corners[4]) = 0;
    virtual void DrawQuadUV(irr::video::SColor colour, const irr::core::vector3df corners[4],
                            const irr::core::vector2df coordinates[4]) = 0;
    // Writes the sprite's picture, loaded again from its path, with the writer of the file's extension.
    virtual void SaveToFile(const std::string& fileName) = 0;
    virtual void SetUseMipMaps(bool on) = 0;
};
} // namespace Zell
