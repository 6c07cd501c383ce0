#pragma once

#include "platform/particlekit/Modifier.h"

namespace SPK
{
// Bounces particles off its zone's border: the speed across the border is turned back and scaled by
// the bouncing ratio, the speed along it scaled by the friction. It acts on the crossing triggers,
// by default on every crossing.
class Obstacle : public Modifier
{
  public:
    explicit Obstacle(std::shared_ptr<Zone> zone = nullptr, float bouncingRatio = 1.0f, float friction = 1.0f);

    // A negative ratio is taken as 0.
    void setBouncingRatio(float ratio) { m_BouncingRatio = ratio > 0.0f ? ratio : 0.0f; }
    float getBouncingRatio() const { return m_BouncingRatio; }
    void setFriction(float friction) { m_Friction = friction; }
    float getFriction() const { return m_Friction; }

  protected:
    void modify(Group& group, std::size_t index, const Vector3D& hit, const Vector3D& normal) const override;

  private:
    float m_BouncingRatio = 1.0f;
    float m_Friction = 1.0f;
};
} // namespace SPK
