// The particle functions of the module "scenery" over a real scene with a particle file, loaded
// from its folder onto the SCENE layer; its script adds an effect when it is set up.
#include "ScriptTestBase.h"
#include "particles/CSparkLoader.h"
#include "platform/particlekit/Group.h"
#include "platform/particlekit/IRRSystem.h"
#include "scenes/CGameScene.h"
#include "widgets/CParticleAnimatorNew.h"
#include "widgets/CParticleAnimator_Old.h"
#include "widgets/CWidget.h"

namespace bp = boost::python;
using namespace Zell;
using namespace ZellTest;

namespace
{
// The helper raises returns the message, or True if the message is empty, and False if nothing was
// raised. "is not False" is therefore the test for some failure, and a comparison with a string
// also checks the wording.
const char* const STARTUP = "import zell, scenery\n"
                            "def raises(error, f, *args, **keywords):\n"
                            "    try:\n"
                            "        f(*args, **keywords)\n"
                            "    except error as e:\n"
                            "        return str(e) or True\n"
                            "    return False\n";

// The effect is added from SCENE_SETUP, so the scene and its widgets must already be reachable by
// layer at that point. The numbers after the name are the offset 8, 4 from the widget's position,
// start and duration, then whether to draw before the widget, and last the prewarm of 200.
const char* const ROOM_SCRIPT =
    "import zell, scenery\n"
    "class test_room:\n"
    "    def __init__(self, layer):\n"
    "        self.layer = layer\n"
    "    def SCENE_SETUP(self):\n"
    "        scenery.AddParticles(zell.GetScene(self.layer), scenery.QueryWidget(self.layer, 'lamp'), 'glow',"
    " 8, 4, 0, 0, False, 200)\n";

// Written to scene.xml and later compared with the scene_uid of an animator that a script added.
const char* const ROOM_UID = "5e1f0000-0000-4000-8000-000000000002";

// The lamp receives its effect from the room's script, while the chest starts without any, so
// index 0 on the chest is the first animator a test adds itself.
const char* const WIDGETS =
    "<Scene>\n"
    "  <Widget uid='00000001-0000-4000-8000-000000000001' id='lamp' xy='100;50' size='16;8'/>\n"
    "  <Widget uid='00000002-0000-4000-8000-000000000002' id='chest' xy='300;300' size='64;32'/>\n"
    "</Scene>\n";

// The group's name glow is the key that scripts pass to AddParticles. The file has this single
// group, which is why the loaded system is expected to have exactly one.
const char* const PARTICLES = "<System><Group name='glow' capacity='50'>\n"
                              "  <Model name='m' lifeTimeMinMax='1;1'/>\n"
                              "  <Zone name='p' zonetype='point'/>\n"
                              "  <Emitter name='p' emitterType='straight' flow='20' tank='-1'/>\n"
                              "</Group></System>\n";

// Fixture that loads a scene with two widgets and a particle file, then compares what scripts ask
// for with the animators that end up on the widgets. Scripts act through ExpectAllHold or
// ExecScript, and RenderAnimator fetches the resulting C++ object for its exact settings.
class SceneryParticleFunctionsTest : public ScriptTest
{
  protected:
    void SetUp() override
    {
        const std::string folder = scripts.Path() + "/data/locations/TEST/ROOM/";
        WriteFile(folder + "scene.xml", std::string("<Scene uid='") + ROOM_UID + "' scenetype='none'/>");
        WriteFile(folder + "widgets.xml", WIDGETS);
        WriteFile(folder + "particles/particles.xml", PARTICLES);
        scripts.WriteModule("test_room", ROOM_SCRIPT);
        StartScripts(STARTUP);
        app->factory = [](const std::string& name, EApplicationSceneLayer layer) -> std::unique_ptr<IScene>
        { return std::make_unique<CGameScene>(name, layer); };
        app->SetBaseDirectory(scripts.Path() + "/data");
        // Runs SCENE_SETUP as part of loading, so the lamp has its effect before the test body
        // begins and without any update. The module, the files and the base directory must be
        // ready before this call.
        app->ApplyPendingScene("test/room", EApplicationSceneLayer::SCENE);
        room = dynamic_cast<CGameScene*>(app->GetLayerScene(EApplicationSceneLayer::SCENE));
        ASSERT_NE(room, nullptr);
    }

