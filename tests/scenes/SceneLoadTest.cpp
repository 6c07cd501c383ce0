// Scene loading from real folders: the steps in order, the failure rows, the path rule, the
// record read, the fade-in and the update result.
#include "SceneFixture.h"
#include "resources/XXmlError.h"
#include "scenes/CGameScene.h"
#include "widgets/CAnimatorBase.h"

#include <gtest/gtest.h>

using namespace Zell;
using namespace ZellTest;

namespace
{
using Layer = EApplicationSceneLayer;

// The checks read the application's text log, so they depend on the exact wording of its lines.
class SceneLoadTest : public SceneTest
{
  protected:
    // The scene log's lines written since the mark, without their time stamps.
    std::vector<std::string> SceneLines() const
    {
        std::vector<std::string> lines;
        const std::string log = AppLog();
        const std::string marker = "[SCN] ";
        // Each marker starts one entry, and the text after it up to the line's end is kept: "[SCN]
        // --- Load widgets" gives "--- Load widgets". The search resumes one character further on,
        // so the same marker is not found twice.
        for (auto at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1))
        {
            const auto start = at + marker.size();
            // On a last line without a line break, find returns npos and the length becomes huge;
            // substr then stops at the end of the log.
            lines.push_back(log.substr(start, log.find('\n', start) - start));
        }
        return lines;
    }

    // Finds the text anywhere in the log, even as part of a line, and also when another scene of
    // the same test wrote it.
    bool Logged(const std::string& text) const { return AppLog().find(text) != std::string::npos; }
};

TEST_F(SceneLoadTest, LoadsRecordWidgetsAnimatorsAndRecordsInOrder)
{
    WriteSceneRecord("test/room", "scenetype=\"mg\" dragdropmode=\"True\"");
    // Three widgets, two of them at the top level and "knob" inside "back".
    WriteWidgets("test/room",
                 Widget(1, "back", "cli=\"True\"", Widget(2, "knob", "")) + Widget(3, "key", "cli=\"True\""));
    // Two animators of one name, the one with the larger identifier first, and one of a kind no
    // animator is made of.
    WriteData("locations/test/room/animators.xml", "<Scene><Animator uid=\"" + Uid(20) +
                                                       "\" _name=\"pulse\" animatortype=\"envelope\"/>"
                                                       "<Animator uid=\"" +
                                                       Uid(7) +
                                                       "\" _name=\"pulse\" animatortype=\"envelope\"/>"
                                                       "<Animator uid=\"" +
                                                       Uid(8) + "\" animatortype=\"physical\"/></Scene>");
    WriteDragDrops("test/room", "<DragDrop draguid=\"" + Uid(3) + "\" dropuid=\"" + Uid(1) + "\"/>");
    WriteItemDrops("test/room", "<ItemDrop uid=\"" + Uid(9) + "\" dropuid=\"" + Uid(1) + "\"/>");

    // The name is given with capitals; name and path are expected in lower case below.
    CBaseScene& scene = MakeScene("Test/Room");

    EXPECT_EQ(scene.GetName(), "test/room");
    EXPECT_EQ(scene.GetPath().GetPath(), "locations/test/room/");
    EXPECT_EQ(scene.GetSceneGuid().ToString(), Uid(100));
    EXPECT_EQ(scene.GetSceneType(), SceneType::MINIGAME);
    EXPECT_TRUE(scene.dragdropmode);
    // The scene's list holds the top-level widgets, so it counts two, while the nested one is
    // found through the tree by its identifier.
    ASSERT_EQ(scene.GetWidgets().size(), 2u);
    EXPECT_EQ(scene.GetWidgets().front()->GetId(), "back");
    EXPECT_NE(scene.GetWidgetTree()->FindWidget(WidgetUid(2)), nullptr);
    // The record of the unknown kind is skipped without an error.
    EXPECT_EQ(scene.GetAnimatorStorage()->GetCount(), 2u);
    ASSERT_NE(scene.GetAnimatorById("pulse"), nullptr);
    // With two animators of one name the smaller identifier wins, 7 here, although 20 comes first
    // in the file.
    EXPECT_EQ(scene.GetAnimatorById("pulse")->GetUid(), TAnimatorGuid::FromString(Uid(7)));
    EXPECT_EQ(scene.GetAnimatorById("missing"), nullptr);
    // A copy for the caller, not the stored animator.
    const std::shared_ptr<CAnimatorBase> copy = scene.CopyAnimatorById("pulse");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), scene.GetAnimatorById("pulse").get());
    EXPECT_EQ(copy->GetName(), "pulse");
    EXPECT_EQ(scene.CopyAnimatorById("missing"), nullptr);
    EXPECT_EQ(scene.GetDragDropInfos().size(), 1u);
    EXPECT_EQ(scene.GetItemDropInfos().size(), 1u);
    // The drag widget of a record gets the hand cursor; the others keep theirs.
    EXPECT_EQ(scene.FindWidget("key")->GetCursor(), "hand");
    EXPECT_EQ(scene.FindWidget("back")->GetCursor(), "");

    const std::vector<std::string> expected = {"--- Load scene info", "Loaded scene id=test/room", "--- Load widgets",
                                               "--- Load particles"};
    EXPECT_EQ(SceneLines(), expected);
    // The XML lines carry no scene marker, so their order is checked by position in the whole log.
    const std::string log = AppLog();
    const auto animators = log.find("XML: animators.xml - Loaded 2 records");
    const auto dragDrops = log.find("XML: info_dragdrop.xml - Loaded 1 records");
    const auto itemDrops = log.find("XML: info_itemdrop.xml - Loaded 1 records");
    // npos is the largest value of its type, so an earlier line that is missing fails its "less
    // than" check below.
    ASSERT_NE(itemDrops, std::string::npos);
    EXPECT_LT(log.find("--- Load widgets"), animators);
    EXPECT_LT(animators, dragDrops);
    EXPECT_LT(dragDrops, itemDrops);
    EXPECT_LT(itemDrops, log.find("--- Load particles"));
    EXPECT_TRUE(ErrorLines().empty());
}

