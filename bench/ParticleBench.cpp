// 20,000 particles moved under gravity with colours changing over their lives, and their quads filled
// for drawing: the particle kit's group and quad renderer against a bare loop over plain arrays doing
// the same work.
#include "core/CRandomGenerator.h"
#include "platform/particlekit/AABox.h"
#include "platform/particlekit/Group.h"
#include "platform/particlekit/IRRQuadRenderer.h"
#include "platform/particlekit/StraightEmitter.h"

#include <S3DVertex.h>
#include <benchmark/benchmark.h>
#include <vector>

namespace
{
// Times a step of 20,000 particles and the filling of their quads, once in the particle kit and
// once over plain arrays. FullGroup makes the kit's group and emits all particles at once. The kit
// benchmark updates that group and has the renderer prepare it, while the bare one copies
// positions, velocities and lifetimes from such a group and steps the copies. Both start from the
// same seed and use the same step and gravity.
constexpr std::size_t PARTICLES = 20000;
constexpr float STEP = 0.016f;
constexpr float GRAVITY = 9.8f;

// NaN fails the first comparison and comes back as 0, so ToByte converts nothing outside 0 to 1.
float Clamp01(float value)
{
    return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
}

// Adding a half rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128.
irr::u32 ToByte(float value)
{
    return static_cast<irr::u32>(Clamp01(value) * 255.0f + 0.5f);
}

// Long-lived particles in a box: none dies while the benchmark runs.
std::shared_ptr<SPK::Group> FullGroup()
{
    // Seeded on each call, so both benchmarks get the same particles.
    Zell::CRandomGenerator::Global().Seed(3);
    const unsigned int colours = SPK::FLAG_RED | SPK::FLAG_GREEN | SPK::FLAG_BLUE | SPK::FLAG_ALPHA;
    // The colours are enabled and change over a life, while size is only enabled and so takes a
    // single value.
    auto model = std::make_shared<SPK::Model>(colours | SPK::FLAG_SIZE, colours);
    // The values at birth and at the end of life. TBareParticles repeats the colour numbers, so a
    // change here is needed there too.
    model->setParam(SPK::PARAM_RED, 1.0f, 0.2f);
    model->setParam(SPK::PARAM_GREEN, 0.8f, 0.1f);
    model->setParam(SPK::PARAM_BLUE, 0.3f, 0.9f);
    model->setParam(SPK::PARAM_ALPHA, 1.0f, 0.0f);
    model->setParam(SPK::PARAM_SIZE, 2.0f);
    // At 0.016 a step the shortest life lasts 312,500 passes.
    model->setLifeTime(5000.0f, 6000.0f);
    auto group = std::make_shared<SPK::Group>(model, PARTICLES);
    group->setGravity(SPK::Vector3D(0.0f, GRAVITY, 0.0f));
    auto emitter = std::make_shared<SPK::StraightEmitter>(SPK::Vector3D(0.3f, -1.0f, 0.0f));
    emitter->setZone(
        std::make_shared<SPK::AABox>(SPK::Vector3D(512.0f, 384.0f, 500.0f), SPK::Vector3D(1024.0f, 768.0f, 0.0f)));
    // A negative flow releases the whole tank at once instead of over time.
    emitter->setFlow(-1.0f);
    emitter->setTank(static_cast<int>(PARTICLES));
    emitter->setForce(10.0f, 50.0f);
    group->addEmitter(emitter);
    // Emits the particles. It comes after the emitter is fully set up, and its zero length neither
    // moves nor ages them.
    group->update(0.0f);
    return group;
}

void BM_KitUpdateAndPrepare(benchmark::State& state)
{
    const std::shared_ptr<SPK::Group> group = FullGroup();
    // Made on a null pointer, so the benchmark stays with prepare and draws nothing.
    SPK::IRR::IRRQuadRenderer renderer(nullptr, 4.0f, 4.0f);
    for (auto _ : state)
    {
        group->update(STEP);
        renderer.prepare(*group);
        benchmark::DoNotOptimize(renderer.getVertices().data());
    }
    // A group that lost particles would do less work and look faster, so its result is rejected.
    if (group->getNbParticles() != PARTICLES)
        state.SkipWithError("particles died");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * PARTICLES));
}
BENCHMARK(BM_KitUpdateAndPrepare);

