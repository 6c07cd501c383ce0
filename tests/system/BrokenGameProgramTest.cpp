// The real program survives a game whose first scene's script raises, whose click text does not
// compile and which changes to a scene whose folder does not exist: each is logged, the game goes on.
#include "SampleGameSession.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace ZellTest;

namespace
{
const char* const LOGO_WIDGETS =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Scene>\n"
    "  <Widget uid=\"d341d85c-29ed-4da5-8e69-ab5f94507bb3\" id=\"logo\" xy=\"256;200\" size=\"512;256\""
    " img=\"b1a7682f-6830-483e-835b-46d77a538c8e\" rgba=\"255;255;255;255\" cli=\"True\""
    " s_click=\"if True print('never compiled')\"/>\n"
    "  <Widget uid=\"0d90a6a8-40bf-4c37-a3bf-c0882dde68fe\" id=\"seal\" xy=\"880;620\" size=\"96;96\""
    " img=\"994daa91-332e-45c1-856e-c258d96564b8\" rgba=\"255;255;255;255\" cli=\"True\" s_click=\"self.go()\"/>\n"
    "</Scene>\n";

const char* const LOGO_SCRIPT = "import zell\n"
                                "class misc_2logo:\n"
                                "    def __init__(self, layer):\n"
                                "        self.layer = layer\n"
                                "    def SCENE_SETUP(self):\n"
                                "        raise ValueError('the logo is broken')\n"
                                "    def go(self):\n"
                                "        print('logo: going nowhere')\n"
                                "        zell.ChangeScene(zell.SCENELAYER.SCENE, 'NOWHERE/ROOM')\n";

// The sample game with its first scene broken.
class BrokenGame
{
  public:
    BrokenGame()
    {
        boost::filesystem::copy(ZELL_SAMPLE_DIR "/data", folder.File("data"),
                                boost::filesystem::copy_options::recursive);
        boost::filesystem::copy(ZELL_SAMPLE_DIR "/scripts", folder.File("scripts"),
                                boost::filesystem::copy_options::recursive);
        WriteFile(folder.File("data/locations/MISC/2LOGO/widgets.xml"), LOGO_WIDGETS);
        WriteFile(folder.File("scripts/misc_2logo.py"), LOGO_SCRIPT);
    }

    const std::string& Path() const { return folder.Path(); }

  private:
    TempDir folder;
};
} // namespace

TEST(BrokenGameProgramTest, FailingScriptsAndAMissingSceneFolderAreLoggedAndTheGameGoesOn)
{
    const BrokenGame broken;
    SampleGameSession game(broken.Path());
    ASSERT_TRUE(game.IsReady());
    ASSERT_TRUE(game.MoveTo(1010, 750));
    EXPECT_TRUE(game.WaitForLog("ValueError: the logo is broken")) << game.Log();
    const std::string loaded = game.Log();
    EXPECT_NE(loaded.find("[ERROR] Script error in Scene.OnSceneLoad"), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("[ERROR] Script error in ScriptEngine.GenerateClassMember:WIDGETCLICK_"
                          "d341d85c29ed4da58e69ab5f94507bb3"),
              std::string::npos)
        << loaded;
    EXPECT_NE(loaded.find("SyntaxError"), std::string::npos);

    // The logo shows anyway; its click text, which did not compile, does nothing when clicked.
    for (int waited = 0; waited < 10000 && !ColourNear(game.Pixel(464, 328), 0xdeb44e, 6); waited += 50)
        usleep(50000);
    EXPECT_TRUE(ColourAt(game, 464, 328, 0xdeb44e, 24)) << "the logo's ring";
    const std::size_t errors = CountOccurrences(game.Log(), "[ERROR]");
    ASSERT_TRUE(game.ClickAt(400, 300));
    usleep(300000);
    EXPECT_EQ(CountOccurrences(game.Log(), "[ERROR]"), errors) << game.Log();

    // The seal leads to a folder that does not exist: an empty scene without a script, and the
    // program runs on.
    ASSERT_TRUE(game.ClickAt(928, 668));
    EXPECT_TRUE(game.WaitForLog("Resource not found: locations/nowhere/room")) << game.Log();
    EXPECT_TRUE(game.WaitForLog("Change scene misc/2logo -> nowhere/room")) << game.Log();
    EXPECT_NE(game.Log().find("logo: going nowhere"), std::string::npos);
    usleep(500000);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_EQ(game.Close(), 0);
    EXPECT_NE(game.RawLog().find("</PRE></BODY></HTML>"), std::string::npos);
}
