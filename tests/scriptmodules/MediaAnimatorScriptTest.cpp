// The script side of distortion, frame sequences and video: AddDistortAnimator and CDistortAnimator,
// CWidget.PlayVideo and CScene.AddAnimation over a real scene loaded from its folder.
#include "ScriptTestBase.h"
#include "VideoFixtures.h"
#include "scenes/CGameScene.h"
#include "widgets/CDistortAnimator.h"
#include "widgets/CTextureSequencer.h"
#include "widgets/CVideoPlayerAnimator.h"
#include "widgets/CWidget.h"

namespace bp = boost::python;
using namespace Zell;
using namespace ZellTest;

namespace
{
// raises returns the error text, or True when that text is empty, and False when nothing was
// raised. Comparing with "is not False" therefore accepts any message, while == checks the text.
// An exception of another type passes through.
const char* const STARTUP = "import zell, scenery\n"
                            "def raises(error, f, *args):\n"
                            "    try:\n"
                            "        f(*args)\n"
                            "    except error as e:\n"
                            "        return str(e) or True\n"
                            "    return False\n";

// Only water names an image, by the uid of the first texture in TEXTURES. lamp and screen start
// without one.
const char* const WIDGETS = "<Scene>\n"
                            "  <Widget uid='00000001-0000-4000-8000-000000000001' id='water' xy='0;0' size='200;100'"
                            " img='0000000a-0000-4000-8000-00000000000a' rgba='255;255;255;255'/>\n"
                            "  <Widget uid='00000002-0000-4000-8000-000000000002' id='lamp' xy='300;0' size='32;32'"
                            " rgba='255;255;255;255'/>\n"
                            "  <Widget uid='00000003-0000-4000-8000-000000000003' id='screen' xy='400;0' size='160;120'"
                            " rgba='255;255;255;255'/>\n"
                            "</Scene>\n";

// lamp01 and lamp02 are the two files that the frame pattern lamp## finds.
const char* const TEXTURES =
    "<Scene>\n"
    "  <Texture uid='0000000a-0000-4000-8000-00000000000a' file='water' rawsz='200;100' format='jpg24+8'/>\n"
    "  <Texture uid='0000000b-0000-4000-8000-00000000000b' file='lamp01' rawsz='32;32' format='jpg24+8'/>\n"
    "  <Texture uid='0000000c-0000-4000-8000-00000000000c' file='lamp02' rawsz='32;32' format='jpg24+8'/>\n"
    "</Scene>\n";

class MediaAnimatorScriptTest : public ScriptTest
{
  protected:
    // The order matters: scene files and the scene's module must exist before the scene is loaded,
    // and the factory must be set before ApplyPendingScene so that the layer gets a real
    // CGameScene.
    void SetUp() override
    {
        const std::string data = scripts.Path() + "/data/";
        const std::string folder = data + "locations/TEST/ROOM/";
        WriteFile(folder + "scene.xml", "<Scene uid='5e1f0000-0000-4000-8000-000000000001' _title='Room'/>");
        WriteFile(folder + "widgets.xml", WIDGETS);
        WriteFile(folder + "tex/textures.xml", TEXTURES);
        const std::string clip = GreyRampVideo(3);
        WriteFile(data + "video/clip.ogv", clip);
        // The first 200 bytes stop before the codec headers are complete, which gives a file that
        // exists but cannot be opened as a video.
        WriteFile(data + "video/cut.ogv", clip.substr(0, 200));
        // The module and its class are both named after the scene test/room, with an underscore
        // for the slash.
        scripts.WriteModule("test_room", "class test_room:\n"
                                         "    def __init__(self, layer):\n"
                                         "        self.layer = layer\n");
        StartScripts(STARTUP);
        app->factory = [](const std::string& name, EApplicationSceneLayer layer) -> std::unique_ptr<IScene>
        { return std::make_unique<CGameScene>(name, layer); };
        app->SetBaseDirectory(data);
        app->ApplyPendingScene("test/room", EApplicationSceneLayer::SCENE);
        room = dynamic_cast<CGameScene*>(app->GetLayerScene(EApplicationSceneLayer::SCENE));
        ASSERT_NE(room, nullptr);
    }

    // Each text is statements whose last line is a condition that must hold.
    void ExpectAllHold(std::initializer_list<const char*> checks)
    {
        for (const char* check : checks)
        {
            std::string statements = check;
            // Splits at the last line feed: "a = 1\na == 1" executes the first line and evaluates
            // the second. A single-line check has no statements, and ExecScript then gets an empty
            // text. Names assigned by one check remain for the later ones.
            const auto lastLine = statements.rfind('\n');
            const std::string condition = lastLine == std::string::npos ? statements : statements.substr(lastLine + 1);
            statements = lastLine == std::string::npos ? "" : statements.substr(0, lastLine);
            CScriptEngine::ExecScript(statements);
            const bp::object result = Eval(condition);
            // check() comes first, so a result that is not a bool fails the expectation instead of
            // throwing from the extraction.
            EXPECT_TRUE(bp::extract<bool>(result).check() && bp::extract<bool>(result)()) << check;
        }
    }

