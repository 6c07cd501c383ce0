// Loading the storages of a generated data folder of 200 scene folders, with the widget records of every
// scene, from loose files and from an archive, against parsing the same files with pugixml alone.
#include "TestApplication.h"
#include "generated/MWidget.h"
#include "packer/CArchiveBuilder.h"
#include "resources/CFileSystemResourcePack.h"
#include "resources/CSmartResourcePack.h"
#include "resources/CXmlReader.h"
#include "storage/CStorageSet.h"

#include <benchmark/benchmark.h>
#include <boost/filesystem.hpp>
#include <map>
#include <string>
#include <vector>

namespace
{
// Builds the text of 800 small XML files once, puts them in a temporary folder as loose files or
// as one archive, and times reading them back through the application's resource pack. One
// benchmark loads the storages and then turns each scene's widget tree into records. The other
// opens the same paths and stops at the parsed document, so the gap between the two shows what
// building the objects costs. A DataFolder has to exist before a storage or a reader is made,
// since it installs the pack that their resource paths go through.
constexpr int LOCATIONS = 10;
constexpr int SCENES_PER_LOCATION = 20;
constexpr int SCENES = LOCATIONS * SCENES_PER_LOCATION;
constexpr int WIDGETS_PER_SCENE = 50;
constexpr int TEXTURES_PER_SCENE = 20;
constexpr int STRINGS_PER_SCENE = 10;

// The kind fills the first eight hex digits and scene * 1000 + index the last twelve, so ids stay
// distinct while index is below 1000. Guid(2, 3, 7) ends in 000000000bbf, as 3007 is 0xbbf.
std::string Guid(int kind, int scene, int index)
{
    // The id takes 36 characters and a terminator, which fits in 40.
    char text[40];
    std::snprintf(text, sizeof text, "%08x-0000-4000-8000-%012x", kind, scene * 1000 + index);
    return text;
}

std::string SceneFile(int scene)
{
    // The order is the scene's number over the whole folder, 0 to 199, so no two scenes share one.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Scene uid=\"" + Guid(1, scene, 0) +
           "\" scenetype=\"ho\" music=\"theme\" order=\"" + std::to_string(scene) +
           "\" _title=\"Scene\" _tags=\"generated bench\"/>\n";
}

// Five groups of ten widgets, as scenes nest their widgets.
std::string WidgetsFile(int scene)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Scene>\n";
    // A group is itself a widget and takes index 0 of its ten, so five groups give 5 + 45 = 50
    // widgets, the number BM_LoadRecords counts on.
    for (int group = 0; group < WIDGETS_PER_SCENE / 10; ++group)
    {
        text += "  <Widget uid=\"" + Guid(2, scene, group * 10) + "\" id=\"group" + std::to_string(group) +
                "\" xy=\"0;0\" size=\"1024;768\">\n";
        for (int i = 1; i < 10; ++i)
        {
            // As i starts at 1, n skips the multiples of ten, which are the ids of the groups.
            const int n = group * 10 + i;
            // For n = 23 this gives xy 230;115, z 0.3, angle 23 and picture 23 % 20 = 3. The start
            // tag is left open for the next statement.
            text += "    <Widget uid=\"" + Guid(2, scene, n) + "\" id=\"widget" + std::to_string(n) + "\" xy=\"" +
                    std::to_string(10 * n) + ";" + std::to_string(5 * n) + "\" pivot=\"16;16\" z=\"0." +
                    std::to_string(n % 10) + "\" size=\"64;48\" scale=\"1;1\" angle=\"" + std::to_string(n % 90) +
                    "\" vis=\"True\" cli=\"True\" blend=\"norm\" rgba=\"255;255;255;255\" img=\"" +
                    Guid(3, scene, n % TEXTURES_PER_SCENE) + "\" cursor=\"hand\" s_click=\"OnClick(" +
                    std::to_string(n) + ")\"";
            // Both branches have to close the widget: one in three ends its tag at once after a
            // polygon, the others end the start tag, hold an Attr child and close with an end tag.
            text +=
                n % 3 == 0 ? " area=\"0;0 64;0 64;48 0;48\"/>\n" : "><Attr id=\"_doc\">Widget notes</Attr></Widget>\n";
        }
        text += "  </Widget>\n";
    }
    return text + "</Scene>\n";
}

std::string TexturesFile(int scene)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Scene>\n";
    // Indices 0 to 19 of kind 3 are the range the widgets' img values are reduced to, so every
    // picture a widget names is listed here.
    for (int i = 0; i < TEXTURES_PER_SCENE; ++i)
        text += "  <Texture uid=\"" + Guid(3, scene, i) + "\" file=\"picture" + std::to_string(i) +
                "\" rawsz=\"256;256\" resize=\"0;0\" mip=\"True\" format=\"dxt5\" _title=\"Picture\"/>\n";
    return text + "</Scene>\n";
}

std::string StringsFile(int scene)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Strings>\n";
    // These ids are the ones of the scene's first ten widgets, kind 2 and indices 0 to 9, so each
    // string shares its id with a widget.
    for (int i = 0; i < STRINGS_PER_SCENE; ++i)
        text += "  <String uid=\"" + Guid(2, scene, i) + "\" name=\"text" + std::to_string(i) +
                "\" type=\"TITLE\" uitype=\"ok\" en=\"An English text of a few words\" ru=\"Русский текст\"/>\n";
    return text + "</Strings>\n";
}