// Each failure row: what is logged, and whether loading went on past the record and widgets.
struct TFailureCase
{
    // Also becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* scene;
    // Writes the row's files; it runs before the scene is made.
    std::function<void(SceneLoadTest&)> write;
    const char* errorLine;  // the scene's own error line, or null
    const char* normalLine; // a normal log line that must be there, or null
    bool loaded;            // Load's result
    std::size_t widgets;
};

// GoogleTest finds this by the argument's type and prints the row by its name instead of dumping
// its bytes.
void PrintTo(const TFailureCase& row, std::ostream* out)
{
    *out << row.name;
}

// Keeps the helpers of SceneLoadTest and adds the row as a parameter.
class SceneLoadFailureTest : public SceneLoadTest, public ::testing::WithParamInterface<TFailureCase>
{
};

TEST_P(SceneLoadFailureTest, IsLoggedAndSurvived)
{
    const TFailureCase& row = GetParam();
    row.write(*this);
    // Records that a scene reads only after its record and widgets.
    WriteDragDrops("test/room", "<DragDrop draguid=\"" + Uid(1) + "\" dropuid=\"" + Uid(2) + "\"/>");

    CBaseScene& scene = MakeScene(row.scene);
    EXPECT_EQ(scene.GetWidgets().size(), row.widgets);
    EXPECT_EQ(Logged("--- Load particles"), row.loaded);
    // The drag record is written for each row, so an empty list means that loading stopped before
    // it.
    EXPECT_EQ(scene.GetDragDropInfos().empty(), !row.loaded);

    const std::vector<std::string> errors = ErrorLines();
    if (row.errorLine != nullptr)
    {
        ASSERT_FALSE(errors.empty());
        // The last error line is compared, so a row allows other error lines before it.
        EXPECT_EQ(errors.back(), row.errorLine);
    }
    if (row.normalLine != nullptr)
    {
        EXPECT_TRUE(Logged(row.normalLine)) << row.normalLine;
    }

    // Load's own result, read again into a second scene of the same folder.
    CBaseScene& again = MakeScene(row.scene);
    EXPECT_EQ(again.Load(row.scene), row.loaded);
}

