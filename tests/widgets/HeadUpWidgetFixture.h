#pragma once

#include "BoxFont.h"
#include "HeadUpTestScene.h"
#include "WidgetFixture.h"
#include "storage/CStorageSet.h"

#include <memory>
#include <string>

namespace ZellTest
{
// Widgets of the head-up scene: game data served from memory, and a head-up scene the test puts on
// the UI layer.
class HeadUpWidgetFixture : public WidgetFixture
{
  protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        auto pack = std::make_unique<MemoryPack>();
        files = pack.get();
        app->resourcePack = std::move(pack);
    }

    HeadUpTestScene& ShowHeadUpScene()
    {
        auto scene = std::make_unique<HeadUpTestScene>();
        HeadUpTestScene& shown = *scene;
        nextScene = std::move(scene);
        app->ApplyPendingScene("ui/inv", Zell::EApplicationSceneLayer::UI);
        return shown;
    }

    // A scene texture record of a white picture in the pack, as wide and high as the record says.
    void StoreTexture(const std::string& uid, const std::string& file, Zell::s32 width, Zell::s32 height)
    {
        irr::video::IVideoDriver& driver = *app->GetVideoDriver();
        files->Add("locations/ui/inv/tex/" + file + ".png",
                   EncodePicture(*app->GetDevice(),
                                 SolidPicture(driver, static_cast<Zell::u32>(width), static_cast<Zell::u32>(height),
                                              irr::video::SColor(0xFFFFFFFF))
                                     .Get(),
                                 "t.png"));
        auto texture = std::make_shared<Zell::CTextureInfo>(Zell::TResourcePath("locations/ui/inv/tex"));
        texture->uid = Zell::TTextureGuid::FromString(uid);
        texture->file = file;
        texture->rawsz = Zell::Vec2i(width, height);
        texture->format = 1;
        app->GetStorages().GetTextures().Set(texture->uid, texture);
    }

    // Triangles the driver drew for the widget.
    irr::u32 TrianglesOf(Zell::IWidget& widget)
    {
        irr::video::IVideoDriver& driver = *app->GetVideoDriver();
        driver.beginScene(true, false);
        widget.Draw(0);
        driver.endScene();
        return driver.getPrimitiveCountDrawn(0);
    }

    MemoryPack* files = nullptr;
};
} // namespace ZellTest
