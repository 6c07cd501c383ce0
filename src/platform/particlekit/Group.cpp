/*
 * Keeps particles as parallel arrays in which one index means the same particle everywhere, and
 * advances them step by step. Each update ages and moves the particles, refreshes changing
 * parameters, runs the modifiers, removes the dead, launches new ones and then derives the
 * bounding box, distances and drawing order. Deaths are only flagged until the removal step, so
 * indices hold still while modifiers work. Whatever adds, drops or reorders particles must treat
 * all arrays alike.
 */
#include "platform/particlekit/Group.h"

#include "platform/particlekit/Emitter.h"
#include "platform/particlekit/KitRandom.h"
#include "platform/particlekit/Modifier.h"
#include "platform/particlekit/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>

namespace SPK
{
namespace
{
float clampRatio(float ratio)
{
    // A ratio that is not a number fails the first test and becomes 0.
    return ratio > 0.0f ? (ratio < 1.0f ? ratio : 1.0f) : 0.0f;
}

// Packs the survivors to the front in place, keeping their order. An empty array is one not in
// use, such as the distances when they are off, and stays empty.
template <typename T> void dropDead(std::vector<T>& values, const std::vector<unsigned char>& dead)
{
    if (values.empty())
        return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < dead.size(); ++i)
        if (dead[i] == 0)
            values[kept++] = values[i];
    values.resize(kept);
}

template <typename T> void reorder(std::vector<T>& values, const std::vector<std::uint32_t>& order)
{
    if (values.empty())
        return;
    std::vector<T> sorted;
    sorted.reserve(values.size());
    // Each entry of the order is the old index of the particle that belongs at this place.
    for (const std::uint32_t from : order)
        sorted.push_back(values[from]);
    values.swap(sorted);
}
} // namespace

Group::Group(std::shared_ptr<Model> model, std::size_t capacity)
    : m_Model(model ? std::move(model) : std::make_shared<Model>()), m_Capacity(capacity)
{
    // The enabled parameters and their kinds are read from the model once, here, so later updates
    // visit only these. A parameter that is both interpolated and mutable is treated as
    // interpolated.
    for (std::size_t i = 0; i < NB_PARAMS; ++i)
    {
        const auto param = static_cast<ModelParam>(i);
        if (!m_Model->isEnabled(param))
            continue;
        const EParamKind kind = m_Model->isInterpolated(param) ? EParamKind::INTERPOLATED
                                : m_Model->isMutable(param)    ? EParamKind::MUTABLE
                                                               : EParamKind::FIXED;
        m_Params.push_back({param, kind, m_Model->isRandom(param)});
        m_HasChangingParams = m_HasChangingParams || kind != EParamKind::FIXED;
    }
}

Group::~Group() = default;

void Group::enableDistanceComputation(bool enabled)
{
    m_DistanceComputation = enabled;
    if (!enabled)
        m_Sorting = false;
}

// Sorting needs distances, so the two switch on together; turning sorting off turns the distances
// off as well.
void Group::enableSorting(bool enabled)
{
    m_Sorting = enabled;
    m_DistanceComputation = enabled;
}

// Null and repeated emitters are ignored; one listed twice would launch twice in each update.
void Group::addEmitter(std::shared_ptr<Emitter> emitter)
{
    if (emitter && std::find(m_Emitters.begin(), m_Emitters.end(), emitter) == m_Emitters.end())
        m_Emitters.push_back(std::move(emitter));
}

void Group::addModifier(std::shared_ptr<Modifier> modifier)
{
    if (modifier && std::find(m_Modifiers.begin(), m_Modifiers.end(), modifier) == m_Modifiers.end())
        m_Modifiers.push_back(std::move(modifier));
}

float Group::getParticleParam(std::size_t index, ModelParam param) const
{
    // A disabled parameter has no stored values, so the model's default stands in.
    return m_Values[param].empty() ? Model::getDefaultValue(param) : m_Values[param][index];
}

float Group::getParticleDistance(std::size_t index) const
{
    return m_Distances.empty() ? 0.0f : m_Distances[index];
}

// The pointer lasts only until the next update, which may grow or swap the array.
const float* Group::getParamValues(ModelParam param) const
{
    return m_Model->isEnabled(param) ? m_Values[param].data() : nullptr;
}

// Only sets a flag, so killing a particle twice does no harm; the next removal in update takes it
// out.
void Group::killParticle(std::size_t index)
{
    m_Dead[index] = 1;
    m_HasDead = true;
}

// The death flags are left out: removeDead reads them while it packs the other arrays, and by the
// time of sorting they are all 0.
template <typename Function> void Group::forEachArray(Function function)
{
    function(m_Positions);
    function(m_OldPositions);
    function(m_Velocities);
    function(m_Ages);
    function(m_LifeTimes);
    function(m_InverseLifeTimes);
    for (const TParam& param : m_Params)
    {
        function(m_Values[param.param]);
        function(m_Starts[param.param]);
        function(m_Ends[param.param]);
    }
    function(m_Distances);
}

