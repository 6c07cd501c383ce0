#pragma once

#include "core/TIrrPtr.h"
#include "widgets/CAnimatorBase.h"

#include <memory>
#include <optional>
#include <string>

namespace irr::video
{
class ITexture;
}

namespace SPK
{
class Emitter;
class Group;
class Model;
class Renderer;
} // namespace SPK

namespace Zell
{
// The keyword arguments of the script function that adds sparkle animators; a keyword the script
// left out is empty.
struct TParticleAnimatorArgs
{
    IWidget* widget = nullptr;
    std::optional<std::string> path;
    std::optional<std::string> emitter;
    std::optional<bool> loop;
};

// A built-in sparkle effect around a widget, built at Attach: the area effect when the path names
// "area_ho_particle", else the one-point effect. No file is read under the path. Its emitter keeps
// a flow, so it runs until the widget clears its render animators.
class CParticleAnimator_Old : public CAnimatorBase
{
  public:
    // The picture of the sparkles, read from disk beside the data folder.
    static constexpr const char* SPARK_TEXTURE = "data/locations/UI/INV/tex/spark4ray-luminance.png";

    CParticleAnimator_Old() = default;
    // A marker as the scenes add them: the effect path, its emitter name and whether it loops.
    CParticleAnimator_Old(std::string path, std::string emitterName, bool loop);

    // Builds the animator from the arguments and adds it to their widget as a render animator. A
    // missing path or emitter is logged as an error line and adds nothing; without a widget nothing
    // is made. The added animator, else null.
    static std::shared_ptr<CParticleAnimator_Old> AddParticleAnimator(const TParticleAnimatorArgs& args);

    void Attach(IWidget* widget) override;
    bool Update(u32 time) override;
    // The copy shares the texture and the built kit objects.
    std::shared_ptr<IWidgetAnimator> Clone() const override;

    const std::string& GetPath() const { return m_Path; }
    const std::string& GetEmitterName() const { return m_EmitterName; }
    bool IsLooping() const { return m_Loop; }
    u32 GetEndTime() const { return m_EndTime; }
    // None before Attach.
    const std::shared_ptr<SPK::Group>& GetGroup() const { return m_Group; }

  private:
    struct TEffect;

    void Build(const TEffect& effect, IWidget& widget);

    std::string m_Path;
    std::string m_EmitterName;
    bool m_Loop = false;
    u32 m_EndTime = 0;
    TIrrPtr<irr::video::ITexture> m_Texture;
    std::shared_ptr<SPK::Model> m_Model;
    std::shared_ptr<SPK::Emitter> m_Emitter;
    std::shared_ptr<SPK::Renderer> m_Renderer;
    std::shared_ptr<SPK::Group> m_Group;
    u32 m_LastUpdate = 0;
};
} // namespace Zell
