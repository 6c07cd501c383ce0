/*
 * Holds one shared sprite material and one shared quad, and translates blend-mode numbers into the
 * rendering library's material types. InitSpriteMaterial has to run before either is relied on:
 * until then the material has the library's defaults and the quad's normals are zero. Both are
 * function-local statics, created on first use. The quad is handed out by modifiable reference, so
 * a change made by one caller is seen by the next.
 */
#include "graphics/SpriteMaterial.h"

#include <cstring>

namespace Zell
{
namespace
{
irr::video::SMaterial& DefaultMaterial()
{
    static irr::video::SMaterial material;
    return material;
}

// The blend function packed as a bit pattern into the float parameter.
irr::f32 PackBlend(irr::video::E_BLEND_FACTOR source, irr::video::E_BLEND_FACTOR destination)
{
    // Alpha comes from the vertex colour and the texture together, so a sprite's draw colour can
    // fade its picture.
    return irr::video::pack_textureBlendFunc(source, destination, irr::video::EMFN_MODULATE_1X,
                                             irr::video::EAS_VERTEX_COLOR | irr::video::EAS_TEXTURE);
}

// Two triangles share the diagonal from corner 0 to corner 2, which fits corners listed in order
// around the quad.
constexpr irr::u16 QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};
} // namespace

void InitSpriteMaterial()
{
    // Every setting is written out: the rendering library's defaults differ between its versions.
    irr::video::SMaterial material;
    ApplySpriteBlendMode(material, 0);
    irr::video::SMaterialLayer& layer = material.TextureLayer[0];
    // Clamping keeps filtering at a picture's border from blending in texels of the opposite edge.
    layer.TextureWrapU = irr::video::ETC_CLAMP_TO_EDGE;
    layer.TextureWrapV = irr::video::ETC_CLAMP_TO_EDGE;
    layer.BilinearFilter = true;
    layer.TrilinearFilter = false;
    layer.AnisotropicFilter = 0;
    // Each depth test passes, so a later sprite covers an earlier one whatever their depths, yet
    // depth is still written.
    material.ZBuffer = irr::video::ECFN_ALWAYS;
    material.ZWriteEnable = true;
    material.AntiAliasing = irr::video::EAAM_OFF;
    material.Lighting = false;
    material.BackfaceCulling = false;
    material.FrontfaceCulling = false;
    material.Wireframe = false;
    material.PointCloud = false;
    material.UseMipMaps = false;
    material.GouraudShading = true;
    material.ColorMask = irr::video::ECP_ALL;
    material.AmbientColor = irr::video::SColor(255, 255, 255, 255);
    material.DiffuseColor = irr::video::SColor(255, 255, 255, 255);
    material.SpecularColor = irr::video::SColor(255, 255, 255, 255);
    DefaultMaterial() = material;

    // Only the normals change here; the other vertex fields keep what they hold.
    for (irr::video::S3DVertex2TCoords& vertex : Internal::GetDefaultSpriteQuad())
        vertex.Normal.set(0.0f, 0.0f, -1.0f);
}

const irr::video::SMaterial& GetDefaultSpriteMaterial()
{
    return DefaultMaterial();
}

void ApplySpriteBlendMode(irr::video::SMaterial& material, int mode)
{
    using namespace irr::video;
    switch (mode)
    {
    case 0:
        material.MaterialType = EMT_ONETEXTURE_BLEND;
        material.MaterialTypeParam = PackBlend(EBF_SRC_ALPHA, EBF_ONE_MINUS_SRC_ALPHA);
        break;
    case 1:
        material.MaterialType = EMT_ONETEXTURE_BLEND;
        // What is already drawn keeps its full weight, so this mode can only brighten.
        material.MaterialTypeParam = PackBlend(EBF_SRC_ALPHA, EBF_ONE);
        break;
    case 2:
        material.MaterialType = EMT_ONETEXTURE_BLEND;
        // The sprite adds nothing of its own and scales what is already drawn: white leaves it
        // unchanged, black turns it black.
        material.MaterialTypeParam = PackBlend(EBF_ZERO, EBF_SRC_COLOR);
        break;
    case 3:
        material.MaterialType = EMT_SOLID;
        break;
    case 4:
        material.MaterialType = EMT_TRANSPARENT_ALPHA_CHANNEL;
        // For this material type the parameter is the alpha test's threshold, so almost clear
        // pixels are dropped.
        material.MaterialTypeParam = 2.0f / 255.0f;
        break;
    default:
        material.MaterialType = EMT_ONETEXTURE_BLEND;
        material.MaterialTypeParam = 0.0f;
        break;
    }
}

namespace Internal
{
TSpriteQuad& GetDefaultSpriteQuad()
{
    static TSpriteQuad quad = []
    {
        TSpriteQuad zero;
        for (irr::video::S3DVertex2TCoords& vertex : zero)
        {
            vertex.Pos.set(0.0f, 0.0f, 0.0f);
            vertex.Normal.set(0.0f, 0.0f, 0.0f);
            vertex.Color = irr::video::SColor(0);
            vertex.TCoords.set(0.0f, 0.0f);
            vertex.TCoords2.set(0.0f, 0.0f);
        }
        return zero;
    }();
    return quad;
}

const irr::u16* GetDefaultSpriteQuadIndices()
{
    return QUAD_INDICES;
}
} // namespace Internal
} // namespace Zell
