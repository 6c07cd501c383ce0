/*
 * Keeps a graph of points sorted by x, with no x twice, and reads values from it by binary search.
 * A lookup first wraps x when looping, then finds the points on either side, picks a value between
 * y0 and y1 at each by the particle's ratio, and blends the two linearly.
 */
#include "platform/particlekit/Interpolator.h"

#include <algorithm>
#include <cmath>

namespace SPK
{
namespace
{
constexpr float TWO_PI = 6.28318530718f;

float entryValue(const InterpolatorEntry& entry, float ratio)
{
    return entry.y0 + (entry.y1 - entry.y0) * ratio;
}

bool lessX(const InterpolatorEntry& entry, float x)
{
    return entry.x < x;
}
} // namespace

void Interpolator::addEntry(float x, float y0, float y1)
{
    // A point without a place on the x axis would break the order of the graph.
    if (!std::isfinite(x))
        return;
    // Finds the first point not before x, which is either the point to replace or the place to
    // insert that keeps the order.
    const auto at = std::lower_bound(m_Entries.begin(), m_Entries.end(), x, lessX);
    if (at != m_Entries.end() && at->x == x)
        *at = {x, y0, y1};
    else
        m_Entries.insert(at, {x, y0, y1});
}

void Interpolator::generateSinCurve(float period, float amplitudeMin, float amplitudeMax, float offsetX, float offsetY,
                                    float startX, unsigned int length, unsigned int samplesPerPeriod)
{
    if (!(period > 0.0f) || !std::isfinite(period) || length == 0 || samplesPerPeriod == 0)
        return;
    // Widened before multiplying so that the product of two large counts does not overflow. The
    // loop includes the end: 2 periods of 4 samples give 9 points.
    const unsigned long long count = static_cast<unsigned long long>(length) * samplesPerPeriod;
    const float step = period / static_cast<float>(samplesPerPeriod);
    for (unsigned long long i = 0; i <= count; ++i)
    {
        // Computed from the index, not summed up, so rounding errors do not pile up along the
        // curve.
        const float x = startX + static_cast<float>(i) * step;
        const float wave = std::sin(TWO_PI * (x - offsetX) / period);
        addEntry(x, amplitudeMin * wave + offsetY, amplitudeMax * wave + offsetY);
    }
}

// Needs a graph that is not empty. For points from 1 to 3, x = 3.5 becomes 1.5 and x = 0.5 becomes
// 2.5; the last point itself wraps to the first. A single point has no span, so x is returned as
// it is.
float Interpolator::wrap(float x) const
{
    const float first = m_Entries.front().x;
    const float span = m_Entries.back().x - first;
    if (!(span > 0.0f) || !std::isfinite(x))
        return x;
    float offset = std::fmod(x - first, span);
    if (offset < 0.0f)
        offset += span;
    return first + offset;
}

float Interpolator::interpolate(float x, float ratio) const
{
    if (m_Entries.empty())
        return 0.0f;
    if (m_Looping)
        x = wrap(x);
    // Takes the first point strictly after x, so the two neighbours differ in x and the division
    // below is never by zero.
    const auto next = std::upper_bound(m_Entries.begin(), m_Entries.end(), x,
                                       [](float value, const InterpolatorEntry& entry) { return value < entry.x; });
    if (next == m_Entries.begin())
        return entryValue(m_Entries.front(), ratio);
    if (next == m_Entries.end())
        return entryValue(m_Entries.back(), ratio);
    const InterpolatorEntry& previous = *(next - 1);
    const float start = entryValue(previous, ratio);
    const float end = entryValue(*next, ratio);
    return start + (end - start) * (x - previous.x) / (next->x - previous.x);
}
} // namespace SPK
