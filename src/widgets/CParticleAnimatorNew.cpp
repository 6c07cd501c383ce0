/*
 * Runs a particle group from a scene's particle file at a point of a widget. Attach creates the
 * kit's system, builds the named group into it and shifts its zones to the emitter point; from the
 * start time on, Update shifts the zones again, prewarms once, advances the system by the elapsed
 * clock time and renders it. The system pointer doubles as the attached flag: while it is null,
 * Update ends the animator. CreateSystem has to come before BuildGroup, which adds to the system,
 * and MoveTo has an effect only once emitters with zones exist.
 */
#include "widgets/CParticleAnimatorNew.h"

#include "core/ApplicationLookup.h"
#include "core/IApplication.h"
#include "core/StringUtils.h"
#include "graphics/CSpriteStandalone.h"
#include "particles/CSparkLoader.h"
#include "platform/particlekit/Emitter.h"
#include "platform/particlekit/Group.h"
#include "platform/particlekit/IRRQuadRenderer.h"
#include "platform/particlekit/IRRSystem.h"
#include "platform/particlekit/Modifier.h"
#include "platform/particlekit/Zone.h"
#include "widgets/IScene.h"
#include "widgets/IWidget.h"

#include <ISceneManager.h>
#include <IrrlichtDevice.h>
#include <cmath>
#include <limits>

