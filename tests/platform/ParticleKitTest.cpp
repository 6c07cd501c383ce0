// The particle kit's simulation: emission, life, motion, parameters, zones, modifiers and steps.
#include "core/CRandomGenerator.h"
#include "platform/particlekit/AABox.h"
#include "platform/particlekit/Destroyer.h"
#include "platform/particlekit/Group.h"
#include "platform/particlekit/Line.h"
#include "platform/particlekit/NormalEmitter.h"
#include "platform/particlekit/Obstacle.h"
#include "platform/particlekit/Plane.h"
#include "platform/particlekit/Point.h"
#include "platform/particlekit/Sphere.h"
#include "platform/particlekit/SphericEmitter.h"
#include "platform/particlekit/StraightEmitter.h"
#include "platform/particlekit/System.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace SPK;

namespace
{
// Minimum and maximum force are the same and the zone is a single point, so the launches have
// nothing random in them. A flow of -1 with a tank of n launches n particles in the first update,
// which many tests use to get an exact number.
std::shared_ptr<StraightEmitter> MakeEmitter(float flow, int tank, const Vector3D& at = Vector3D(),
                                             const Vector3D& direction = Vector3D(1.0f, 0.0f, 0.0f), float force = 0.0f)
{
    auto emitter = std::make_shared<StraightEmitter>(direction);
    emitter->setZone(std::make_shared<Point>(at));
    emitter->setFlow(flow);
    emitter->setTank(tank);
    emitter->setForce(force, force);
    return emitter;
}

// A fixed life of 100 seconds is longer than these tests run, so no particle dies of age while
// launches or positions are being checked.
std::shared_ptr<Model> LongLivedModel(unsigned int enable = FLAG_NONE, unsigned int mutableFlag = FLAG_NONE,
                                      unsigned int random = FLAG_NONE, unsigned int interpolated = FLAG_NONE)
{
    auto model = std::make_shared<Model>(enable, mutableFlag, random, interpolated);
    model->setLifeTime(100.0f, 100.0f);
    return model;
}

// Counts how many particles each step launches.
std::vector<std::size_t> LaunchesPerStep(Group& group, float step, int steps)
{
    std::vector<std::size_t> launched;
    for (int i = 0; i < steps; ++i)
    {
        const std::size_t before = group.getNbParticles();
        group.update(step);
        // The difference counts launches only as long as none die in the same step, so the model
        // must outlive the whole run.
        launched.push_back(group.getNbParticles() - before);
    }
    return launched;
}

std::vector<Vector3D> Positions(const Group& group)
{
    // Kept in the group's own order, so comparing two lists compares the order of the particles
    // too.
    std::vector<Vector3D> positions;
    for (std::size_t i = 0; i < group.getNbParticles(); ++i)
        positions.push_back(group.getParticlePosition(i));
    return positions;
}

// A group with random births: a spheric emitter in a box, random colours and life times.
std::shared_ptr<Group> RandomGroup()
{
    // The arguments are the enabled, mutable and random parameters. Red and size are drawn once at
    // birth, while alpha changes over the life.
    auto model = std::make_shared<Model>(FLAG_RED | FLAG_ALPHA | FLAG_SIZE, FLAG_ALPHA, FLAG_RED | FLAG_SIZE);
    model->setParam(PARAM_RED, 0.2f, 0.9f);
    model->setParam(PARAM_SIZE, 1.0f, 4.0f);
    // For a parameter that is mutable but not random, the two values are the start and the end:
    // alpha fades from 1 to 0.
    model->setParam(PARAM_ALPHA, 1.0f, 0.0f);
    model->setLifeTime(0.5f, 1.5f);
    // At 200 births a second and at most 1.5 seconds of life, about 300 particles are alive at
    // once, so the capacity of 500 does not hold back births.
    auto group = std::make_shared<Group>(model, 500);
    group->setGravity(Vector3D(0.0f, 9.0f, 0.0f));
    auto emitter = std::make_shared<SphericEmitter>(Vector3D(0.0f, -1.0f, 0.0f), 0.2f, 1.2f);
    // The box is given by its centre and full size: x runs from 75 to 125 and y from 90 to 110,
    // all at z 0.
    emitter->setZone(std::make_shared<AABox>(Vector3D(100.0f, 100.0f, 0.0f), Vector3D(50.0f, 20.0f, 0.0f)));
    emitter->setFlow(200.0f);
    emitter->setForce(10.0f, 40.0f);
    group->addEmitter(emitter);
    return group;
}

// The step settings belong to the kit as a whole: each test starts from real, unclamped steps.
class ParticleKit : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        System::setClampStep(false);
        System::useRealStep();
        // The emitters and models draw from this global generator, so a fixed seed makes each run
        // of a test repeat the same draws.
        Zell::CRandomGenerator::Global().Seed(1234);
    }
    void TearDown() override
    {
        // Puts the shared settings back, so that a test which changed them does not affect later
        // tests outside this fixture.
        System::setClampStep(false);
        System::useRealStep();
    }
};
} // namespace

