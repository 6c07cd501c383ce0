#pragma once

#include "particles/MRenderer.h"

namespace Vosk
{
// The description of a particle-effect group's renderer.
class CRendererData : public Generated::MRenderer
{
};
} // namespace Vosk
