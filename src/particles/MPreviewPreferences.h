/*
 * Keeps the camera, window and background settings of the effect's preview in one table, which
 * supplies both the members and their XML form.
 */
#pragma once

#include "particles/ISerializable.h"
#include "particles/ParticleRecordFields.h"

namespace Generated
{
// The "Preview" element of a particle-effect file: how its editor showed the effect.
#define ZELL_FIELDS_MPreviewPreferences(X)                                                                             \
    X(camera_pos, "camera_pos", Vec3, {})                                                                              \
    X(camera_target, "camera_target", Vec3, {})                                                                        \
    X(camera_fov, "camera_fov", Float, 90.0f)                                                                          \
    X(camera_zlimits, "camera_zlimits", Pair, {})                                                                      \
    X(window_size, "window_size", WindowPair, {})                                                                      \
    X(ortho, "ortho", Bool, true)                                                                                      \
    X(background, "background", String, {})

class MPreviewPreferences : public Vosk::ISerializable
{
  public:
    // window_size holds whole numbers, unlike the other pair, camera_zlimits. "800;600" reads as
    // 800 and 600, but ";600" reads as 600 and 0, since empty pieces are dropped before the places
    // are counted.
    ZELL_RECORD_FIELDS(ZELL_FIELDS_MPreviewPreferences)

    void Write(pugi::xml_node node) const override;
    void Read(const pugi::xml_node& element) override;
};
} // namespace Generated
