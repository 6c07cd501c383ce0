/*
 * Matches file names to those on disk regardless of letter case, and loads textures by the name
 * found.
 */
#include "particles/FileLookup.h"

#include "resources/CLooseFileResolver.h"

#include <IVideoDriver.h>

namespace Vosk
{
std::optional<std::string> FindFileAnyCase(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    const bool absolute = path.front() == '/';
    // The search root has to suit the path: "/" for an absolute one, the working folder otherwise.
    const Zell::Internal::CLooseFileResolver resolver(absolute ? "/" : ".");
    return resolver.Find(path);
}

irr::video::ITexture* FindTextureAnyCase(irr::video::IVideoDriver* driver, const std::string& path)
{
    if (driver == nullptr || path.empty())
        return nullptr;
    // A texture cached under the given name needs no disk search.
    if (irr::video::ITexture* cached = driver->findTexture(path.c_str()))
        return cached;
    const std::optional<std::string> onDisk = FindFileAnyCase(path);
    return onDisk ? driver->getTexture(onDisk->c_str()) : nullptr;
}
} // namespace Vosk
