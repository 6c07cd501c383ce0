/*
 * Opens sound files from the current resource pack, answering null when there is no name, pack or
 * entry.
 */
#include "sound/CResourcePackFileFactory.h"

#include "core/ApplicationLookup.h"
#include "core/StringUtils.h"
#include "resources/IResourcePack.h"
#include "sound/CReadFile.h"

#include <algorithm>

namespace Zell
{
std::string CResourcePackFileFactory::NormaliseFileName(const std::string& fileName)
{
    std::string name = fileName;
    // Backslashes go first, so that "a\.\b" becomes "a/./b" and then "a/b".
    std::replace(name.begin(), name.end(), '\\', '/');
    return ReplaceAll(name, "/./", "/");
}

SoundKit::IFileReader* CResourcePackFileFactory::createFileReader(const char* fileName)
{
    const IResourcePack* pack = CurrentResourcePack();
    if (fileName == nullptr || pack == nullptr)
        return nullptr;
    const std::string name = NormaliseFileName(fileName);
    const TResourcePath path(name);
    if (!pack->Exists(path))
        return nullptr;
    // No pointer is kept here, so the reader belongs to the caller.
    return new Internal::CReadFile(name, pack->GetResource(path));
}
} // namespace Zell