bool Group::update(float deltaTime)
{
    // A negative, infinite or non-numeric step changes nothing, since it would spoil ages and
    // positions for good. A step of 0 passes.
    if (!(deltaTime >= 0.0f) || !std::isfinite(deltaTime))
        return getNbParticles() > 0;
    age(deltaTime);
    move(deltaTime);
    if (m_HasChangingParams)
        updateParams();
    for (const std::shared_ptr<Modifier>& modifier : m_Modifiers)
        if (modifier->isActive())
            modifier->process(*this);
    // Removal comes before launching, so new particles can take the freed room. Those born now are
    // first aged, moved and modified in the next update.
    if (m_HasDead)
        removeDead();
    // The number has already left the emitter's tank when launch limits it to the free room.
    for (const std::shared_ptr<Emitter>& emitter : m_Emitters)
        launch(*emitter, emitter->updateNumber(deltaTime));
    if (m_AABBComputing)
        computeAABB();
    // Distances follow the launch so that they cover the new particles, and sorting relies on
    // them.
    if (m_DistanceComputation)
        computeDistances();
    else
        m_Distances.clear();
    if (m_Sorting)
        sortParticles();
    return getNbParticles() > 0;
}

void Group::age(float deltaTime)
{
    const std::size_t count = m_Ages.size();
    float* ages = m_Ages.data();
    if (m_Model->isImmortal())
    {
        for (std::size_t i = 0; i < count; ++i)
            ages[i] += deltaTime;
        return;
    }
    const float* lifeTimes = m_LifeTimes.data();
    unsigned char* dead = m_Dead.data();
    unsigned char anyDead = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        ages[i] += deltaTime;
        // A particle dies on reaching its lifetime, and also when the comparison has no valid
        // number. The flag is merged with OR so that a kill made before this update survives.
        const unsigned char over = ages[i] < lifeTimes[i] ? 0 : 1;
        dead[i] |= over;
        anyDead |= over;
    }
    m_HasDead = m_HasDead || anyDead != 0;
}

void Group::move(float deltaTime)
{
    const std::size_t count = m_Positions.size();
    const Vector3D pull = m_Gravity * deltaTime;
    Vector3D* positions = m_Positions.data();
    Vector3D* oldPositions = m_OldPositions.data();
    Vector3D* velocities = m_Velocities.data();
    for (std::size_t i = 0; i < count; ++i)
    {
        // The place before the step is kept, which gives the particle's path over this step.
        oldPositions[i] = positions[i];
        // Velocity changes before position: from rest, a pull of -10 over 0.1 s gives a velocity
        // of -1 and a move of -0.1 in this same step.
        velocities[i] += pull;
        positions[i] += velocities[i] * deltaTime;
    }
}

void Group::updateParams()
{
    const std::size_t count = m_Ages.size();
    const float* ages = m_Ages.data();
    const float* inverseLifeTimes = m_InverseLifeTimes.data();
    // The mutable parameters move together, in one pass over the particles.
    struct TLerp
    {
        float* values;
        const float* starts;
        const float* ends;
    };
    // Holds raw pointers into the arrays, which is fine because nothing here changes their size.
    std::array<TLerp, NB_PARAMS> lerps;
    std::size_t lerpCount = 0;
    for (const TParam& param : m_Params)
    {
        if (param.kind == EParamKind::MUTABLE)
            lerps[lerpCount++] = {m_Values[param.param].data(), m_Starts[param.param].data(),
                                  m_Ends[param.param].data()};
        else if (param.kind == EParamKind::INTERPOLATED)
        {
            const Interpolator& interpolator = *m_Model->getInterpolator(param.param);
            // An empty graph has nothing to give, so the values stay as they were at birth.
            if (interpolator.getGraph().empty())
                continue;
            float* values = m_Values[param.param].data();
            // For interpolated parameters the starts array holds the place drawn at birth, not a
            // start value.
            const float* places = m_Starts[param.param].data();
            for (std::size_t i = 0; i < count; ++i)
                values[i] = interpolator.interpolate(ages[i] * inverseLifeTimes[i], places[i]);
        }
    }
    if (lerpCount == 0)
        return;
    for (std::size_t i = 0; i < count; ++i)
    {
        // The inverse is 0 for a zero or infinite lifetime, which keeps such particles at their
        // start values. At age 1 of 4 the ratio is 0.25, so a value going from 2 to 6 stands at 3.
        const float ratio = clampRatio(ages[i] * inverseLifeTimes[i]);
        for (std::size_t k = 0; k < lerpCount; ++k)
        {
            const TLerp& lerp = lerps[k];
            lerp.values[i] = lerp.starts[i] + (lerp.ends[i] - lerp.starts[i]) * ratio;
        }
    }
}

void Group::removeDead()
{
    forEachArray([this](auto& values) { dropDead(values, m_Dead); });
    // The flags are reset last, at the new length, because every array before was packed by them.
    m_Dead.assign(m_Positions.size(), 0);
    m_HasDead = false;
}

