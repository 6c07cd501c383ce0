#pragma once

#include <optional>
#include <string>

namespace irr::video
{
class ITexture;
class IVideoDriver;
} // namespace irr::video

namespace Vosk
{
// The path on disk of a file named by a path relative to the working folder, or absolute, whose
// names may differ from those on disk in letter case; nothing when there is no such file.
std::optional<std::string> FindFileAnyCase(const std::string& path);

// The driver's texture of a file named so: from its texture cache, else read from disk through the
// rendering library's own file access, the names matched regardless of letter case; none when
// there is no driver or no such file.
irr::video::ITexture* FindTextureAnyCase(irr::video::IVideoDriver* driver, const std::string& path);
} // namespace Vosk
