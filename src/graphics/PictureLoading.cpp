/*
 * Finds which stored form of a picture the resource pack has and decodes it with the video driver.
 * LoadTextureImage takes a path ending in .dds or .png as it stands; otherwise it looks for a DDS
 * file, then a PNG file, and leaves the rest to LoadJpegPair, which merges colour and alpha into
 * one image. File reads end in DecodeImageFile, which expects a pack that has the file, so its
 * callers test for that first. Pack and driver are looked up anew when needed, and nothing is
 * cached here.
 */
#include "graphics/PictureLoading.h"

#include "core/ApplicationLookup.h"
#include "core/StringUtils.h"
#include "graphics/CIrrcompatibleMemoryStream.h"
#include "resources/IResourcePack.h"

#include <IVideoDriver.h>

namespace Zell
{
namespace
{
bool Has(const IResourcePack* pack, const TResourcePath& path)
{
    return pack != nullptr && pack->Exists(path);
}

void LogError(const std::string& text, const TResourcePath& path)
{
    LogErrorLine(text + path.GetPath());
}

TResourcePath JpegPath(const TResourcePath& path, const char* suffix)
{
    // With the suffix ".a.jpg", "scene/tex/tree" becomes "scene/jpg/tree.a.jpg".
    return TResourcePath(ReplaceAll(path.GetPath(), "/tex", "/jpg") + suffix);
}

// The picture as three bytes red, green, blue per pixel in the given size: the picture itself when it
// already is, else a converted copy.
TIrrPtr<irr::video::IImage> AsRgb(irr::video::IVideoDriver& driver, irr::video::IImage& image,
                                  const irr::core::dimension2du& size)
{
    // The caller keeps its own hold on the image, so it goes through Share, while a newly created
    // copy is taken over directly.
    if (image.getColorFormat() == irr::video::ECF_R8G8B8 && image.getDimension() == size)
        return TIrrPtr<irr::video::IImage>::Share(&image);
    TIrrPtr<irr::video::IImage> copy(driver.createImage(irr::video::ECF_R8G8B8, size));
    if (copy)
        image.copyToScaling(copy.Get());
    return copy;
}

// Reads a file that the pack has into a memory stream and decodes it; the stream goes before the image
// is handed out.
TIrrPtr<irr::video::IImage> DecodeImageFile(const IResourcePack& pack, const TResourcePath& path)
{
    TResourceBuffer data;
    u32 length = 0;
    pack.GetResourceData(path, data, length);
    TIrrPtr<Internal::CIrrcompatibleMemoryStream> stream(
        new Internal::CIrrcompatibleMemoryStream(path.GetPath(), std::move(data), length));
    irr::video::IVideoDriver* driver = CurrentVideoDriver();
    // Without a driver the image stays empty and is logged in the same way as a file that does not
    // decode.
    TIrrPtr<irr::video::IImage> image(driver != nullptr ? driver->createImageFromFile(stream.Get()) : nullptr);
    stream.Reset();
    if (!image)
        LogError("Font texture page found but not loaded: ", path);
    return image;
}
} // namespace

TIrrPtr<irr::video::IImage> LoadTextureImage(const TResourcePath& path)
{
    const std::string& text = path.GetPath();
    // A path that already has one of these extensions names exactly one file, so no other form is
    // tried for it.
    if (EndsWith(text, ".dds") || EndsWith(text, ".png"))
        return Internal::OpenImageFile(path);
    // A form that exists but does not decode gives nothing: the other forms are not tried.
    const IResourcePack* pack = CurrentResourcePack();
    // For "scene/tex/tree" this asks for "scene/dds/tree.dds"; the PNG below is looked for beside
    // the original path, as "scene/tex/tree.png".
    const TResourcePath dds(ReplaceAll(text, "/tex/", "/dds/") + ".dds");
    if (Has(pack, dds))
        return DecodeImageFile(*pack, dds);
    const TResourcePath png(text + ".png");
    if (Has(pack, png))
        return DecodeImageFile(*pack, png);
    return Internal::LoadJpegPair(path);
}

namespace Internal
{
TIrrPtr<irr::video::IImage> OpenImageFile(const TResourcePath& path)
{
    const IResourcePack* pack = CurrentResourcePack();
    if (!Has(pack, path))
    {
        LogError("_LoadImage: Can't open: ", path);
        return {};
    }
    return DecodeImageFile(*pack, path);
}

TIrrPtr<irr::video::IImage> LoadJpegPair(const TResourcePath& path)
{
    const IResourcePack* pack = CurrentResourcePack();
    const TResourcePath colourPath = JpegPath(path, ".rgb.jpg");
    if (!Has(pack, colourPath))
    {
        LogError("_LoadImage: PNG and JPG versions not found: ", path);
        return {};
    }
    TIrrPtr<irr::video::IImage> colour = DecodeImageFile(*pack, colourPath);
    if (!colour)
        return {};
    // The colour picture is required, the alpha picture is not: from here on each failure returns
    // the colour image alone. The pack is known to be non-null, because Has accepted it above.
    const TResourcePath alphaPath = JpegPath(path, ".a.jpg");
    if (!pack->Exists(alphaPath))
        return colour;
    const TIrrPtr<irr::video::IImage> alpha = DecodeImageFile(*pack, alphaPath);
    if (!alpha)
        return colour;
    // Both pictures have been decoded, which takes a driver, so the pointer is not tested again.
    TIrrPtr<irr::video::IImage> merged = MergeColourAndAlpha(*CurrentVideoDriver(), *colour, *alpha);
    return merged ? merged : colour;
}

TIrrPtr<irr::video::IImage> MergeColourAndAlpha(irr::video::IVideoDriver& driver, irr::video::IImage& colour,
                                                irr::video::IImage& alpha)
{
    const irr::core::dimension2du size = colour.getDimension();
    const TIrrPtr<irr::video::IImage> rgb = AsRgb(driver, colour, size);
    const TIrrPtr<irr::video::IImage> mask = AsRgb(driver, alpha, size);
    TIrrPtr<irr::video::IImage> merged(driver.createImage(irr::video::ECF_A8R8G8B8, size));
    // The two conversions and the new image are checked together, before anything is locked, so
    // this early return leaves no lock behind.
    if (!rgb || !mask || !merged)
        return {};
    const auto* c = static_cast<const u8*>(rgb->lock());
    const auto* a = static_cast<const u8*>(mask->lock());
    auto* out = static_cast<u8*>(merged->lock());
    if (c != nullptr && a != nullptr && out != nullptr)
    {
        // All three images are walked as one run of pixels with no gap between rows: 3 bytes per
        // pixel in the sources, 4 in the result.
        const std::size_t pixels = static_cast<std::size_t>(size.Width) * size.Height;
        for (std::size_t i = 0; i < pixels; ++i, c += 3, a += 3, out += 4)
        {
            // A8R8G8B8 lies in memory as blue, green, red, alpha on a little-endian processor,
            // while the source has red first. A colour of 10, 20, 30 with a mask green of 128 is
            // stored as 30, 20, 10, 128.
            out[0] = c[2];
            out[1] = c[1];
            out[2] = c[0];
            out[3] = a[1];
        }
    }
    merged->unlock();
    mask->unlock();
    rgb->unlock();
    return merged;
}
} // namespace Internal
} // namespace Zell
