#pragma once

#include "particles/CGroupData.h"
#include "particles/CPreviewPreferences.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace irr
{
class IrrlichtDevice;
}

namespace SPK
{
class Group;
}

namespace Vosk
{
// The particle effects of one scene: the descriptions of its particle-effect file, read once, and
// the building of kit groups from them on request.
class CSparkLoader
{
  public:
    // More particles than a group of a file may hold at a time.
    static constexpr Zell::s32 MAX_CAPACITY = 100000;

    // Reads the file's text; the source names the file in error lines. A damaged text gives what
    // the XML parser made of it, often nothing.
    explicit CSparkLoader(const std::string& text, std::string source = "particles/particles.xml");
    virtual ~CSparkLoader();
    CSparkLoader(const CSparkLoader&) = delete;
    CSparkLoader& operator=(const CSparkLoader&) = delete;

    // The groups of the document's "System" element and its preview settings.
    void Parse(const pugi::xml_document& document);

    // An empty name gives the first group in name order.
    const CGroupData* FindGroupData(const std::string& groupName) const;
    const std::map<std::string, std::unique_ptr<CGroupData>>& GetGroups() const { return m_Groups; }
    const CPreviewPreferences& GetPreview() const { return m_Preview; }

    // A new kit group of the named model with the group's gravity and switches; none when the group
    // or the model is missing. A capacity outside 0 to MAX_CAPACITY is logged and brought inside.
    std::shared_ptr<SPK::Group> CreateGroup(const std::string& groupName, const std::string& modelName,
                                            Zell::s32 capacity) const;
    // A complete kit group: the model, the emitters, modifiers and interpolators of the ";"-separated
    // lists ("*" for every one in name order) and the renderer; none when the group or model is missing.
    std::shared_ptr<SPK::Group> BuildGroup(const std::string& emitters, const std::string& groupName,
                                           const std::string& modelName, const std::string& rendererName,
                                           const std::string& modifiers, const std::string& interpolators,
                                           irr::IrrlichtDevice* device) const;

  private:
    std::vector<char> m_Text;
    std::string m_Source;
    std::map<std::string, std::unique_ptr<CGroupData>> m_Groups;
    CPreviewPreferences m_Preview;
};
} // namespace Vosk
