/*
 * Builds one of two hard-coded spark effects for a widget and runs it without a particle system.
 * Attach picks the effect by looking for a marker in the path, and Build turns its settings into a
 * renderer, a model, an emitter and a group placed in screen space. Update then advances and draws
 * that group directly. The effect's position and size are taken from the widget once, in Build, so
 * later changes to the widget don't reach it.
 */
#include "widgets/CParticleAnimator_Old.h"

#include "core/ApplicationLookup.h"
#include "core/CRandomGenerator.h"
#include "core/IApplication.h"
#include "graphics/PictureLoading.h"
#include "particles/CSparkLoader.h"
#include "particles/FileLookup.h"
#include "platform/particlekit/Group.h"
#include "platform/particlekit/IRRQuadRenderer.h"
#include "platform/particlekit/Model.h"
#include "platform/particlekit/Sphere.h"
#include "platform/particlekit/StraightEmitter.h"
#include "widgets/IScene.h"
#include "widgets/IWidget.h"

#include <IVideoDriver.h>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace Zell
{
namespace
{
constexpr f32 PI = 3.14159265358979f;
constexpr f32 SPHERE_DEPTH = 15.0f;
constexpr const char* AREA_EFFECT = "area_ho_particle";

struct TPoint
{
    f32 x;
    f32 y;
};

// The picture from disk regardless of letter case, else from the pack of a game whose data is packed.
irr::video::ITexture* FindSparkTexture()
{
    irr::video::IVideoDriver* driver = CurrentVideoDriver();
    if (driver == nullptr)
        return nullptr;
    const std::string file = CParticleAnimator_Old::SPARK_TEXTURE;
    if (irr::video::ITexture* texture = Vosk::FindTextureAnyCase(driver, file))
        return texture;
    // The pack is searched without the leading "data/", while the texture is registered with the
    // driver under the full name.
    const TIrrPtr<irr::video::IImage> image = LoadTextureImage(TResourcePath(file.substr(std::strlen("data/"))));
    return image ? driver->addTexture(file.c_str(), image.Get()) : nullptr;
}

void AddGraph(SPK::Interpolator& interpolator, const std::vector<TPoint>& graph)
{
    for (const TPoint& point : graph)
        interpolator.addEntry(point.x, point.y);
}

// w x h scaled, truncated and kept within what a group may hold.
std::size_t AreaCount(f32 area, f32 divisor)
{
    const f32 count = std::floor(area / divisor);
    // Catches zero, negative and NaN areas before the cast to an unsigned type. With a divisor of
    // 100, a 9 x 11 widget has an area of 99 and gets 0.
    if (!(count > 0.0f))
        return 0;
    const auto most = static_cast<f32>(Vosk::CSparkLoader::MAX_CAPACITY);
    return static_cast<std::size_t>(count < most ? count : most);
}
} // namespace

// The settings of one built-in effect.
struct CParticleAnimator_Old::TEffect
{
    // The area effect: flow and capacity grow with the widget's area and it sits on its centre.
    bool area;
    f32 quadScale;
    // When empty, Build leaves the model's alpha parameter alone.
    std::optional<f32> alpha;
    f32 lifeTimeMin;
    f32 lifeTimeMax;
    // In both graphs x is the fraction of a particle's life and y the value there.
    std::vector<TPoint> alphaGraph;
    std::vector<TPoint> sizeGraph;
    // Share of the widget's diagonal that becomes the emitter sphere's radius.
    f32 radiusRatio;
    f32 forceMin;
    f32 forceMax;
    f32 gravityY;
};

namespace
{
// Two flashes in one life: full at 0.3, out at 0.5, full again at 0.7 and out at the end.
const std::vector<TPoint> AREA_ALPHA = {{0.0f, 0.2f}, {0.3f, 1.0f}, {0.5f, 0.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}};
const std::vector<TPoint> AREA_SIZE = {{0.0f, 0.5f}, {0.3f, 1.0f}, {1.0f, 0.05f}};
// A single flash, over after a fifth of the life. The group holds one particle, so the invisible
// rest of its 3 to 5 seconds is the pause before the next flash.
const std::vector<TPoint> POINT_ALPHA = {{0.0f, 0.2f}, {0.07f, 1.0f}, {0.2f, 0.0f}, {1.0f, 0.0f}};
const std::vector<TPoint> POINT_SIZE = {{0.0f, 0.5f}, {0.07f, 1.0f}, {0.2f, 0.05f}, {1.0f, 0.05f}};
} // namespace

CParticleAnimator_Old::CParticleAnimator_Old(std::string path, std::string emitterName, bool loop)
    : m_Path(std::move(path)), m_EmitterName(std::move(emitterName)), m_Loop(loop)
{
}

std::shared_ptr<CParticleAnimator_Old> CParticleAnimator_Old::AddParticleAnimator(const TParticleAnimatorArgs& args)
{
    if (args.widget == nullptr)
        return nullptr;
    auto animator = std::make_shared<CParticleAnimator_Old>();
    if (const IScene* scene = args.widget->GetScene())
        animator->scene_uid = scene->GetSceneGuid();
    // A missing path or emitter name returns before AddRenderAnimator, so the widget is left
    // unchanged.
    if (!args.path)
    {
        LogErrorLine("Bad particle, path= *ParticlePath not set");
        return nullptr;
    }
    if (!args.emitter)
    {
        LogErrorLine("Bad particle, emitter= *EmitterName not set");
        return nullptr;
    }
    animator->m_Path = *args.path;
    animator->m_EmitterName = *args.emitter;
    animator->m_Loop = args.loop.value_or(false);
    // Comes last because Attach chooses the effect from m_Path, which must be set by then.
    args.widget->AddRenderAnimator(animator);
    return animator;
}

void CParticleAnimator_Old::Attach(IWidget* widget)
{
    // Static locals are built at the first Attach and then shared by all animators; Build only
    // reads them.
    static const TEffect AREA{true, 25.0f, 0.8f, 4.0f, 5.0f, AREA_ALPHA, AREA_SIZE, 0.35f, 3.0f, 5.0f, -5.0f};
    static const TEffect ONE_POINT{false,      60.0f, std::nullopt, 3.0f, 5.0f, POINT_ALPHA,
                                   POINT_SIZE, 0.15f, 2.0f,         3.0f, -1.0f};
    if (widget != nullptr)
        Build(m_Path.find(AREA_EFFECT) != std::string::npos ? AREA : ONE_POINT, *widget);
    CAnimatorBase::Attach(widget);
    m_LastUpdate = SceneTimeOf(widget);
    // Any duration set earlier is replaced by the model's shortest life, so this has to follow
    // Build: 4,000 ms for the area effect, 3,000 ms for the other. Without a model it is 0.
    duration = m_Model ? static_cast<s32>(m_Model->getLifeTimeMin() * 1000.0f) : 0;
    m_EndTime = static_cast<u32>(start) + static_cast<u32>(duration);
}

void CParticleAnimator_Old::Build(const TEffect& effect, IWidget& widget)
{
    const f32 width = widget.GetWidth();
    const f32 height = widget.GetHeight();
    const f32 area = width * height;

    irr::IrrlichtDevice* device = g_Application != nullptr ? g_Application->GetDevice() : nullptr;
    auto renderer = std::make_shared<SPK::IRR::IRRQuadRenderer>(device, 1.0f, 1.0f);
    m_Texture = TIrrPtr<irr::video::ITexture>::Share(FindSparkTexture());
    renderer->setTexture(m_Texture.Get());
    renderer->setTexturingMode(SPK::IRR::TEXTURE_2D);
    renderer->setBlending(SPK::BLENDING_ADD);
    renderer->enableRenderingHint(SPK::ALPHA_TEST, false);
    // With the depth test off, the sparks are not hidden by what was drawn before them, whatever
    // its depth.
    renderer->enableRenderingHint(SPK::DEPTH_TEST, false);
    renderer->setScale(effect.quadScale, effect.quadScale);
    m_Renderer = renderer;

    constexpr unsigned int flags = SPK::FLAG_ALPHA | SPK::FLAG_SIZE | SPK::FLAG_ANGLE;
    m_Model = std::make_shared<SPK::Model>(flags, SPK::FLAG_NONE, SPK::FLAG_NONE, flags);
    if (effect.alpha)
        m_Model->setParam(SPK::PARAM_ALPHA, *effect.alpha);
    m_Model->setLifeTime(effect.lifeTimeMin, effect.lifeTimeMax);
    AddGraph(*m_Model->getInterpolator(SPK::PARAM_ALPHA), effect.alphaGraph);
    AddGraph(*m_Model->getInterpolator(SPK::PARAM_SIZE), effect.sizeGraph);
    // Drawn once per Build, so all particles of the group share the same start angle and spin. A
    // random value of 0.75 gives a spin of (6 - 4) * PI, one full turn over the life.
    const f32 turn = RandomFloat() * 2.0f * PI;
    const f32 spin = (RandomFloat() * 8.0f - 4.0f) * PI;
    AddGraph(*m_Model->getInterpolator(SPK::PARAM_ANGLE), {{0.0f, turn}, {1.0f, turn + spin}});

    Vec2f centre = widget.GetScreenCenter();
    if (!effect.area)
    {
        const Vec2f pivot = widget.GetPivot();
        // A pivot shorter than 0.01 counts as unset and the sparks stay on the widget's centre;
        // the area effect ignores the pivot altogether.
        if (pivot.x * pivot.x + pivot.y * pivot.y >= 0.0001f)
            centre = widget.LocalToScreen(pivot);
    }
    // A 300 x 400 widget has a diagonal of 500, so the area effect's ratio of 0.35 gives a radius
    // of 175.
    const f32 radius = std::sqrt(width * width + height * height) * effect.radiusRatio;
    auto emitter = std::make_shared<SPK::StraightEmitter>(SPK::Vector3D(0.0f, -1.0f, 0.0f));
    emitter->setZone(std::make_shared<SPK::Sphere>(SPK::Vector3D(centre.x, centre.y, SPHERE_DEPTH), radius));
    // The same 300 x 400 widget launches 120 particles per second and, before the cap, has room
    // for 1,200.
    emitter->setFlow(effect.area ? area / 1000.0f : 5.0f);
    emitter->setForce(effect.forceMin, effect.forceMax);
    m_Emitter = emitter;

    m_Group = std::make_shared<SPK::Group>(m_Model, effect.area ? AreaCount(area, 100.0f) : 1);
    m_Group->addEmitter(m_Emitter);
    m_Group->setRenderer(m_Renderer);
    // Gravity has the same sign as the launch direction, so particles speed up along it instead of
    // falling back.
    m_Group->setGravity(SPK::Vector3D(0.0f, effect.gravityY, 0.0f));
}

bool CParticleAnimator_Old::Update(u32 time)
{
    if (!m_Group)
        return false;
    const u32 elapsed = time > m_LastUpdate ? time - m_LastUpdate : 0;
    m_LastUpdate = time;
    // With no time passed the group isn't advanced, but it is still drawn below so that the sparks
    // don't flicker.
    if (elapsed != 0)
        m_Group->update(static_cast<f32>(elapsed) * 0.001f);
    if (m_Renderer && m_Renderer->isActive())
        m_Renderer->render(*m_Group);
    // The end time alone doesn't finish it: the emitter's flow must be practically zero and the
    // last particle gone. At the point effect's flow of 5 it keeps running.
    return !(time >= m_EndTime && std::fabs(m_Emitter->getFlow()) < 0.0001f && m_Group->getNbParticles() == 0);
}

std::shared_ptr<IWidgetAnimator> CParticleAnimator_Old::Clone() const
{
    // The copy points to the same model, emitter, renderer and group until its own Attach to a
    // widget builds new ones.
    return std::make_shared<CParticleAnimator_Old>(*this);
}
} // namespace Zell
