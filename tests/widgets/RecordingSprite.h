/*
 * Stands in for real pictures in widget tests by turning drawing calls into lines of text. The
 * widget makes its own sprites through MakeSprite and hands them its journal, so sprite calls and
 * the background and foreground hooks end up in one list in the order they happened. The journal
 * belongs to the test: sprites hold a reference and the widget a pointer, which must be set before
 * a sprite is made or a hook runs.
 */
#pragma once

#include "graphics/ISprite.h"
#include "storage/CTextureInfo.h"
#include "widgets/CWidget.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ZellTest
{
// A sprite that writes what it is asked to do into a journal, and keeps its last quad.
class RecordingSprite : public Zell::ISprite
{
  public:
    RecordingSprite(std::string spriteName, std::vector<std::string>& drawJournal)
        : name(std::move(spriteName)), journal(drawJournal)
    {
    }

    irr::video::ITexture* GetTexture() const override { return nullptr; }
    Zell::u32 GetWidth() const override { return 0; }
    Zell::u32 GetHeight() const override { return 0; }
    bool IsValid() const override { return true; }
    void SetSourceRect(Zell::s32, Zell::s32, Zell::s32, Zell::s32) override {}
    void SetBilinearFilter(bool on) override
    {
        filter = on;
        journal.push_back(name + (on ? " filter on" : " filter off"));
    }
    void SetBlendMode(int mode) override
    {
        blend = mode;
        journal.push_back(name + " blend " + std::to_string(mode));
    }
    void Draw(const Zell::Vec2f&, irr::video::SColor, const Zell::Vec2f&) override
    {
        journal.push_back(name + " draw");
    }
    // This call, like DrawQuadUV and SetSourceRect, leaves no trace in the journal, so a test
    // cannot see a picture drawn that way.
    void DrawVertices(const irr::video::S3DVertex2TCoords*, Zell::u32, const Zell::u16*, Zell::u32) override {}
    void DrawQuad(irr::video::SColor colour, const irr::core::vector3df corners[4]) override
    {
        journal.push_back(name + " quad");
        // The packed 32-bit colour includes the alpha in its top byte.
        quadColour = colour.color;
        for (int i = 0; i < 4; ++i)
            quad[i] = corners[i];
        ++quads;
    }
    void DrawQuadUV(irr::video::SColor, const irr::core::vector3df[4], const irr::core::vector2df[4]) override {}
    void SaveToFile(const std::string&) override {}
    void SetUseMipMaps(bool) override {}

    std::string name;
    std::vector<std::string>& journal;
    bool filter = false;
    // The value -1 tells a sprite whose blend mode was never set from one set to mode 0.
    int blend = -1;
    int quads = 0;
    Zell::u32 quadColour = 0;
    std::array<irr::core::vector3df, 4> quad;
};

// A widget whose pictures are recording sprites named after the widget's "id" (the rollover one with
// " roll" after it) and whose hooks write into the same journal.
class RecordingWidget : public Zell::CWidget
{
  public:
    using Zell::CWidget::CWidget;

    void DrawBackground() override { Journal().push_back(id + " background"); }
    void DrawForeground() override { Journal().push_back(id + " foreground"); }

    // The unchecked cast relies on MakeSprite being the source of the widget's sprites; without a
    // picture the result is null.
    RecordingSprite* Picture() const { return static_cast<RecordingSprite*>(GetSprite().get()); }
    RecordingSprite* RollPicture() const { return static_cast<RecordingSprite*>(GetRollSprite().get()); }

    std::vector<std::string>* journal = nullptr;

  protected:
    std::shared_ptr<Zell::ISprite> MakeSprite(const std::shared_ptr<Zell::CTextureInfo>& info) const override
    {
        // The null check keeps a texture with a null uid from passing as the rollover picture when
        // none is set. The sprite copies the id at this moment, so a later change of id does not
        // rename it.
        const bool roll = info->uid == rollimg && !rollimg.IsNull();
        return std::make_shared<RecordingSprite>(id + (roll ? " roll" : ""), Journal());
    }

  private:
    std::vector<std::string>& Journal() const { return *journal; }
};
} // namespace ZellTest
