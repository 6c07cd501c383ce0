#pragma once

#include "core/TPathTemplate.h"
#include "core/Types.h"
#include "resources/IResourcePack.h"

#include <pugixml.hpp>
#include <string>

namespace Zell
{
// One XML file of the game data, parsed in place; its nodes live as long as the reader.
class CXmlReader
{
  public:
    // Reads the file through the application's resource pack; a file that does not parse is logged.
    CXmlReader(const TResourcePath& path, const std::string& rootName);
    CXmlReader(const CXmlReader&) = delete;
    CXmlReader& operator=(const CXmlReader&) = delete;
    virtual ~CXmlReader();

    // The first child element named like the root name, or an empty node.
    pugi::xml_node GetRoot() const;
    const pugi::xml_document& GetDocument() const { return m_Document; }
    // True when the file's bytes parsed, an empty document too; a file that could not be read or parsed
    // has been logged already.
    bool Parsed() const { return m_Parsed; }

    // Throws XXmlError with the message.
    [[noreturn]] virtual void ThrowError(const std::string& message);

    // The reader's own text for a parse status.
    static const char* GetStatusText(pugi::xml_parse_status status);

  private:
    void ConvertFromUtf16();

    pugi::xml_document m_Document;
    std::string m_RootName;
    TResourceBuffer m_Data;
    u32 m_Length = 0;
    bool m_Parsed = false;
};
} // namespace Zell
