#pragma once

#include <cstddef>
#include <vector>

namespace SPK
{
// What an interpolator's x is taken from.
enum InterpolationType
{
    INTERPOLATOR_LIFETIME = 0, // the particle's age over its life time, 0 to 1
};

// One point of an interpolator's graph: each particle takes a value between y0 and y1, by a ratio
// drawn at its birth.
struct InterpolatorEntry
{
    float x = 0.0f;
    float y0 = 0.0f;
    float y1 = 0.0f;
};

// A graph of points that gives a model parameter its value over a particle's life, linear between
// the points and flat beyond the first and the last.
class Interpolator
{
  public:
    void setType(InterpolationType type) { m_Type = type; }
    InterpolationType getType() const { return m_Type; }
    // Looping wraps x into the range from the first to the last point.
    void enableLooping(bool looping) { m_Looping = looping; }
    bool isLoopingEnabled() const { return m_Looping; }

    // A point at an x already in the graph replaces that point; an x that is not finite is ignored.
    void addEntry(float x, float y) { addEntry(x, y, y); }
    void addEntry(float x, float y0, float y1);
    void clearGraph() { m_Entries.clear(); }
    const std::vector<InterpolatorEntry>& getGraph() const { return m_Entries; }

    // Adds the points of y = amplitude * sin(2 pi (x - offsetX) / period) + offsetY over "length"
    // periods from startX, "samplesPerPeriod" points per period and one at the end; y0 takes the
    // minimum amplitude, y1 the maximum. A period that is not positive, or no length or samples,
    // adds nothing.
    void generateSinCurve(float period, float amplitudeMin, float amplitudeMax, float offsetX, float offsetY,
                          float startX, unsigned int length, unsigned int samplesPerPeriod);

    // The value at x for a particle's ratio between y0 and y1; 0 for an empty graph.
    float interpolate(float x, float ratio) const;

  private:
    float wrap(float x) const;

    std::vector<InterpolatorEntry> m_Entries;
    InterpolationType m_Type = INTERPOLATOR_LIFETIME;
    bool m_Looping = false;
};
} // namespace SPK
