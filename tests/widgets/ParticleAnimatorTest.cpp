// Particle effects on widgets: an effect of the scene's particle file started, stopped and ended
// in the widget's render pass, and the built-in sparkles.
#include "WidgetFixture.h"
#include "core/CRandomGenerator.h"
#include "core/TIrrPtr.h"
#include "graphics/ISprite.h"
#include "particles/CSparkLoader.h"
#include "platform/particlekit/Emitter.h"
#include "platform/particlekit/Group.h"
#include "platform/particlekit/IRRQuadRenderer.h"
#include "platform/particlekit/IRRSystem.h"
#include "platform/particlekit/Modifier.h"
#include "platform/particlekit/Sphere.h"
#include "resources/CFileSystemResourcePack.h"
#include "widgets/CParticleAnimatorNew.h"
#include "widgets/CParticleAnimator_Old.h"

#include <ISceneManager.h>
#include <IVideoDriver.h>
#include <IrrlichtDevice.h>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
// In stream the jet comes first in the text and has an endless tank of -1, while the burst holds 7
// particles. The emitters of layout have a flow of 0, so that group is only about where its zones
// stand. The group still has no emitters, and ageing has immortal particles, so the age of its
// first one shows how much time was simulated.
const char* const EFFECTS = R"(<System>
  <Group name="stream" capacity="500">
    <Renderer name="r" texture="Dust.PNG" type="irrQuad" blending="add" scale="8;8"/>
    <Model name="m" enableFlag="8" lifeTimeMinMax="0.5;0.5"/>
    <Zone name="jet" zonetype="point"/>
    <Emitter name="jet" emitterType="straight" direction="0;-1;0" force="10;10" flow="10" tank="-1"/>
    <Zone name="burst" zonetype="point"/>
    <Emitter name="burst" emitterType="straight" direction="0;1;0" flow="-1" tank="7"/>
  </Group>
  <Group name="layout">
    <Model name="m"/>
    <Zone name="left" zonetype="point" position="0;0;3"/>
    <Emitter name="left" emitterType="straight" flow="0" tank="-1"/>
    <Zone name="right" zonetype="aabox" position="100;0;0" aabox_Dimension="10;10;0"/>
    <Emitter name="right" emitterType="straight" flow="0" tank="-1"/>
    <Zone name="floor" zonetype="plane" position="50;200;0" normal="0;-1;0"/>
    <Modifier name="floor" type="destroyer"/>
  </Group>
  <Group name="still"><Model name="m"/></Group>
  <Group name="ageing" capacity="5000">
    <Model name="m" immortal="true"/>
    <Zone name="p" zonetype="point"/>
    <Emitter name="p" emitterType="straight" flow="10" tank="-1"/>
  </Group>
</System>)";

// A base scene of the widget tests with a particle file and a folder.
class ParticleTestScene : public WidgetTestScene
{
  public:
    // Returns the public member, so a test can take the loader away by setting it to null.
    std::shared_ptr<Vosk::CSparkLoader> GetParticleLoader() const override { return loader; }
    // The same room folder as in the loader's path below; the texture test puts its picture into
    // the particles folder under it.
    TResourcePath GetPath() const override { return TResourcePath("locations/test/room/"); }

    std::shared_ptr<Vosk::CSparkLoader> loader =
        std::make_shared<Vosk::CSparkLoader>(EFFECTS, "locations/test/room/particles/particles.xml");
};

// A white picture of 4 x 4 pixels in the PNG form.
void WritePng(irr::video::IVideoDriver& driver, const std::string& file)
{
    // The folders must exist before the driver opens the file for writing.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    // createImage hands over a reference that the caller must drop, and the pointer does so on
    // leaving the function.
    const TIrrPtr<irr::video::IImage> image(driver.createImage(irr::video::ECF_A8R8G8B8, {4, 4}));
    image->fill(irr::video::SColor(255, 255, 255, 255));
    // A failed ASSERT returns only from this helper, which is why it has to be a void function;
    // the calling test goes on.
    ASSERT_TRUE(driver.writeImageToFile(image.Get(), file.c_str()));
}

