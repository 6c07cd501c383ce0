#pragma once

#include "particles/CEmitterData.h"
#include "particles/CInterpolatorData.h"
#include "particles/CModelData.h"
#include "particles/CModifierData.h"
#include "particles/CRendererData.h"
#include "particles/CZoneData.h"
#include "particles/MGroup.h"

#include <map>
#include <memory>
#include <string>

namespace irr
{
class IrrlichtDevice;
}

namespace SPK
{
class Emitter;
class Interpolator;
class Model;
class Modifier;
class Renderer;
class Zone;
} // namespace SPK

namespace Vosk
{
// A group of a particle-effect file with the descriptions of its parts, each kind by name, and the
// builders that make kit objects from them.
//
// Lookups: an empty name gives the first description of the table in name order, any other name the
// description of exactly that name; none when there is no such description.
class CGroupData : public Generated::MGroup
{
  public:
    template <typename T> using TTable = std::map<std::string, std::unique_ptr<T>>;

    // The source names the file in error lines.
    explicit CGroupData(std::string source = {});
    ~CGroupData() override;

    // The group's attributes, then its parts kind by kind in document order; a later part of a name
    // replaces the earlier one.
    void Read(const pugi::xml_node& element) override;

    const CRendererData* FindRenderer(const std::string& partName) const;
    const CModelData* FindModel(const std::string& partName) const;
    const CEmitterData* FindEmitter(const std::string& partName) const;
    const CZoneData* FindZone(const std::string& partName) const;
    const CModifierData* FindModifier(const std::string& partName) const;
    const CInterpolatorData* FindInterpolator(const std::string& partName) const;

    const TTable<CEmitterData>& GetEmitters() const { return m_Emitters; }
    const TTable<CModifierData>& GetModifiers() const { return m_Modifiers; }
    const TTable<CInterpolatorData>& GetInterpolators() const { return m_Interpolators; }

    // Each builder gives a new kit object, or none when the description is missing or of a kind
    // that is not built.
    // A box, line, plane or point; rings and spheres are not built.
    std::shared_ptr<SPK::Zone> BuildZone(const std::string& partName) const;
    // A normal, spheric or straight emitter on the zone of the same name.
    std::shared_ptr<SPK::Emitter> BuildEmitter(const std::string& partName) const;
    // A destroyer or an obstacle on the border of the zone of the same name.
    std::shared_ptr<SPK::Modifier> BuildModifier(const std::string& partName) const;
    // Fills the model's interpolator of the named parameter; none when the model does not interpolate it.
    SPK::Interpolator* AttachInterpolator(const std::string& partName, SPK::Model& model) const;
    // A quad renderer on the device, textured from the file its texture names.
    std::shared_ptr<SPK::Renderer> BuildRenderer(const std::string& partName, irr::IrrlichtDevice* device) const;

  private:
    void ApplySineCurve(const CInterpolatorData& description, SPK::Interpolator& interpolator) const;

    std::string m_Source;
    TTable<CRendererData> m_Renderers;
    TTable<CModelData> m_Models;
    TTable<CModifierData> m_Modifiers;
    TTable<CEmitterData> m_Emitters;
    TTable<CZoneData> m_Zones;
    TTable<CInterpolatorData> m_Interpolators;
};
} // namespace Vosk