    // The pointer is dereferenced without a test, so the name must be one of the widgets in
    // WIDGETS.
    CWidget& Widget(const char* name) const { return *room->FindWidget(name); }

    // Looks only at the last render animator and gives null when there is none or when it has
    // another type.
    template <typename TAnimator> const TAnimator* RenderAnimator(const char* name) const
    {
        const CWidget::AnimatorList& list = Widget(name).GetRenderAnimators();
        return list.empty() ? nullptr : dynamic_cast<const TAnimator*>(list.back().get());
    }

    CGameScene* room = nullptr;
};
} // namespace

TEST_F(MediaAnimatorScriptTest, DistortionAnimatorIsMadeForAWidgetAndTakesEmitters)
{
    // d and water carry over from the first check. A None widget gives None without an error, but
    // a negative row count fails to convert to unsigned. A CDistortAnimator made directly in
    // Python is an animator by type, yet adding it as a custom animator raises.
    ExpectAllHold({
        "water = scenery.QueryWidget(0, 'water')\nd = scenery.AddDistortAnimator(water, 3, 4)\n"
        "type(d) is scenery.CDistortAnimator and isinstance(d, scenery.CAnimatorBase)",
        "d.AddEmitter(100, 50, 6.28, 4, 1, 0.05) is None",
        "water.GetRenderAnimatorCount() == 1",
        "scenery.AddDistortAnimator(None, 3, 4) is None",
        "raises(OverflowError, scenery.AddDistortAnimator, water, -1, 4) is not False",
        "raises(TypeError, d.AddEmitter, 1, 2) is not False",
        "isinstance(scenery.CDistortAnimator(), scenery.CAnimatorBase)",
        "raises(RuntimeError, water.AddCustomAnimator, scenery.CDistortAnimator()) == 'Zell::XAbstractMethodCall'",
    });
    const auto* distortion = RenderAnimator<CDistortAnimator>("water");
    ASSERT_NE(distortion, nullptr);
    // Rows come first and columns second in AddDistortAnimator(water, 3, 4).
    EXPECT_EQ(distortion->GetRows(), 3u);
    EXPECT_EQ(distortion->GetColumns(), 4u);
    ASSERT_EQ(distortion->GetEmitters().size(), 1u);
    EXPECT_FLOAT_EQ(distortion->GetEmitters()[0].frequency, 6.28f);
    EXPECT_FLOAT_EQ(distortion->GetEmitters()[0].waveNumber, 0.05f);
    // Making the animator also changes the widget's own filter settings, so they are checked on
    // the C++ side.
    EXPECT_EQ(Widget("water").tex_filter, 0) << "filtered";
    EXPECT_FALSE(Widget("water").i_tex_filter);
}

TEST_F(MediaAnimatorScriptTest, PlayVideoPlaysAFileOfTheVideoFolderOrRaisesItsHeaderError)
{
    // The failed attempt with the cut file leaves the count at 1, and the checks after the list
    // find clip still playing: a bad header must not cost the widget its current video.
    ExpectAllHold({
        "screen = scenery.QueryWidget(0, 'screen')\nscreen.PlayVideo('clip') is None",
        "screen.GetRenderAnimatorCount() == 1",
        "raises(RuntimeError, screen.PlayVideo, 'cut') == 'End of file while searching for codec headers'",
        "screen.GetRenderAnimatorCount() == 1",
        "raises(TypeError, screen.PlayVideo, 5) is not False",
    });
    const auto* video = RenderAnimator<CVideoPlayerAnimator>("screen");
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->HasStream());
    // The script passes only the bare name. The folder and the extension are added on the way.
    EXPECT_EQ(video->GetPath().GetPath(), "video/clip.ogv");
}

TEST_F(MediaAnimatorScriptTest, AddAnimationPlaysTheScenesFramesOnANamedWidget)
{
    // Moves the scene's time to 250 before the animation is added, so that a start relative to the
    // scene can be told from an absolute one.
    room->Update(250);
    // The path is in lower case though the folder was written as TEST/ROOM, and the frames are
    // still found. The call with five arguments fails because the remaining ones have no defaults,
    // and -1 fails as an unsigned value.
    ExpectAllHold({
        "zell.GetScene(0).AddAnimation('locations/test/room/tex/lamp##', 'lamp', 100, 1000, 80, True, True, False,"
        " 0, True) is None",
        "scenery.QueryWidget(0, 'lamp').GetRenderAnimatorCount() == 1",
        "raises(TypeError, zell.GetScene(0).AddAnimation, 'x##', 'lamp', 0, 0, 0) is not False",
        "raises(OverflowError, zell.GetScene(0).AddAnimation, 'x##', 'lamp', -1, 0, 0, False, True, False, 0, True)"
        " is not False",
    });
    const auto* sequencer = RenderAnimator<CTextureSequencer>("lamp");
    ASSERT_NE(sequencer, nullptr);
    EXPECT_EQ(sequencer->GetFrameCount(), 2u);
    // The scene time of 250 plus the requested 100 gives 350.
    EXPECT_EQ(sequencer->GetStart(), 350u);
    EXPECT_EQ(sequencer->GetFrameTime(1), 80u);
}