class ParticleAnimatorTest : public WidgetFixture
{
  protected:
    void SetUp() override
    {
        // The base comes first because it creates the app whose resource pack is replaced below.
        WidgetFixture::SetUp();
        // A fixed seed makes the random parts of the particles repeat from run to run.
        CRandomGenerator::Global().Seed(7);
        app->resourcePack = std::make_unique<Internal::CFileSystemResourcePack>(data.Path());
        // Starting at 1000 and not at 0 keeps a delay or duration from being mistaken for a time
        // on the scene clock.
        scene.time = 1000;
        widget.SetPositionXY(300.0f, 400.0f);
        widget.SetWidth(50.0f);
        widget.SetHeight(50.0f);
    }

    std::shared_ptr<CParticleAnimatorNew> Add(const std::string& group, u32 start, u32 duration, u32 prewarm = 0)
    {
        // The offset (10, 20) from the widget at (300, 400) puts the effect at (310, 420), the
        // point the layout test expects.
        return CParticleAnimatorNew::AddParticles(&scene, &widget, group, 10.0f, 20.0f, start, duration, false,
                                                  prewarm);
    }

    // Runs the scene's frames up to the time.
    void RunTo(u32 time, u32 step = 100)
    {
        while (scene.time < time)
        {
            // The last step is shortened to land exactly on the requested time, so checks at a
            // boundary such as 3000 do not depend on the step. A time already reached draws
            // nothing.
            scene.time = std::min(scene.time + step, time);
            scene.Draw();
        }
    }

    static const SPK::Group& OnlyGroup(const CParticleAnimatorNew& animator)
    {
        // EXPECT is used because ASSERT cannot appear in a function that returns a value. The
        // returned reference is valid only while the animator's system lives.
        EXPECT_EQ(animator.GetSystem()->getNbGroups(), 1u);
        return *animator.GetSystem()->getGroup(0);
    }

    std::size_t SceneNodes() const
    {
        // Counts the direct children of the root node, where an effect's system shows up as one
        // node while it lives.
        return app->GetDevice()->getSceneManager()->getRootSceneNode()->getChildren().size();
    }

    TempDir data;
    ParticleTestScene scene;
    CWidget& widget = scene.AddTop(1);
};

SPK::Vector3D ZoneAt(const SPK::Group& group, bool modifier, std::size_t index)
{
    // The index follows the group's own order, which goes by name and not by position in the
    // effect text.
    return (modifier ? group.getModifier(index)->getZone() : group.getEmitter(index)->getZone())->getPosition();
}

TEST_F(ParticleAnimatorTest, EffectEndsOnceItsDurationIsOverAndItsParticlesAreGone)
{
    const auto animator = Add("stream", 0, 2000);
    ASSERT_EQ(widget.GetRenderAnimatorCount(), 1u);
    ASSERT_NE(animator->GetSystem(), nullptr);
    // The reference stays usable after the widget drops the animator, because the local shared
    // pointer keeps the animator and its system alive.
    const SPK::Group& group = OnlyGroup(*animator);
    // In name order: the burst keeps its tank, the stream's tank holds what its flow gives over 2 s.
    EXPECT_EQ(group.getEmitter(0)->getTank(), 7);
    // The endless tank is replaced by flow times duration: 10 per second * 2 s = 20 particles.
    EXPECT_EQ(group.getEmitter(1)->getTank(), 20);
    // Scene time 1000 plus delay 0 plus duration 2000.
    EXPECT_EQ(animator->GetEndTime(), 3000u);
    const std::string log = AppLog();
    EXPECT_LT(log.find("New particle system created"), log.find("New group added into the particle system"));

    std::size_t most = 0;
    u32 endedAt = 0;
    // Moves one frame at a time to catch the frame in which the widget drops the effect; endedAt
    // stays 0 until then, and 6000 bounds the wait.
    for (u32 time = 1100; time <= 6000 && endedAt == 0; time += 100)
    {
        RunTo(time);
        most = std::max(most, group.getNbParticles());
        if (widget.GetRenderAnimatorCount() == 0)
            endedAt = time;
    }
    // The burst alone can give only 7, so a higher count means that the jet emitted too.
    EXPECT_GT(most, 7u);
    EXPECT_EQ(group.getEmitter(1)->getTank(), 0) << "the stream stopped with the duration";
    EXPECT_GE(endedAt, 3000u);
    // Emission stops at 3000 and the youngest particles live 500 ms more, so the end is due near
    // 3500; the rest leaves room for the 100 ms frames.
    EXPECT_LE(endedAt, 3700u) << "the last particles live half a second";
    EXPECT_EQ(group.getNbParticles(), 0u);
    EXPECT_NE(AppLog().find("Particle animator deleted"), std::string::npos);
}

