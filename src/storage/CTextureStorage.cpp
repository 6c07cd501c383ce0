/*
 * Loads texture records from the scenes' tex folders and keeps a second index from full path to
 * identifier. Records go in through Set, which updates both tables, so FindIdByPath sees a record
 * as soon as it is stored.
 */
#include "storage/CTextureStorage.h"

#include "resources/CXmlReader.h"
#include "resources/XXmlError.h"
#include "storage/CLocationFolders.h"
#include "storage/DataFolders.h"

namespace Zell
{
bool CTextureStorage::Load(const TResourcePath&)
{
    return Load(Internal::ReadSceneFolders(Internal::CLocationFolders(), false));
}

bool CTextureStorage::Load(const std::vector<Internal::TSceneFolder>& scenes)
{
    // The first file with a data error ends the load; scenes after it stay unread and the total is
    // not logged.
    for (const Internal::TSceneFolder& scene : scenes)
        if (!LoadTextureFile(scene.folder + "/tex", "Scene"))
            return false;
    Internal::LogResourceLine("XML: Loaded " + std::to_string(GetCount()) + " texture definitions");
    return true;
}

void CTextureStorage::Set(const TTextureGuid& key, const std::shared_ptr<CTextureInfo>& value)
{
    CFlatStorage::Set(key, value);
    // When two records share a path, the index names the one set last. A null value has no path
    // and adds nothing here.
    if (value)
        m_PathMap.insert_or_assign(value->GetFullPath(), key);
}

std::shared_ptr<CTextureInfo> CTextureStorage::CreateValue() const
{
    return std::make_shared<CTextureInfo>();
}

// The keys come from GetFullPath in lower case, so the caller must pass lower case too; on a miss
// the id is left alone.
bool CTextureStorage::FindIdByPath(const std::string& fullPath, TTextureGuid& id) const
{
    const auto found = m_PathMap.find(fullPath);
    if (found == m_PathMap.end())
        return false;
    id = found->second;
    return true;
}

bool CTextureStorage::LoadTextureFile(const std::string& folder, const char* rootName)
{
    const std::string file = folder + "/textures.xml";
    const TResourcePath path(file);
    // A folder without textures is normal and must not stop the callers' loops.
    if (!Internal::ResourceExists(path))
        return true;
    const CXmlReader reader(path, rootName);
    const TResourcePath recordFolder(folder);
    try
    {
        for (pugi::xml_node element = reader.GetRoot().child("Texture"); element;
             element = element.next_sibling("Texture"))
        {
            auto record = std::make_shared<CTextureInfo>(recordFolder);
            record->Read(element);
            // Set comes after Read, which supplies the uid and the file name that the two keys are
            // made from.
            Set(record->uid, record);
        }
    }
    catch (const XXmlError& error)
    {
        Internal::LogResourceLine(file + " load error:\n" + error.what());
        // Records stored before the error remain in both tables.
        return false;
    }
    return true;
}
} // namespace Zell
