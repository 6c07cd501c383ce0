/*
 * Maps the engine's random float linearly onto the span from min to max.
 */
#include "platform/particlekit/KitRandom.h"

#include "core/CRandomGenerator.h"

namespace SPK
{
float randomFloat(float min, float max)
{
    return min + (max - min) * Zell::RandomFloat();
}
} // namespace SPK