TEST_F(ParticleAnimatorTest, EffectStartsAfterItsDelayOnTheWidgetsSceneClock)
{
    const auto animator = Add("stream", 500, 0);
    const SPK::Group& group = OnlyGroup(*animator);
    // The start is 1000 + 500, so the frame at 1400 must still be empty and the one at 1500 must
    // not.
    RunTo(1400);
    EXPECT_EQ(group.getNbParticles(), 0u);
    RunTo(1500);
    EXPECT_GT(group.getNbParticles(), 0u);
    const auto* renderer = dynamic_cast<const SPK::IRR::IRRQuadRenderer*>(group.getRenderer().get());
    ASSERT_NE(renderer, nullptr);
    // A quad has four vertices, so the vertex count shows that the current particles went through
    // the renderer and were not just simulated.
    EXPECT_EQ(renderer->getVertices().size() / 4, group.getNbParticles()) << "drawn in the widget's pass";
}

TEST_F(ParticleAnimatorTest, EffectWithoutDurationRunsUntilTheWidgetClearsIt)
{
    // A weak pointer leaves the widget as the lasting owner; a shared one held here would keep the
    // effect alive after the widget clears it.
    std::weak_ptr<CParticleAnimatorNew> running = Add("stream", 0, 0);
    EXPECT_EQ(OnlyGroup(*running.lock()).getEmitter(1)->getTank(), -1) << "the file's tank stays";
    EXPECT_EQ(SceneNodes(), 1u);
    // A full minute of scene time, far beyond the particles' half second, shows that a duration of
    // 0 sets no end.
    RunTo(61000, 500);
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 1u);
    EXPECT_GT(OnlyGroup(*running.lock()).getNbParticles(), 0u);

    widget.ClearRenderAnimators();
    EXPECT_TRUE(running.expired());
    EXPECT_EQ(SceneNodes(), 0u) << "the system's node left the scene manager";
}

TEST_F(ParticleAnimatorTest, EffectFollowsItsWidgetAndKeepsTheLayoutOfItsZones)
{
    const auto animator = Add("layout", 0, 0);
    const SPK::Group& group = OnlyGroup(*animator);
    // The emitters' centre (50, 0) goes to the widget's point (310, 420).
    EXPECT_EQ(ZoneAt(group, false, 0), SPK::Vector3D(260.0f, 420.0f, 500.0f));
    EXPECT_EQ(ZoneAt(group, false, 1), SPK::Vector3D(360.0f, 420.0f, 500.0f));
    EXPECT_EQ(ZoneAt(group, true, 0), SPK::Vector3D(310.0f, 620.0f, 500.0f));
    ASSERT_TRUE(animator->GetEmitterCentre());
    EXPECT_EQ(*animator->GetEmitterCentre(), Vec2f(310.0f, 420.0f));

    widget.SetPositionXY(340.0f, 370.0f);
    // The zones move when a frame is drawn, not when the widget is placed. The new point (350,
    // 390) is (40, -30) away from the old one, and each zone moves by exactly that.
    RunTo(1100);
    EXPECT_EQ(ZoneAt(group, false, 0), SPK::Vector3D(300.0f, 390.0f, 500.0f));
    EXPECT_EQ(ZoneAt(group, false, 1), SPK::Vector3D(400.0f, 390.0f, 500.0f));
    EXPECT_EQ(ZoneAt(group, true, 0), SPK::Vector3D(350.0f, 590.0f, 500.0f));
}

