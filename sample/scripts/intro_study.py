"""The study: a hidden-object room whose arrow leads back to the hall. Its fish tank ripples, its wall lamp
flickers and its painting shows an evening over the sea, once when the study opens and again at every click."""
import math

import scenery
import zell

STUDY = "a1b55c2c-4661-486a-a379-fb88a681afaa"
# The lamp's flame: the numbered frames of the study's textures, each shown for a tenth of a second,
# looping (with cross-fades) for a day.
LAMP_FRAMES = "locations/intro/study/tex/study_lamp##"
LAMP_FRAME_MS = 100
LAMP_MS = 24 * 3600 * 1000
# Waves on the water: x, y (in the tank's picture), angular frequency, amplitude, falloff and wave number of
# each source. The water repeats itself only every 20 seconds.
RIPPLES = ((80, 60, 2 * math.pi * 0.85, 3.5, 1.0, 0.11), (170, 100, 2 * math.pi * 0.5, 2.5, 1.0, 0.07))


class intro_study:
    def __init__(self, layer):
        self.layer = layer

    def SCENE_SETUP(self):
        title = scenery.QueryWidget(self.layer, "title")
        title.SetMargins(0, 0, 12, 0)
        title.SetTextByUid(STUDY, "TITLE", "serif_28_euro")
        water = scenery.AddDistortAnimator(scenery.QueryWidget(self.layer, "aquarium"), 11, 17)
        for ripple in RIPPLES:
            water.AddEmitter(*ripple)
        zell.GetScene(self.layer).AddAnimation(LAMP_FRAMES, "lamp", 0, LAMP_MS, LAMP_FRAME_MS, True, True, False, 0,
                                               True)
        self.play_painting()
        print("study: set up")

    # Also the click handler of the painting: its clip starts again; after its end its last picture stays.
    def play_painting(self):
        canvas = scenery.QueryWidget(self.layer, "painting_canvas")
        canvas.ClearRenderAnimators()
        canvas.PlayVideo("sunset")
        print("study: the painting plays")

    def back_to_hall(self):
        print("study: back to the hall")
        zell.ChangeScene(zell.SCENELAYER.SCENE, "INTRO/HALL")

    def SCENE_UNLOAD(self):
        print("study: unloaded")
