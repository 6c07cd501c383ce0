/*
 * Loads one XML file in a single pass through the constructor: the pack supplies the bytes, UTF-16
 * content is turned into UTF-8, and pugixml parses the buffer where it lies. The document points
 * into that buffer, so both are members and share one lifetime. Failures are logged rather than
 * thrown and leave Parsed false.
 */
#include "resources/CXmlReader.h"

#include "core/ApplicationLookup.h"
#include "resources/FileHelpers.h"
#include "resources/ResourceLog.h"
#include "resources/XXmlError.h"

#include <cstring>
#include <utf8.h>

namespace Zell
{
namespace
{
// Indexed by the numeric value of pugixml's status, so the order must follow that enumeration from
// status_ok at 0.
const char* const STATUS_TEXTS[] = {
    "No error",
    "File was not found",
    "Error reading from file/stream",
    "Could not allocate memory",
    "Internal error occured",
    "Could not determine tag type",
    "Error parsing document declaration/processing instruction",
    "Error parsing comment",
    "Error parsing CDATA section",
    "Error parsing document type declaration",
    "Error parsing PCDATA section",
    "Error parsing start element tag",
    "Error parsing element attribute",
    "Error parsing end element tag",
    "Start-end tags mismatch",
};

bool StartsWithUtf16LeMark(const u8* data, u32 length)
{
    return length >= 2 && data[0] == 0xFF && data[1] == 0xFE;
}
} // namespace

CXmlReader::CXmlReader(const TResourcePath& path, const std::string& rootName) : m_RootName(rootName)
{
    // Without a pack the buffer stays null, Parsed stays false and GetRoot gives an empty node.
    IResourcePack* pack = CurrentResourcePack();
    if (pack != nullptr)
        pack->GetResourceData(path, m_Data, m_Length);
    // No bytes at all make an empty document.
    if (!m_Data)
        return;
    // Writes one byte past the content, so the pack's buffer must be larger than the length it
    // reports; OS::LoadFile leaves 16 spare bytes for this.
    m_Data[m_Length] = 0;

    if (StartsWithUtf16LeMark(m_Data.get(), m_Length))
    {
        try
        {
            ConvertFromUtf16();
        }
        catch (const utf8::exception& error)
        {
            Internal::LogResourceError("XML Error for " + path.GetPath() + " -- " + error.what());
            // Drops the unconverted bytes, so that a failed reader holds no content.
            m_Data.reset();
            m_Length = 0;
            return;
        }
    }

    m_Document.reset();
    // Parsing in place modifies the buffer and makes names and values point into it; m_Data must
    // not be replaced or freed after this while nodes are in use.
    const pugi::xml_parse_result result = m_Document.load_buffer_inplace(m_Data.get(), m_Length);
    // An empty file has no document element; that is no error here.
    m_Parsed = result.status == pugi::status_ok || result.status == pugi::status_no_document_element;
    if (!m_Parsed)
        Internal::LogResourceError("XML Error for " + path.GetPath() + " -- " + GetStatusText(result.status));
}

CXmlReader::~CXmlReader() = default;

void CXmlReader::ConvertFromUtf16()
{
    // The whole content, its byte-order mark included, which becomes the UTF-8 mark.
    std::u16string wide(m_Length / 2, u'\0');
    // Joins byte pairs, low byte first: 0x41 0x00 becomes 0x0041, "A". An odd last byte is
    // ignored, since the length was halved rounding down.
    for (std::size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<char16_t>(m_Data[2 * i] | (m_Data[2 * i + 1] << 8));
    const std::string text = OS::WideToUtf8(wide);
    m_Length = static_cast<u32>(text.size());
    // The old bytes can go, because the text is already a separate copy; the extra byte holds the
    // terminator.
    m_Data.reset(new u8[text.size() + 1]);
    std::memcpy(m_Data.get(), text.data(), text.size());
    m_Data[m_Length] = 0;
}

pugi::xml_node CXmlReader::GetRoot() const
{
    return m_Document.child(m_RootName.c_str());
}

void CXmlReader::ThrowError(const std::string& message)
{
    throw XXmlError(message);
}

const char* CXmlReader::GetStatusText(pugi::xml_parse_status status)
{
    const auto index = static_cast<std::size_t>(status);
    // Statuses past the table, such as status_append_invalid_root at 15 after the last index 14,
    // get the general text.
    return index < std::size(STATUS_TEXTS) ? STATUS_TEXTS[index] : "Unknown error";
}
} // namespace Zell
