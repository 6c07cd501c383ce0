/*
 * Holds the state that drawing a sprite needs and the steps common to its kinds. A derived class
 * supplies the texture, puts it into the material and keeps the two rectangles in step; the
 * drawing methods here then read them.
 */
#pragma once

#include "core/TPathTemplate.h"
#include "graphics/ISprite.h"

#include <SMaterial.h>

namespace irr::video
{
class IVideoDriver;
}

namespace Zell
{
// What both kinds of sprite share: the rectangles, the path of the picture and a material of its own.
class CSpriteBase : public ISprite
{
  public:
    void SetBilinearFilter(bool on) override;
    void SetBlendMode(int mode) override;
    void Draw(const Vec2f& position, irr::video::SColor colour, const Vec2f& scale) override;
    void DrawVertices(const irr::video::S3DVertex2TCoords* vertices, u32 vertexCount, const u16* indices,
                      u32 triangleCount) override;
    void DrawQuad(irr::video::SColor colour, const irr::core::vector3df corners[4]) override;
    // Draw and DrawQuad both pass through this method, so an override that refuses to draw covers
    // all three.
    void DrawQuadUV(irr::video::SColor colour, const irr::core::vector3df corners[4],
                    const irr::core::vector2df coordinates[4]) override;
    void SaveToFile(const std::string& fileName) override;
    void SetUseMipMaps(bool on) override;

    // The z value that Draw gives to all four corners; code that builds its own corners can use it
    // to lie in the same plane.
    static constexpr f32 SPRITE_DEPTH = 500.0f;

    const TPixelRect& GetSourceRect() const { return m_Source; }
    const TUvRect& GetUvRect() const { return m_Uv; }
    u32 GetAtlasMargin() const { return m_AtlasMargin; }
    const TResourcePath& GetPath() const { return m_Path; }
    const irr::video::SMaterial& GetMaterial() const { return m_Material; }

  protected:
    CSpriteBase();

    // The video driver of the running application, or none.
    static irr::video::IVideoDriver* GetDriver();

    // Fractions of the texture size, whereas m_Source is in pixels; changing one without the other
    // makes the drawn size and the shown part disagree.
    TUvRect m_Uv;
    TPixelRect m_Source;
    u32 m_AtlasMargin = 1;
    TResourcePath m_Path;
    irr::video::SMaterial m_Material;

  private:
    void FillCoordinates(irr::core::vector2df coordinates[4]) const;
};
} // namespace Zell
