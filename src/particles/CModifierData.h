#pragma once

#include "particles/MModifier.h"

namespace Vosk
{
// The description of a particle-effect group's modifier.
class CModifierData : public Generated::MModifier
{
};
} // namespace Vosk
