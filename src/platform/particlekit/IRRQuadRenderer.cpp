/*
 * Turns a group's particles into quads and draws them through the Irrlicht video driver. render()
 * calls prepare(), which grows the shared vertex and index buffers and writes four corners per
 * particle, then sets the material and draws in batches. Normals, texture coordinates and indices
 * are written once, when a quad is added; positions and colours are written on each prepare(). The
 * buffers grow but do not shrink, so vertices past the current particle count may be stale and
 * drawing must go by the group's count.
 */
#include "platform/particlekit/IRRQuadRenderer.h"

#include "platform/particlekit/Group.h"

#include <IVideoDriver.h>
#include <IrrlichtDevice.h>
#include <algorithm>
#include <cmath>

namespace SPK::IRR
{
namespace
{
// Quads per draw call: their corners must be numbered by 16-bit indices.
constexpr std::size_t BATCH_QUADS = 16384;

irr::u32 toByte(float value)
{
    // NaN fails the first comparison and becomes 0, so the cast below gets a value in byte range.
    // Adding 0.5 rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128.
    const float clamped = value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
    return static_cast<irr::u32>(clamped * 255.0f + 0.5f);
}

// A parameter's values, or its default for every particle when it is not enabled.
struct TParamSource
{
    const float* values;
    std::size_t stride;
    float constant;

    TParamSource(const Group& group, ModelParam param) : values(group.getParamValues(param)), stride(1)
    {
        if (values == nullptr)
        {
            constant = Model::getDefaultValue(param);
            // With a stride of 0, each index reads this one member, so the loop in prepare() needs
            // no branch per particle.
            values = &constant;
            stride = 0;
        }
    }
    // values may point at the object's own constant; a copy would keep pointing into the source
    // object.
    TParamSource(const TParamSource&) = delete;

