// A scene of 300 widgets: one frame (update and draw) on the null driver against drawing the same 300
// sprites straight through the sprite layer; the heap allocations of a steady frame; and loading the
// scene's folder against reading and parsing its XML files alone.
#include "TestApplication.h"
#include "core/TIrrPtr.h"
#include "generated/MWidget.h"
#include "graphics/CSpriteBase.h"
#include "graphics/ISprite.h"
#include "resources/CXmlReader.h"
#include "scenes/CGameScene.h"
#include "widgets/CWidget.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <irrlicht.h>
#include <new>
#include <string>
#include <vector>

namespace
{
// Every allocation of the program goes through the operator new below while a benchmark counts.
std::size_t g_Allocations = 0;
} // namespace

// Not inlined into callers, whose frees the compiler would then take for mismatched.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++g_Allocations;
    if (void* memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace
{
using namespace Zell;

constexpr int COLUMNS = 20;
constexpr int ROWS = 15;
constexpr int WIDGETS = COLUMNS * ROWS;
constexpr u32 FRAME_MS = 16;
const char* const SCENE_NAME = "bench/many";

std::string WidgetGuid(int n)
{
    char text[40];
    std::snprintf(text, sizeof text, "%08x-0000-4000-8000-%012x", 0x5c3e0000u + static_cast<unsigned>(n), n);
    return text;
}

// 300 pictured widgets in a grid, every third one clickable with a click text, every fifth one
// turned and scaled.
std::string WidgetsFile(bool pictures)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Scene>\n";
    for (int n = 0; n < WIDGETS; ++n)
    {
        const int x = (n % COLUMNS) * 51;
        const int y = (n / COLUMNS) * 51;
        text += "  <Widget uid=\"" + WidgetGuid(n) + "\" id=\"w" + std::to_string(n) + "\" xy=\"" + std::to_string(x) +
                ";" + std::to_string(y) + "\" size=\"48;48\" pivot=\"24;24\" rgba=\"255;255;255;255\"";
        if (pictures)
            text += " img=\"7a1c0000-0000-4000-8000-000000000001\"";
        if (n % 3 == 0)
            text += " cli=\"True\" cursor=\"hand\" s_click=\"self.clicked(" + std::to_string(n) + ")\"";
        if (n % 5 == 0)
            text += " angle=\"15\" scale=\"1.2;1.2\"";
        text += "/>\n";
    }
    return text + "</Scene>\n";
}

// A data folder with the scene, its texture record and its picture; another scene of the same widgets
// without pictures.
class SceneFolder
{
  public:
    explicit SceneFolder(irr::video::IVideoDriver& driver)
    {
        const std::string scene = folder.File("data/locations/BENCH/MANY/");
        ZellTest::WriteFile(scene + "scene.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                                 "<Scene uid=\"7a1c0000-0000-4000-8000-0000000000aa\" "
                                                 "scenetype=\"none\" _title=\"Bench\"/>\n");
        ZellTest::WriteFile(scene + "widgets.xml", WidgetsFile(true));
        ZellTest::WriteFile(scene + "tex/textures.xml",
                            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Scene>\n  <Texture "
                            "uid=\"7a1c0000-0000-4000-8000-000000000001\" file=\"tile\" rawsz=\"16;16\" "
                            "format=\"jpg24+8\"/>\n</Scene>\n");
        const TIrrPtr<irr::video::IImage> picture(
            driver.createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(16, 16)));
        picture->fill(irr::video::SColor(255, 200, 120, 40));
        driver.writeImageToFile(picture.Get(), (scene + "tex/tile.png").c_str());

        const std::string bare = folder.File("data/locations/BENCH/BARE/");
        ZellTest::WriteFile(bare + "scene.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                                "<Scene uid=\"7a1c0000-0000-4000-8000-0000000000bb\"/>\n");
        ZellTest::WriteFile(bare + "widgets.xml", WidgetsFile(false));
    }

    std::string DataFolder() const { return folder.File("data"); }

  private:
    ZellTest::TempDir folder;
};

// The application on the null driver with the bench data; the scene on its SCENE layer.
struct BenchGame
{
    BenchGame()
    {
        app.factory = [](const std::string& name, EApplicationSceneLayer layer) -> std::unique_ptr<IScene>
        { return std::make_unique<CGameScene>(name, layer); };
        app.Init();
        app.SetFadeLevel(0.0f);
        data = std::make_unique<SceneFolder>(*app.GetVideoDriver());
        app.SetBaseDirectory(data->DataFolder());
    }

    CGameScene& LoadOnLayer()
    {
        app.ApplyPendingScene(SCENE_NAME, EApplicationSceneLayer::SCENE);
        return dynamic_cast<CGameScene&>(*app.GetLayerScene(EApplicationSceneLayer::SCENE));
    }

    ZellTest::ApplicationFixtureBase fixture;
    ZellTest::TestApplication app{fixture.platform};
    std::unique_ptr<SceneFolder> data;
};

void DrawScene(IScene& scene, irr::video::IVideoDriver& driver)
{
    driver.beginScene(true, false);
    scene.Draw();
    driver.endScene();
}

