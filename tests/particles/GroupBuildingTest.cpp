// Building kit groups from the descriptions of a particle-effect file.
#include "IrrlichtFixtures.h"
#include "TestApplication.h"
#include "core/CRandomGenerator.h"
#include "core/TIrrPtr.h"
#include "particles/CSparkLoader.h"
#include "platform/particlekit/AABox.h"
#include "platform/particlekit/Destroyer.h"
#include "platform/particlekit/Group.h"
#include "platform/particlekit/IRRQuadRenderer.h"
#include "platform/particlekit/Line.h"
#include "platform/particlekit/NormalEmitter.h"
#include "platform/particlekit/Obstacle.h"
#include "platform/particlekit/Plane.h"
#include "platform/particlekit/Point.h"
#include "platform/particlekit/SphericEmitter.h"
#include "platform/particlekit/StraightEmitter.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Vosk;

namespace
{
// A file of one group "g" with a model "m" and the given parts.
std::string OneGroup(const std::string& parts, const std::string& groupAttributes = "")
{
    // The parts are pasted in as they are, after the model, so callers write complete XML
    // elements. Group attributes go inside the Group tag.
    return "<System><Group name=\"g\" " + groupAttributes + "><Model name=\"m\" enableFlag=\"255\"/>" + parts +
           "</Group></System>";
}

// A minimal PNG picture of 2 x 2 pixels.
std::string PngPicture(irr::IrrlichtDevice& device)
{
    irr::video::IVideoDriver* driver = device.getVideoDriver();
    Zell::TIrrPtr<irr::video::IImage> image(
        driver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(2, 2)));
    image->fill(irr::video::SColor(255, 255, 255, 255));
    // 64 KiB is plenty for a 2 x 2 picture. The vector owns the buffer, as the last argument of
    // createMemoryWriteFile says, and it is declared before the file so that it outlives it.
    std::vector<char> memory(1 << 16);
    Zell::TIrrPtr<irr::io::IWriteFile> file(device.getFileSystem()->createMemoryWriteFile(
        memory.data(), static_cast<irr::s32>(memory.size()), "picture.png", false));
    EXPECT_TRUE(driver->writeImageToFile(image.Get(), file.Get()));
    // The position after writing is the number of bytes written; the rest of the buffer is not
    // part of the picture.
    return std::string(memory.data(), static_cast<std::size_t>(file->getPos()));
}

class GroupBuilding : public ::testing::Test, protected ZellTest::ApplicationFixtureBase
{
  protected:
    // A fixed seed keeps a test's random values independent of the tests that ran before it.
    void SetUp() override
    {
        ASSERT_TRUE(device);
        Zell::CRandomGenerator::Global().Seed(99);
    }

    // The default "*" takes the emitters, modifiers and interpolators of the group, and empty
    // names ask for its default group, model and renderer. The parameters stand in another order
    // than those of BuildGroup; as they are all strings, the compiler would not notice a mix-up.
    std::shared_ptr<SPK::Group> Build(const std::string& text, const std::string& emitters = "*",
                                      const std::string& modifiers = "*", const std::string& interpolators = "*",
                                      const std::string& group = "g", const std::string& model = "",
                                      const std::string& renderer = "")
    {
        // The loader is replaced on each call. The path given here is the one that log messages
        // name.
        loader = std::make_unique<CSparkLoader>(text, "locations/test/particles/particles.xml");
        return loader->BuildGroup(emitters, group, model, renderer, modifiers, interpolators, device.Get());
    }

    // Declared first and so destroyed last, after the loader and the device.
    ZellTest::TestApplication app{platform};
    Zell::TIrrPtr<irr::IrrlichtDevice> device{ZellTest::CreateTestDevice(irr::video::EDT_NULL)};
    std::unique_ptr<CSparkLoader> loader;
};
} // namespace

