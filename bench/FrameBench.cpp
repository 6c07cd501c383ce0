// Cost of one update plus one frame of the application over six empty layers.
#include "TestApplication.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_UpdateAndFrameOverEmptyLayers(benchmark::State& state)
{
    ZellTest::ApplicationFixtureBase fixture;
    ZellTest::TestApplication app(fixture.platform);
    app.Init();
    app.SetFadeLevel(0.0f);
    for (auto _ : state)
    {
        app.Update(16);
        app.ProcessFrame();
    }
    benchmark::DoNotOptimize(app.GetGameTime());
}
BENCHMARK(BM_UpdateAndFrameOverEmptyLayers);
} // namespace

BENCHMARK_MAIN();