    // The name has to be one of those in WIDGETS, because the result is dereferenced directly.
    CWidget& Widget(const char* name) const { return *room->FindWidget(name); }

    // Gives null both for an index past the end and for an animator of another class, so one
    // ASSERT_NE in the caller covers presence and type. The returned shared pointer keeps the
    // animator alive even after the widget drops it.
    template <typename TAnimator> std::shared_ptr<TAnimator> RenderAnimator(const char* name, std::size_t index) const
    {
        const auto& animators = Widget(name).GetRenderAnimators();
        if (index >= animators.size())
            return nullptr;
        return std::dynamic_pointer_cast<TAnimator>(*std::next(animators.begin(), static_cast<std::ptrdiff_t>(index)));
    }

    // Passes each text to Eval whole, so it must be a single expression; statements and
    // assignments do not fit here. The checks run in order and see the effects of the ones before
    // them.
    void ExpectAllHold(std::initializer_list<const char*> checks)
    {
        for (const char* check : checks)
        {
            const bp::object result = Eval(check);
            EXPECT_TRUE(bp::extract<bool>(result).check() && bp::extract<bool>(result)()) << check;
        }
    }

    std::size_t ErrorCount() const { return CountOccurrences(AppLog(), "[ERROR]"); }

    CGameScene* room = nullptr;
};

TEST_F(SceneryParticleFunctionsTest, SceneScriptAddsAnEffectOfItsParticleFile)
{
    const auto effect = RenderAnimator<CParticleAnimatorNew>("lamp", 0);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->GetSystem(), nullptr);
    ASSERT_EQ(effect->GetSystem()->getNbGroups(), 1u);
    EXPECT_FALSE(effect->IsRenderBefore());
    // The lamp is at (100, 50) and the script gave the offset (8, 4), which puts the centre at
    // (108, 54).
    EXPECT_EQ(*effect->GetEmitterCentre(), Vec2f(108.0f, 54.0f));

    // The prewarm fills the group before the first drawing.
    room->Update(16);
    room->Draw();
    // Only one frame of 16 ms has passed, so more than 10 particles can only be explained by the
    // prewarm of 200 in the room's script.
    EXPECT_GT(effect->GetSystem()->getGroup(0)->getNbParticles(), 10u);
    EXPECT_EQ(ErrorCount(), 0u) << AppLog();
}

TEST_F(SceneryParticleFunctionsTest, AddParticlesNeedsASceneAndAWidget)
{
    // The count of 1 is checked again after the calls with None, to show that a missing scene or
    // widget adds nothing. Objects of the wrong type raise TypeError with a message naming the
    // expected class. A start of -1 is refused even when scene and widget are both None.
    ExpectAllHold({
        "scenery.AddParticles(zell.GetScene(0), scenery.QueryWidget(0, 'chest'), 'glow', 0, 0, 100, 1000, True, 0)"
        " is None",
        "scenery.QueryWidget(0, 'chest').GetRenderAnimatorCount() == 1",
        "scenery.AddParticles(None, scenery.QueryWidget(0, 'chest'), 'glow', 0, 0, 0, 0, False, 0) is None",
        "scenery.AddParticles(zell.GetScene(0), None, 'glow', 0, 0, 0, 0, False, 0) is None",
        "scenery.QueryWidget(0, 'chest').GetRenderAnimatorCount() == 1",
        "raises(TypeError, scenery.AddParticles, 3, None, 'glow', 0, 0, 0, 0, False, 0)"
        " == 'AddParticles takes a scenery.CScene or None'",
        "raises(TypeError, scenery.AddParticles, None, zell.GetScene(0), 'glow', 0, 0, 0, 0, False, 0)"
        " == 'AddParticles takes a scenery.CWidget or None'",
        "raises(OverflowError, scenery.AddParticles, None, None, 'glow', 0, 0, -1, 0, False, 0) is not False",
        "raises(TypeError, scenery.AddParticles, None, None, 'glow', 0, 0) is not False",
    });
    const auto effect = RenderAnimator<CParticleAnimatorNew>("chest", 0);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsRenderBefore());
    // The script gave start 100 and duration 1000, both counted from the scene's present time, so
    // the end is at 100 + 1000 = 1100 after it.
    EXPECT_EQ(effect->GetStart(), room->GetTime() + 100);
    EXPECT_EQ(effect->GetEndTime(), room->GetTime() + 1100);

    // The members that reach particles: a widget's render animators and the scene's.
    ExpectAllHold({
        "scenery.QueryWidget(0, 'chest').ClearRenderAnimators() is None",
        "scenery.QueryWidget(0, 'chest').GetRenderAnimatorCount() == 0",
        "scenery.QueryWidget(0, 'lamp').GetRenderAnimatorCount() == 1",
        "zell.GetScene(0).ClearRenderAnimatorsScene() is None",
        "scenery.QueryWidget(0, 'lamp').GetRenderAnimatorCount() == 0",
    });
}

