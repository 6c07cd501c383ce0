#pragma once

namespace SPK
{
// A float between min and max (either order) from the engine's random generator; every random
// number of the kit comes from here.
float randomFloat(float min, float max);
} // namespace SPK