void Group::launch(const Emitter& emitter, unsigned int count)
{
    // The test before subtracting keeps the unsigned difference from wrapping around when the
    // group is full.
    const std::size_t room = m_Capacity > getNbParticles() ? m_Capacity - getNbParticles() : 0;
    const std::size_t launched = std::min<std::size_t>(count, room);
    for (std::size_t k = 0; k < launched; ++k)
    {
        const float lifeTime = randomFloat(m_Model->getLifeTimeMin(), m_Model->getLifeTimeMax());
        m_Ages.push_back(0.0f);
        m_LifeTimes.push_back(lifeTime);
        // Stored once so that updates multiply instead of divide; a lifetime of 4 gives 0.25.
        m_InverseLifeTimes.push_back(lifeTime > 0.0f && std::isfinite(lifeTime) ? 1.0f / lifeTime : 0.0f);
        bornParams();
        Vector3D position;
        Vector3D velocity;
        emitter.emit(position, velocity);
        m_Positions.push_back(position);
        // Starting with equal old and new positions gives the newborn no path yet.
        m_OldPositions.push_back(position);
        m_Velocities.push_back(velocity);
        // Distances in use must stay as long as the other arrays; the 0 is a placeholder until
        // computeDistances runs.
        if (!m_Distances.empty())
            m_Distances.push_back(0.0f);
        m_Dead.push_back(0);
    }
}

void Group::bornParams()
{
    for (const TParam& param : m_Params)
    {
        const ModelParam p = param.param;
        // Reads the model value at the given index or, for a random parameter, draws between it
        // and the next one. A random mutable parameter with values 1, 2, 5, 6 starts between 1 and
        // 2 and ends between 5 and 6.
        const auto value = [this, p, &param](std::size_t minimum)
        {
            const float low = m_Model->getParamValue(p, minimum);
            return param.random ? randomFloat(low, m_Model->getParamValue(p, minimum + 1)) : low;
        };
        float start = 0.0f;
        float end = 0.0f;
        float now = 0.0f;
        switch (param.kind)
        {
        case EParamKind::FIXED:
            now = value(0);
            break;
        case EParamKind::MUTABLE:
            start = value(0);
            end = value(2);
            now = start;
            break;
        case EParamKind::INTERPOLATED:
        {
            // The place is drawn once and kept, so a particle holds the same place in the graph's
            // spread for life.
            start = param.random ? randomFloat(0.0f, 1.0f) : 0.0f;
            const Interpolator& interpolator = *m_Model->getInterpolator(p);
            now = interpolator.getGraph().empty() ? Model::getDefaultValue(p) : interpolator.interpolate(0.0f, start);
            break;
        }
        }
        // All three arrays grow for every kind, even where start and end go unused, because
        // removal and sorting index them alike.
        m_Values[p].push_back(now);
        m_Starts[p].push_back(start);
        m_Ends[p].push_back(end);
    }
}

void Group::computeAABB()
{
    if (m_Positions.empty())
    {
        m_AABBMin = m_AABBMax = Vector3D();
        return;
    }
    // Starting from a real particle keeps the origin out of the box when no particle is near it.
    m_AABBMin = m_AABBMax = m_Positions.front();
    for (const Vector3D& position : m_Positions)
    {
        // fmin and fmax prefer a number over a non-number, so one broken coordinate does not spoil
        // the box.
        m_AABBMin = Vector3D(std::fmin(m_AABBMin.x, position.x), std::fmin(m_AABBMin.y, position.y),
                             std::fmin(m_AABBMin.z, position.z));
        m_AABBMax = Vector3D(std::fmax(m_AABBMax.x, position.x), std::fmax(m_AABBMax.y, position.y),
                             std::fmax(m_AABBMax.z, position.z));
    }
}

void Group::computeDistances()
{
    m_Distances.resize(m_Positions.size());
    for (std::size_t i = 0; i < m_Positions.size(); ++i)
    {
        // The squared distance gives the same order without a square root; getParticleDistance
        // returns it as it is.
        const float distance = (m_Positions[i] - m_CameraPosition).getSqrNorm();
        // A distance that is not a number sorts as the farthest.
        m_Distances[i] = std::isnan(distance) ? std::numeric_limits<float>::infinity() : distance;
    }
}

void Group::sortParticles()
{
    std::vector<std::uint32_t> order(m_Positions.size());
    std::iota(order.begin(), order.end(), 0u);
    // Sorts indices, farthest first, and then applies that order to each array: distances 1, 9, 4
    // give the order 1, 2, 0. The stable sort keeps equally distant particles in their current
    // order, so they do not swap places between updates.
    std::stable_sort(order.begin(), order.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return m_Distances[a] > m_Distances[b]; });
    forEachArray([&order](auto& values) { reorder(values, order); });
}

void Group::render() const
{
    // A group without an active renderer still updates but draws nothing.
    if (m_Renderer && m_Renderer->isActive())
        m_Renderer->render(*this);
}
} // namespace SPK
