#pragma once

#include "particles/MModel.h"

#include <memory>

namespace SPK
{
class Model;
}

namespace Vosk
{
// The description of a particle-effect group's model.
class CModelData : public Generated::MModel
{
  public:
    // A new kit model with the four flag sets, the values of the enabled parameters whose lists
    // hold 1, 2 or 4 numbers, the life time and immortality.
    std::shared_ptr<SPK::Model> BuildModel() const;
};
} // namespace Vosk
