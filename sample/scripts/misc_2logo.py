"""The company logo, the first scene: shown for a while, then the game moves on to the entrance hall.

A click skips the wait."""
import zell

SHOW_MS = 4000


class misc_2logo:
    def __init__(self, layer):
        self.layer = layer
        self.leaving = False

    def SCENE_SETUP(self):
        zell.GetScene(self.layer).CallLater(SHOW_MS, self.move_on)
        print("logo: shown for", SHOW_MS, "ms")

    def LMOUSE_DOWN(self, position):
        self.move_on()
        return True

    def move_on(self):
        if self.leaving:
            return
        self.leaving = True
        print("logo: moving on")
        zell.ChangeScene(zell.SCENELAYER.SCENE, "INTRO/HALL")

    def SCENE_UNLOAD(self):
        print("logo: unloaded")