void BM_SceneFrame300Widgets(benchmark::State& state)
{
    BenchGame game;
    CGameScene& scene = game.LoadOnLayer();
    irr::video::IVideoDriver& driver = *game.app.GetVideoDriver();
    for (auto _ : state)
    {
        scene.Update(FRAME_MS);
        DrawScene(scene, driver);
    }
    state.SetItemsProcessed(state.iterations() * WIDGETS);
    state.counters["primitives"] = static_cast<double>(driver.getPrimitiveCountDrawn());
}
BENCHMARK(BM_SceneFrame300Widgets);

// The widgets' own sprites, drawn as the widgets draw them: filter, blend mode and the transformed quad.
void BM_Bare300SpritesThroughTheSpriteLayer(benchmark::State& state)
{
    BenchGame game;
    CGameScene& scene = game.LoadOnLayer();
    struct TQuad
    {
        ISprite* sprite;
        irr::video::SColor colour;
        irr::core::vector3df corners[4];
    };
    std::vector<TQuad> quads;
    for (IWidget* widget : scene.GetWidgets())
    {
        auto& drawn = dynamic_cast<CWidget&>(*widget);
        TQuad quad{drawn.GetSprite().get(), irr::video::SColor(255, 255, 255, 255), {}};
        drawn.GetTransform();
        const std::array<Vec2f, 4> corners = drawn.GetRenderBox();
        for (std::size_t i = 0; i < 4; ++i)
            quad.corners[i].set(corners[i].x, corners[i].y, CSpriteBase::SPRITE_DEPTH);
        quads.push_back(quad);
    }
    irr::video::IVideoDriver& driver = *game.app.GetVideoDriver();
    for (auto _ : state)
    {
        driver.beginScene(true, false);
        for (TQuad& quad : quads)
        {
            quad.sprite->SetBilinearFilter(false);
            quad.sprite->SetBlendMode(4);
            quad.sprite->DrawQuad(quad.colour, quad.corners);
        }
        driver.endScene();
    }
    state.SetItemsProcessed(state.iterations() * WIDGETS);
    state.counters["primitives"] = static_cast<double>(driver.getPrimitiveCountDrawn());
}
BENCHMARK(BM_Bare300SpritesThroughTheSpriteLayer);

// Allocations of the scene's frame, and of the application's whole update and frame, once steady.
void BM_AllocationsPerSteadyFrame(benchmark::State& state)
{
    BenchGame game;
    CGameScene& scene = game.LoadOnLayer();
    irr::video::IVideoDriver& driver = *game.app.GetVideoDriver();
    for (int warm = 0; warm < 10; ++warm)
    {
        game.app.Update(FRAME_MS);
        game.app.ProcessFrame();
    }
    std::size_t sceneAllocations = 0;
    std::size_t applicationAllocations = 0;
    for (auto _ : state)
    {
        std::size_t before = g_Allocations;
        scene.Update(FRAME_MS);
        DrawScene(scene, driver);
        sceneAllocations += g_Allocations - before;
        before = g_Allocations;
        game.app.Update(FRAME_MS);
        game.app.ProcessFrame();
        applicationAllocations += g_Allocations - before;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["scene_frame_allocs"] = static_cast<double>(sceneAllocations) / frames;
    state.counters["app_frame_allocs"] = static_cast<double>(applicationAllocations) / frames;
}
BENCHMARK(BM_AllocationsPerSteadyFrame);

void BM_LoadScene300WidgetsFolder(benchmark::State& state)
{
    BenchGame game;
    const std::string name = state.range(0) != 0 ? SCENE_NAME : "bench/bare";
    for (auto _ : state)
    {
        const CGameScene scene(name, EApplicationSceneLayer::SCENE);
        benchmark::DoNotOptimize(scene.GetWidgets().size());
    }
    state.SetItemsProcessed(state.iterations() * WIDGETS);
}
BENCHMARK(BM_LoadScene300WidgetsFolder)->ArgName("pictures")->Arg(1)->Arg(0);

// Reading the folder's two XML files through the resource pack and parsing them, with the widget
// records read as plain records.
void BM_ReadAndParseTheFolderXml(benchmark::State& state)
{
    BenchGame game;
    const std::string folder = std::string("locations/") + (state.range(0) != 0 ? SCENE_NAME : "bench/bare") + "/";
    for (auto _ : state)
    {
        const CXmlReader sceneFile(TResourcePath(folder + "scene.xml"), "Scene");
        const CXmlReader widgetsFile(TResourcePath(folder + "widgets.xml"), "Scene");
        std::size_t count = 0;
        for (pugi::xml_node element = widgetsFile.GetRoot().child("Widget"); element;
             element = element.next_sibling("Widget"))
        {
            Generated::MWidget record;
            record.Read(element);
            count += record.cli ? 1 : 0;
        }
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(sceneFile.GetRoot());
    }
    state.SetItemsProcessed(state.iterations() * WIDGETS);
}
BENCHMARK(BM_ReadAndParseTheFolderXml)->ArgName("pictures")->Arg(1)->Arg(0);
} // namespace

BENCHMARK_MAIN();
