#pragma once

#include "platform/particlekit/Interpolator.h"

#include <array>
#include <cstddef>

namespace SPK
{
// The values a particle carries besides its position and velocity.
enum ModelParam
{
    PARAM_RED = 0,
    PARAM_GREEN,
    PARAM_BLUE,
    PARAM_ALPHA,
    PARAM_SIZE,
    PARAM_MASS,
    PARAM_ANGLE,
    PARAM_TEXTURE_INDEX,
    PARAM_ROTATION_SPEED,
    PARAM_CUSTOM_0,
    PARAM_CUSTOM_1,
    PARAM_CUSTOM_2,
};
constexpr std::size_t NB_PARAMS = 12;

// Bit sets of parameters: 1 << the parameter.
enum ModelParamFlag : unsigned int
{
    FLAG_NONE = 0,
    FLAG_RED = 1u << PARAM_RED,
    FLAG_GREEN = 1u << PARAM_GREEN,
    FLAG_BLUE = 1u << PARAM_BLUE,
    FLAG_ALPHA = 1u << PARAM_ALPHA,
    FLAG_SIZE = 1u << PARAM_SIZE,
    FLAG_MASS = 1u << PARAM_MASS,
    FLAG_ANGLE = 1u << PARAM_ANGLE,
    FLAG_TEXTURE_INDEX = 1u << PARAM_TEXTURE_INDEX,
    FLAG_ROTATION_SPEED = 1u << PARAM_ROTATION_SPEED,
    FLAG_CUSTOM_0 = 1u << PARAM_CUSTOM_0,
    FLAG_CUSTOM_1 = 1u << PARAM_CUSTOM_1,
    FLAG_CUSTOM_2 = 1u << PARAM_CUSTOM_2,
    FLAG_ALL = (1u << NB_PARAMS) - 1,
};

// How the particles of a group are born and how their parameters change over their lives.
//
// Only enabled parameters vary; the others keep their default (1 for colours, alpha, size and mass,
// 0 for the rest). An enabled parameter is fixed from birth, mutable (from a start value to an end
// value over the life), or interpolated (by its interpolator over the life); interpolated wins over
// mutable. A random parameter draws its start (and end) between a minimum and a maximum at birth;
// a random interpolated parameter draws its place between the two values of its graph's points.
// Bits beyond the known parameters are ignored.
class Model
{
  public:
    explicit Model(unsigned int enableFlag = FLAG_RED | FLAG_GREEN | FLAG_BLUE, unsigned int mutableFlag = FLAG_NONE,
                   unsigned int randomFlag = FLAG_NONE, unsigned int interpolatedFlag = FLAG_NONE);

    // Each returns false and changes nothing for a parameter that is not enabled.
    // One value for the whole life.
    bool setParam(ModelParam param, float value);
    // Start and end of a mutable parameter; otherwise the minimum and maximum of the value at birth
    // (the minimum alone when the parameter is not random).
    bool setParam(ModelParam param, float a, float b);
    bool setParam(ModelParam param, float startMin, float startMax, float endMin, float endMax);
    // 0 start minimum, 1 start maximum, 2 end minimum, 3 end maximum.
    float getParamValue(ModelParam param, std::size_t index) const { return m_Values[param][index]; }
    static float getDefaultValue(ModelParam param);

    void setLifeTime(float min, float max);
    float getLifeTimeMin() const { return m_LifeTimeMin; }
    float getLifeTimeMax() const { return m_LifeTimeMax; }
    void setImmortal(bool immortal) { m_Immortal = immortal; }
    bool isImmortal() const { return m_Immortal; }

    unsigned int getEnabledFlag() const { return m_Enabled; }
    unsigned int getMutableFlag() const { return m_Mutable; }
    unsigned int getRandomFlag() const { return m_Random; }
    unsigned int getInterpolatedFlag() const { return m_Interpolated; }
    bool isEnabled(ModelParam param) const { return (m_Enabled & (1u << param)) != 0; }
    bool isMutable(ModelParam param) const { return (m_Mutable & (1u << param)) != 0; }
    bool isRandom(ModelParam param) const { return (m_Random & (1u << param)) != 0; }
    bool isInterpolated(ModelParam param) const { return (m_Interpolated & (1u << param)) != 0; }

    // The interpolator of an interpolated parameter; none for the others.
    Interpolator* getInterpolator(ModelParam param);
    const Interpolator* getInterpolator(ModelParam param) const;

  private:
    unsigned int m_Enabled;
    unsigned int m_Mutable;
    unsigned int m_Random;
    unsigned int m_Interpolated;
    std::array<std::array<float, 4>, NB_PARAMS> m_Values{};
    std::array<Interpolator, NB_PARAMS> m_Interpolators;
    float m_LifeTimeMin = 1.0f;
    float m_LifeTimeMax = 1.0f;
    bool m_Immortal = false;
};
} // namespace SPK
