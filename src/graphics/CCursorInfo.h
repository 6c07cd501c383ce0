#pragma once

#include "core/TPathTemplate.h"
#include "generated/MCursorInfo.h"
#include "resources/TPooledMap.h"

#include <memory>
#include <string>

namespace Zell
{
class CSpriteStandalone;

// A mouse cursor of "cursors.xml": its picture, drawn as a sprite made the first time it is asked for.
class CCursorInfo : public Generated::MCursorInfo
{
  public:
    // The sprite of the cursor's picture; none while the scene textures hold no record of it.
    std::shared_ptr<CSpriteStandalone> GetSprite();
    // Draws the cursor's picture with its hotspot on the mouse position, in design coordinates, scaled by the
    // cursor's scale; false when the cursor has no picture to draw.
    bool Draw(const Vec2f& mouse);

  private:
    std::shared_ptr<CSpriteStandalone> m_Sprite;
};

// The cursors by name ("id").
using TCursorMap = TPooledMap<std::string, std::shared_ptr<CCursorInfo>>;

// Reads the folder's "cursors.xml" (root "Global", one "Cursor" element per cursor) into the map; false when
// the file is missing or had a data error, which keeps the cursors read before it.
bool LoadCursorInfos(const TResourcePath& folder, TCursorMap& cursors);
// A later cursor of the same name replaces the earlier one.
void AddCursorInfo(const std::shared_ptr<CCursorInfo>& cursor, TCursorMap& cursors);
std::shared_ptr<CCursorInfo> NewCursorInfo();
} // namespace Zell