// The same particles in plain arrays, moved, coloured and turned into quads in one loop.
struct TBareParticles
{
    // Index i is the same particle in every array.
    std::vector<float> x, y, z, vx, vy, vz, age, inverseLife;
    std::vector<float> startColour[4];
    std::vector<float> endColour[4];
    std::vector<irr::video::S3DVertex> vertices;

    // Step runs over all PARTICLES entries, so the group passed in has to be full.
    explicit TBareParticles(const SPK::Group& group) : vertices(PARTICLES * 4)
    {
        for (std::size_t i = 0; i < group.getNbParticles(); ++i)
        {
            const SPK::Vector3D& p = group.getParticlePosition(i);
            const SPK::Vector3D& v = group.getParticleVelocity(i);
            x.push_back(p.x);
            y.push_back(p.y);
            z.push_back(p.z);
            vx.push_back(v.x);
            vy.push_back(v.y);
            vz.push_back(v.z);
            age.push_back(0.0f);
            // Divided once here so that Step only has to multiply.
            inverseLife.push_back(1.0f / group.getParticleLifeTime(i));
        }
        // In the order red, green, blue, alpha, which Step relies on.
        const float starts[4] = {1.0f, 0.8f, 0.3f, 1.0f};
        const float ends[4] = {0.2f, 0.1f, 0.9f, 0.0f};
        for (int c = 0; c < 4; ++c)
        {
            startColour[c].assign(PARTICLES, starts[c]);
            endColour[c].assign(PARTICLES, ends[c]);
        }
    }

    void Step(float dt, float halfSize)
    {
        const float pull = GRAVITY * dt;
        for (std::size_t i = 0; i < PARTICLES; ++i)
        {
            age[i] += dt;
            // Past its life a particle keeps its end colour. Halfway, red is 1 + (0.2 - 1) * 0.5 =
            // 0.6.
            const float ratio = Clamp01(age[i] * inverseLife[i]);
            float colour[4];
            for (int c = 0; c < 4; ++c)
                colour[c] = startColour[c][i] + (endColour[c][i] - startColour[c][i]) * ratio;
            // The speed changes before the position, so the pull of this step already moves the
            // particle.
            vy[i] += pull;
            x[i] += vx[i] * dt;
            y[i] += vy[i] * dt;
            z[i] += vz[i] * dt;
            // SColor takes alpha first, hence index 3 before 0, 1 and 2.
            const irr::video::SColor packed(ToByte(colour[3]), ToByte(colour[0]), ToByte(colour[1]), ToByte(colour[2]));
            // Particle 5 owns vertices 20 to 23, which go round the quad corner by corner.
            irr::video::S3DVertex* quad = &vertices[i * 4];
            quad[0].Pos.set(x[i] - halfSize, y[i] - halfSize, z[i]);
            quad[1].Pos.set(x[i] + halfSize, y[i] - halfSize, z[i]);
            quad[2].Pos.set(x[i] + halfSize, y[i] + halfSize, z[i]);
            quad[3].Pos.set(x[i] - halfSize, y[i] + halfSize, z[i]);
            quad[0].Color = quad[1].Color = quad[2].Color = quad[3].Color = packed;
        }
    }
};

void BM_BareArrays(benchmark::State& state)
{
    // The group goes away after this line; the arrays hold copies.
    TBareParticles particles(*FullGroup());
    for (auto _ : state)
    {
        particles.Step(STEP, 4.0f);
        benchmark::DoNotOptimize(particles.vertices.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * PARTICLES));
}
BENCHMARK(BM_BareArrays);
} // namespace

BENCHMARK_MAIN();
