#pragma once

#include "platform/particlekit/Modifier.h"

namespace SPK
{
// Kills the particles it meets. It acts on every trigger but ALWAYS, and by default on the particles
// inside its zone.
class Destroyer : public Modifier
{
  public:
    explicit Destroyer(std::shared_ptr<Zone> zone = nullptr, unsigned int trigger = INSIDE_ZONE);

  protected:
    void modify(Group& group, std::size_t index, const Vector3D& hit, const Vector3D& normal) const override;
};
} // namespace SPK