TEST_F(ParticleKit, EmittersLaunchTheirFlowUntilTheTankIsEmpty)
{
    Group group(LongLivedModel(), 1000);
    auto emitter = MakeEmitter(10.0f, 20);
    group.addEmitter(emitter);
    const std::vector<std::size_t> launched = LaunchesPerStep(group, 0.25f, 10);
    // 2.5 particles a step: the parts carry over.
    EXPECT_EQ(launched, (std::vector<std::size_t>{2, 3, 2, 3, 2, 3, 2, 3, 0, 0}));
    EXPECT_EQ(emitter->getTank(), 0);
}

TEST_F(ParticleKit, EmissionCases)
{
    struct TCase
    {
        const char* what;
        float flow;
        int tank;
        bool active;
        std::size_t capacity;
        std::size_t expected;
    };
    // A flow of 40 over the step of 0.5 seconds gives 20. The flow of 1e30 asks for 5e29
    // particles, more than any integer type holds, so it has to be limited before it becomes a
    // count. NAN fails every ordered comparison and must not slip past such a limit.
    const TCase cases[] = {
        {"unlimited tank", 40.0f, -1, true, 1000, 20},
        {"a negative flow launches the whole tank at once", -1.0f, 7, true, 1000, 7},
        {"a negative flow without a tank launches nothing", -1.0f, -1, true, 1000, 0},
        {"the capacity limits the group", 40.0f, -1, true, 5, 5},
        {"an inactive emitter launches nothing", 40.0f, -1, false, 1000, 0},
        {"an absurd flow stays within the capacity", 1.0e30f, -1, true, 50, 50},
        {"a flow that is not a number launches nothing", NAN, -1, true, 50, 0},
    };
    for (const TCase& c : cases)
    {
        // Each case gets its own group and emitter, so neither a used-up tank nor a carried
        // fraction reaches the next one.
        Group group(LongLivedModel(), c.capacity);
        auto emitter = MakeEmitter(c.flow, c.tank);
        emitter->setActive(c.active);
        group.addEmitter(emitter);
        group.update(0.5f);
        EXPECT_EQ(group.getNbParticles(), c.expected) << c.what;
    }
}

TEST_F(ParticleKit, GroupsIgnoreMissingAndRepeatedParts)
{
    // A group made without a model supplies one of its own, as the last check shows. Null emitters
    // and modifiers are passed over, and adding one twice keeps a single entry.
    Group group(nullptr, 10);
    auto emitter = MakeEmitter(1.0f, 1);
    group.addEmitter(emitter);
    group.addEmitter(emitter);
    group.addEmitter(nullptr);
    auto destroyer = std::make_shared<Destroyer>();
    group.addModifier(destroyer);
    group.addModifier(destroyer);
    group.addModifier(nullptr);
    EXPECT_EQ(group.getNbEmitters(), 1u);
    EXPECT_EQ(group.getNbModifiers(), 1u);
    ASSERT_NE(group.getModel(), nullptr);
}

TEST_F(ParticleKit, ParticlesDieAtTheEndOfTheirLifeTime)
{
    auto model = LongLivedModel();
    model->setLifeTime(0.5f, 0.5f);
    Group group(model, 10);
    group.addEmitter(MakeEmitter(-1.0f, 1));
    // A step of no length still launches the tank, so the particle starts at age 0 and the later
    // steps alone make up its age.
    group.update(0.0f);
    ASSERT_EQ(group.getNbParticles(), 1u);
    for (int i = 0; i < 3; ++i)
        group.update(0.125f);
    ASSERT_EQ(group.getNbParticles(), 1u);
    // Eighths of a second are exact in binary, so the age can be compared without a tolerance.
    EXPECT_EQ(group.getParticleAge(0), 0.375f);
    // The fourth step brings the age to 0.5, and reaching the life time is enough to die. The
    // result is false here, with no particle left and the tank empty.
    EXPECT_FALSE(group.update(0.125f));
    EXPECT_EQ(group.getNbParticles(), 0u);

    // The ten steps below add up to 1.25 seconds, well past the life time of 0.5 that the model
    // still has.
    model->setImmortal(true);
    Group immortal(model, 10);
    immortal.addEmitter(MakeEmitter(-1.0f, 1));
    for (int i = 0; i < 10; ++i)
        immortal.update(0.125f);
    EXPECT_EQ(immortal.getNbParticles(), 1u);
}

TEST_F(ParticleKit, LifeTimesAreDrawnBetweenTheMinimumAndMaximum)
{
    auto model = LongLivedModel();
    model->setLifeTime(2.0f, 3.0f);
    Group group(model, 100);
    group.addEmitter(MakeEmitter(-1.0f, 100));
    group.update(0.0f);
    // Both start outside the range from 2 to 3, so the first particle replaces each of them.
    float lowest = 10.0f;
    float highest = 0.0f;
    for (std::size_t i = 0; i < group.getNbParticles(); ++i)
    {
        lowest = std::fmin(lowest, group.getParticleLifeTime(i));
        highest = std::fmax(highest, group.getParticleLifeTime(i));
    }
    EXPECT_GE(lowest, 2.0f);
    EXPECT_LE(highest, 3.0f);
    // The draws have to spread over the range as well as stay within it. With even draws, the
    // chance that none of 100 falls in the lowest fifth is 0.8 to the power of 100, about 2 in 10
    // billion.
    EXPECT_LT(lowest, 2.2f);
    EXPECT_GT(highest, 2.8f);
}

