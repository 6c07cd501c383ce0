#pragma once

#include "core/TIrrPtr.h"
#include "core/Vec2.h"
#include "widgets/CAnimatorBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace irr
{
class IrrlichtDevice;
}

namespace SPK
{
class Group;
class Zone;
namespace IRR
{
class IRRSystem;
}
} // namespace SPK

namespace Vosk
{
class CGroupData;
class CSparkLoader;
} // namespace Vosk

namespace Zell
{
class IScene;
class ISprite;

// A particle effect of a scene's particle file on a point of a widget: the named group is built at
// Attach, follows the widget, and is advanced and drawn in the widget's render pass. With a
// duration its emitters stop after it and the animator ends once a group has no particles left;
// without one it runs until the widget clears it.
class CParticleAnimatorNew : public CAnimatorBase
{
  public:
    // More kit updates than the prewarm of one animator runs.
    static constexpr u32 MAX_PREWARM_UPDATES = 1000;

    // The emitter position is in widget space; start and duration are milliseconds on the widget's
    // scene clock, relative to Attach. The scene lends its particle loader and folder.
    CParticleAnimatorNew(IScene* scene, std::string groupName, f32 x, f32 y, u32 startMs, u32 durationMs,
                         bool renderBefore, u32 prewarmMs);
    ~CParticleAnimatorNew() override;
    CParticleAnimatorNew(const CParticleAnimatorNew&) = delete;
    CParticleAnimatorNew& operator=(const CParticleAnimatorNew&) = delete;

    // A new animator with these values added to the widget as a render animator; nothing without a
    // scene or a widget.
    static std::shared_ptr<CParticleAnimatorNew> AddParticles(IScene* scene, IWidget* widget,
                                                              const std::string& groupName, f32 x, f32 y, u32 startMs,
                                                              u32 durationMs, bool renderBefore, u32 prewarmMs);

    // Builds the system; nothing happens for an empty group name.
    void Attach(IWidget* widget) override;
    bool Update(u32 time) override;

    // Gives an untextured quad renderer the picture its description names in the scene's
    // "particles" folder, then adds the group to the system.
    void AddGroup(const std::shared_ptr<SPK::Group>& group, const Vosk::CGroupData& description);
    // The mean position of the zones of every emitter of every group; nothing without emitters.
    std::optional<Vec2f> GetEmitterCentre() const;
    // The zone's position becomes the point at depth 500.
    static void SetZonePosition(SPK::Zone& zone, const Vec2f& point);
    // Shifts every modifier and emitter zone so that the emitter centre is at the point; a system
    // without emitters stays where it is.
    void MoveTo(const Vec2f& point);

    // None before Attach.
    SPK::IRR::IRRSystem* GetSystem() const { return m_System.get(); }
    u32 GetEndTime() const { return m_EndTime; }
    const std::vector<std::shared_ptr<ISprite>>& GetTextures() const { return m_Textures; }
    const std::vector<std::shared_ptr<SPK::Group>>& GetGroups() const { return m_Groups; }

  private:
    struct TSystemRemover
    {
        void operator()(SPK::IRR::IRRSystem* system) const;
    };

    void CreateSystem();
    void BuildGroup(irr::IrrlichtDevice* device);
    void Prewarm();
    bool HasEmptyGroup() const;

    // Keeps the scene manager that holds the system's node alive with it.
    TIrrPtr<irr::IrrlichtDevice> m_Device;
    std::unique_ptr<SPK::IRR::IRRSystem, TSystemRemover> m_System;
    u32 m_LastUpdate = 0;
    u32 m_EndTime = 0;
    Vec2f m_EmitterPosition;
    IScene* m_Scene;
    // The loader the groups came from, released with the system.
    std::shared_ptr<Vosk::CSparkLoader> m_Loader;
    u32 m_Prewarm;
    std::vector<std::shared_ptr<ISprite>> m_Textures;
    std::vector<std::shared_ptr<SPK::Group>> m_Groups;
    bool m_Prewarmed = false;
    std::string m_GroupName;
};
} // namespace Zell
