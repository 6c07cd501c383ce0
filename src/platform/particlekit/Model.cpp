/*
 * Holds which parameters vary, in what way, and between which values. The constructor trims the
 * flag sets so that they agree with each other; the shorter setParam() forms spread their values
 * over four slots and leave the check for enabled parameters to the longest form.
 */
#include "platform/particlekit/Model.h"

namespace SPK
{
// The other sets are masked with m_Enabled, which must therefore stay declared before them. Red
// asked for as both mutable and interpolated ends up interpolated only.
Model::Model(unsigned int enableFlag, unsigned int mutableFlag, unsigned int randomFlag, unsigned int interpolatedFlag)
    : m_Enabled(enableFlag & FLAG_ALL), m_Mutable(mutableFlag & m_Enabled & ~interpolatedFlag),
      m_Random(randomFlag & m_Enabled), m_Interpolated(interpolatedFlag & m_Enabled)
{
    for (std::size_t param = 0; param < NB_PARAMS; ++param)
        m_Values[param].fill(getDefaultValue(static_cast<ModelParam>(param)));
}

float Model::getDefaultValue(ModelParam param)
{
    switch (param)
    {
    case PARAM_RED:
    case PARAM_GREEN:
    case PARAM_BLUE:
    case PARAM_ALPHA:
    case PARAM_SIZE:
    case PARAM_MASS:
        return 1.0f;
    default:
        return 0.0f;
    }
}

bool Model::setParam(ModelParam param, float value)
{
    return setParam(param, value, value, value, value);
}

bool Model::setParam(ModelParam param, float a, float b)
{
    // For a mutable parameter, 1 and 0 are stored as 1, 1, 0, 0, a change over life; otherwise as
    // 1, 0, 1, 0, a range at birth.
    if (isMutable(param))
        return setParam(param, a, a, b, b);
    return setParam(param, a, b, a, b);
}

bool Model::setParam(ModelParam param, float startMin, float startMax, float endMin, float endMax)
{
    if (!isEnabled(param))
        return false;
    m_Values[param] = {startMin, startMax, endMin, endMax};
    return true;
}

void Model::setLifeTime(float min, float max)
{
    m_LifeTimeMin = min;
    m_LifeTimeMax = max;
}

Interpolator* Model::getInterpolator(ModelParam param)
{
    // The pointer leads into the model's own array, so it must not outlive the model.
    return isInterpolated(param) ? &m_Interpolators[param] : nullptr;
}

const Interpolator* Model::getInterpolator(ModelParam param) const
{
    return isInterpolated(param) ? &m_Interpolators[param] : nullptr;
}
} // namespace SPK
