"""The study: a hidden-object room whose arrow leads back to the hall."""
import scenery
import zell

STUDY = "a1b55c2c-4661-486a-a379-fb88a681afaa"


class intro_study:
    def __init__(self, layer):
        self.layer = layer

    def SCENE_SETUP(self):
        title = scenery.QueryWidget(self.layer, "title")
        title.SetMargins(0, 0, 12, 0)
        title.SetTextByUid(STUDY, "TITLE", "serif_28_euro")
        print("study: set up")

    def back_to_hall(self):
        print("study: back to the hall")
        zell.ChangeScene(zell.SCENELAYER.SCENE, "INTRO/HALL")

    def SCENE_UNLOAD(self):
        print("study: unloaded")