TEST_F(GroupBuilding, GroupsComeByNameWithTheirModel)
{
    // Groups and models are listed against their alphabetical order, b before a and y before x, so
    // that picking by sorted name can be told from picking the first one in the file.
    const std::string text = R"(<System>
        <Group name="b" capacity="7"><Model name="y" enableFlag="1" param_Red="0.25"/><Model name="x"/></Group>
        <Group name="a" capacity="5" gravity="0;10;-1" enableAABBComputing="true"><Model name="m"/></Group>
    </System>)";
    // An unknown group gives no group at all, and so does an unknown model in a known group. There
    // is no falling back on the default, which an empty name asks for.
    EXPECT_EQ(Build(text, "*", "*", "*", "missing"), nullptr);
    EXPECT_EQ(Build(text, "*", "*", "*", "a", "nothing"), nullptr);
    const auto first = Build(text, "*", "*", "*", "");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getCapacity(), 5u) << "the group whose name sorts first";
    EXPECT_EQ(first->getGravity(), SPK::Vector3D(0.0f, 10.0f, -1.0f));
    EXPECT_TRUE(first->isAABBComputingEnabled());
    EXPECT_EQ(first->getNbEmitters(), 0u);
    EXPECT_EQ(first->getRenderer(), nullptr) << "a group without a renderer has none";
    const auto named = Build(text, "*", "*", "*", "b", "y");
    ASSERT_NE(named, nullptr);
    // The flag of 1 enables red, so its value is taken.
    EXPECT_EQ(named->getModel()->getParamValue(SPK::PARAM_RED, 0), 0.25f);
    // Model x declares no enableFlag, and 0 is what it gets.
    EXPECT_EQ(Build(text, "*", "*", "*", "b", "")->getModel()->getEnabledFlag(), 0u) << "the first model, x";
}

TEST_F(GroupBuilding, SortingDecidesDistanceComputation)
{
    struct TCase
    {
        const char* attributes;
        bool sorting;
    };
    // In the first two cases the attributes contradict each other, and the sorting attribute
    // decides both settings: distances are computed exactly when the group sorts.
    const TCase cases[] = {
        {"enableSorting=\"false\" enableDistanceComputation=\"true\"", false},
        {"enableSorting=\"true\" enableDistanceComputation=\"false\"", true},
        {"enableSorting=\"true\" enableDistanceComputation=\"true\"", true},
        {"", false},
    };
    for (const TCase& c : cases)
    {
        const auto group = Build(OneGroup("", c.attributes));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->isSortingEnabled(), c.sorting) << c.attributes;
        EXPECT_EQ(group->isDistanceComputationEnabled(), c.sorting) << c.attributes;
    }
}

TEST_F(GroupBuilding, ListsNameTheEmittersModifiersAndInterpolators)
{
    // An emitter or modifier finds its zone by having the same name. There is no modifier e3, so a
    // list naming it gives an emitter but no modifier.
    const std::string text = OneGroup(R"(
        <Zone name="e1"/><Zone name="e2"/><Zone name="e3"/>
        <Emitter name="e1"/><Emitter name="e2"/><Emitter name="e3"/>
        <Modifier name="e1"/><Modifier name="e2"/>)");
    struct TCase
    {
        const char* list;
        std::size_t emitters;
        std::size_t modifiers;
    };
    // Lists are split at semicolons. Empty entries and unknown names are skipped, a repeated name
    // builds its object twice, and "*" takes everything. An empty list builds nothing, which is
    // not the same as "*".
    const TCase cases[] = {{"*", 3, 2}, {"e1;;e2", 2, 2}, {"e1;missing", 1, 1}, {"e1;e1", 2, 2},
                           {"", 0, 0},  {";", 0, 0},      {"e3;", 1, 0}};
    for (const TCase& c : cases)
    {
        const auto group = Build(text, c.list, c.list);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->getNbEmitters(), c.emitters) << c.list;
        EXPECT_EQ(group->getNbModifiers(), c.modifiers) << c.list;
    }
    // A repeated name must not share objects, or changing one would change the other.
    const auto twice = Build(text, "e1;e1", "e1;e1");
    EXPECT_NE(twice->getEmitter(0), twice->getEmitter(1));
    EXPECT_NE(twice->getModifier(0)->getZone(), twice->getModifier(1)->getZone())
        << "two destroyers on two zones built from the same description";
}

