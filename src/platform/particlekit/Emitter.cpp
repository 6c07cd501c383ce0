/*
 * Turns elapsed time into a number of particles and gives each one a position and velocity.
 * updateNumber changes the tank and the carried fraction, so it belongs once in each step, with
 * emit following for the particles launched.
 */
#include "platform/particlekit/Emitter.h"

#include "platform/particlekit/KitRandom.h"

#include <cmath>
#include <utility>

namespace SPK
{
namespace
{
// More than any group holds; keeps an absurd flow from overflowing the count.
constexpr double MAX_LAUNCH = 1.0e9;
} // namespace

void Emitter::setZone(std::shared_ptr<Zone> zone, bool full)
{
    m_Zone = std::move(zone);
    m_FullZone = full;
}

void Emitter::setForce(float min, float max)
{
    m_ForceMin = min;
    m_ForceMax = max;
}

unsigned int Emitter::updateNumber(float deltaTime)
{
    if (!m_Active || m_Tank == 0)
        return 0;
    unsigned int count = 0;
    if (m_Flow < 0.0f)
    {
        // An unlimited tank has no whole amount to launch at once.
        if (m_Tank < 0)
            return 0;
        count = static_cast<unsigned int>(m_Tank);
    }
    else
    {
        // Flow 30 over 0.05 s wants 1.5: one is launched and 0.5 carries over, so the next equal
        // step launches two.
        const double wanted = m_Fraction + static_cast<double>(m_Flow) * static_cast<double>(deltaTime);
        if (!(wanted > 0.0))
            return 0;
        const double whole = std::floor(wanted < MAX_LAUNCH ? wanted : MAX_LAUNCH);
        // At the cap the remainder is dropped, or it would pile up.
        m_Fraction = wanted < MAX_LAUNCH ? wanted - whole : 0.0;
        count = static_cast<unsigned int>(whole);
    }
    if (m_Tank > 0)
    {
        if (count > static_cast<unsigned int>(m_Tank))
            count = static_cast<unsigned int>(m_Tank);
        m_Tank -= static_cast<int>(count);
    }
    return count;
}

void Emitter::emit(Vector3D& position, Vector3D& velocity) const
{
    position = m_Zone ? m_Zone->generatePosition(m_FullZone) : Vector3D();
    // The direction may depend on the birth position, so that is settled first.
    const Vector3D direction = generateDirection(position);
    velocity = direction * randomFloat(m_ForceMin, m_ForceMax);
}
} // namespace SPK
