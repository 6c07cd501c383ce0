#include "graphics/CImageLoaderNativeDDS.h"

#include "core/ApplicationLookup.h"
#include "core/TIrrPtr.h"
#include "graphics/DdsFormat.h"
#include "graphics/DxtDecoder.h"

#include <IReadFile.h>
#include <IVideoDriver.h>
#include <coreutil.h>
#include <vector>

namespace Zell::Internal
{
namespace
{
bool ReadWholeFile(irr::io::IReadFile& file, std::vector<u8>& bytes)
{
    const long size = file.getSize();
    if (size <= 0)
        return false;
    bytes.resize(static_cast<std::size_t>(size));
    return file.read(bytes.data(), static_cast<irr::u32>(bytes.size())) == static_cast<irr::s32>(bytes.size());
}

void LogUnsupportedFormat()
{
    LogErrorLine("\nCould not create DDS:DX8 staging texture");
}
} // namespace

bool CImageLoaderNativeDDS::isALoadableFileExtension(const irr::io::path& filename) const
{
    return irr::core::hasFileExtension(filename, "dds");
}

bool CImageLoaderNativeDDS::isALoadableFileFormat(irr::io::IReadFile* file) const
{
    if (file == nullptr)
        return false;
    u8 probe[DDS_PROBE_BYTES];
    const irr::s32 got = file->read(probe, sizeof probe);
    TDdsHeader header;
    // Formats that cannot be decoded were refused, with their message, in the extension pass already.
    return got > 0 && ParseDdsHeader(probe, static_cast<std::size_t>(got), header) && IsDxtKind(header.dxtKind);
}

irr::video::IImage* CImageLoaderNativeDDS::loadImage(irr::io::IReadFile* file) const
{
    // The extension alone brings a file here, so the header is checked again.
    std::vector<u8> bytes;
    TDdsHeader header;
    if (file == nullptr || !ReadWholeFile(*file, bytes) || !ParseDdsHeader(bytes.data(), bytes.size(), header))
        return nullptr;
    if (!IsDxtKind(header.dxtKind))
    {
        LogUnsupportedFormat();
        return nullptr;
    }
    if (header.width == 0 || header.height == 0 || header.width > DDS_MAX_SIDE || header.height > DDS_MAX_SIDE)
        return nullptr;
    // Only the first level is shown (textures get no mip-maps), so a file whose smaller levels are missing
    // still loads; the first level must be there whole.
    if (CountCompleteDdsLevels(header, bytes.size() - DDS_HEADER_BYTES) == 0)
        return nullptr;

    TIrrPtr<irr::video::IImage> image(
        m_Driver.createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(header.width, header.height)));
    if (!image)
        return nullptr;
    auto* pixels = static_cast<u32*>(image->lock());
    if (pixels == nullptr)
        return nullptr;
    DecodeDxtLevel(header.dxtKind, bytes.data() + DDS_HEADER_BYTES, header.width, header.height, pixels,
                   image->getPitch() / 4);
    image->unlock();
    return image.Release();
}

void CImageLoaderNativeDDS::Register(irr::video::IVideoDriver& driver)
{
    TIrrPtr<CImageLoaderNativeDDS> loader(new CImageLoaderNativeDDS(driver));
    driver.addExternalImageLoader(loader.Get());
}
} // namespace Zell::Internal
