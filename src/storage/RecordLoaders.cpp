/*
 * Walks the equally named children of a file's root and hands each to a callback that does the
 * storing, so the loop needs to know neither the record type nor its container.
 */
#include "storage/RecordLoaders.h"

#include "resources/CXmlReader.h"
#include "resources/XXmlError.h"
#include "storage/DataFolders.h"

namespace Zell::Internal
{
bool LoadRecordElements(const TResourcePath& folder, const char* fileName, const char* elementName,
                        const std::function<void(const pugi::xml_node&)>& readElement,
                        const std::function<std::size_t()>& count, const char* rootName)
{
    const TResourcePath path = folder + fileName;
    if (!ResourceExists(path))
        return false;
    const CXmlReader reader(path, rootName);
    try
    {
        // An empty root has only empty children in pugixml, so the loop then runs zero times and
        // the call still logs a count and returns true.
        for (pugi::xml_node element = reader.GetRoot().child(elementName); element;
             element = element.next_sibling(elementName))
            readElement(element);
    }
    catch (const XXmlError& error)
    {
        LogResourceLine(folder.GetPath() + " // " + fileName + " load error:\n" + error.what());
        return false;
    }
    // The count is the container's total: a list that held 3 records and gained 2 logs 5.
    LogResourceLine(std::string("XML: ") + fileName + " - Loaded " + std::to_string(count()) + " records");
    return true;
}
} // namespace Zell::Internal