TEST_F(GroupBuilding, ZonesByKind)
{
    // Zones are reached through an emitter of the same name. A zone that cannot be built leaves
    // its emitter out as well, which the lambda turns into a null pointer. The shared pointer it
    // returns keeps the zone alive after the group is gone.
    const auto zone = [this](const std::string& attributes)
    {
        const auto group = Build(OneGroup("<Zone name=\"z\" " + attributes + "/><Emitter name=\"z\"/>"));
        return group->getNbEmitters() == 1 ? group->getEmitter(0)->getZone() : nullptr;
    };
    // The cast gives null for a zone of another class, so the null check below also checks the
    // kind.
    const auto box =
        std::dynamic_pointer_cast<SPK::AABox>(zone(R"(zonetype="aabox" position="1;2;3" aabox_Dimension="4;5;6")"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPosition(), SPK::Vector3D(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(box->getDimension(), SPK::Vector3D(4.0f, 5.0f, 6.0f));
    const auto line = std::dynamic_pointer_cast<SPK::Line>(
        zone(R"(zonetype="line" position="50;50;50" line_Bound1="0;0;0" line_Bound2="10;2;0")"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getBound(1), SPK::Vector3D(10.0f, 2.0f, 0.0f));
    // The position is the middle of the two bounds, (0, 0, 0) and (10, 2, 0), not the (50, 50, 50)
    // of the file.
    EXPECT_EQ(line->getPosition(), SPK::Vector3D(5.0f, 1.0f, 0.0f)) << "the position plays no part";
    const auto plane =
        std::dynamic_pointer_cast<SPK::Plane>(zone(R"(zonetype="plane" position="0;7;0" normal="0;2;0")"));
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->getPosition(), SPK::Vector3D(0.0f, 7.0f, 0.0f));
    // The normal (0, 2, 0) is brought to length 1.
    EXPECT_EQ(plane->getNormal(), SPK::Vector3D(0.0f, 1.0f, 0.0f));
    const auto point = std::dynamic_pointer_cast<SPK::Point>(zone(R"(position="3;4;5")"));
    ASSERT_NE(point, nullptr) << "a zone without a type is a point";
    EXPECT_EQ(point->getPosition(), SPK::Vector3D(3.0f, 4.0f, 5.0f));
    // The file format may name these types, but no zone comes from them, and so no emitter either.
    EXPECT_EQ(zone(R"(zonetype="sphere" sphere_Radius="5")"), nullptr);
    EXPECT_EQ(zone(R"(zonetype="ring")"), nullptr);
}

TEST_F(GroupBuilding, EmittersByKind)
{
    // By default the emitter gets a point zone of its own name. Tests pass another zone text to
    // take it away or to make it one that cannot be built.
    const auto emitter = [this](const std::string& attributes, const std::string& zone = "<Zone name=\"e\"/>")
    {
        const auto group = Build(OneGroup(zone + "<Emitter name=\"e\" " + attributes + "/>"));
        return group->getNbEmitters() == 1 ? group->getEmitter(0) : nullptr;
    };
    const auto normal = std::dynamic_pointer_cast<SPK::NormalEmitter>(
        emitter(R"(normInverted="true" flow="10" force="3;5" tank="20" direction="1;0;0")"));
    ASSERT_NE(normal, nullptr) << "a normal emitter by default";
    // A normal emitter needs a zone to take its normals from, and uses the one it emits from.
    EXPECT_EQ(normal->getNormalZone(), normal->getZone());
    EXPECT_TRUE(normal->isInverted());
    EXPECT_TRUE(normal->isFullZone());
    EXPECT_EQ(normal->getFlow(), 10.0f);
    // Two values in force are the minimum and the maximum.
    EXPECT_EQ(normal->getForceMin(), 3.0f);
    EXPECT_EQ(normal->getForceMax(), 5.0f);
    EXPECT_EQ(normal->getTank(), 20);
    EXPECT_TRUE(normal->isActive());

    const auto spheric = std::dynamic_pointer_cast<SPK::SphericEmitter>(
        emitter(R"(emitterType="spheric" direction="0;-2;0" sphericAngles="0.5;1.5" tank="0" active="false")"));
    ASSERT_NE(spheric, nullptr);
    // The direction (0, -2, 0) is brought to length 1.
    EXPECT_EQ(spheric->getDirection(), SPK::Vector3D(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(spheric->getAngleMin(), 0.5f);
    EXPECT_EQ(spheric->getAngleMax(), 1.5f);
    EXPECT_EQ(spheric->getTank(), -1) << "a tank of 0 keeps the kit's default";
    EXPECT_FALSE(spheric->isActive());

    const auto straight =
        std::dynamic_pointer_cast<SPK::StraightEmitter>(emitter(R"(emitterType="straight" direction="3;0;4")"));
    ASSERT_NE(straight, nullptr);
    // The length of (3, 0, 4) is 5, which gives (0.6, 0, 0.8).
    EXPECT_EQ(straight->getDirection(), SPK::Vector3D(0.6f, 0.0f, 0.8f));
    // A tank that is not given counts as 1, whereas the explicit 0 above leaves -1 in place.
    EXPECT_EQ(straight->getTank(), 1) << "the file's default tank";
    EXPECT_EQ(straight->getFlow(), 1.0f);

    // These two types give no emitter, and the group is still built without it.
    EXPECT_EQ(emitter(R"(emitterType="random")"), nullptr);
    EXPECT_EQ(emitter(R"(emitterType="static")"), nullptr);
    EXPECT_EQ(emitter("", ""), nullptr) << "no zone of its name";
    EXPECT_EQ(emitter("", "<Zone name=\"e\" zonetype=\"sphere\"/>"), nullptr);
}

TEST_F(GroupBuilding, ModifiersByKind)
{
    // Works like the emitter lambda: the modifier takes the zone of its own name, and null means
    // that it was left out of a group that was built.
    const auto modifier = [this](const std::string& attributes, const std::string& zone = "<Zone name=\"d\"/>")
    {
        const auto group = Build(OneGroup(zone + "<Modifier name=\"d\" " + attributes + "/>"));
        return group->getNbModifiers() == 1 ? group->getModifier(0) : nullptr;
    };
    const auto destroyer = std::dynamic_pointer_cast<SPK::Destroyer>(modifier(""));
    ASSERT_NE(destroyer, nullptr) << "a modifier without a type is a destroyer";
    EXPECT_EQ(destroyer->getTrigger(), SPK::INSIDE_ZONE) << "the file's trigger 1 is not one a destroyer takes";
    EXPECT_FALSE(destroyer->isFullZone()) << "border only";
    EXPECT_NE(destroyer->getZone(), nullptr);
    EXPECT_TRUE(destroyer->isLocalToSystem());
    EXPECT_TRUE(destroyer->isActive());

    // Here the trigger 32 is one that a destroyer takes, so it replaces the default.
    const auto leaving = modifier(R"(type="destroyer" trigger="32" active="false" localToSystem="false")");
    ASSERT_NE(leaving, nullptr);
    EXPECT_EQ(leaving->getTrigger(), SPK::EXIT_ZONE);
    EXPECT_FALSE(leaving->isActive());
    EXPECT_FALSE(leaving->isLocalToSystem());

    const auto obstacle = std::dynamic_pointer_cast<SPK::Obstacle>(
        modifier(R"(type="obstacle" obstacle_Bouncing="-2" obstacle_Friction="0.5" trigger="2")",
                 R"(<Zone name="d" zonetype="plane"/>)"));
    ASSERT_NE(obstacle, nullptr);
    // The bouncing ratio -2 is raised to 0, while the friction of 0.5 is taken as given.
    EXPECT_EQ(obstacle->getBouncingRatio(), 0.0f);
    EXPECT_EQ(obstacle->getFriction(), 0.5f);
    EXPECT_EQ(obstacle->getTrigger(), SPK::INTERSECT_ZONE) << "inside is not an obstacle's trigger";

    // None of these types gives a modifier, but the group itself must still come out, as the
    // lambda uses it without a check.
    for (const char* type : {"collision", "linearForce", "group", "pointMass", "rotator", "vortex"})
        EXPECT_EQ(modifier(std::string("type=\"") + type + "\""), nullptr) << type;
    EXPECT_EQ(modifier("", ""), nullptr) << "no zone of its name";
    EXPECT_EQ(modifier("", R"(<Zone name="d" zonetype="ring"/>)"), nullptr);
}

TEST_F(GroupBuilding, ModelsTakeListsOfOneTwoOrFourValues)
{
    // Builds a group around one model with the given attributes. Values of a parameter are
    // separated by spaces, while the life time uses a semicolon.
    const auto model = [this](const std::string& attributes)
    { return Build("<System><Group name=\"g\"><Model name=\"m\" " + attributes + "/></Group></System>")->getModel(); };
    // 17 is 16 + 1, so size and red are enabled. The green of 0.1 is therefore dropped and reads
    // as its default 1.
    const auto sized = model(R"(enableFlag="17" mutableFlag="16" param_Size="2 4" param_Red="0.5" param_Green="0.1")"
                             R"( lifeTimeMinMax="2;3" immortal="true")");
    EXPECT_EQ(sized->getParamValue(SPK::PARAM_SIZE, 0), 2.0f);
    // The second of two values goes to index 2, the end value, because size is mutable without
    // being random.
    EXPECT_EQ(sized->getParamValue(SPK::PARAM_SIZE, 2), 4.0f) << "start and end of a mutable size";
    EXPECT_EQ(sized->getParamValue(SPK::PARAM_RED, 0), 0.5f);
    EXPECT_EQ(sized->getParamValue(SPK::PARAM_GREEN, 0), 1.0f) << "green is not enabled";
    EXPECT_EQ(sized->getLifeTimeMin(), 2.0f);
    EXPECT_EQ(sized->getLifeTimeMax(), 3.0f);
    EXPECT_TRUE(sized->isImmortal());
    EXPECT_EQ(sized->getMutableFlag(), SPK::FLAG_SIZE);

    // Lists of three or five values fit no form and leave the default of 1. Four values are taken
    // for blue although it is neither mutable nor random here.
    const auto lists = model(R"(enableFlag="255" randomFlag="128" param_Red="0.1 0.2 0.3" param_Alpha="1 2 3 4 5")"
                             R"( param_Blue="0.1 0.2 0.3 0.4" param_TextureIndex="0 3" param_Angle="")");
    EXPECT_EQ(lists->getParamValue(SPK::PARAM_RED, 0), 1.0f) << "three values set nothing";
    EXPECT_EQ(lists->getParamValue(SPK::PARAM_ALPHA, 0), 1.0f) << "five values set nothing";
    EXPECT_EQ(lists->getParamValue(SPK::PARAM_BLUE, 3), 0.4f);
    EXPECT_EQ(lists->getParamValue(SPK::PARAM_TEXTURE_INDEX, 0), 0.0f);
    // Texture index is random, not mutable, so its two values are a minimum at index 0 and a
    // maximum at index 1.
    EXPECT_EQ(lists->getParamValue(SPK::PARAM_TEXTURE_INDEX, 1), 3.0f);
    EXPECT_EQ(lists->getParamValue(SPK::PARAM_ANGLE, 0), 0.0f);
}

TEST_F(GroupBuilding, InterpolatorsFillTheModelsInterpolators)
{
    // 4095 sets the twelve lowest bits, which enables and interpolates the parameters used below.
    const std::string model = R"(<Model name="m" enableFlag="4095" interpolatedFlag="4095"/>)";
    const auto build = [this, &model](const std::string& interpolators)
    { return Build("<System><Group name=\"g\">" + model + interpolators + "</Group></System>")->getModel(); };

    const auto points =
        build(R"(<Interpolator name="a" attachedTo="alpha" loopingEnabled="true" graph="0;0.2 0.3;1 1;0"/>)");
    const SPK::Interpolator& alpha = *points->getInterpolator(SPK::PARAM_ALPHA);
    // Points are separated by spaces and hold x and y with a semicolon between them. A point with
    // one y uses it for both ends of its range, so y0 and y1 are equal.
    ASSERT_EQ(alpha.getGraph().size(), 3u);
    EXPECT_EQ(alpha.getGraph()[1].x, 0.3f);
    EXPECT_EQ(alpha.getGraph()[1].y0, 1.0f);
    EXPECT_EQ(alpha.getGraph()[1].y1, 1.0f);
    EXPECT_TRUE(alpha.isLoopingEnabled());

    const auto sine =
        build(R"(<Interpolator name="s" attachedTo="size" dataSource="sine" sin_Period="1")"
              R"( sin_Amplitude="1;2" sin_Offset="0;3" sin_StartX="0" sin_Length="2" sin_NbSamples="4"/>)");
    const SPK::Interpolator& size = *sine->getInterpolator(SPK::PARAM_SIZE);
    // Two periods of 4 samples give 8 points, plus one to close the curve.
    ASSERT_EQ(size.getGraph().size(), 9u);
    // Point 1 is a quarter of the way through the period, where the sine is 1. The amplitudes 1
    // and 2, raised by the offset of 3, give 4 and 5.
    EXPECT_NEAR(size.getGraph()[1].y0, 4.0f, 1e-5f);
    EXPECT_NEAR(size.getGraph()[1].y1, 5.0f, 1e-5f);

    const auto polynomial =
        build(R"(<Interpolator name="p" attachedTo="mass" dataSource="polynomial" poly_Constant="1"/>)");
    // A polynomial source is accepted, but it leaves the graph without points.
    EXPECT_TRUE(polynomial->getInterpolator(SPK::PARAM_MASS)->getGraph().empty());

    struct TCase
    {
        const char* attachedTo;
        SPK::ModelParam param;
    };
    // The last four names belong to no parameter that can be attached to, and they fall back on
    // red instead of being refused.
    const TCase cases[] = {
        {"red", SPK::PARAM_RED},
        {"green", SPK::PARAM_GREEN},
        {"textureIndex", SPK::PARAM_TEXTURE_INDEX},
        {"rotationSpeed", SPK::PARAM_ROTATION_SPEED},
        {"custom0", SPK::PARAM_CUSTOM_0},
        {"custom2", SPK::PARAM_CUSTOM_2},
        {"age", SPK::PARAM_RED},
        {"param", SPK::PARAM_RED},
        {"vel", SPK::PARAM_RED},
        {"error-bad-param", SPK::PARAM_RED},
    };
    for (const TCase& c : cases)
    {
        const auto attached =
            build(std::string("<Interpolator name=\"i\" graph=\"0;7\" attachedTo=\"") + c.attachedTo + "\"/>");
        // The graph "0;7" has a single point, so a size of 1 shows that it landed on the expected
        // parameter.
        EXPECT_EQ(attached->getInterpolator(c.param)->getGraph().size(), 1u) << c.attachedTo;
    }

    // A parameter the model does not interpolate has no interpolator: the rest still builds.
    loader = std::make_unique<CSparkLoader>(
        OneGroup(R"(<Interpolator name="i" attachedTo="alpha" graph="0;1"/><Zone name="e"/><Emitter name="e"/>)"));
    const CGroupData& description = *loader->FindGroupData("g");
    // The model enables alpha but does not interpolate it, so there is nothing to attach the
    // interpolator to. The whole group is then built from the same text, whose model has no
    // interpolated flag either, and must keep its emitter.
    SPK::Model plain(SPK::FLAG_ALPHA);
    EXPECT_EQ(description.AttachInterpolator("i", plain), nullptr);
    const auto group = loader->BuildGroup("*", "g", "", "", "*", "*", device.Get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getNbEmitters(), 1u);
}

TEST_F(GroupBuilding, OnlyIrrlichtQuadRenderersAreBuilt)
{
    // Null here means either that the group has no renderer or that it has one of another class.
    const auto renderer = [this](const std::string& attributes)
    {
        return std::dynamic_pointer_cast<SPK::IRR::IRRQuadRenderer>(
            Build(OneGroup("<Renderer name=\"r\" " + attributes + "/>"))->getRenderer());
    };
    // Without attributes the type falls back on the Irrlicht quad, and the checks below give the
    // file format's defaults. Alpha testing is on at 0.05; both depth hints are off.
    const auto plain = renderer("");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getScaleX(), 0.0f) << "the file's scale, not the one it was made with";
    EXPECT_EQ(plain->getScaleY(), 0.0f);
    EXPECT_EQ(plain->getTexture(), nullptr);
    EXPECT_EQ(plain->getTexturingMode(), SPK::IRR::TEXTURE_2D);
    EXPECT_EQ(plain->getBlending(), SPK::BLENDING_NONE);
    EXPECT_TRUE(plain->isRenderingHintEnabled(SPK::ALPHA_TEST));
    EXPECT_FALSE(plain->isRenderingHintEnabled(SPK::DEPTH_TEST));
    EXPECT_FALSE(plain->isRenderingHintEnabled(SPK::DEPTH_WRITE));
    EXPECT_EQ(plain->getAlphaTestThreshold(), 0.05f);

    const auto set = renderer(R"(type="irrQuad" scale="25;30" blending="add" alphaTest="false" depthTest="true")"
                              R"( depthWrite="true" alphaTestThreshold="0.5" active="false" texture="missing.png")");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getScaleX(), 25.0f);
    // The two values of scale are x and y.
    EXPECT_EQ(set->getScaleY(), 30.0f);
    EXPECT_EQ(set->getBlending(), SPK::BLENDING_ADD);
    EXPECT_FALSE(set->isRenderingHintEnabled(SPK::ALPHA_TEST));
    EXPECT_TRUE(set->isRenderingHintEnabled(SPK::DEPTH_TEST));
    EXPECT_TRUE(set->isRenderingHintEnabled(SPK::DEPTH_WRITE));
    EXPECT_EQ(set->getAlphaTestThreshold(), 0.5f);
    EXPECT_TRUE(set->isActive()) << "\"active\" is not applied";
    // A texture that cannot be found leaves the renderer untextured but does not stop it from
    // being built.
    EXPECT_EQ(set->getTexture(), nullptr);

    // The group is dereferenced without a check: an unsupported renderer type must cost the group
    // its renderer and nothing more.
    for (const char* type : {"glQuad", "glPoint", "irrLine", "irrPoint", "sfmlQuad"})
        EXPECT_EQ(Build(OneGroup(std::string("<Renderer name=\"r\" type=\"") + type + "\"/>"))->getRenderer(), nullptr)
            << type;
}

TEST_F(GroupBuilding, RendererTexturesAreFoundRegardlessOfLetterCase)
{
    const std::string picture = PngPicture(*device);
    // The directories and the name are written in mixed case, so on a file system that tells cases
    // apart a plain open of the lower-case path would fail.
    ZellTest::WriteFile(home.File("Data/Tex/Spark.PNG"), picture);
    const auto textured = [this](const std::string& path)
    {
        const auto group = Build(OneGroup("<Renderer name=\"r\" texture=\"" + path + "\"/>"));
        const auto renderer = std::dynamic_pointer_cast<SPK::IRR::IRRQuadRenderer>(group->getRenderer());
        return renderer ? renderer->getTexture() : nullptr;
    };
    // Asks for an absolute path. The texture's name must then be the spelling on disk, not the one
    // that was asked for.
    const irr::video::ITexture* absolute = textured(home.File("data/tex/spark.png"));
    ASSERT_NE(absolute, nullptr);
    EXPECT_EQ(std::string(absolute->getName().getPath().c_str()), home.File("Data/Tex/Spark.PNG"));

    const std::string before = std::filesystem::current_path().string();
    // The working directory belongs to the whole process. Both lookups happen between the two
    // changes, and their results are checked after the old directory is back, so a failed
    // expectation cannot leave later tests in the wrong place.
    ASSERT_EQ(chdir(home.Path().c_str()), 0);
    const irr::video::ITexture* relative = textured("DATA/tex/SPARK.png");
    const irr::video::ITexture* missing = textured("data/tex/other.png");
    ASSERT_EQ(chdir(before.c_str()), 0);
    EXPECT_NE(relative, nullptr);
    EXPECT_EQ(missing, nullptr);
}

TEST_F(GroupBuilding, AbsurdCountsAreLoggedWithTheFileAndKeptInBounds)
{
    struct TCase
    {
        const char* capacity;
        std::size_t kept;
        const char* line;
    };
    // The bounds are 0 and 100000. A number too large for 32 bits is first read as 2147483647, the
    // largest value that fits, and this is what the log then shows. The first case also checks
    // that the message starts with the file's path.
    const TCase cases[] = {
        {"-5", 0,
         "locations/test/particles/particles.xml: the capacity -5 of particle group 'g' is out of range "
         "(0 to 100000); it holds 0"},
        {"2000000000", 100000,
         "the capacity 2000000000 of particle group 'g' is out of range (0 to 100000); it "
         "holds 100000"},
        {"99999999999", 100000, "the capacity 2147483647 of particle group 'g'"},
    };
    for (const TCase& c : cases)
    {
        const auto group = Build(OneGroup("", std::string("capacity=\"") + c.capacity + "\""));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->getCapacity(), c.kept) << c.capacity;
        // The log holds the messages of earlier cases as well; the number in the text tells them
        // apart.
        EXPECT_NE(AppLog().find(c.line), std::string::npos) << c.line;
    }

    // Builds a sine curve on alpha, whose flag is 8, and returns its number of points. An empty
    // graph means that the curve was left out.
    const auto curve = [this](const char* length, const char* samples)
    {
        const auto group =
            Build("<System><Group name=\"g\"><Model name=\"m\" enableFlag=\"8\" interpolatedFlag=\"8\"/>"
                  "<Interpolator name=\"i\" attachedTo=\"alpha\" dataSource=\"sine\" sin_Period=\"1\" sin_Length=\"" +
                  std::string(length) + "\" sin_NbSamples=\"" + samples + "\"/></Group></System>");
        return group->getModel()->getInterpolator(SPK::PARAM_ALPHA)->getGraph().size();
    };
    // The limit applies to periods times samples: 100 * 100 = 10000 is just allowed, and the
    // closing point makes 10001.
    EXPECT_EQ(curve("100", "100"), 10001u);
    // The product is 10000000000, which does not fit in 32 bits, so multiplying without widening
    // first could slip under the limit.
    EXPECT_EQ(curve("100000", "100000"), 0u);
    // A negative length is refused too, and reported with its value.
    EXPECT_EQ(curve("-1", "4"), 0u);
    const std::string log = AppLog();
    EXPECT_NE(log.find("locations/test/particles/particles.xml: the sine curve of interpolator 'i' in group 'g' asks "
                       "for 100000 periods of 100000 points (at most 10000 points); it is left out"),
              std::string::npos);
    EXPECT_NE(log.find("asks for -1 periods of 4 points"), std::string::npos);
}

TEST_F(GroupBuilding, SameFileSeedAndStepsGiveTheSameParticles)
{
    const std::string text = OneGroup(R"(
        <Model name="m" enableFlag="27" mutableFlag="8" randomFlag="17" param_Red="0.5 1" param_Alpha="1 0"
               param_Size="1 3" lifeTimeMinMax="1;2"/>
        <Zone name="e" zonetype="aabox" position="512;100;0" aabox_Dimension="1024;10;0"/>
        <Emitter name="e" emitterType="spheric" direction="0;1;0" sphericAngles="0;1" force="20;60" flow="120"
                 tank="-1"/>
        <Zone name="floor" zonetype="plane" position="0;700;0" normal="0;-1;0"/>
        <Modifier name="floor" type="obstacle" obstacle_Bouncing="0.4"/>)",
                                      "gravity=\"0;30;0\" capacity=\"400\"");
    // Seeds the generator before building and builds a new group from the text, so that neither
    // random state nor particles carry over from one run to the next.
    const auto run = [this, &text](Zell::u32 seed)
    {
        Zell::CRandomGenerator::Global().Seed(seed);
        const auto group = Build(text);
        std::vector<float> values;
        // Steps cycle through 0.02, 0.025 and 0.03 and are the same in each run; 90 of them add up
        // to 2.25.
        for (int i = 0; i < 90; ++i)
            group->update(0.02f + 0.005f * static_cast<float>(i % 3));
        // Three values per particle: its x, its y and its size.
        for (std::size_t i = 0; i < group->getNbParticles(); ++i)
            values.insert(values.end(), {group->getParticlePosition(i).x, group->getParticlePosition(i).y,
                                         group->getParticleParam(i, SPK::PARAM_SIZE)});
        return values;
    };
    const std::vector<float> first = run(11);
    // More than 300 values means more than 100 particles, so the comparisons below are not made on
    // empty or nearly empty lists.
    EXPECT_GT(first.size(), 300u);
    // Compared exactly, without a tolerance: the same seed and steps must repeat each float.
    EXPECT_EQ(run(11), first);
    // Another seed has to give other particles; otherwise the equality above would hold even if
    // the seed had no effect.
    EXPECT_NE(run(12), first);
}
