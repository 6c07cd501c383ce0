// The sample game's entrance hall on the null driver, its scripts running: one update and frame of the
// application with the hall's dust, which its script adds, against the same frame once the hall's render
// animators are cleared.
#include "TestApplication.h"
#include "platform/particlekit/IRRSystem.h"
#include "scenes/CGameScene.h"
#include "widgets/CParticleAnimatorNew.h"
#include "widgets/CWidget.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace
{
using namespace Zell;

constexpr u32 FRAME_MS = 16;
constexpr int WARM_FRAMES = 30;

// The application on the sample's data with its scripts; the interpreter starts once per process, so
// every benchmark plays the same game.
struct SampleGame
{
    SampleGame()
    {
        app.startScripts = true;
        app.registerFonts = true;
        app.factory = [](const std::string& name, EApplicationSceneLayer layer) -> std::unique_ptr<IScene>
        {
            if (layer == EApplicationSceneLayer::SCENE)
                return std::make_unique<CGameScene>(name, layer);
            return std::make_unique<CBaseScene>(name, layer);
        };
        app.Init();
        app.SetFadeLevel(0.0f);
        app.SetBaseDirectory(std::string(ZELL_SAMPLE_DIR) + "/data");
        app.ApplyPendingScene("intro/hall", EApplicationSceneLayer::SCENE);
        for (int frame = 0; frame < WARM_FRAMES; ++frame)
            Frame();
        hall = dynamic_cast<CGameScene*>(app.GetLayerScene(EApplicationSceneLayer::SCENE));
    }

    void Frame()
    {
        app.Update(FRAME_MS);
        app.ProcessFrame();
    }

    // The particles of the effects on the hall's background.
    std::size_t Particles() const
    {
        std::size_t count = 0;
        if (const CWidget* background = hall != nullptr ? hall->FindWidget("background") : nullptr)
            for (const auto& animator : background->GetRenderAnimators())
                if (const auto* effect = dynamic_cast<const CParticleAnimatorNew*>(animator.get()))
                    count += effect->GetSystem() != nullptr ? effect->GetSystem()->getNbParticles() : 0;
        return count;
    }

    ZellTest::ApplicationFixtureBase fixture;
    ZellTest::TestApplication app{fixture.platform};
    CGameScene* hall = nullptr;
};

std::unique_ptr<SampleGame> g_Game;

void RunFrames(benchmark::State& state)
{
    if (g_Game->hall == nullptr)
    {
        state.SkipWithError("the hall did not load");
        return;
    }
    for (auto _ : state)
        g_Game->Frame();
    state.counters["particles"] = static_cast<double>(g_Game->Particles());
}

void BM_SampleHallFrameWithItsDust(benchmark::State& state)
{
    RunFrames(state);
}
BENCHMARK(BM_SampleHallFrameWithItsDust);

void BM_SampleHallFrameWithoutEffects(benchmark::State& state)
{
    if (g_Game->hall != nullptr)
        g_Game->hall->ClearRenderAnimatorsScene();
    RunFrames(state);
}
BENCHMARK(BM_SampleHallFrameWithoutEffects);
} // namespace

int main(int argc, char** argv)
{
    // The game's scripts are found from the working folder, as when the game runs.
    if (chdir(ZELL_SAMPLE_DIR) != 0)
    {
        std::perror(ZELL_SAMPLE_DIR);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    g_Game = std::make_unique<SampleGame>();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_Game.reset();
    return 0;
}
