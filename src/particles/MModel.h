/*
 * Keeps a particle model's parameter flags, its lifetime range and one list of numbers per
 * parameter. The flags and the lists are separate rows of the table, and nothing here checks one
 * against the other, so code that changes a flag must also keep the matching list in step.
 */
#pragma once

#include "particles/ISerializable.h"
#include "particles/ParticleRecordFields.h"

namespace Generated
{
// A "Model" element of a particle-effect group. The flags are bit sets of the kit's parameters.
#define ZELL_FIELDS_MModel(X)                                                                                          \
    X(name, "name", String, {})                                                                                        \
    X(enableFlag, "enableFlag", Int, 0)                                                                                \
    X(mutableFlag, "mutableFlag", Int, 0)                                                                              \
    X(randomFlag, "randomFlag", Int, 0)                                                                                \
    X(interpolatedFlag, "interpolatedFlag", Int, 0)                                                                    \
    X(immortal, "immortal", Bool, false)                                                                               \
    X(lifeTimeMinMax, "lifeTimeMinMax", Pair, {})                                                                      \
    X(param_Red, "param_Red", FloatList, {})                                                                           \
    X(param_Green, "param_Green", FloatList, {})                                                                       \
    X(param_Blue, "param_Blue", FloatList, {})                                                                         \
    X(param_Alpha, "param_Alpha", FloatList, {})                                                                       \
    X(param_Size, "param_Size", FloatList, {})                                                                         \
    X(param_Mass, "param_Mass", FloatList, {})                                                                         \
    X(param_Angle, "param_Angle", FloatList, {})                                                                       \
    X(param_TextureIndex, "param_TextureIndex", IntList, {})

class MModel : public Vosk::ISerializable
{
  public:
    // Lists have no fixed length: a param_Size of "0.5 2" gives two items, and extra spaces
    // between them add none. param_TextureIndex is the one list of whole numbers.
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MModel)

    void Write(pugi::xml_node node) const override;
    // A list whose attribute is missing ends up empty, even if the object held values before;
    // likewise, an empty list is written as no attribute, so both forms read back the same.
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
