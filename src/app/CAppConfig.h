#pragma once

#include "generated/MGameConfig.h"

#include <string>

namespace Zell
{
// The player's settings, kept in an XML file in the per-user folder and saved again when destroyed.
class CAppConfig : public Generated::MGameConfig
{
  public:
    static constexpr s32 CURRENT_VERSION = 8;

    enum class ELoadResult
    {
        KEPT,    // the file holds the current version
        RESET,   // the file was missing or of another version; the defaults were written
        DAMAGED, // the file did not parse; the defaults were written
    };

    CAppConfig() = default;
    CAppConfig(const CAppConfig&) = delete;
    CAppConfig& operator=(const CAppConfig&) = delete;
    ~CAppConfig() override;

    // Reads the file, which from then on is where the settings are saved.
    ELoadResult Load(const std::string& path);
    // Writes the settings with the current version; false when the file could not be written.
    bool Save();
    const std::string& GetFilePath() const { return m_FilePath; }

  private:
    void ResetToDefaults();

    std::string m_FilePath;
};
} // namespace Zell