TEST_F(ParticleAnimatorTest, PrewarmRunsOnceBeforeTheFirstDrawingWithClampedSteps)
{
    struct TCase
    {
        u32 prewarm;
        // The oldest particle's age after the first update: the steps clamped to 0.15 s after the
        // first, at whose end it was born (the flow of 10 per second gives a whole particle then).
        float age;
        bool cut;
    };
    // 499 steps after the birth make 499 * 0.15 = 74.85 s. The huge request stops at 999 such
    // steps, 149.85 s, and is logged as cut. The uncut case has to come first, because the log is
    // searched as a whole and would still hold the message of the other.
    const TCase cases[] = {{1000, 499 * 0.15f, false}, {4000000000u, 999 * 0.15f, true}};
    for (const TCase& c : cases)
    {
        const auto animator = Add("ageing", 0, 0, c.prewarm);
        const SPK::Group& group = OnlyGroup(*animator);
        // Update is called directly, without drawing the scene, so that exactly one update lies
        // between the building and the age check.
        animator->Update(scene.time);
        ASSERT_GT(group.getNbParticles(), 0u);
        EXPECT_NEAR(group.getParticleAge(0), c.age, 0.01f) << c.prewarm;
        // 50 ms later the age has grown by just 0.05 s; a repeated prewarm would add many seconds.
        animator->Update(scene.time + 50);
        EXPECT_NEAR(group.getParticleAge(0), c.age + 0.05f, 0.01f) << "no second prewarm";
        EXPECT_EQ(AppLog().find("prewarm of 4000000000 ms") != std::string::npos, c.cut);
        // Moves the clock on, so the next animator starts at a later time than the one before.
        scene.time += 1000;
    }
}

TEST_F(ParticleAnimatorTest, UntexturedRendererTakesItsPictureFromTheSceneParticlesFolder)
{
    // The file name differs in letter case from Dust.PNG in the effect, so the lookup must ignore
    // case. The picture is on disk before the effect is built.
    WritePng(*app->GetVideoDriver(), data.File("locations/test/room/particles/dust.png"));
    const auto animator = Add("stream", 0, 0);
    const auto* renderer = dynamic_cast<const SPK::IRR::IRRQuadRenderer*>(OnlyGroup(*animator).getRenderer().get());
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(animator->GetTextures().size(), 1u);
    ASSERT_NE(animator->GetTextures()[0]->GetTexture(), nullptr);
    // The animator owns the loaded texture, and the renderer must point to that same object.
    EXPECT_EQ(renderer->getTexture(), animator->GetTextures()[0]->GetTexture());
}

