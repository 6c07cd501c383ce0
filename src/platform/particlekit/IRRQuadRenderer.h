#pragma once

#include "core/TIrrPtr.h"
#include "platform/particlekit/Renderer.h"

#include <S3DVertex.h>
#include <SMaterial.h>
#include <vector>

namespace irr
{
class IrrlichtDevice;
namespace video
{
class ITexture;
}
} // namespace irr

namespace SPK::IRR
{
enum TexturingMode
{
    TEXTURE_NONE = 0,
    TEXTURE_2D = 1,
};

// Draws each particle as a quad through the rendering library's video driver: centred on the
// particle, its size times the scale wide and high, turned by its angle, coloured by its red,
// green, blue and alpha.
class IRRQuadRenderer : public Renderer
{
  public:
    // Without a device the renderer prepares its quads but draws nothing.
    explicit IRRQuadRenderer(irr::IrrlichtDevice* device, float scaleX = 1.0f, float scaleY = 1.0f);
    ~IRRQuadRenderer() override;
    IRRQuadRenderer(const IRRQuadRenderer&) = delete;
    IRRQuadRenderer& operator=(const IRRQuadRenderer&) = delete;

    // None is allowed; the renderer holds a reference of its own.
    void setTexture(irr::video::ITexture* texture);
    irr::video::ITexture* getTexture() const { return m_Texture.Get(); }
    void setTexturingMode(TexturingMode mode) { m_TexturingMode = mode; }
    TexturingMode getTexturingMode() const { return m_TexturingMode; }
    void setScale(float scaleX, float scaleY);
    float getScaleX() const { return m_ScaleX; }
    float getScaleY() const { return m_ScaleY; }

    // Fills the quads of the group's particles, four corners each: top left, top right, bottom
    // right, bottom left.
    void prepare(const Group& group);
    const std::vector<irr::video::S3DVertex>& getVertices() const { return m_Vertices; }
    // The material of the blending, the hints and the texture.
    irr::video::SMaterial getMaterial() const;

    void render(const Group& group) override;

  private:
    void growBuffers(std::size_t quads);

    Zell::TIrrPtr<irr::IrrlichtDevice> m_Device;
    Zell::TIrrPtr<irr::video::ITexture> m_Texture;
    TexturingMode m_TexturingMode = TEXTURE_NONE;
    float m_ScaleX;
    float m_ScaleY;
    std::vector<irr::video::S3DVertex> m_Vertices;
    std::vector<irr::u16> m_Indices;
};
} // namespace SPK::IRR
