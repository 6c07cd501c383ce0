/*
 * Turns elapsed time into steps and passes each to the groups in the order they were added. update
 * cuts the time to the clamp first, then either takes it as one step or, in adaptive mode, saves
 * it up and divides it. The settings are shared by all systems, while the saved time belongs to
 * each system.
 */
#include "platform/particlekit/System.h"

#include "platform/particlekit/Group.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace SPK
{
namespace
{
struct TStepSettings
{
    bool clampEnabled = false;
    float clamp = 1.0f;
    StepMode mode = STEP_REAL;
    float minStep = 0.0f;
    float maxStep = 0.0f;
};

TStepSettings& Settings()
{
    // Created at the first call, so it is ready even when used by another static object's
    // constructor.
    static TStepSettings settings;
    return settings;
}

// More steps than this in one update stretch each step instead; only an unclamped update can ask for them.
constexpr float MAX_STEPS = 100000.0f;
} // namespace

System::~System() = default;

void System::addGroup(std::shared_ptr<Group> group)
{
    if (group && std::find(m_Groups.begin(), m_Groups.end(), group) == m_Groups.end())
        m_Groups.push_back(std::move(group));
}

std::size_t System::getNbParticles() const
{
    std::size_t count = 0;
    for (const std::shared_ptr<Group>& group : m_Groups)
        count += group->getNbParticles();
    return count;
}

bool System::stepGroups(float step)
{
    prepareStep();
    bool alive = false;
    // The update stands before the ||, since otherwise the first living group would keep the later
    // ones from being stepped.
    for (const std::shared_ptr<Group>& group : m_Groups)
        alive = group->update(step) || alive;
    return alive;
}

bool System::update(float deltaTime)
{
    // The negated comparison catches NaN as well as negative time.
    if (!(deltaTime >= 0.0f) || !std::isfinite(deltaTime))
        return getNbParticles() > 0;
    const TStepSettings& settings = Settings();
    if (settings.clampEnabled && deltaTime > settings.clamp)
        deltaTime = settings.clamp;
    if (settings.mode != STEP_ADAPTIVE)
        return stepGroups(deltaTime);

    m_PendingTime += deltaTime;
    if (m_PendingTime < settings.minStep)
        return getNbParticles() > 0;
    // Takes all the saved time and empties the store at once, so no time is stepped twice.
    const float time = std::exchange(m_PendingTime, 0.0f);
    // With 0.25 s and a maximum of 0.1, ceil(2.5) gives 3 steps of about 0.083 s. The lower bound
    // of 1 keeps the division defined for a time of 0; a maximum of 0 means one undivided step.
    const float steps =
        settings.maxStep > 0.0f ? std::fmin(std::fmax(1.0f, std::ceil(time / settings.maxStep)), MAX_STEPS) : 1.0f;
    const float step = time / steps;
    bool alive = false;
    // Only the last step's answer counts, as it describes the groups after the update.
    for (int i = 0; i < static_cast<int>(steps); ++i)
        alive = stepGroups(step);
    return alive;
}

void System::render()
{
    for (const std::shared_ptr<Group>& group : m_Groups)
        group->render();
}

void System::setClampStep(bool enabled, float clamp)
{
    Settings().clampEnabled = enabled;
    Settings().clamp = clamp;
}

void System::useAdaptiveStep(float minStep, float maxStep)
{
    Settings().mode = STEP_ADAPTIVE;
    Settings().minStep = minStep;
    Settings().maxStep = maxStep;
}

void System::useRealStep()
{
    Settings().mode = STEP_REAL;
}

bool System::isClampStepEnabled()
{
    return Settings().clampEnabled;
}

float System::getClampStep()
{
    return Settings().clamp;
}

StepMode System::getStepMode()
{
    return Settings().mode;
}

float System::getMinStep()
{
    return Settings().minStep;
}

float System::getMaxStep()
{
    return Settings().maxStep;
}
} // namespace SPK