TEST_F(ParticleAnimatorTest, EffectWithoutAGroupDrawsNothingAndEndsWithItsDuration)
{
    // Three ways to have nothing to draw: an unknown group name, a group without emitters and a
    // scene without a loader. All still get a system and live for their duration.
    const auto missing = Add("nothing", 0, 1000);
    const auto empty = Add("still", 0, 1000);
    // Taken away only after the first two are built, since those are meant to find the effect
    // file.
    scene.loader = nullptr;
    const auto unloaded = Add("stream", 0, 1000);
    // The still effect is left out because its group does exist, although it is empty.
    for (const auto& animator : {missing, unloaded})
    {
        ASSERT_NE(animator->GetSystem(), nullptr);
        EXPECT_EQ(animator->GetSystem()->getNbGroups(), 0u);
        EXPECT_FALSE(animator->GetEmitterCentre());
    }
    EXPECT_EQ(CountOccurrences(AppLog(), "New group added into the particle system"), 1u) << "only the still group";
    EXPECT_EQ(CountOccurrences(AppLog(), "New particle system created"), 3u);
    // The end is 1000 + 1000 = 2000. With no particles left to wait for, the update at the end
    // time itself already removes the animators.
    RunTo(1900);
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 3u);
    RunTo(2000);
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 0u);

    // An empty group name builds nothing: such an animator leaves at its first update.
    const auto unnamed = Add("", 0, 0);
    EXPECT_EQ(unnamed->GetSystem(), nullptr);
    RunTo(2100);
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 0u);
    // Without a scene or a widget no animator is made and the caller gets null.
    EXPECT_EQ(CParticleAnimatorNew::AddParticles(nullptr, &widget, "stream", 0, 0, 0, 0, false, 0), nullptr);
    EXPECT_EQ(CParticleAnimatorNew::AddParticles(&scene, nullptr, "stream", 0, 0, 0, 0, false, 0), nullptr);
    EXPECT_THROW(unnamed->Clone(), XAbstractMethodCall);
}

// The built-in sparkles, with the spark picture beside a data folder of the test's own.
class SparkleAnimatorTest : public ParticleAnimatorTest
{
  protected:
    void SetUp() override
    {
        ParticleAnimatorTest::SetUp();
        // The sparkles look for their picture in a data folder relative to the working directory,
        // so the process moves into the temporary folder. This affects the whole process, not just
        // the fixture.
        ASSERT_EQ(chdir(data.Path().c_str()), 0);
    }

    std::shared_ptr<CParticleAnimator_Old> AddSparkle(const std::string& path)
    {
        auto animator = std::make_shared<CParticleAnimator_Old>(path, "one_point_particle", true);
        // Adding the animator attaches it, and the attach builds the group; before that GetGroup
        // has nothing for the checks to look at.
        widget.AddRenderAnimator(animator);
        return animator;
    }

    static const SPK::Sphere& SphereOf(const CParticleAnimator_Old& animator)
    {
        // A cast to a reference throws when the zone is not a sphere, which fails the test at this
        // point instead of handing on a null pointer.
        return dynamic_cast<const SPK::Sphere&>(*animator.GetGroup()->getEmitter(0)->getZone());
    }
};

TEST_F(SparkleAnimatorTest, AreaEffectGrowsWithTheWidget)
{
    // The size is set before the sparkle is added, because the group takes its measures from the
    // widget when it is built.
    widget.SetWidth(100.0f);
    widget.SetHeight(100.0f);
    const auto animator = AddSparkle("UI/GRAPHICS/particles/area_ho_particle.ptc");
    const SPK::Group& group = *animator->GetGroup();
    EXPECT_EQ(group.getCapacity(), 100u);
    EXPECT_EQ(group.getEmitter(0)->getFlow(), 10.0f);
    EXPECT_EQ(group.getEmitter(0)->getForceMin(), 3.0f);
    EXPECT_EQ(group.getEmitter(0)->getForceMax(), 5.0f);
    // The diagonal of 100 by 100 is about 141.42, and 0.35 of it is 49.497, hence the tolerance.
    EXPECT_NEAR(SphereOf(*animator).getRadius(), 49.5f, 0.01f);
    // The middle of the widget: 300 + 50 and 400 + 50.
    EXPECT_EQ(SphereOf(*animator).getPosition(), SPK::Vector3D(350.0f, 450.0f, 15.0f));
    EXPECT_EQ(group.getGravity(), SPK::Vector3D(0.0f, -5.0f, 0.0f));
    EXPECT_EQ(group.getModel()->getLifeTimeMin(), 4.0f);
    EXPECT_EQ(group.getModel()->getLifeTimeMax(), 5.0f);
    EXPECT_EQ(group.getModel()->getEnabledFlag(), 88u);
    EXPECT_EQ(group.getModel()->getInterpolatedFlag(), 88u);
    EXPECT_EQ(group.getModel()->getParamValue(SPK::PARAM_ALPHA, 0), 0.8f);
    EXPECT_EQ(group.getModel()->getInterpolator(SPK::PARAM_ALPHA)->getGraph().size(), 5u);
    const auto& renderer = dynamic_cast<const SPK::IRR::IRRQuadRenderer&>(*group.getRenderer());
    EXPECT_EQ(renderer.getScaleX(), 25.0f);
    EXPECT_EQ(renderer.getBlending(), SPK::BLENDING_ADD);
    EXPECT_FALSE(renderer.isRenderingHintEnabled(SPK::ALPHA_TEST));
    EXPECT_FALSE(renderer.isRenderingHintEnabled(SPK::DEPTH_TEST));
    // The duration matches the shortest particle life, 4 s, and the end is counted from the scene
    // time 1000.
    EXPECT_EQ(animator->GetDuration(), 4000u);
    EXPECT_EQ(animator->GetEndTime(), 5000u);
}

