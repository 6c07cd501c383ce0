#pragma once

#include "particles/MInterpolator.h"

namespace Vosk
{
// The description of a particle-effect group's interpolator.
class CInterpolatorData : public Generated::MInterpolator
{
};
} // namespace Vosk
