#include "particles/FileLookup.h"

#include "resources/CLooseFileResolver.h"

namespace Vosk
{
std::optional<std::string> FindFileAnyCase(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    const bool absolute = path.front() == '/';
    const Zell::Internal::CLooseFileResolver resolver(absolute ? "/" : ".");
    return resolver.Find(path);
}
} // namespace Vosk
