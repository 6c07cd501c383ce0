/*
 * Loads the settings from an XML file, checks their version and writes them back. Load stores the
 * path first, so that Save and the destructor know where to write; without a path both leave the
 * disk alone. Load and Save share one writer, which builds the XML under a "Config" root and
 * passes it to a file replacement.
 */
#include "app/CAppConfig.h"

#include "core/CHtmlLog.h"
#include "core/IApplication.h"
#include "platform/ReplaceFile.h"

#include <boost/filesystem.hpp>

namespace Zell
{
namespace
{
bool WriteConfigFile(const std::string& path, const Generated::MGameConfig& config)
{
    pugi::xml_document document;
    config.Write(document.append_child("Config"));
    const bool written = Platform::ReplaceFile(path, [&document](const std::string& temporaryPath)
                                               { return document.save_file(temporaryPath.c_str()); });
    // Settings can be used without an application; the return value is then the only sign of a
    // failure.
    if (!written && g_Application != nullptr)
        g_Application->Log().BeginError() << "Config save failed: " << path;
    return written;
}
} // namespace

CAppConfig::~CAppConfig()
{
    if (!m_FilePath.empty())
        Save();
}

CAppConfig::ELoadResult CAppConfig::Load(const std::string& path)
{
    m_FilePath = path;
    boost::system::error_code error;
    const bool exists = boost::filesystem::exists(path, error);

    // Only a regular file is parsed: a folder or a pipe in its place is a damaged file.
    pugi::xml_document document;
    std::string damage;
    if (exists && !boost::filesystem::is_regular_file(path, error))
        damage = "not a regular file";
    else
    {
        // A missing file fails here too and fills the damage text, but the exists test below keeps
        // it from counting as DAMAGED.
        const pugi::xml_parse_result parsed = document.load_file(path.c_str());
        // An empty file holds no document element, which is no parse error.
        if (!parsed && parsed.status != pugi::status_no_document_element)
            damage = std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
    }
    const bool parseFailed = !damage.empty();
    Read(document.child("Config"));

    ELoadResult result = ELoadResult::KEPT;
    // Damage is tested before the version. With CURRENT_VERSION at 8, a conf_version of 7 or 9
    // after a good parse gives RESET.
    if (parseFailed && exists)
        result = ELoadResult::DAMAGED;
    else if (conf_version != CURRENT_VERSION)
        result = ELoadResult::RESET;
    if (result == ELoadResult::KEPT)
        return result;

    if (result == ELoadResult::RESET && g_Application != nullptr)
        g_Application->Log() << "CONFIG RESET TO DEFAULT - different savegame version supported";
    if (result == ELoadResult::DAMAGED && g_Application != nullptr)
        g_Application->Log().BeginError() << "Config file damaged (" << damage << "), reset to defaults: " << path;
    ResetToDefaults();
    Generated::MGameConfig defaults;
    defaults.conf_version = CURRENT_VERSION;
    WriteConfigFile(m_FilePath, defaults);
    return result;
}

bool CAppConfig::Save()
{
    if (m_FilePath.empty())
        return false;
    conf_version = CURRENT_VERSION;
    return WriteConfigFile(m_FilePath, *this);
}

void CAppConfig::ResetToDefaults()
{
    // Only the generated base part is assigned, so m_FilePath survives and later saves reach the
    // same file.
    static_cast<Generated::MGameConfig&>(*this) = Generated::MGameConfig();
}
} // namespace Zell
