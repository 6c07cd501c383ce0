"""The head-up scene over every location: the inventory bar with its label and the quit button."""
import scenery
import zell

UI = "4c4667f0-397a-4ab0-8d04-7f104648fba9"


class ui_inv:
    def __init__(self, layer):
        self.layer = layer

    def SCENE_SETUP(self):
        scenery.QueryWidget(self.layer, "inventory_label").SetTextByUid(UI, "LABEL", "arial_16")
        print("ui: head-up scene ready")

    def quit_game(self):
        print("ui: quit")
        zell.ExitGame()
