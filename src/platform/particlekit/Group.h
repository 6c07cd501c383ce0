#pragma once

#include "platform/particlekit/Model.h"
#include "platform/particlekit/Vector3D.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace SPK
{
class Emitter;
class Modifier;
class Renderer;

// The particles of one model, with the emitters that launch them, the modifiers that act on them
// and the renderer that draws them; at most "capacity" particles live at a time.
//
// A step ages the particles, kills those past their life time, moves the others under gravity,
// updates their parameters, runs the modifiers, drops the dead and launches new particles. The
// particles stay in the order of their birth, or from far to near the camera when sorting.
class Group
{
  public:
    // A group without a model takes a default one.
    Group(std::shared_ptr<Model> model, std::size_t capacity);
    ~Group();

    const std::shared_ptr<Model>& getModel() const { return m_Model; }
    std::size_t getCapacity() const { return m_Capacity; }

    void setGravity(const Vector3D& gravity) { m_Gravity = gravity; }
    const Vector3D& getGravity() const { return m_Gravity; }
    // The box around the particles after each step.
    void enableAABBComputing(bool enabled) { m_AABBComputing = enabled; }
    bool isAABBComputingEnabled() const { return m_AABBComputing; }
    const Vector3D& getAABBMin() const { return m_AABBMin; }
    const Vector3D& getAABBMax() const { return m_AABBMax; }
    // Each particle's squared distance to the camera after each step; off also switches sorting off.
    void enableDistanceComputation(bool enabled);
    bool isDistanceComputationEnabled() const { return m_DistanceComputation; }
    // Sorting needs the distances: distance computation follows this switch.
    void enableSorting(bool enabled);
    bool isSortingEnabled() const { return m_Sorting; }
    void setCameraPosition(const Vector3D& position) { m_CameraPosition = position; }

    // An emitter that is none or already there is ignored.
    void addEmitter(std::shared_ptr<Emitter> emitter);
    std::size_t getNbEmitters() const { return m_Emitters.size(); }
    const std::shared_ptr<Emitter>& getEmitter(std::size_t index) const { return m_Emitters[index]; }
    // A modifier that is none or already there is ignored.
    void addModifier(std::shared_ptr<Modifier> modifier);
    std::size_t getNbModifiers() const { return m_Modifiers.size(); }
    const std::shared_ptr<Modifier>& getModifier(std::size_t index) const { return m_Modifiers[index]; }
    // None is allowed: the group then draws nothing.
    void setRenderer(std::shared_ptr<Renderer> renderer) { m_Renderer = std::move(renderer); }
    const std::shared_ptr<Renderer>& getRenderer() const { return m_Renderer; }

    // One step of the given seconds, as it comes; a step that is negative or not finite does
    // nothing. Returns whether the group holds particles afterwards.
    bool update(float deltaTime);
    // Draws the particles through the renderer, when it has an active one.
    void render() const;

    std::size_t getNbParticles() const { return m_Positions.size(); }
    const Vector3D& getParticlePosition(std::size_t index) const { return m_Positions[index]; }
    // Where the particle was before the last step (its birth place for a new one).
    const Vector3D& getParticleOldPosition(std::size_t index) const { return m_OldPositions[index]; }
    const Vector3D& getParticleVelocity(std::size_t index) const { return m_Velocities[index]; }
    void setParticlePosition(std::size_t index, const Vector3D& position) { m_Positions[index] = position; }
    void setParticleVelocity(std::size_t index, const Vector3D& velocity) { m_Velocities[index] = velocity; }
    float getParticleAge(std::size_t index) const { return m_Ages[index]; }
    float getParticleLifeTime(std::size_t index) const { return m_LifeTimes[index]; }
    // The model's default for a parameter that is not enabled.
    float getParticleParam(std::size_t index, ModelParam param) const;
    float getParticleDistance(std::size_t index) const;
    // A killed particle stays until the end of the step.
    bool isParticleAlive(std::size_t index) const { return m_Dead[index] == 0; }
    void killParticle(std::size_t index);

    // What renderers draw from: every particle's position, and a parameter's values (none for a
    // parameter that is not enabled).
    const Vector3D* getPositions() const { return m_Positions.data(); }
    const float* getParamValues(ModelParam param) const;

  private:
    enum class EParamKind
    {
        FIXED,
        MUTABLE,
        INTERPOLATED,
    };
    struct TParam
    {
        ModelParam param;
        EParamKind kind;
        bool random;
    };

    void age(float deltaTime);
    void move(float deltaTime);
    void updateParams();
    void removeDead();
    void launch(const Emitter& emitter, unsigned int count);
    void bornParams();
    void computeAABB();
    void computeDistances();
    void sortParticles();
    // Calls the function on each array that holds one value per particle.
    template <typename Function> void forEachArray(Function function);

    std::shared_ptr<Model> m_Model;
    std::size_t m_Capacity;
    std::vector<TParam> m_Params;
    bool m_HasChangingParams = false;

    Vector3D m_Gravity;
    bool m_AABBComputing = false;
    bool m_DistanceComputation = false;
    bool m_Sorting = false;
    Vector3D m_AABBMin;
    Vector3D m_AABBMax;
    Vector3D m_CameraPosition;

    std::vector<std::shared_ptr<Emitter>> m_Emitters;
    std::vector<std::shared_ptr<Modifier>> m_Modifiers;
    std::shared_ptr<Renderer> m_Renderer;

    std::vector<Vector3D> m_Positions;
    std::vector<Vector3D> m_OldPositions;
    std::vector<Vector3D> m_Velocities;
    std::vector<float> m_Ages;
    std::vector<float> m_LifeTimes;
    std::vector<float> m_InverseLifeTimes;
    // Per enabled parameter: its value; the start and end of a mutable one; the place between the
    // graph's two values of an interpolated one (in the starts).
    std::array<std::vector<float>, NB_PARAMS> m_Values;
    std::array<std::vector<float>, NB_PARAMS> m_Starts;
    std::array<std::vector<float>, NB_PARAMS> m_Ends;
    std::vector<float> m_Distances;
    std::vector<unsigned char> m_Dead;
    bool m_HasDead = false;
};
} // namespace SPK