// A missing folder or an unusable scene record ends the loading, and widgets.xml is then not read
// even if it exists. Missing or malformed widgets do not end it: the last two rows go on to the
// drag records and the particles.
const TFailureCase FAILURE_CASES[] = {
    {"MissingFolder", "test/gone", [](SceneLoadTest&) {}, nullptr, "[SCN] Resource not found: locations/test/gone",
     false, 0},
    {"NoSceneRecord", "test/room", [](SceneLoadTest& t) { t.WriteWidgets("test/room", SceneTest::Widget(1, "a", "")); },
     "Scene:Info loading error. No file, bad file or empty file.\n", nullptr, false, 0},
    {"EmptySceneRecord", "test/room",
     [](SceneLoadTest& t)
     {
         t.WriteData("locations/test/room/scene.xml", "");
         t.WriteWidgets("test/room", SceneTest::Widget(1, "a", ""));
     },
     "Scene:Info loading error. No file, bad file or empty file.\n", nullptr, false, 0},
    {"SceneRecordWithOtherRoot", "test/room",
     [](SceneLoadTest& t) { t.WriteData("locations/test/room/scene.xml", "<Widget/>"); },
     "Scene:Info loading error. No file, bad file or empty file.\n", nullptr, false, 0},
    {"MissingWidgets", "test/room", [](SceneLoadTest& t) { t.WriteSceneRecord("test/room"); }, nullptr, nullptr, true,
     0},
    // What the reader parsed before the error stays.
    {"BadWidgetsXml", "test/room",
     [](SceneLoadTest& t)
     {
         t.WriteSceneRecord("test/room");
         t.WriteData("locations/test/room/widgets.xml", "<Scene><Widget id=\"a\"></Scene>");
     },
     "XML Error for locations/test/room/widgets.xml -- Start-end tags mismatch", nullptr, true, 1},
};

