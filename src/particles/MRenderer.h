/*
 * Keeps how a group's particles are drawn: the texture, the kind of renderer, blending, the alpha
 * and depth tests, and sizes. One table supplies both the members and their XML form.
 */
#pragma once

#include "particles/ISerializable.h"
#include "particles/ParticleEnums.h"
#include "particles/ParticleRecordFields.h"

namespace Generated
{
// A "Renderer" element of a particle-effect group.
#define ZELL_FIELDS_MRenderer(X)                                                                                       \
    X(name, "name", String, {})                                                                                        \
    X(texture, "texture", String, {})                                                                                  \
    X(active, "active", Bool, true)                                                                                    \
    X(type, "type", VoskEnum<ParticleEnums::RendererType>, 4)                                                          \
    X(blending, "blending", VoskEnum<ParticleEnums::BlendingMode>, 0)                                                  \
    X(alphaTest, "alphaTest", Bool, true)                                                                              \
    X(alphaTestThreshold, "alphaTestThreshold", Float, 0.05f)                                                          \
    X(depthTest, "depthTest", Bool, false)                                                                             \
    X(depthWrite, "depthWrite", Bool, false)                                                                           \
    X(scale, "scale", Pair, {})                                                                                        \
    X(irrq_atlasDimensions, "irrq_atlasDimensions", Pair, {})

class MRenderer : public Vosk::ISerializable
{
  public:
    // The default type 4 is "irrQuad", the number that RENDERER_IRR_QUAD also names; the default
    // blending 0 is "none".
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MRenderer)

    void Write(pugi::xml_node node) const override;
    // Writing accepts a type from 0 to 10 and a blending from 0 to 2, the places that have texts,
    // and throws Vosk::XXmlError for other numbers.
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
