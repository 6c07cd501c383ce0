#pragma once

#include "particles/MEmitter.h"

namespace Vosk
{
// The description of a particle-effect group's emitter.
class CEmitterData : public Generated::MEmitter
{
};
} // namespace Vosk
