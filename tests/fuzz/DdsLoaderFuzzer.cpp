// Reads each input as a DDS picture, through the loader's extension path and its content test, and walks
// the decoded pixels.
#include "FuzzEnvironment.h"
#include "IrrlichtFixtures.h"
#include "core/TIrrPtr.h"
#include "graphics/CImageLoaderNativeDDS.h"
#include "graphics/DdsFormat.h"

#include <cstddef>
#include <cstdint>
#include <irrlicht.h>

namespace
{
irr::IrrlichtDevice& NullDevice()
{
    // Made on the first input and kept for the life of the process, so later inputs don't pay for
    // a new device.
    static irr::IrrlichtDevice* device = ZellTest::CreateTestDevice(irr::video::EDT_NULL);
    return *device;
}

// Reads every byte the image says it has, so a buffer shorter than its stated size is touched past
// its end. The sum only gives the reads a result.
std::uint32_t Checksum(irr::video::IImage* image)
{
    // The loader gives no image for data it rejects.
    if (image == nullptr)
        return 0;
    const auto* pixels = static_cast<const std::uint8_t*>(image->lock());
    std::uint32_t sum = 0;
    for (irr::u32 i = 0; i < image->getImageDataSizeInBytes(); ++i)
        sum = sum * 31 + pixels[i];
    image->unlock();
    return sum;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ZellFuzz::FuzzEnvironment::Get();
    irr::IrrlichtDevice& device = NullDevice();
    irr::video::IVideoDriver& driver = *device.getVideoDriver();
    const Zell::TIrrPtr<Zell::Internal::CImageLoaderNativeDDS> loader(
        new Zell::Internal::CImageLoaderNativeDDS(driver));
    // The memory file takes a non-const pointer; the false below leaves the buffer with the
    // caller.
    auto* bytes = const_cast<std::uint8_t*>(data);
    // The first name passes by its extension, the second only if the content test accepts the
    // bytes.
    for (const char* name : {"input.dds", "input.bin"})
    {
        const Zell::TIrrPtr<irr::io::IReadFile> file(
            device.getFileSystem()->createMemoryReadFile(bytes, static_cast<irr::s32>(size), name, false));
        if (loader->isALoadableFileExtension(file->getFileName()) || loader->isALoadableFileFormat(file.Get()))
        {
            // The content test may have moved the read position, and decoding starts at the
            // header.
            file->seek(0);
            const Zell::TIrrPtr<irr::video::IImage> image(loader->loadImage(file.Get()));
            Checksum(image.Get());
        }
    }
    Zell::Internal::TDdsHeader header;
    // The remainder keeps both sides within 0 to DDS_MAX_SIDE, whatever the header holds.
    if (Zell::Internal::ParseDdsHeader(data, size, header))
        Zell::Internal::GetDdsLevelLayout(header.dxtKind, header.width % (Zell::Internal::DDS_MAX_SIDE + 1),
                                          header.height % (Zell::Internal::DDS_MAX_SIDE + 1));
    return 0;
}