INSTANTIATE_TEST_SUITE_P(Rows, SceneLoadFailureTest, ::testing::ValuesIn(FAILURE_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

// A widget whose record holds a data error: reading it throws, as a bad value does.
class CFailingWidget : public CWidget
{
  public:
    using CWidget::CWidget;
    void Read(const pugi::xml_node& element) override
    {
        // The base class reads first because the identifier comes from the record. The error is
        // thus thrown with the widget already filled in, which makes the clean-up after it worth
        // testing.
        CWidget::Read(element);
        if (GetId() == "broken")
            throw XXmlError("Bad value 'x' for property 'Blending'");
    }
};

TEST_F(SceneLoadTest, SceneWithoutAFolderIsSetUpWithoutAScript)
{
    // Loading fails for want of a folder, yet the scene must bear events, updates, drawing and
    // unloading with an empty script instance.
    CBaseScene& scene = LoadScene("test/gone");
    EXPECT_TRUE(scene.GetScriptInstance().IsEmpty());
    EXPECT_FALSE(Logged("Importing module 'test_gone'"));
    EXPECT_FALSE(scene.OnInputEvent(MouseEvent(TInputEvent::LMOUSE_DOWN, 1, 1)));
    scene.Update(16);
    scene.Draw();
    scene.OnSceneUnLoad();
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SceneLoadTest, DataErrorInWidgetsKeepsTheWidgetsBeforeIt)
{
    // Makes each widget of the scene one that can fail. The factory gets the scene first and the
    // parent second, while the widget's constructor takes them the other way round.
    App().widgetFactory = [](IScene* scene, IWidget* parent, const std::string& subclass)
    { return std::make_unique<CFailingWidget>(parent, scene, subclass); };
    WriteSceneRecord("test/room");
    WriteWidgets("test/room",
                 Widget(1, "first", "") + Widget(2, "broken", "", Widget(3, "inner", "")) + Widget(4, "after", ""));
    // A valid file that must stay unread: unlike malformed XML, a data error in the widgets ends
    // the loading.
    WriteDragDrops("test/room", "<DragDrop draguid=\"" + Uid(1) + "\" dropuid=\"" + Uid(4) + "\"/>");

    CBaseScene& scene = MakeScene("test/room");
    // Stops the test here if the list is empty, since front() on an empty list is undefined.
    ASSERT_EQ(scene.GetWidgets().size(), 1u);
    EXPECT_EQ(scene.GetWidgets().front()->GetId(), "first");
    // The widget that failed leaves nothing of it in the scene.
    EXPECT_EQ(scene.GetWidgetTree()->FindWidget(WidgetUid(2)), nullptr);
    EXPECT_EQ(scene.GetWidgetTree()->FindWidget(WidgetUid(3)), nullptr);
    EXPECT_EQ(scene.FindWidget("after"), nullptr);
    EXPECT_TRUE(scene.GetDragDropInfos().empty());
    EXPECT_FALSE(Logged("--- Load particles"));
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_EQ(ErrorLines()[0], "Scene:Widgets loading error:\nBad value 'x' for property 'Blending'");
    // Drawing and freeing the scene is safe with what was read.
    scene.Update(10);
    scene.Draw();
}

TEST_F(SceneLoadTest, ScenePathRule)
{
    // Plain names go under "locations/", in lower case and with one slash at the end. A name with
    // a star uses just its second part, so "*pop/box/more" gives "box/", and the path is empty
    // when that part is missing or empty.
    const std::pair<const char*, const char*> cases[] = {
        {"intro/hall", "locations/intro/hall/"},
        {"INTRO/Hall", "locations/intro/hall/"},
        {"intro/hall/", "locations/intro/hall/"},
        {"*Pop/Box", "box/"},
        {"*pop/box/more", "box/"},
        {"*pop//box", ""},
        {"*nofolder", ""},
        {"", "locations/"},
    };
    for (const auto& [name, path] : cases)
        EXPECT_EQ(CBaseScene::MakeScenePath(name).GetPath(), path) << name;
}

TEST_F(SceneLoadTest, StarNameReadsRecordUnderLocationsAndTheRestUnderItsPath)
{
    WriteSceneRecord("*pop/box");
    WriteWidgets("*pop/box", Widget(1, "lid", ""));
    WriteDragDrops("*pop/box", "<DragDrop draguid=\"" + Uid(9) + "\"/>");
    // A second drag file with another identifier, 1 instead of 9, directly under the scene's path.
    // The identifier checked below tells which of the two was read.
    WriteData("box/info_dragdrop.xml", "<Scene><DragDrop draguid=\"" + Uid(1) + "\"/></Scene>");

    CBaseScene& scene = MakeScene("*pop/box");
    EXPECT_EQ(scene.GetPath().GetPath(), "box/");
    ASSERT_EQ(scene.GetWidgets().size(), 1u);
    ASSERT_EQ(scene.GetDragDropInfos().size(), 1u);
    EXPECT_EQ(scene.GetDragDropInfos()[0]->draguid, WidgetUid(1));

    MakeScene("*nofolder");
    ASSERT_FALSE(ErrorLines().empty());
    EXPECT_EQ(ErrorLines().back(), "Scene name names no folder: *nofolder");
}

TEST_F(SceneLoadTest, ReadTakesTheRecordAndEmptiesTheWidgetList)
{
    WriteSceneRecord("test/room");
    WriteWidgets("test/room", Widget(1, "a", "", Widget(2, "b", "")) + Widget(3, "c", ""));
    CBaseScene& scene = MakeScene("test/room");
    ASSERT_EQ(scene.GetWidgets().size(), 2u);

    // The document must live as long as its nodes are used, since a pugixml node is just a handle
    // into it.
    pugi::xml_document document;
    document.load_string(("<Scene uid=\"" + Uid(200) + "\" scenetype=\"ho\"/>").c_str());
    scene.Read(document.child("Scene"));
    EXPECT_EQ(scene.GetSceneGuid().ToString(), Uid(200));
    EXPECT_EQ(scene.GetSceneType(), SceneType::HIDDENOBJECT);
    EXPECT_TRUE(scene.GetWidgets().empty());
    // The nested widget has to leave the tree's lookup as well, or a search would return a freed
    // widget.
    EXPECT_EQ(scene.GetWidgetTree()->FindWidget(WidgetUid(2)), nullptr);
    // One line from the loading and one from this direct call of Read.
    EXPECT_EQ(CountOccurrences(AppLog(), "Loaded scene id=test/room"), 2u);

    // A null node is reported as an empty scene, and the scene can still be drawn afterwards.
    scene.Read(pugi::xml_node());
    ASSERT_FALSE(ErrorLines().empty());
    EXPECT_EQ(ErrorLines().back(), "Empty scene: test/room");
    scene.Draw();
}

TEST_F(SceneLoadTest, MainSceneLoadedOnBlackStartsTheFadeIn)
{
    WriteSceneRecord("test/room");
    struct TCase
    {
        Layer layer;
        f32 fadeLevel;
        bool fadesIn;
    };
    // Two conditions have to hold: the scene goes to the main layer, and the fade level is above
    // 0.1. At 0.1 itself no fade-in starts, at 0.11 it does.
    const TCase cases[] = {
        {Layer::SCENE, 1.0f, true},  {Layer::SCENE, 0.11f, true},  {Layer::SCENE, 0.1f, false},
        {Layer::SCENE, 0.0f, false}, {Layer::DIALOG, 1.0f, false}, {Layer::UI, 1.0f, false},
    };
    for (const TCase& row : cases)
    {
        // Clears the fade that an earlier row may have started, which would otherwise count for
        // this row.
        app->GetCrossfade().SetState(nullptr);
        app->SetFadeLevel(row.fadeLevel);
        MakeScene("test/room", row.layer);
        EXPECT_EQ(app->GetCrossfade().HasState(), row.fadesIn) << LayerIndex(row.layer) << " at " << row.fadeLevel;
    }
    // A main scene whose folder is missing is shown too, instead of staying black.
    app->GetCrossfade().SetState(nullptr);
    app->SetFadeLevel(1.0f);
    MakeScene("test/missing", Layer::SCENE);
    EXPECT_TRUE(app->GetCrossfade().HasState());
}

TEST_F(SceneLoadTest, DialogSceneHoldsTheLayersBelowStill)
{
    WriteSceneRecord("test/room");
    // Goes through every layer. Update returns false in one case, a plain scene in the dialog
    // layer; CGameScene returns true there too.
    for (std::size_t index = 0; index < SCENE_LAYER_COUNT; ++index)
    {
        const Layer layer = LayerFromIndex(index);
        EXPECT_EQ(MakeScene("test/room", layer).Update(16), layer != Layer::DIALOG) << index;
        EXPECT_TRUE(MakeScene<CGameScene>("test/room", layer).Update(16)) << index;
    }
}

TEST_F(SceneLoadTest, SceneTimeAdvancesOnlyInUpdate)
{
    WriteSceneRecord("test/room");
    CBaseScene& scene = MakeScene("test/room");
    EXPECT_EQ(scene.GetTime(), 0u);
    // Neither the application's update nor drawing may move this scene's clock. Just the scene's
    // own two updates count, 40 + 2 = 42.
    app->Update(500);
    scene.Draw();
    EXPECT_EQ(scene.GetTime(), 0u);
    scene.Update(40);
    scene.Update(2);
    EXPECT_EQ(scene.GetTime(), 42u);
}
} // namespace