// The generated data folder, relative path to content.
const std::map<std::string, std::string>& GeneratedFiles()
{
    // Filled on the first call, which DataFolder makes before any timing starts. BM_ParseOnly can
    // then walk the map inside its timed loop without paying for the text.
    static const std::map<std::string, std::string> files = []
    {
        std::map<std::string, std::string> result;
        for (int scene = 0; scene < SCENES; ++scene)
        {
            // Scene 47 goes to locations/LOC2/SCENE7.
            const std::string folder = "locations/LOC" + std::to_string(scene / SCENES_PER_LOCATION) + "/SCENE" +
                                       std::to_string(scene % SCENES_PER_LOCATION);
            result[folder + "/scene.xml"] = SceneFile(scene);
            result[folder + "/widgets.xml"] = WidgetsFile(scene);
            result[folder + "/tex/textures.xml"] = TexturesFile(scene);
            result[folder + "/strings/strings.xml"] = StringsFile(scene);
        }
        return result;
    }();
    return files;
}

// An application over the generated data, served by loose files or by an archive.
class DataFolder
{
  public:
    // The pack is installed last in both branches, when all the files it is to serve are in place.
    explicit DataFolder(bool packed)
    {
        if (packed)
        {
            Zell::Tools::CArchiveBuilder builder;
            for (const auto& [path, content] : GeneratedFiles())
                builder.AddFile(path, content);
            builder.Write(m_Data.File("resources.bin"));
            // Only the archive is written to the folder in this branch, so the data files have no
            // loose copies beside it.
            app.resourcePack =
                std::make_unique<Zell::Internal::CSmartResourcePack>(m_Data.Path(), m_Data.File("resources.bin"));
        }
        else
        {
            for (const auto& [path, content] : GeneratedFiles())
            {
                // Makes the missing parents as well, and does nothing for a folder that an earlier
                // file already needed.
                boost::filesystem::create_directories(boost::filesystem::path(m_Data.File(path)).parent_path());
                ZellTest::WriteFile(m_Data.File(path), content);
            }
            // Installed data is not being written to: the loose pack trusts its cached listings of folders
            // that have not changed for a while.
            const auto settled = boost::filesystem::last_write_time(m_Data.Path()) - 3600;
            // This has to follow the last write, because a new entry would set its folder's time
            // to now again. Only folders are set back by the hour; the files keep their times.
            for (boost::filesystem::recursive_directory_iterator entry(m_Data.Path()), end; entry != end; ++entry)
                if (entry->status().type() == boost::filesystem::directory_file)
                    boost::filesystem::last_write_time(entry->path(), settled);
            // The iterator does not visit the folder it starts from, so that one is set
            // separately.
            boost::filesystem::last_write_time(m_Data.Path(), settled);
            app.resourcePack = std::make_unique<Zell::Internal::CFileSystemResourcePack>(m_Data.Path());
        }
    }

  private:
    // Members are made in the order they stand and destroyed in reverse: app needs the platform
    // when it is made, and goes before the platform and the folder its pack reads.
    ZellTest::ApplicationFixtureBase m_Fixture;
    ZellTest::TempDir m_Data;

  public:
    ZellTest::TestApplication app{m_Fixture.platform};
};

// Widgets as a scene's tree holds them: each on its own, by shared pointer.
void ReadWidgets(const pugi::xml_node& parent, std::vector<std::shared_ptr<Generated::MWidget>>& widgets)
{
    for (pugi::xml_node element = parent.child("Widget"); element; element = element.next_sibling("Widget"))
    {
        auto widget = std::make_shared<Generated::MWidget>();
        widget->Read(element);
        widgets.push_back(std::move(widget));
        // The parent is already stored, so records come in document order: group0, widget1 to
        // widget9, group1 and so on.
        ReadWidgets(element, widgets);
    }
}

// Shows time per scene: the rate of 200 scenes a pass is inverted, so a pass of 400 ms is reported
// as 2 ms.
void SetCounters(benchmark::State& state)
{
    state.counters["scene"] =
        benchmark::Counter(SCENES, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The storages as start-up loads them, then each scene's widget records.
void BM_LoadRecords(benchmark::State& state)
{
    DataFolder data(state.range(0) != 0);
    std::size_t widgets = 0;
    for (auto _ : state)
    {
        // Storages and records are new in each pass, so no pass finds the work of the one before,
        // and their destruction is timed too.
        Zell::CStorageSet storages;
        storages.Load();
        std::vector<std::shared_ptr<Generated::MWidget>> records;
        for (const auto& [id, info] : storages.GetSceneInfos().GetMap())
        {
            // The name stands for both folder levels, such as LOC2/SCENE7.
            const Zell::CXmlReader reader(Zell::TResourcePath("locations/" + info->name + "/widgets.xml"), "Scene");
            ReadWidgets(reader.GetRoot(), records);
        }
        widgets = records.size();
        benchmark::DoNotOptimize(storages.GetTextures().GetCount());
    }
    // Records lost on the way would only make the benchmark look faster, so the last pass has to
    // give 200 * 50 = 10,000.
    if (widgets != SCENES * WIDGETS_PER_SCENE)
        state.SkipWithError("not every widget was read");
    SetCounters(state);
}
BENCHMARK(BM_LoadRecords)->ArgName("archive")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same files read through the pack and parsed by pugixml, nothing more.
void BM_ParseOnly(benchmark::State& state)
{
    DataFolder data(state.range(0) != 0);
    for (auto _ : state)
    {
        for (const auto& [path, content] : GeneratedFiles())
        {
            const Zell::CXmlReader reader(Zell::TResourcePath(path), "Scene");
            // The node is taken from the document and not from GetRoot(), because the strings
            // files have Strings as their root element.
            benchmark::DoNotOptimize(reader.GetDocument().first_child());
        }
    }
    SetCounters(state);
}
BENCHMARK(BM_ParseOnly)->ArgName("archive")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
