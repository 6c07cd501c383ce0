#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace SPK
{
class Group;

// How a system turns the time it is given into steps of its groups.
enum StepMode
{
    STEP_REAL = 0,     // one step of the time given
    STEP_ADAPTIVE = 1, // equal steps no longer than the maximum; time below the minimum waits for more
};

// Particle groups advanced together.
//
// The step settings belong to the kit and hold for every system: the program sets them once at
// start. Before that, steps are taken as they come.
class System
{
  public:
    System() = default;
    virtual ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // A group that is none or already there is ignored.
    void addGroup(std::shared_ptr<Group> group);
    std::size_t getNbGroups() const { return m_Groups.size(); }
    const std::shared_ptr<Group>& getGroup(std::size_t index) const { return m_Groups[index]; }
    std::size_t getNbParticles() const;

    // Advances every group by the seconds, under the step settings; time that is negative or not
    // finite is ignored. Returns whether any group holds particles.
    bool update(float deltaTime);
    // Draws every group.
    virtual void render();

    // A time given to update beyond the clamp is cut to it.
    static void setClampStep(bool enabled, float clamp = 1.0f);
    static void useAdaptiveStep(float minStep, float maxStep);
    static void useRealStep();
    static bool isClampStepEnabled();
    static float getClampStep();
    static StepMode getStepMode();
    static float getMinStep();
    static float getMaxStep();

  protected:
    // Before each step of the groups.
    virtual void prepareStep() {}

  private:
    bool stepGroups(float step);

    std::vector<std::shared_ptr<Group>> m_Groups;
    // Adaptive steps: time given but not yet stepped.
    float m_PendingTime = 0.0f;
};
} // namespace SPK
