#pragma once

#include "particles/MZone.h"

namespace Vosk
{
// The description of a particle-effect group's zone.
class CZoneData : public Generated::MZone
{
};
} // namespace Vosk
