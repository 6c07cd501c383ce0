"""The entrance hall, the first location: a glowing door to the study, a bell that pulses and rings,
a moth flying across the room, a clock ticking now and then, a key that opens the chest when it is
dropped on it, and dust drifting in the light from the window (the effects of the hall's
particles/particles.xml)."""
import scenery
import zell

HALL = "a6244738-5c8e-46ad-b9cb-9983784f02a1"
OPEN_CHEST = "cf74eac8-e67d-4411-8c2d-ec46e666675b"
FLIGHT_MS = 6000
FLIGHT_PAUSE_MS = 1500
# The moth's flight from the left edge to beyond the right one: (x, y) of each point and its control
# vector; the curve leaves the first point along its control and every other one against it.
FLIGHT = ((-60, 180, 160, -60), (340, 110, -140, 10), (700, 250, -160, -40), (1100, 140, -120, 60))
# The dust fills the light below the window: the centre of its box on the background, and the time its
# motes are given to spread before the hall first shows.
DUST_CENTRE = (510, 330)
DUST_PREWARM_MS = 100
# The chime's sparks burst from the bell's middle and are gone within a second.
CHIME_MS = 800


class intro_hall:
    def __init__(self, layer):
        self.layer = layer
        self.rings = 0

    def widget(self, name):
        return scenery.QueryWidget(self.layer, name)

    def SCENE_SETUP(self):
        title = self.widget("title")
        title.SetMargins(0, 0, 12, 0)
        title.SetTextByUid(HALL, "TITLE", "serif_28_euro")
        self.widget("study_door").AddAnimatorById("door_glow")
        scenery.AddEnvelopeAnimator(widget=self.widget("bell"), field=scenery.ANIMATORFIELD.SCALE,
                                    from_=0.92, to=1.08, envelope=1, speed=0.002, name="bell_pulse")
        self.fly()
        zell.SoundEvent("hall_clock")
        scene = zell.GetScene(self.layer)
        scenery.AddParticles(scene, self.widget("background"), "dust", DUST_CENTRE[0], DUST_CENTRE[1], 0, 0, False,
                             DUST_PREWARM_MS)
        if zell.GetScene(zell.SCENELAYER.UI) is None:
            zell.ChangeScene(zell.SCENELAYER.UI, "UI/INV")
        print("hall: set up;", zell.GetStrByGuid(HALL, "HINT"))

    def fly(self):
        path = scenery.AddPathAnimator(self.widget("moth"), FLIGHT_MS, 0)
        for x, y, control_x, control_y in FLIGHT:
            path.AddPointsF(x, y, control_x, control_y)
        zell.GetScene(self.layer).CallLater(FLIGHT_MS + FLIGHT_PAUSE_MS, self.fly)

    # Click handlers of the widgets (their "s_click" texts).
    def open_study(self):
        print("hall: the study door opens")
        zell.ChangeScene(zell.SCENELAYER.SCENE, "INTRO/STUDY")

    def ring_bell(self):
        self.rings += 1
        zell.SoundEvent("click")
        scenery.AddParticles(zell.GetScene(self.layer), self.widget("bell"), "chime", 48, 48, 0, CHIME_MS, False, 0)
        print("hall: the bell rings (%d)" % self.rings)

    # Drop handlers of the key's drag-and-drop record.
    def key_dropped(self):
        zell.GetScene(self.layer).SetFlag("chest_open", True)
        self.widget("chest").SetTexture(OPEN_CHEST)
        self.widget("key").SetVisible(False)
        print("hall: key dropped on the chest;", zell.GetStrByGuid(HALL, "CHEST_OPEN"))

    def key_missed(self):
        print("hall: the key goes back to the floor")

    def SCENE_UNLOAD(self):
        print("hall: unloaded")
