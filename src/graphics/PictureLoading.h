#pragma once

#include "core/TIrrPtr.h"
#include "core/TPathTemplate.h"

#include <IImage.h>

namespace irr::video
{
class IVideoDriver;
}

namespace Zell
{
class IResourcePack;

// The picture a resource path names, usually without its extension, read through the application's pack:
// a DDS file in a "dds" folder, else a PNG file, else a JPEG colour-and-alpha pair in a "jpg" folder.
// Failures are logged; the result is then empty.
TIrrPtr<irr::video::IImage> LoadTextureImage(const TResourcePath& path);

namespace Internal
{
// The JPEG pair of a path: one A8R8G8B8 image, or the colour image alone when there is no alpha picture.
TIrrPtr<irr::video::IImage> LoadJpegPair(const TResourcePath& path);
// Reads one file and decodes it.
TIrrPtr<irr::video::IImage> OpenImageFile(const TResourcePath& path);

// Colour bytes blue, green, red from the colour picture and alpha from the alpha picture's green, pixel by
// pixel. An alpha picture of another size is scaled to the colour picture's size first.
TIrrPtr<irr::video::IImage> MergeColourAndAlpha(irr::video::IVideoDriver& driver, irr::video::IImage& colour,
                                                irr::video::IImage& alpha);
} // namespace Internal
} // namespace Zell