TEST_F(SparkleAnimatorTest, OnePointEffectSitsOnThePivot)
{
    widget.SetPivotXY(10.0f, 5.0f);
    const auto onPivot = AddSparkle("UI/GRAPHICS/particles/one_point_particle.ptc");
    // Corner plus pivot: 300 + 10 and 400 + 5. The second effect, added with the pivot at zero,
    // sits in the middle of the 50 by 50 widget at (325, 425).
    EXPECT_EQ(SphereOf(*onPivot).getPosition(), SPK::Vector3D(310.0f, 405.0f, 15.0f));
    widget.SetPivotXY(0.0f, 0.0f);
    const auto onCentre = AddSparkle("UI/GRAPHICS/particles/one_point_particle2.ptc");
    EXPECT_EQ(SphereOf(*onCentre).getPosition(), SPK::Vector3D(325.0f, 425.0f, 15.0f));
    const SPK::Group& group = *onCentre->GetGroup();
    EXPECT_EQ(group.getCapacity(), 1u);
    EXPECT_EQ(group.getEmitter(0)->getFlow(), 5.0f);
    // 5000 is 50 * 50 + 50 * 50, so the radius is 0.15 of the diagonal 70.71, about 10.6.
    EXPECT_NEAR(SphereOf(*onCentre).getRadius(), std::sqrt(5000.0f) * 0.15f, 0.001f);
    EXPECT_EQ(group.getModel()->getLifeTimeMin(), 3.0f);
    EXPECT_EQ(group.getModel()->getParamValue(SPK::PARAM_ALPHA, 0), 1.0f) << "the kit's default";
    EXPECT_EQ(dynamic_cast<const SPK::IRR::IRRQuadRenderer&>(*group.getRenderer()).getScaleX(), 60.0f);
    EXPECT_EQ(onCentre->GetDuration(), 3000u);
    EXPECT_EQ(onCentre->GetEmitterName(), "one_point_particle");
    EXPECT_TRUE(onCentre->IsLooping());
}

TEST_F(SparkleAnimatorTest, SparklesRunUntilTheWidgetClearsThemAndAnEmptyAreaEnds)
{
    WritePng(*app->GetVideoDriver(), data.File("data/locations/ui/inv/tex/spark4ray-luminance.png"));
    const auto marker = AddSparkle("UI/GRAPHICS/particles/one_point_particle.ptc");
    ASSERT_NE(marker->GetGroup()->getRenderer(), nullptr);
    EXPECT_NE(dynamic_cast<const SPK::IRR::IRRQuadRenderer&>(*marker->GetGroup()->getRenderer()).getTexture(), nullptr)
        << "the picture found on disk regardless of letter case";
    // A width of 0 leaves the area effect a capacity of 0, so it has no particle that could keep
    // it going.
    widget.SetWidth(0.0f);
    const auto empty = AddSparkle("area_ho_particle");
    EXPECT_EQ(empty->GetGroup()->getCapacity(), 0u);

    // The marker's own duration of 3000 ms ended at 4000, yet it is still there with its single
    // particle. The empty area runs out at 1000 + 4000 = 5000.
    RunTo(4900);
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 2u);
    EXPECT_EQ(marker->GetGroup()->getNbParticles(), 1u);
    RunTo(5000);
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 1u) << "the empty area ends with its duration";
    RunTo(60000, 1000);
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 1u);
    widget.ClearRenderAnimators();
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 0u);
}