TEST_F(SceneryParticleFunctionsTest, AddParticleAnimatorTakesKeywordsAndLogsMissingOnes)
{
    struct TCase
    {
        const char* keywords;
        const char* error; // empty: the animator is added
    };
    // Both path and emitter are required and each has its own message, while loop may be left out.
    // The accepted cases come first in the table, and their order decides the indexes 0 and 1 used
    // after the loop.
    const TCase cases[] = {
        {"path='UI/GRAPHICS/particles/area_ho_particle.ptc', emitter='area_ho_particle', loop=True", ""},
        {"path='UI/GRAPHICS/particles/one_point_particle.ptc', emitter='one_point_particle'", ""},
        {"emitter='one_point_particle'", "Bad particle, path= *ParticlePath not set"},
        {"path='UI/GRAPHICS/particles/one_point_particle.ptc'", "Bad particle, emitter= *EmitterName not set"},
    };
    std::size_t added = 0;
    for (const TCase& c : cases)
    {
        // The log grows over all cases, so each one is measured from its own starting count.
        const std::size_t errorsBefore = ErrorCount();
        CScriptEngine::ExecScript(std::string("scenery.AddParticleAnimator(widget=scenery.QueryWidget(0, 'chest'), ") +
                                  c.keywords + ")\n");
        if (*c.error == '\0')
        {
            ++added;
            EXPECT_EQ(ErrorCount(), errorsBefore) << c.keywords << "\n" << AppLog();
        }
        else
        {
            EXPECT_EQ(ErrorCount(), errorsBefore + 1) << c.keywords;
            EXPECT_NE(AppLog().rfind(std::string("[ERROR] ") + c.error), std::string::npos) << c.keywords;
        }
        EXPECT_EQ(Widget("chest").GetRenderAnimatorCount(), added) << c.keywords;
    }
    const auto area = RenderAnimator<CParticleAnimator_Old>("chest", 0);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetPath(), "UI/GRAPHICS/particles/area_ho_particle.ptc");
    EXPECT_EQ(area->GetEmitterName(), "area_ho_particle");
    EXPECT_TRUE(area->IsLooping());
    // The keywords never name a scene, yet the animator must carry the uid of the one its widget
    // is in.
    EXPECT_EQ(area->scene_uid.ToString(), ROOM_UID);
    // The capacity follows the area of the chest: 64 * 32 = 2048, and the integer division by 100
    // leaves 20.
    EXPECT_EQ(area->GetGroup()->getCapacity(), 64u * 32u / 100u);
    const auto point = RenderAnimator<CParticleAnimator_Old>("chest", 1);
    ASSERT_NE(point, nullptr);
    EXPECT_FALSE(point->IsLooping());

    // No widget means no animator and a result of None, but a value of the wrong type raises
    // TypeError and names the keyword at fault. The count after this block confirms that none of
    // these calls added anything to the chest.
    ExpectAllHold({
        "scenery.AddParticleAnimator(widget=None, path='p', emitter='e') is None",
        "scenery.AddParticleAnimator(path='p', emitter='e') is None",
        "raises(TypeError, scenery.AddParticleAnimator, {'widget': None}) is not False",
        "raises(TypeError, scenery.AddParticleAnimator, widget=3, path='p', emitter='e')"
        " == 'AddParticleAnimator: widget= takes a scenery.CWidget or None'",
        "raises(TypeError, scenery.AddParticleAnimator, widget=scenery.QueryWidget(0, 'chest'), path=4, emitter='e')"
        " == 'AddParticleAnimator: path= has a value of the wrong kind'",
    });
    EXPECT_EQ(Widget("chest").GetRenderAnimatorCount(), added);
}
} // namespace
