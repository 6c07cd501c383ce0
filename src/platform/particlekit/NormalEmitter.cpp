/*
 * Asks a zone for its normal at the birth place and flips it if inverted; with neither a normal
 * zone nor an own zone, the direction is upwards.
 */
#include "platform/particlekit/NormalEmitter.h"

namespace SPK
{
NormalEmitter::NormalEmitter(std::shared_ptr<Zone> normalZone, bool inverted)
    : m_NormalZone(std::move(normalZone)), m_Inverted(inverted)
{
}

Vector3D NormalEmitter::generateDirection(const Vector3D& position) const
{
    const Zone* zone = m_NormalZone ? m_NormalZone.get() : getZone().get();
    const Vector3D normal = zone != nullptr ? zone->computeNormal(position) : Vector3D(0.0f, -1.0f, 0.0f);
    return m_Inverted ? -normal : normal;
}
} // namespace SPK
