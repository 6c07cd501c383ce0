#pragma once

#include "core/TPathTemplate.h"

#include <map>
#include <memory>
#include <string>

namespace Zell
{
class CBitmapFont;

// The fonts of the process by id; the text printers find their fonts here.
class CFontManager
{
  public:
    CFontManager();
    CFontManager(const CFontManager&) = delete;
    CFontManager& operator=(const CFontManager&) = delete;
    ~CFontManager();

    // Loads and registers one font; an id that is already registered is left as it is.
    void LoadFont(const std::string& id, const TResourcePath& path);
    // Registers a font made elsewhere, replacing one of the same id.
    void AddFont(const std::string& id, std::shared_ptr<CBitmapFont> font);
    // The font of that id, or none; asking registers nothing.
    CBitmapFont* FindFont(const std::string& id) const;
    std::size_t GetCount() const { return m_Fonts.size(); }
    void Clear();

    // The fonts that start-up registers, in their order.
    void RegisterGameFonts();

  private:
    std::map<std::string, std::shared_ptr<CBitmapFont>> m_Fonts;
};
} // namespace Zell
