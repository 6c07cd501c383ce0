#pragma once

#include <S3DVertex.h>
#include <SMaterial.h>
#include <array>

namespace Zell
{
// Sets up the process-wide default sprite material and the normals of the default quad; Init calls it
// before any sprite is made.
void InitSpriteMaterial();

// The material every sprite starts from.
const irr::video::SMaterial& GetDefaultSpriteMaterial();

// Sets the material type and parameter of a blend mode (0 normal, 1 additive, 2 multiplying, 3 no
// blending, 4 alpha test; any other value blends with parameter 0).
void ApplySpriteBlendMode(irr::video::SMaterial& material, int mode);

namespace Internal
{
using TSpriteQuad = std::array<irr::video::S3DVertex2TCoords, 4>;

// The one quad every sprite draw fills; it holds the last drawn sprite's vertices.
TSpriteQuad& GetDefaultSpriteQuad();
// Two triangles over the quad: 0, 1, 2 and 0, 2, 3.
const irr::u16* GetDefaultSpriteQuadIndices();
} // namespace Internal
} // namespace Zell
