/*
 * Keeps the parts of one particle group as descriptions in tables by name and turns them into kit
 * objects on request. Read fills the tables; the Find methods lend out descriptions, and the
 * builders start from these. The name ties parts together: an emitter or modifier takes the zone
 * stored under the name it was itself asked for, and is not built without one. Interpolators
 * differ from the other parts, as they are not created but filled inside a model that exists
 * already. The builders leave the tables unchanged, so one description can serve repeated builds.
 */
#include "particles/CGroupData.h"

#include "core/ApplicationLookup.h"
#include "particles/FileLookup.h"
#include "platform/particlekit/AABox.h"
#include "platform/particlekit/Destroyer.h"
#include "platform/particlekit/IRRQuadRenderer.h"
#include "platform/particlekit/Line.h"
#include "platform/particlekit/Model.h"
#include "platform/particlekit/NormalEmitter.h"
#include "platform/particlekit/Obstacle.h"
#include "platform/particlekit/Plane.h"
#include "platform/particlekit/Point.h"
#include "platform/particlekit/SphericEmitter.h"
#include "platform/particlekit/StraightEmitter.h"

#include <IVideoDriver.h>
#include <IrrlichtDevice.h>

namespace Vosk
{
namespace PE = Generated::ParticleEnums;

namespace
{
// More points than a sine curve of a file may ask for.
constexpr long long MAX_CURVE_POINTS = 10000;

// The pointer is lent by the table, which keeps ownership. A part whose own name is empty sorts
// before the others, so the empty name finds that one too.
template <typename T> const T* FindIn(const CGroupData::TTable<T>& table, const std::string& name)
{
    if (name.empty())
        return table.empty() ? nullptr : table.begin()->second.get();
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second.get();
}

template <typename T> void ReadKind(const pugi::xml_node& element, const char* kind, CGroupData::TTable<T>& table)
{
    for (pugi::xml_node child = element.child(kind); child; child = child.next_sibling(kind))
    {
        auto description = std::make_unique<T>();
        description->Read(child);
        // Copied, not moved, out of the description, which keeps its name for later use in error
        // lines.
        std::string name = description->name;
        // Replacing an entry destroys the earlier description, so pointers that a Find method gave
        // for this name are no longer valid.
        table[std::move(name)] = std::move(description);
    }
}

SPK::Vector3D ToKit(const Zell::Vec3f& v)
{
    return SPK::Vector3D(v.x, v.y, v.z);
}

// "red" 1 to "custom2" 12 name the kit parameters 0 to 11; every other value names red.
SPK::ModelParam AttachedParam(Zell::s32 attachedTo)
{
    return attachedTo >= 1 && attachedTo <= static_cast<Zell::s32>(SPK::NB_PARAMS)
               ? static_cast<SPK::ModelParam>(attachedTo - 1)
               : SPK::PARAM_RED;
}
} // namespace

CGroupData::CGroupData(std::string source) : m_Source(std::move(source)) {}

CGroupData::~CGroupData() = default;

// The tables are not emptied first: reading a second element into the same object adds its parts
// to those already held.
void CGroupData::Read(const pugi::xml_node& element)
{
    MGroup::Read(element);
    ReadKind(element, "Renderer", m_Renderers);
    ReadKind(element, "Model", m_Models);
    ReadKind(element, "Emitter", m_Emitters);
    ReadKind(element, "Zone", m_Zones);
    ReadKind(element, "Modifier", m_Modifiers);
    ReadKind(element, "Interpolator", m_Interpolators);
}

const CRendererData* CGroupData::FindRenderer(const std::string& partName) const
{
    return FindIn(m_Renderers, partName);
}

const CModelData* CGroupData::FindModel(const std::string& partName) const
{
    return FindIn(m_Models, partName);
}

const CEmitterData* CGroupData::FindEmitter(const std::string& partName) const
{
    return FindIn(m_Emitters, partName);
}

const CZoneData* CGroupData::FindZone(const std::string& partName) const
{
    return FindIn(m_Zones, partName);
}

const CModifierData* CGroupData::FindModifier(const std::string& partName) const
{
    return FindIn(m_Modifiers, partName);
}

const CInterpolatorData* CGroupData::FindInterpolator(const std::string& partName) const
{
    return FindIn(m_Interpolators, partName);
}

// Each call makes a separate zone, so an emitter and a modifier of the same name get equal zones
// but do not share one object.
std::shared_ptr<SPK::Zone> CGroupData::BuildZone(const std::string& partName) const
{
    const CZoneData* zone = FindZone(partName);
    if (zone == nullptr)
        return nullptr;
    switch (zone->zonetype)
    {
    case PE::ZONE_AABOX:
        return std::make_shared<SPK::AABox>(ToKit(zone->position), ToKit(zone->aabox_Dimension));
    case PE::ZONE_LINE:
        // A line is set by its two bounds alone; the description's position plays no part in it.
        return std::make_shared<SPK::Line>(ToKit(zone->line_Bound1), ToKit(zone->line_Bound2));
    case PE::ZONE_PLANE:
        return std::make_shared<SPK::Plane>(ToKit(zone->position), ToKit(zone->normal));
    case PE::ZONE_POINT:
        return std::make_shared<SPK::Point>(ToKit(zone->position));
    default:
        return nullptr;
    }
}

// The description and the zone are both looked up before anything is made. With an empty name each
// lookup takes the first entry of its own table, so the two may then have different names.
std::shared_ptr<SPK::Emitter> CGroupData::BuildEmitter(const std::string& partName) const
{
    const CEmitterData* description = FindEmitter(partName);
    if (description == nullptr)
        return nullptr;
    std::shared_ptr<SPK::Zone> zone = BuildZone(partName);
    if (!zone)
        return nullptr;
    std::shared_ptr<SPK::Emitter> emitter;
    switch (description->emitterType)
    {
    case PE::EMITTER_NORMAL:
        // The normal emitter takes the zone here for its directions, and again through setZone
        // below as the place of launch.
        emitter = std::make_shared<SPK::NormalEmitter>(zone, description->normInverted);
        break;
    case PE::EMITTER_SPHERIC:
        emitter = std::make_shared<SPK::SphericEmitter>(ToKit(description->direction), description->sphericAngles.x,
                                                        description->sphericAngles.y);
        break;
    case PE::EMITTER_STRAIGHT:
        emitter = std::make_shared<SPK::StraightEmitter>(ToKit(description->direction));
        break;
    default:
        // Random and static emitters are not built; the rest of the group is.
        return nullptr;
    }
    // True launches from the whole zone, while BuildModifier passes false to work on the border.
    emitter->setZone(zone, true);
    emitter->setFlow(description->flow);
    // The pair holds the two ends of the force range, x first and then y.
    emitter->setForce(description->force.x, description->force.y);
    // A tank of 0 is not passed on, so the emitter keeps the tank it was constructed with.
    if (description->tank != 0)
        emitter->setTank(description->tank);
    emitter->setActive(description->active);
    return emitter;
}

std::shared_ptr<SPK::Modifier> CGroupData::BuildModifier(const std::string& partName) const
{
    const CModifierData* description = FindModifier(partName);
    if (description == nullptr)
        return nullptr;
    std::shared_ptr<SPK::Zone> zone = BuildZone(partName);
    if (!zone)
        return nullptr;
    std::shared_ptr<SPK::Modifier> modifier;
    switch (description->type)
    {
    case PE::MODIFIER_DESTROYER:
        modifier = std::make_shared<SPK::Destroyer>();
        break;
    case PE::MODIFIER_OBSTACLE:
        // The obstacle starts without a zone because setZone below supplies it for both kinds of
        // modifier.
        modifier =
            std::make_shared<SPK::Obstacle>(nullptr, description->obstacle_Bouncing, description->obstacle_Friction);
        break;
    default:
        return nullptr;
    }
    modifier->setTrigger(static_cast<unsigned int>(description->trigger));
    modifier->setLocalToSystem(description->localToSystem);
    modifier->setActive(description->active);
    modifier->setZone(zone, false);
    return modifier;
}

// The result is the model's own interpolator, not a new object, so the caller must not delete it
// or use it after the model is gone.
SPK::Interpolator* CGroupData::AttachInterpolator(const std::string& partName, SPK::Model& model) const
{
    const CInterpolatorData* description = FindInterpolator(partName);
    if (description == nullptr)
        return nullptr;
    SPK::Interpolator* interpolator = model.getInterpolator(AttachedParam(description->attachedTo));
    // A parameter that the model does not interpolate has no interpolator to fill.
    if (interpolator == nullptr)
        return nullptr;
    interpolator->setType(SPK::INTERPOLATOR_LIFETIME);
    interpolator->enableLooping(description->loopingEnabled);
    // A source that is neither points nor sine adds no entries, yet the interpolator is still
    // returned with its type and looping set.
    if (description->dataSource == PE::SOURCE_POINTS)
    {
        for (const Zell::Vec2f& point : description->graph)
            interpolator->addEntry(point.x, point.y);
    }
    else if (description->dataSource == PE::SOURCE_SINE)
        ApplySineCurve(*description, *interpolator);
    return interpolator;
}

void CGroupData::ApplySineCurve(const CInterpolatorData& description, SPK::Interpolator& interpolator) const
{
    // Held as long long so that the product below cannot wrap in 32 bits: 100000 periods of 100000
    // points make 10000000000.
    const long long length = description.sin_Length;
    const long long samples = description.sin_NbSamples;
    // The signs are tested apart from the product, since two negative numbers would multiply to a
    // positive one, and a negative count would turn huge in the unsigned casts below. 100 periods
    // of 100 points make 10000 and pass; 101 periods make 10100 and are refused.
    if (length < 0 || samples < 0 || length * samples > MAX_CURVE_POINTS)
    {
        Zell::LogErrorLine(m_Source + ": the sine curve of interpolator '" + description.name + "' in group '" + name +
                           "' asks for " + std::to_string(length) + " periods of " + std::to_string(samples) +
                           " points (at most " + std::to_string(MAX_CURVE_POINTS) + " points); it is left out");
        // Only the curve is dropped: AttachInterpolator still returns the interpolator, and the
        // rest of the group is built as usual.
        return;
    }
    interpolator.generateSinCurve(description.sin_Period, description.sin_Amplitude.x, description.sin_Amplitude.y,
                                  description.sin_Offset.x, description.sin_Offset.y, description.sin_StartX,
                                  static_cast<unsigned int>(length), static_cast<unsigned int>(samples));
}

std::shared_ptr<SPK::Renderer> CGroupData::BuildRenderer(const std::string& partName, irr::IrrlichtDevice* device) const
{
    const CRendererData* description = FindRenderer(partName);
    if (description == nullptr || description->type != PE::RENDERER_IRR_QUAD)
        return nullptr;
    // The size of 1 by 1 is only a starting value; setScale below puts the description's scale in
    // its place.
    auto renderer = std::make_shared<SPK::IRR::IRRQuadRenderer>(device, 1.0f, 1.0f);
    // Without a device the driver is null and the lookup gives null, so the renderer is built with
    // no texture.
    renderer->setTexture(
        FindTextureAnyCase(device != nullptr ? device->getVideoDriver() : nullptr, description->texture));
    renderer->setTexturingMode(SPK::IRR::TEXTURE_2D);
    renderer->setScale(description->scale.x, description->scale.y);
    // The number is cast straight to the kit's enumeration, so the description's numbering of
    // blend modes has to match the kit's.
    renderer->setBlending(static_cast<SPK::BlendingMode>(description->blending));
    renderer->enableRenderingHint(SPK::DEPTH_WRITE, description->depthWrite);
    renderer->enableRenderingHint(SPK::DEPTH_TEST, description->depthTest);
    renderer->enableRenderingHint(SPK::ALPHA_TEST, description->alphaTest);
    renderer->setAlphaTestThreshold(description->alphaTestThreshold);
    return renderer;
}
} // namespace Vosk
