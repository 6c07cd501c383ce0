"""Start-up module of the sample game: imported once when the engine starts its scripts."""
import zell

SCREEN_CENTRE = zell.Vec2f(512, 384)


def describe_layers():
    return ", ".join("%s=%d" % (name, int(getattr(zell.SCENELAYER, name)))
                     for name in ("SCENE", "POCKET", "UI", "TUTORIAL", "DIALOG", "POPUPS"))


print("pystartup: scripts running, language", zell.GetLang())
print("pystartup: scene layers", describe_layers())
print("pystartup: screen centre", SCREEN_CENTRE, "length", round(SCREEN_CENTRE.Length(), 1))