namespace Zell
{
namespace
{
constexpr f32 ZONE_DEPTH = 500.0f;

// The number of particles an emitter launches at its flow over the duration.
int TankForDuration(f32 flow, u32 durationMs)
{
    // Rounds half up: a flow of 10 per second over 1,250 ms gives 12.5 and so a tank of 13.
    const double tank = std::floor(static_cast<double>(flow) * durationMs * 0.001 + 0.5);
    // Written as a negation so that NaN also gives 0; the limit below keeps the cast to int in
    // range.
    if (!(tank > 0.0))
        return 0;
    return tank < std::numeric_limits<int>::max() ? static_cast<int>(tank) : std::numeric_limits<int>::max();
}

// Calls the function on the modifier zones, then on the emitter zones, passing over modifiers and
// emitters without one.
template <typename Function> void ForEachZone(const SPK::Group& group, Function function)
{
    for (std::size_t i = 0; i < group.getNbModifiers(); ++i)
        if (SPK::Zone* zone = group.getModifier(i)->getZone().get())
            function(*zone);
    for (std::size_t i = 0; i < group.getNbEmitters(); ++i)
        if (SPK::Zone* zone = group.getEmitter(i)->getZone().get())
            function(*zone);
}
} // namespace

void CParticleAnimatorNew::TSystemRemover::operator()(SPK::IRR::IRRSystem* system) const
{
    // remove() takes the node out of the scene graph, which gives up the parent's reference;
    // drop() then releases the one held since creation. Both are needed for the system to be
    // freed.
    system->remove();
    system->drop();
}

CParticleAnimatorNew::CParticleAnimatorNew(IScene* scene, std::string groupName, f32 x, f32 y, u32 startMs,
                                           u32 durationMs, bool renderBefore, u32 prewarmMs)
    : m_EmitterPosition(x, y), m_Scene(scene), m_Prewarm(prewarmMs), m_GroupName(std::move(groupName))
{
    start = static_cast<s32>(startMs);
    duration = static_cast<s32>(durationMs);
    r_before = renderBefore;
}

CParticleAnimatorNew::~CParticleAnimatorNew() = default;

std::shared_ptr<CParticleAnimatorNew> CParticleAnimatorNew::AddParticles(IScene* scene, IWidget* widget,
                                                                         const std::string& groupName, f32 x, f32 y,
                                                                         u32 startMs, u32 durationMs, bool renderBefore,
                                                                         u32 prewarmMs)
{
    if (scene == nullptr || widget == nullptr)
        return nullptr;
    auto animator =
        std::make_shared<CParticleAnimatorNew>(scene, groupName, x, y, startMs, durationMs, renderBefore, prewarmMs);
    widget->AddRenderAnimator(animator);
    return animator;
}

void CParticleAnimatorNew::Attach(IWidget* widget)
{
    // Leaving before the base Attach keeps m_System null, so the next Update returns false.
    if (m_GroupName.empty())
        return;
    CAnimatorBase::Attach(widget);
    CreateSystem();
    LogLine("New particle system created");
    BuildGroup(m_Device.Get());
    if (m_Widget != nullptr)
        MoveTo(m_Widget->LocalToScreen(m_EmitterPosition));
    // The widget's scene clock drives Update, whichever scene lent the particle file.
    m_LastUpdate = SceneTimeOf(m_Widget);
    // The base Attach has made start absolute by now: a start of 1,000 and a duration of 1,500 end
    // at 2,500. Without a duration the end equals the start, so Update has to test the duration as
    // well.
    m_EndTime = static_cast<u32>(start) + static_cast<u32>(duration);
}

void CParticleAnimatorNew::CreateSystem()
{
    // The old system goes first, while m_Device still holds its scene manager and the groups and
    // pictures it draws with are still there.
    m_System.reset();
    m_Groups.clear();
    m_Textures.clear();
    m_Device = TIrrPtr<irr::IrrlichtDevice>::Share(g_Application != nullptr ? g_Application->GetDevice() : nullptr);
    irr::scene::ISceneManager* manager = m_Device ? m_Device->getSceneManager() : nullptr;
    m_System.reset(new SPK::IRR::IRRSystem(manager != nullptr ? manager->getRootSceneNode() : nullptr, manager));
}

void CParticleAnimatorNew::BuildGroup(irr::IrrlichtDevice* device)
{
    // If the loader, the description or the group is missing, the system simply stays without
    // groups, which HasEmptyGroup counts as finished.
    m_Loader = m_Scene != nullptr ? m_Scene->GetParticleLoader() : nullptr;
    const Vosk::CGroupData* description = m_Loader ? m_Loader->FindGroupData(m_GroupName) : nullptr;
    if (description == nullptr)
        return;
    std::shared_ptr<SPK::Group> group = m_Loader->BuildGroup("*", m_GroupName, "", "", "*", "*", device);
    if (!group)
        return;
    m_Groups.push_back(group);
    AddGroup(group, *description);
    // The emitters are stopped by a limited tank, not by a timer: once it is used up they launch
    // nothing more, and Update waits for the remaining particles to die.
    if (duration != 0)
    {
        for (std::size_t i = 0; i < group->getNbEmitters(); ++i)
        {
            SPK::Emitter& emitter = *group->getEmitter(i);
            // A burst (negative flow) launches its whole tank at once: the duration leaves it.
            if (emitter.getFlow() >= 0.0f)
                emitter.setTank(TankForDuration(emitter.getFlow(), static_cast<u32>(duration)));
        }
    }
    LogLine("New group added into the particle system");
}

void CParticleAnimatorNew::AddGroup(const std::shared_ptr<SPK::Group>& group, const Vosk::CGroupData& description)
{
    if (!group || !m_System)
        return;
    // Null for any other kind of renderer; such a group is added unchanged, and so is one whose
    // picture can't be looked up.
    auto* quad = dynamic_cast<SPK::IRR::IRRQuadRenderer*>(group->getRenderer().get());
    if (quad != nullptr && quad->getTexture() == nullptr)
    {
        const Vosk::CRendererData* renderer = description.FindRenderer("");
        if (renderer == nullptr)
            LogLine("CParticleAnimatorNew - can't find any renderer");
        else if (m_Scene != nullptr)
        {
            const TResourcePath path(m_Scene->GetPath().GetPath() + "particles/" + ToLowerAscii(renderer->texture));
            auto sprite = std::make_shared<CSpriteStandalone>(path);
            quad->setTexture(sprite->GetTexture());
            m_Textures.push_back(std::move(sprite));
        }
    }
    m_System->addGroup(group);
}

std::optional<Vec2f> CParticleAnimatorNew::GetEmitterCentre() const
{
    if (!m_System)
        return std::nullopt;
    Vec2f sum;
    std::size_t count = 0;
    for (std::size_t g = 0; g < m_System->getNbGroups(); ++g)
    {
        const SPK::Group& group = *m_System->getGroup(g);
        for (std::size_t e = 0; e < group.getNbEmitters(); ++e)
        {
            const SPK::Zone* zone = group.getEmitter(e)->getZone().get();
            if (zone == nullptr)
                continue;
            // Each zone weighs the same: centres at (100, 100) and (200, 300) give (150, 200).
            // Modifier zones don't count here, though MoveTo shifts them too.
            sum += Vec2f(zone->getPosition().x, zone->getPosition().y);
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return Vec2f(sum.x / static_cast<f32>(count), sum.y / static_cast<f32>(count));
}

void CParticleAnimatorNew::SetZonePosition(SPK::Zone& zone, const Vec2f& point)
{
    zone.setPosition(SPK::Vector3D(point.x, point.y, ZONE_DEPTH));
}

void CParticleAnimatorNew::MoveTo(const Vec2f& point)
{
    const std::optional<Vec2f> centre = GetEmitterCentre();
    if (!centre)
        return;
    // One offset for all zones keeps their layout: with the centre at (150, 200) and the point at
    // (160, 190), every zone moves by (10, -10). It is measured from the current positions, so
    // repeating the call with the same point changes nothing more.
    const Vec2f offset = point - *centre;
    for (std::size_t g = 0; g < m_System->getNbGroups(); ++g)
        ForEachZone(*m_System->getGroup(g),
                    [&offset](SPK::Zone& zone)
                    {
                        const SPK::Vector3D& at = zone.getPosition();
                        SetZonePosition(zone, Vec2f(at.x, at.y) + offset);
                    });
}

void CParticleAnimatorNew::Prewarm()
{
    if (m_Prewarmed || m_Prewarm == 0)
        return;
    m_Prewarmed = true;
    // One update for every 2 ms, rounded up without the overflow that adding 1 first could cause:
    // 5 ms gives 3 updates.
    u32 updates = m_Prewarm / 2 + m_Prewarm % 2;
    if (updates > MAX_PREWARM_UPDATES)
    {
        LogErrorLine("CParticleAnimatorNew - the prewarm of " + std::to_string(m_Prewarm) + " ms of group '" +
                     m_GroupName + "' runs " + std::to_string(MAX_PREWARM_UPDATES) + " updates");
        updates = MAX_PREWARM_UPDATES;
    }
    // The step grows with the prewarm; the kit clamps it.
    const f32 step = static_cast<f32>(m_Prewarm) * 0.002f;
    for (u32 i = 0; i < updates; ++i)
        m_System->update(step);
}

bool CParticleAnimatorNew::HasEmptyGroup() const
{
    // A system without groups has nothing left to show.
    if (m_System->getNbGroups() == 0)
        return true;
    // One group without particles is enough, even while others still have some.
    for (std::size_t g = 0; g < m_System->getNbGroups(); ++g)
        if (m_System->getGroup(g)->getNbParticles() == 0)
            return true;
    return false;
}

bool CParticleAnimatorNew::Update(u32 time)
{
    // Not attached (no group name): nothing to run.
    if (!m_System)
        return false;
    if (time < static_cast<u32>(start))
        return true;
    if (m_Widget != nullptr)
        MoveTo(m_Widget->LocalToScreen(m_EmitterPosition));
    // Comes after MoveTo so that the prewarmed particles are born at the widget's present
    // position.
    Prewarm();
    // A clock that stands still or goes back gives 0 instead of a huge unsigned difference.
    const u32 elapsed = time > m_LastUpdate ? time - m_LastUpdate : 0;
    m_LastUpdate = time;
    m_System->update(static_cast<f32>(elapsed) * 0.001f);
    m_System->render();
    // Tested after rendering, so the last frame is still drawn. Before the end time an empty group
    // doesn't matter, as an emitter may yet fill it.
    return !(time >= m_EndTime && duration != 0 && HasEmptyGroup());
}
} // namespace Zell