TEST_F(SparkleAnimatorTest, SparkPictureComesFromThePackWhenNotOnDisk)
{
    // The file lies directly in the pack's locations folder, not under data, so the lookup on disk
    // finds nothing and the pack has to supply it, again in spite of different letter case.
    WritePng(*app->GetVideoDriver(), data.File("locations/UI/INV/tex/spark4ray-luminance.png"));
    const auto marker = AddSparkle("one_point_particle");
    EXPECT_NE(dynamic_cast<const SPK::IRR::IRRQuadRenderer&>(*marker->GetGroup()->getRenderer()).getTexture(), nullptr);
}

TEST_F(SparkleAnimatorTest, CopySharesTheBuiltEffect)
{
    const auto marker = AddSparkle("one_point_particle");
    const auto copy = std::dynamic_pointer_cast<CParticleAnimator_Old>(marker->Clone());
    ASSERT_NE(copy, nullptr);
    // The same group object, not an equal one: a copy of an attached sparkle shares its particles
    // and its end time with the original.
    EXPECT_EQ(copy->GetGroup(), marker->GetGroup());
    EXPECT_EQ(copy->GetEndTime(), marker->GetEndTime());
    EXPECT_EQ(copy->GetPath(), marker->GetPath());
    // A copy made before Attach builds its own.
    const CParticleAnimator_Old stored("one_point_particle", "one_point_particle", true);
    const auto running = std::dynamic_pointer_cast<CParticleAnimator_Old>(stored.Clone());
    ASSERT_NE(running, nullptr);
    widget.AddRenderAnimator(running);
    EXPECT_NE(running->GetGroup(), nullptr);
    EXPECT_NE(running->GetGroup(), marker->GetGroup());
}

TEST_F(SparkleAnimatorTest, KeywordsNameTheEffectAndMissingOnesAreLogged)
{
    TParticleAnimatorArgs args;
    args.path = "UI/GRAPHICS/particles/one_point_particle.ptc";
    args.emitter = "one_point_particle";
    EXPECT_EQ(CParticleAnimator_Old::AddParticleAnimator(args), nullptr) << "no widget";
    args.widget = &widget;
    const auto added = CParticleAnimator_Old::AddParticleAnimator(args);
    ASSERT_NE(added, nullptr);
    // Looping is off unless the arguments ask for it.
    EXPECT_FALSE(added->IsLooping());
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 1u);

    // Each faulty set starts from the complete arguments and lacks just one keyword, so its error
    // line can come only from that one.
    TParticleAnimatorArgs noPath = args;
    noPath.path.reset();
    EXPECT_EQ(CParticleAnimator_Old::AddParticleAnimator(noPath), nullptr);
    TParticleAnimatorArgs noEmitter = args;
    noEmitter.emitter.reset();
    EXPECT_EQ(CParticleAnimator_Old::AddParticleAnimator(noEmitter), nullptr);
    // The refused calls returned null and must not have left an animator on the widget either.
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 1u);
    const std::string log = AppLog();
    EXPECT_NE(log.find("[ERROR] Bad particle, path= *ParticlePath not set"), std::string::npos) << log;
    EXPECT_NE(log.find("[ERROR] Bad particle, emitter= *EmitterName not set"), std::string::npos) << log;
}
} // namespace
