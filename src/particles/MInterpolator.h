/*
 * Keeps the settings of one curve: what drives it, where its values come from, and the numbers for
 * each source. The table carries the point list, the sine settings and the polynomial settings
 * side by side, and dataSource tells which set is meant: 0 "points", 1 "sine", 2 "polynomial".
 * Settings of the sources that are not chosen are still fields of the record.
 */
#pragma once

#include "particles/ISerializable.h"
#include "particles/ParticleEnums.h"
#include "particles/ParticleRecordFields.h"

namespace Generated
{
// An "Interpolator" element of a particle-effect group. "sin_Amplitude" is minimum;maximum and
// "sin_Offset" is x;y.
#define ZELL_FIELDS_MInterpolator(X)                                                                                   \
    X(name, "name", String, {})                                                                                        \
    X(attachedTo, "attachedTo", VoskEnum<ParticleEnums::AttachedTo>, 0)                                                \
    X(dataSource, "dataSource", VoskEnum<ParticleEnums::DataSource>, 0)                                                \
    X(ipl_type, "ipl_type", VoskEnum<ParticleEnums::InterpolationType>, 0)                                             \
    X(loopingEnabled, "loopingEnabled", Bool, false)                                                                   \
    X(graph, "graph", PairList, {})                                                                                    \
    X(scaleXVariation, "scaleXVariation", Float, 0.0f)                                                                 \
    X(offsetXVariation, "offsetXVariation", Float, 0.0f)                                                               \
    X(sin_Period, "sin_Period", Float, 0.0f)                                                                           \
    X(sin_Amplitude, "sin_Amplitude", Pair, {})                                                                        \
    X(sin_Offset, "sin_Offset", Pair, {})                                                                              \
    X(sin_StartX, "sin_StartX", Float, 0.0f)                                                                           \
    X(sin_Length, "sin_Length", Int, 0)                                                                                \
    X(sin_NbSamples, "sin_NbSamples", Int, 0)                                                                          \
    X(poly_Constant, "poly_Constant", Float, 0.0f)                                                                     \
    X(poly_Linear, "poly_Linear", Float, 0.0f)                                                                         \
    X(poly_Quadratic, "poly_Quadratic", Float, 0.0f)                                                                   \
    X(poly_Cubic, "poly_Cubic", Float, 0.0f)                                                                           \
    X(poly_StartX, "poly_StartX", Float, 0.0f)                                                                         \
    X(poly_EndX, "poly_EndX", Float, 0.0f)                                                                             \
    X(poly_NbSamples, "poly_NbSamples", Int, 0)

class MInterpolator : public Vosk::ISerializable
{
  public:
    // The graph is a list of pairs split at spaces: "0;1 0.5;2" makes two points. An empty graph
    // is left out when writing.
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MInterpolator)

    void Write(pugi::xml_node node) const override;
    // Reading replaces the old graph instead of adding to it, and a missing attribute leaves it
    // empty. The three enumerations are stored as plain numbers, and the check comes on writing:
    // ipl_type has the single text "life", so a value of 1 makes Write throw Vosk::XXmlError, with
    // the attributes appended before it still on the node.
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