TEST_F(ParticleKit, ParticlesMoveUnderGravity)
{
    Group group(LongLivedModel(), 10);
    group.setGravity(Vector3D(0.0f, 2.0f, 0.0f));
    // The direction has length 3 but is brought to length 1 before the force applies, so the speed
    // is 10 and not 30.
    group.addEmitter(MakeEmitter(-1.0f, 1, Vector3D(5.0f, 5.0f, 7.0f), Vector3D(3.0f, 0.0f, 0.0f), 10.0f));
    group.update(0.5f);
    ASSERT_EQ(group.getNbParticles(), 1u);
    // A particle born in an update is not moved by that same update, even though the step was half
    // a second long.
    EXPECT_EQ(group.getParticlePosition(0), Vector3D(5.0f, 5.0f, 7.0f));
    EXPECT_EQ(group.getParticleVelocity(0), Vector3D(10.0f, 0.0f, 0.0f));
    group.update(0.5f);
    EXPECT_EQ(group.getParticleVelocity(0), Vector3D(10.0f, 1.0f, 0.0f));
    // Velocity is updated before position: gravity adds 2 * 0.5 = 1 to y, and the position then
    // gains 1 * 0.5, giving 5.5. Moving first would have left y at 5.
    EXPECT_EQ(group.getParticlePosition(0), Vector3D(10.0f, 5.5f, 7.0f));
    EXPECT_EQ(group.getParticleOldPosition(0), Vector3D(5.0f, 5.0f, 7.0f));
}

