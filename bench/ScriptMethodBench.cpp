// Cost of calling a scene script's method with two arguments from the engine, as the input
// handlers do on every mouse move, against the bare interpreter call of the same method.
#include "ScriptFolder.h"
#include "TestApplication.h"
#include "scripting/CScriptEngine.h"
#include "scripting/CScriptMethod.h"
#include "scriptmodules/ScriptModules.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace
{
// One interpreter for the whole program, started before the benchmarks run.
struct ScriptHost
{
    ScriptHost()
    {
        scripts.WriteModule("pystartup", "class Scene:\n"
                                         "    def MOUSE_MOVE(self, x, y):\n"
                                         "        pass\n"
                                         "scene = Scene()\n");
        app = std::make_unique<ZellTest::TestApplication>(fixture.platform);
        Zell::CScriptEngine::StartPython(Zell::Scripting::GetBuiltinModules());
        instance = Zell::CScriptEngine::CallScript("scene");
    }

    ZellTest::ApplicationFixtureBase fixture;
    ZellTest::ScriptFolder scripts;
    std::unique_ptr<ZellTest::TestApplication> app;
    Zell::Scripting::CScriptRef instance;
};

ScriptHost* g_Host = nullptr;

void BM_ScriptMethodCallWithArgs(benchmark::State& state)
{
    Zell::CScriptMethod method;
    method.Bind(g_Host->instance, "MOUSE_MOVE");
    int x = 0;
    for (auto _ : state)
        method.CallWithArgs(g_Host->instance, ++x, 384);
}
BENCHMARK(BM_ScriptMethodCallWithArgs);

void BM_BarePyObjectCallMethod(benchmark::State& state)
{
    PyObject* instance = g_Host->instance.Ptr();
    int x = 0;
    for (auto _ : state)
    {
        PyObject* result = PyObject_CallMethod(instance, "MOUSE_MOVE", "ii", ++x, 384);
        Py_XDECREF(result);
    }
}
BENCHMARK(BM_BarePyObjectCallMethod);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    ScriptHost host;
    g_Host = &host;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_Host = nullptr;
    return 0;
}