    float operator[](std::size_t index) const { return values[index * stride]; }
};
} // namespace

IRRQuadRenderer::IRRQuadRenderer(irr::IrrlichtDevice* device, float scaleX, float scaleY)
    : m_Device(Zell::TIrrPtr<irr::IrrlichtDevice>::Share(device)), m_ScaleX(scaleX), m_ScaleY(scaleY)
{
}

IRRQuadRenderer::~IRRQuadRenderer() = default;

void IRRQuadRenderer::setTexture(irr::video::ITexture* texture)
{
    m_Texture = Zell::TIrrPtr<irr::video::ITexture>::Share(texture);
}

void IRRQuadRenderer::setScale(float scaleX, float scaleY)
{
    m_ScaleX = scaleX;
    m_ScaleY = scaleY;
}

void IRRQuadRenderer::growBuffers(std::size_t quads)
{
    const std::size_t had = m_Vertices.size() / 4;
    if (quads <= had)
        return;
    m_Vertices.resize(quads * 4);
    // This order must match the corner order that prepare() writes.
    const irr::core::vector2df corners[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    for (std::size_t i = had * 4; i < m_Vertices.size(); ++i)
    {
        m_Vertices[i].Normal.set(0.0f, 0.0f, -1.0f);
        m_Vertices[i].TCoords = corners[i % 4];
    }
    // Indices for one batch are enough, because each draw call passes a pointer to its own first
    // vertex and counts from 0 again.
    const std::size_t indexedQuads = std::min(quads, BATCH_QUADS);
    for (std::size_t quad = m_Indices.size() / 6; quad < indexedQuads; ++quad)
    {
        // The last quad of a full batch starts at 16383 * 4 = 65532, so its last corner is 65535,
        // the highest 16-bit index.
        const auto first = static_cast<irr::u16>(quad * 4);
        // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6 and 4,
        // 6, 7.
        for (const irr::u16 corner : {0, 1, 2, 0, 2, 3})
            m_Indices.push_back(static_cast<irr::u16>(first + corner));
    }
}

void IRRQuadRenderer::prepare(const Group& group)
{
    const std::size_t count = group.getNbParticles();
    growBuffers(count);
    const Vector3D* positions = group.getPositions();
    // These sources may point into the group's own arrays, so the group must not change while they
    // are in use.
    const TParamSource red(group, PARAM_RED);
    const TParamSource green(group, PARAM_GREEN);
    const TParamSource blue(group, PARAM_BLUE);
    const TParamSource alpha(group, PARAM_ALPHA);
    const TParamSource size(group, PARAM_SIZE);
    // Kept as a plain pointer so that a group without angles skips the sine and cosine altogether.
    const float* angles = group.getParamValues(PARAM_ANGLE);
    const float halfX = m_ScaleX * 0.5f;
    const float halfY = m_ScaleY * 0.5f;
    irr::video::S3DVertex* vertex = m_Vertices.data();
    for (std::size_t i = 0; i < count; ++i, vertex += 4)
    {
        const irr::video::SColor colour(toByte(alpha[i]), toByte(red[i]), toByte(green[i]), toByte(blue[i]));
        const Vector3D& p = positions[i];
        // Half extents, since the corners lie on both sides of the centre: size 2 at scale 1 gives
        // w = 1 and a quad 2 wide.
        const float w = size[i] * halfX;
        const float h = size[i] * halfY;
        // Corner offsets turned by the angle: (dx cos - dy sin, dx sin + dy cos).
        float cosine = 1.0f;
        float sine = 0.0f;
        if (angles != nullptr)
        {
            cosine = std::cos(angles[i]);
            sine = std::sin(angles[i]);
        }
        // (ax, ay) is the turned half width and (bx, by) the turned half height; each corner is
        // the centre plus or minus both. Without a turn, w = h = 1 around the origin puts corner 0
        // at (-1, -1) and corner 2 at (1, 1). The quads stay in the xy plane at the particle's z
        // and do not turn towards the camera.
        const float ax = w * cosine;
        const float ay = w * sine;
        const float bx = -h * sine;
        const float by = h * cosine;
        vertex[0].Pos.set(p.x - ax - bx, p.y - ay - by, p.z);
        vertex[1].Pos.set(p.x + ax - bx, p.y + ay - by, p.z);
        vertex[2].Pos.set(p.x + ax + bx, p.y + ay + by, p.z);
        vertex[3].Pos.set(p.x - ax + bx, p.y - ay + by, p.z);
        vertex[0].Color = vertex[1].Color = vertex[2].Color = vertex[3].Color = colour;
    }
}

irr::video::SMaterial IRRQuadRenderer::getMaterial() const
{
    using namespace irr::video;
    SMaterial material;
    material.Lighting = false;
    material.BackfaceCulling = false;
    material.ZWriteEnable = isRenderingHintEnabled(DEPTH_WRITE);
    material.ZBuffer = isRenderingHintEnabled(DEPTH_TEST) ? ECFN_LESSEQUAL : ECFN_ALWAYS;
    // Both the mode and a texture are needed; if either is missing, the quads are drawn in plain
    // vertex colour.
    const bool textured = m_TexturingMode == TEXTURE_2D && m_Texture;
    if (textured)
    {
        material.setTexture(0, m_Texture.Get());
        material.TextureLayer[0].TextureWrapU = ETC_CLAMP_TO_EDGE;
        material.TextureLayer[0].TextureWrapV = ETC_CLAMP_TO_EDGE;
        material.TextureLayer[0].BilinearFilter = true;
    }
    // Without a texture, the blend must take its alpha from the vertex colour alone.
    const irr::u32 alphaSource = EAS_VERTEX_COLOR | (textured ? EAS_TEXTURE : 0);
    switch (getBlending())
    {
    // Adding gives the same sum in whatever order the quads are drawn, while alpha blending
    // depends on the order, so the group's sorting matters there.
    case BLENDING_ADD:
        material.MaterialType = EMT_ONETEXTURE_BLEND;
        material.MaterialTypeParam = pack_textureBlendFunc(EBF_SRC_ALPHA, EBF_ONE, EMFN_MODULATE_1X, alphaSource);
        break;
    case BLENDING_ALPHA:
        material.MaterialType = EMT_ONETEXTURE_BLEND;
        material.MaterialTypeParam =
            pack_textureBlendFunc(EBF_SRC_ALPHA, EBF_ONE_MINUS_SRC_ALPHA, EMFN_MODULATE_1X, alphaSource);
        break;
    case BLENDING_NONE:
        // The library's alpha test with a threshold of one's own is its alpha-channel material.
        if (isRenderingHintEnabled(ALPHA_TEST))
        {
            material.MaterialType = EMT_TRANSPARENT_ALPHA_CHANNEL;
            material.MaterialTypeParam = getAlphaTestThreshold();
        }
        else
            material.MaterialType = EMT_SOLID;
        break;
    }
    return material;
}

void IRRQuadRenderer::render(const Group& group)
{
    // Comes before the driver check, so getVertices() is up to date even when nothing can be
    // drawn.
    prepare(group);
    irr::video::IVideoDriver* driver = m_Device ? m_Device->getVideoDriver() : nullptr;
    const std::size_t count = group.getNbParticles();
    // An empty group must leave here too, before the material is set for nothing.
    if (driver == nullptr || count == 0)
        return;
    driver->setMaterial(getMaterial());
    for (std::size_t first = 0; first < count; first += BATCH_QUADS)
    {
        // The last batch takes what is left: 20000 particles give 16384 quads, then 3616.
        const std::size_t quads = std::min(BATCH_QUADS, count - first);
        driver->drawVertexPrimitiveList(&m_Vertices[first * 4], static_cast<irr::u32>(quads * 4), m_Indices.data(),
                                        static_cast<irr::u32>(quads * 2), irr::video::EVT_STANDARD,
                                        irr::scene::EPT_TRIANGLES, irr::video::EIT_16BIT);
    }
}
} // namespace SPK::IRR