TEST_F(ParticleKit, InterpolatorsAtChosenPoints)
{
    Interpolator graph;
    // The points are given out of order on purpose; interpolation needs them sorted by x.
    for (const auto& [x, y] : {std::pair{0.5f, 0.0f}, {0.0f, 0.2f}, {1.0f, 0.0f}, {0.3f, 1.0f}})
        graph.addEntry(x, y);
    // A point whose x is not a number has no place in that order and is refused, so four remain.
    graph.addEntry(NAN, 5.0f);
    ASSERT_EQ(graph.getGraph().size(), 4u);
    // Between points the value runs in a straight line: 0.15 is half-way from 0.2 to 1.0, giving
    // 0.6, and 0.4 is half-way from 1.0 to 0.0, giving 0.5. Outside the points the nearest end
    // value holds.
    const std::pair<float, float> points[] = {{-1.0f, 0.2f}, {0.0f, 0.2f},  {0.15f, 0.6f}, {0.3f, 1.0f},
                                              {0.4f, 0.5f},  {0.75f, 0.0f}, {2.0f, 0.0f}};
    for (const auto& [x, expected] : points)
        EXPECT_FLOAT_EQ(graph.interpolate(x, 0.0f), expected) << x;
    graph.enableLooping(true);
    // With looping, x wraps into the span of the points, here 0 to 1: both 1.15 and -0.85 become
    // 0.15.
    EXPECT_FLOAT_EQ(graph.interpolate(1.15f, 0.0f), 0.6f);
    EXPECT_FLOAT_EQ(graph.interpolate(-0.85f, 0.0f), 0.6f);
    // A point at an x already there replaces it.
    graph.addEntry(0.3f, 0.4f);
    EXPECT_EQ(graph.getGraph().size(), 4u);
    EXPECT_FLOAT_EQ(graph.interpolate(0.3f, 0.0f), 0.4f);

    // A point can carry two values, and the second argument of interpolate blends between the two
    // curves. At x 0.5 the curves are at 1 and 15, so a ratio of 0.5 gives 8.
    Interpolator twoValues;
    twoValues.addEntry(0.0f, 0.0f, 10.0f);
    twoValues.addEntry(1.0f, 2.0f, 20.0f);
    EXPECT_FLOAT_EQ(twoValues.interpolate(0.5f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(twoValues.interpolate(0.5f, 1.0f), 15.0f);
    EXPECT_FLOAT_EQ(twoValues.interpolate(0.5f, 0.5f), 8.0f);
    // A graph without points gives 0.
    EXPECT_EQ(Interpolator().interpolate(0.5f, 0.0f), 0.0f);
}

TEST_F(ParticleKit, SineCurves)
{
    Interpolator sine;
    // y = amplitude * sin(2 pi (x - 0) / 1) + 1 over one period, four points per period.
    sine.generateSinCurve(1.0f, 2.0f, 4.0f, 0.0f, 1.0f, 0.0f, 1, 4);
    // One period of four samples gives 4 + 1 points, as the end of the last period gets a point of
    // its own.
    ASSERT_EQ(sine.getGraph().size(), 5u);
    const float xs[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    const float low[] = {1.0f, 3.0f, 1.0f, -1.0f, 1.0f};
    // The second curve uses amplitude 4 and the first uses 2, both raised by 1: the peaks are 5
    // and 3, the troughs -3 and -1.
    const float high[] = {1.0f, 5.0f, 1.0f, -3.0f, 1.0f};
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_FLOAT_EQ(sine.getGraph()[i].x, xs[i]);
        EXPECT_NEAR(sine.getGraph()[i].y0, low[i], 1e-5f) << i;
        EXPECT_NEAR(sine.getGraph()[i].y1, high[i], 1e-5f) << i;
    }
    // Half-way along the straight line from 1 to 3; the sine itself would be about 2.41 here.
    EXPECT_NEAR(sine.interpolate(0.125f, 0.0f), 2.0f, 1e-5f);

    Interpolator shifted;
    shifted.generateSinCurve(2.0f, 1.0f, 1.0f, 0.5f, 0.0f, 1.0f, 2, 2);
    ASSERT_EQ(shifted.getGraph().size(), 5u);
    // Two periods of length 2 starting at x 1 end at 1 + 2 * 2 = 5.
    EXPECT_FLOAT_EQ(shifted.getGraph().back().x, 5.0f);
    // The offset of 0.5 is taken from x before scaling: sin(2 pi (1 - 0.5) / 2) is sin(pi / 2), or
    // 1.
    EXPECT_NEAR(shifted.getGraph()[0].y0, std::sin(3.14159265f * 0.5f), 1e-5f);

    // A period has to be positive and finite to place points; otherwise the graph stays empty, as
    // it does with no samples per period.
    for (const float period : {0.0f, -1.0f, NAN, INFINITY})
    {
        Interpolator none;
        none.generateSinCurve(period, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1, 4);
        EXPECT_TRUE(none.getGraph().empty()) << period;
    }
    Interpolator noSamples;
    noSamples.generateSinCurve(1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 3, 0);
    EXPECT_TRUE(noSamples.getGraph().empty());
}

TEST_F(ParticleKit, ModelParametersFromOneTwoOrFourValues)
{
    // The arguments are the enabled, mutable, random and interpolated parameters, and they overlap
    // on purpose. A flag counts only where the parameter is enabled, so the random angle and the
    // interpolated alpha are dropped.
    Model model(FLAG_RED | FLAG_GREEN | FLAG_BLUE | FLAG_SIZE | FLAG_MASS, FLAG_GREEN | FLAG_MASS | FLAG_SIZE,
                FLAG_BLUE | FLAG_MASS | FLAG_ANGLE, FLAG_SIZE | FLAG_ALPHA);
    EXPECT_TRUE(model.isMutable(PARAM_GREEN));
    EXPECT_FALSE(model.isMutable(PARAM_SIZE)) << "interpolated wins over mutable";
    EXPECT_FALSE(model.isRandom(PARAM_ANGLE)) << "not enabled";
    EXPECT_NE(model.getInterpolator(PARAM_SIZE), nullptr);
    EXPECT_EQ(model.getInterpolator(PARAM_ALPHA), nullptr) << "not enabled";
    EXPECT_EQ(model.getInterpolator(PARAM_RED), nullptr) << "not interpolated";

    // Setting a parameter that is not enabled is refused and leaves its default, which is 1 for
    // alpha.
    EXPECT_FALSE(model.setParam(PARAM_ALPHA, 0.5f));
    EXPECT_EQ(model.getParamValue(PARAM_ALPHA, 0), 1.0f);
    EXPECT_EQ(Model::getDefaultValue(PARAM_ANGLE), 0.0f);

    struct TCase
    {
        ModelParam param;
        std::vector<float> values;
        std::array<float, 4> expected;
    };
    // The four slots are the lowest and highest value at birth, then the lowest and highest at the
    // end of life. Two values therefore fill them by kind: green is mutable and gets 0.1, 0.1,
    // 0.9, 0.9, while blue is random and gets 0.1, 0.9, 0.1, 0.9.
    const TCase cases[] = {
        {PARAM_RED, {0.3f}, {0.3f, 0.3f, 0.3f, 0.3f}},
        {PARAM_GREEN, {0.1f, 0.9f}, {0.1f, 0.1f, 0.9f, 0.9f}},
        {PARAM_BLUE, {0.1f, 0.9f}, {0.1f, 0.9f, 0.1f, 0.9f}},
        {PARAM_MASS, {1.0f, 2.0f, 3.0f, 4.0f}, {1.0f, 2.0f, 3.0f, 4.0f}},
    };
    for (const TCase& c : cases)
    {
        if (c.values.size() == 1)
            model.setParam(c.param, c.values[0]);
        else if (c.values.size() == 2)
            model.setParam(c.param, c.values[0], c.values[1]);
        else
            model.setParam(c.param, c.values[0], c.values[1], c.values[2], c.values[3]);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(model.getParamValue(c.param, i), c.expected[i]) << c.param << " " << i;
    }
}

TEST_F(ParticleKit, ParametersChangeOverTheLife)
{
    auto model =
        std::make_shared<Model>(FLAG_RED | FLAG_ALPHA | FLAG_SIZE | FLAG_GREEN, FLAG_RED, FLAG_GREEN, FLAG_ALPHA);
    // With a life of one second, the age in seconds equals the fraction of life passed, so the
    // expected values can be read straight off the curves.
    model->setLifeTime(1.0f, 1.0f);
    model->setParam(PARAM_RED, 0.0f, 1.0f);
    model->setParam(PARAM_SIZE, 3.0f);
    model->setParam(PARAM_GREEN, 0.25f, 0.75f);
    // The model has an interpolator here because alpha is both enabled and interpolated; otherwise
    // the pointer would be null.
    Interpolator& alpha = *model->getInterpolator(PARAM_ALPHA);
    alpha.addEntry(0.0f, 0.2f);
    alpha.addEntry(0.5f, 1.0f);
    alpha.addEntry(1.0f, 0.0f);
    Group group(model, 10);
    group.addEmitter(MakeEmitter(-1.0f, 1));
    group.update(0.0f);
    ASSERT_EQ(group.getNbParticles(), 1u);
    EXPECT_EQ(group.getParticleParam(0, PARAM_RED), 0.0f);
    EXPECT_FLOAT_EQ(group.getParticleParam(0, PARAM_ALPHA), 0.2f);
    const float green = group.getParticleParam(0, PARAM_GREEN);
    EXPECT_GE(green, 0.25f);
    EXPECT_LE(green, 0.75f);
    group.update(0.25f);
    // At a quarter of the life red is a quarter of the way from 0 to 1, and alpha is half-way
    // between its points at 0 and 0.5, so 0.6.
    EXPECT_FLOAT_EQ(group.getParticleParam(0, PARAM_RED), 0.25f);
    EXPECT_FLOAT_EQ(group.getParticleParam(0, PARAM_ALPHA), 0.6f);
    group.update(0.5f);
    EXPECT_FLOAT_EQ(group.getParticleParam(0, PARAM_RED), 0.75f);
    // At 0.75 alpha is half-way down from 1 at 0.5 to 0 at the end.
    EXPECT_FLOAT_EQ(group.getParticleParam(0, PARAM_ALPHA), 0.5f);
    EXPECT_EQ(group.getParticleParam(0, PARAM_SIZE), 3.0f);
    EXPECT_EQ(group.getParticleParam(0, PARAM_GREEN), green) << "random, not mutable: fixed at birth";
    EXPECT_EQ(group.getParticleParam(0, PARAM_MASS), 1.0f) << "not enabled: the default";
    // The group keeps no array for a parameter that is not enabled, so callers that read the raw
    // values must expect null.
    EXPECT_EQ(group.getParamValues(PARAM_MASS), nullptr);
}

TEST_F(ParticleKit, ZonesGenerateContainAndCross)
{
    const AABox box(Vector3D(10.0f, 20.0f, 0.0f), Vector3D(4.0f, 6.0f, 2.0f));
    for (int i = 0; i < 200; ++i)
    {
        const Vector3D inside = box.generatePosition(true);
        EXPECT_TRUE(box.contains(inside));
        const Vector3D border = box.generatePosition(false);
        // A point lies on a face when its distance from the centre equals half the size along at
        // least one axis: 2, 3 or 1.
        const bool onFace = std::fabs(std::fabs(border.x - 10.0f) - 2.0f) < 1e-4f ||
                            std::fabs(std::fabs(border.y - 20.0f) - 3.0f) < 1e-4f ||
                            std::fabs(std::fabs(border.z) - 1.0f) < 1e-4f;
        EXPECT_TRUE(onFace) << border.x << "," << border.y << "," << border.z;
    }
    Vector3D hit;
    Vector3D normal;
    ASSERT_TRUE(box.intersects(Vector3D(0.0f, 20.0f, 0.0f), Vector3D(10.0f, 20.0f, 0.0f), &hit, &normal));
    // The box begins at 10 - 4 / 2 = 8, and the normal points back towards the start of the path.
    EXPECT_EQ(hit, Vector3D(8.0f, 20.0f, 0.0f));
    EXPECT_EQ(normal, Vector3D(-1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(box.intersects(Vector3D(10.0f, 20.0f, 0.0f), Vector3D(10.0f, 30.0f, 0.0f), &hit, &normal));
    EXPECT_EQ(hit, Vector3D(10.0f, 23.0f, 0.0f));
    EXPECT_EQ(normal, Vector3D(0.0f, -1.0f, 0.0f)) << "on the side of the start, inside";
    // Both ends lie inside, so no face is crossed. The path below runs along x 0 and misses the
    // box. Null is accepted for results that are not wanted.
    EXPECT_FALSE(box.intersects(Vector3D(9.0f, 20.0f, 0.0f), Vector3D(11.0f, 21.0f, 0.0f), nullptr, nullptr));
    EXPECT_FALSE(box.intersects(Vector3D(0.0f, 0.0f, 0.0f), Vector3D(0.0f, 40.0f, 0.0f), nullptr, nullptr));

    Line line(Vector3D(0.0f, 0.0f, 0.0f), Vector3D(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(line.getPosition(), Vector3D(5.0f, 0.0f, 0.0f));
    // Moves the middle of the line and takes both ends along, so its length and direction stay the
    // same.
    line.setPosition(Vector3D(5.0f, 4.0f, 500.0f));
    EXPECT_EQ(line.getBound(0), Vector3D(0.0f, 4.0f, 500.0f));
    EXPECT_EQ(line.getBound(1), Vector3D(10.0f, 4.0f, 500.0f));
    const Vector3D onLine = line.generatePosition(true);
    EXPECT_EQ(onLine.y, 4.0f);
    EXPECT_GE(onLine.x, 0.0f);
    EXPECT_LE(onLine.x, 10.0f);
    // A line has no inside, so it does not contain even a point generated on it; the same goes for
    // the single point further down.
    EXPECT_FALSE(line.contains(onLine));

    const Plane plane(Vector3D(0.0f, 100.0f, 0.0f), Vector3D(0.0f, -5.0f, 0.0f));
    EXPECT_EQ(plane.getNormal(), Vector3D(0.0f, -1.0f, 0.0f));
    // The inside of a plane is the side its normal points away from, here y above 100. The normal
    // is brought to length 1, as its check shows.
    EXPECT_TRUE(plane.contains(Vector3D(3.0f, 150.0f, 0.0f)));
    EXPECT_FALSE(plane.contains(Vector3D(3.0f, 50.0f, 0.0f)));
    ASSERT_TRUE(plane.intersects(Vector3D(0.0f, 90.0f, 0.0f), Vector3D(0.0f, 110.0f, 0.0f), &hit, &normal));
    EXPECT_EQ(hit, Vector3D(0.0f, 100.0f, 0.0f));
    EXPECT_EQ(normal, Vector3D(0.0f, -1.0f, 0.0f));

    const Sphere sphere(Vector3D(1.0f, 2.0f, 15.0f), 3.0f);
    for (int i = 0; i < 200; ++i)
    {
        // The small margin allows for rounding in positions right at the radius of 3.
        EXPECT_LE((sphere.generatePosition(true) - sphere.getPosition()).getNorm(), 3.0001f);
        EXPECT_NEAR((sphere.generatePosition(false) - sphere.getPosition()).getNorm(), 3.0f, 1e-4f);
    }
    ASSERT_TRUE(sphere.intersects(Vector3D(-10.0f, 2.0f, 15.0f), Vector3D(1.0f, 2.0f, 15.0f), &hit, &normal));
    // The path runs towards the centre at x 1 and meets the surface one radius earlier, at 1 - 3 =
    // -2.
    EXPECT_NEAR(hit.x, -2.0f, 1e-4f);
    EXPECT_NEAR(normal.x, -1.0f, 1e-5f);
    EXPECT_FALSE(sphere.intersects(Vector3D(0.0f, 2.0f, 15.0f), Vector3D(2.0f, 2.0f, 15.0f), nullptr, nullptr));

    const Point point(Vector3D(7.0f, 8.0f, 9.0f));
    EXPECT_EQ(point.generatePosition(false), Vector3D(7.0f, 8.0f, 9.0f));
    EXPECT_FALSE(point.contains(Vector3D(7.0f, 8.0f, 9.0f)));
    // The normal of a point leads from it to the given position and has length 1, so the distance
    // of 10 does not show.
    EXPECT_EQ(point.computeNormal(Vector3D(7.0f, 8.0f, 19.0f)), Vector3D(0.0f, 0.0f, 1.0f));
}

TEST_F(ParticleKit, EmitterDirections)
{
    auto zone = std::make_shared<Sphere>(Vector3D(0.0f, 0.0f, 0.0f), 5.0f);
    // Without a zone for the normals the emitter takes them from the zone it emits from. The false
    // passed to setZone keeps the births on the surface of the sphere.
    NormalEmitter outwards(nullptr, false);
    outwards.setZone(zone, false);
    outwards.setForce(2.0f, 2.0f);
    // Births come from one point, but the normals from the sphere around the origin. At (0, 5, 0)
    // the sphere's normal is (0, 1, 0), and turning it round gives (0, -1, 0).
    NormalEmitter inwards(zone, true);
    inwards.setZone(std::make_shared<Point>(Vector3D(0.0f, 5.0f, 0.0f)));
    inwards.setForce(1.0f, 1.0f);
    SphericEmitter cone(Vector3D(0.0f, 0.0f, 1.0f), 0.0f, 1.0f);
    cone.setForce(1.0f, 1.0f);
    for (int i = 0; i < 100; ++i)
    {
        Vector3D position;
        Vector3D velocity;
        outwards.emit(position, velocity);
        // Dividing by the radius 5 and the force 2 leaves two vectors of length 1; their product
        // is 1 exactly when both point the same way.
        EXPECT_NEAR(dotProduct(position * (1.0f / 5.0f), velocity * 0.5f), 1.0f, 1e-4f);
        inwards.emit(position, velocity);
        EXPECT_EQ(velocity, Vector3D(0.0f, -1.0f, 0.0f));
        cone.emit(position, velocity);
        EXPECT_NEAR(velocity.getNorm(), 1.0f, 1e-5f);
        // An opening of 1 radian leaves half of it to either side of the axis, so z cannot fall
        // below cos(0.5), about 0.878.
        EXPECT_GE(velocity.z, std::cos(0.5f) - 1e-5f) << "within the cone of opening 1";
    }
}

TEST_F(ParticleKit, TriggersAreTakenOnlyWhenAllowed)
{
    Destroyer destroyer;
    EXPECT_EQ(destroyer.getTrigger(), INSIDE_ZONE);
    // A refused trigger leaves the previous one in force.
    EXPECT_FALSE(destroyer.setTrigger(ALWAYS));
    EXPECT_EQ(destroyer.getTrigger(), INSIDE_ZONE);
    EXPECT_TRUE(destroyer.setTrigger(ENTER_ZONE));
    Obstacle obstacle(nullptr, -2.0f, 0.5f);
    EXPECT_EQ(obstacle.getTrigger(), INTERSECT_ZONE);
    // The ratio of -2 given to the constructor is raised to 0.
    EXPECT_EQ(obstacle.getBouncingRatio(), 0.0f);
    // Triggers are bits joined with |, and the answer goes by the whole set: INSIDE_ZONE is in
    // both, yet only the second is accepted.
    EXPECT_FALSE(obstacle.setTrigger(INSIDE_ZONE | OUTSIDE_ZONE));
    EXPECT_TRUE(obstacle.setTrigger(INSIDE_ZONE | EXIT_ZONE));
}

TEST_F(ParticleKit, DestroyersKillWhatMeetsTheirTrigger)
{
    struct TCase
    {
        const char* what;
        unsigned int trigger;
        std::size_t left;
    };
    // Ten particles along x from 0 to 9, moving +1 a step; the box holds x from 3.5 to 6.5.
    const TCase cases[] = {
        {"inside", INSIDE_ZONE, 7}, {"outside", OUTSIDE_ZONE, 3},    {"entering", ENTER_ZONE, 9},
        {"leaving", EXIT_ZONE, 9},  {"crossing", INTERSECT_ZONE, 8},
    };
    for (const TCase& c : cases)
    {
        Group group(LongLivedModel(), 10);
        group.addEmitter(MakeEmitter(-1.0f, 10, Vector3D(), Vector3D(1.0f, 0.0f, 0.0f), 1.0f));
        // Launches all ten at one spot without moving them, so that they can be set out along x
        // before the destroyer is added.
        group.update(0.0f);
        for (std::size_t i = 0; i < 10; ++i)
            group.setParticlePosition(i, Vector3D(static_cast<float>(i), 0.0f, 0.0f));
        auto destroyer = std::make_shared<Destroyer>(
            std::make_shared<AABox>(Vector3D(5.0f, 0.0f, 0.0f), Vector3D(3.0f, 1.0f, 1.0f)));
        destroyer->setTrigger(c.trigger);
        group.addModifier(destroyer);
        group.update(1.0f);
        EXPECT_EQ(group.getNbParticles(), c.left) << c.what;
    }
}

TEST_F(ParticleKit, ObstaclesBounceParticlesBack)
{
    Group group(LongLivedModel(), 1);
    // The diagonal direction is scaled to a speed of 20, about 14.14 along each axis. Starting at
    // y 90, the step of one second would end at 104.14, beyond the plane at 100.
    group.addEmitter(MakeEmitter(-1.0f, 1, Vector3D(0.0f, 90.0f, 0.0f), Vector3D(1.0f, 1.0f, 0.0f), 20.0f));
    group.addModifier(std::make_shared<Obstacle>(
        std::make_shared<Plane>(Vector3D(0.0f, 100.0f, 0.0f), Vector3D(0.0f, -1.0f, 0.0f)), 0.5f, 0.25f));
    group.update(0.0f);
    const Vector3D velocity = group.getParticleVelocity(0);
    group.update(1.0f);
    // The friction of 0.25 keeps a quarter of the speed along the plane, and the bouncing ratio of
    // 0.5 turns round half of the speed into it: about 3.54 and -7.07.
    EXPECT_NEAR(group.getParticleVelocity(0).x, velocity.x * 0.25f, 1e-4f);
    EXPECT_NEAR(group.getParticleVelocity(0).y, -velocity.y * 0.5f, 1e-4f);
    EXPECT_LT(group.getParticlePosition(0).y, 100.0f);
    // The particle is left just before the plane. The rest of the step is not travelled, as that
    // would take it about 2 further back.
    EXPECT_NEAR(group.getParticlePosition(0).y, 100.0f, 0.01f);
}

TEST_F(ParticleKit, SortingAndDistanceSwitchesFollowEachOther)
{
    Group group(LongLivedModel(), 10);
    group.enableSorting(true);
    EXPECT_TRUE(group.isDistanceComputationEnabled());
    // Sorting needs the distances, so it cannot stay on without them. Turning distances on again
    // does not bring sorting back, but turning sorting off switches the distances off too.
    group.enableDistanceComputation(false);
    EXPECT_FALSE(group.isSortingEnabled());
    group.enableDistanceComputation(true);
    EXPECT_FALSE(group.isSortingEnabled());
    group.enableSorting(false);
    EXPECT_FALSE(group.isDistanceComputationEnabled());

    group.addEmitter(MakeEmitter(-1.0f, 3, Vector3D(), Vector3D(1.0f, 0.0f, 0.0f), 1.0f));
    group.update(0.0f);
    const float xs[] = {2.0f, 9.0f, 5.0f};
    for (std::size_t i = 0; i < 3; ++i)
        group.setParticlePosition(i, Vector3D(xs[i], 0.0f, 0.0f));
    group.enableSorting(true);
    group.enableAABBComputing(true);
    // A step of no length still sorts and measures without moving the particles.
    group.update(0.0f);
    // The farthest comes first. Distances are kept squared, which gives the same order without a
    // root: 9 from the origin is 81.
    EXPECT_EQ(Positions(group), (std::vector<Vector3D>{{9, 0, 0}, {5, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(group.getParticleDistance(0), 81.0f);
    EXPECT_EQ(group.getAABBMin(), Vector3D(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(group.getAABBMax(), Vector3D(9.0f, 0.0f, 0.0f));
}

TEST_F(ParticleKit, StepsAreClampedAndSplit)
{
    System::setClampStep(true, 0.15f);
    System::useAdaptiveStep(0.01f, 0.1f);
    // The system's steps against the same group stepped by hand from the same seed.
    const auto run = [](const std::vector<float>& given, const std::vector<float>& raw)
    {
        // Both groups draw from the one global generator, so it is seeded again before each;
        // otherwise the second would go on from where the first stopped.
        Zell::CRandomGenerator::Global().Seed(77);
        System system;
        system.addGroup(RandomGroup());
        for (const float time : given)
            system.update(time);
        Zell::CRandomGenerator::Global().Seed(77);
        const std::shared_ptr<Group> byHand = RandomGroup();
        for (const float step : raw)
            byHand->update(step);
        return std::pair{Positions(*system.getGroup(0)), Positions(*byHand)};
    };
    struct TCase
    {
        const char* what;
        std::vector<float> given;
        std::vector<float> raw;
    };
    // Two seconds are clamped to 0.15, which is above the longest step of 0.1 and is halved to
    // 0.075. Steps of 0.004 are below the shortest step of 0.01, so they are saved up: 0.008 still
    // waits, and 0.012 is taken as one step.
    const TCase cases[] = {
        {"a step within the bounds is taken whole", {0.05f, 0.05f}, {0.05f, 0.05f}},
        {"a long step is clamped and split in two", {0.05f, 2.0f}, {0.05f, 0.075f, 0.075f}},
        {"a step of 0.25 s is clamped to 0.15 s", {0.05f, 0.25f, 0.05f}, {0.05f, 0.075f, 0.075f, 0.05f}},
        {"short steps wait until they add up", {0.05f, 0.004f, 0.004f, 0.004f}, {0.05f, 0.012f}},
    };
    for (const TCase& c : cases)
    {
        const auto [stepped, expected] = run(c.given, c.raw);
        // Two empty lists would be equal as well and prove nothing.
        ASSERT_FALSE(expected.empty()) << c.what;
        EXPECT_EQ(stepped, expected) << c.what;
    }
}

TEST_F(ParticleKit, SameSeedAndStepsGiveTheSameParticles)
{
    const auto run = [](Zell::u32 seed)
    {
        Zell::CRandomGenerator::Global().Seed(seed);
        const std::shared_ptr<Group> group = RandomGroup();
        group->addModifier(std::make_shared<Obstacle>(
            std::make_shared<Plane>(Vector3D(0.0f, 110.0f, 0.0f), Vector3D(0.0f, -1.0f, 0.0f)), 0.6f, 0.9f));
        std::vector<float> values;
        // Steps from 0.016 to 0.020 seconds in turn, about 1.08 seconds in all, so some particles
        // have already died and the order left by their removal has to repeat too.
        for (int i = 0; i < 60; ++i)
            group->update(0.016f + 0.001f * static_cast<float>(i % 5));
        for (std::size_t i = 0; i < group->getNbParticles(); ++i)
        {
            const Vector3D& p = group->getParticlePosition(i);
            values.insert(values.end(), {p.x, p.y, p.z, group->getParticleParam(i, PARAM_RED),
                                         group->getParticleParam(i, PARAM_ALPHA), group->getParticleAge(i)});
        }
        return values;
    };
    const std::vector<float> first = run(5);
    // Six values are kept for each particle, so more than 100 means at least 17 particles are
    // compared.
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(run(5), first);
    // A different seed must change the result; otherwise the equality above would hold without any
    // random draws.
    EXPECT_NE(run(6), first);
}
