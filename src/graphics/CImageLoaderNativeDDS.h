#pragma once

#include <IImageLoader.h>

namespace irr::video
{
class IVideoDriver;
}

namespace Zell::Internal
{
// The rendering library's loader of DDS pictures: checks the header and the data length and decodes
// the first level of DXT1 to DXT5 data into an A8R8G8B8 image.
class CImageLoaderNativeDDS : public irr::video::IImageLoader
{
  public:
    // The driver makes the images; it outlives the loader, which sits in its loader list.
    explicit CImageLoaderNativeDDS(irr::video::IVideoDriver& driver) : m_Driver(driver) {}

    bool isALoadableFileExtension(const irr::io::path& filename) const override;
    bool isALoadableFileFormat(irr::io::IReadFile* file) const override;
    irr::video::IImage* loadImage(irr::io::IReadFile* file) const override;

    // Adds a loader to the driver's list, where it is asked before the stock loaders.
    static void Register(irr::video::IVideoDriver& driver);

  private:
    irr::video::IVideoDriver& m_Driver;
};
} // namespace Zell::Internal
