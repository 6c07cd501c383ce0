/*
 * Keeps bitmap fonts in a map by id and loads them from their files. Loading skips ids that are
 * taken, parses into a font of its own and registers it only after success, so lookups do not meet
 * a half-read font. A font that fails with XFontLoadingError is logged and its id stays free for
 * another try.
 */
#include "graphics/CFontManager.h"

#include "core/CHtmlLog.h"
#include "core/IApplication.h"
#include "graphics/CBitmapFont.h"
#include "graphics/CBitmapFontBmfont.h"
#include "graphics/XFontLoadingError.h"

namespace Zell
{
CFontManager::CFontManager() = default;
CFontManager::~CFontManager() = default;

void CFontManager::LoadFont(const std::string& id, const TResourcePath& path)
{
    if (FindFont(id) != nullptr)
        return;
    if (g_Application != nullptr)
        g_Application->Log() << "[FONT] Loading font id=" << id << " file=" << path.GetPath();
    auto font = std::make_shared<CBitmapFont>(id);
    // Only XFontLoadingError is handled here; any other exception passes to the caller, and the
    // font is then not registered.
    try
    {
        CBitmapFontBmfont::Load(*font, path);
    }
    catch (const XFontLoadingError& error)
    {
        if (g_Application != nullptr)
            g_Application->Log().BeginError() << "CFontManager::LoadFont";
        CBitmapFontBmfont::LogFailureReason(path, error);
        return;
    }
    AddFont(id, std::move(font));
}

void CFontManager::AddFont(const std::string& id, std::shared_ptr<CBitmapFont> font)
{
    m_Fonts[id] = std::move(font);
}

// The pointer is borrowed: after Clear or a replacement by AddFont it is valid only while someone
// else shares the font.
CBitmapFont* CFontManager::FindFont(const std::string& id) const
{
    const auto found = m_Fonts.find(id);
    return found != m_Fonts.end() ? found->second.get() : nullptr;
}

void CFontManager::Clear()
{
    m_Fonts.clear();
}

void CFontManager::RegisterGameFonts()
{
    static const char* const fonts[][2] = {
        {"arial_16", "fonts/arial16_en.fnt"},
        {"serif_28_euro", "fonts/serif_28_euro.fnt"},
        {"script", "fonts/script.fnt"},
        {"franklin36_euro", "fonts/franklin36_euro.fnt"},
        {"arial20_en", "fonts/arial20_en.fnt"},
        {"campanile50_en", "fonts/campanile50_en.fnt"},
        {"campanile32_en", "fonts/campanile32_en.fnt"},
        {"campanile26_en", "fonts/campanile26_en.fnt"},
    };
    // A font that cannot be loaded is logged inside LoadFont, so the fonts after it still get
    // their turn.
    for (const auto& [id, file] : fonts)
        LoadFont(id, TResourcePath(file));
}
} // namespace Zell
