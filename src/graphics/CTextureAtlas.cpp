/*
 * Manages one large driver texture whose pixels are changed through an image in memory.
 * OpenForWrite copies the texture into that image, and FinalizeWriting copies the image back and
 * frees it, so changes reach the screen only after the second call. Both do nothing when the atlas
 * is already in the state they lead to. The sides are rounded up to powers of two.
 */
#include "graphics/CTextureAtlas.h"

#include "core/ApplicationLookup.h"
#include "graphics/CAtlasSprite.h"

#include <IVideoDriver.h>
#include <algorithm>
#include <cstring>

namespace Zell
{
namespace
{
void LogLine(const char* text, const std::string& name)
{
    // The qualifier is needed: inside this unnamed namespace the plain name would find only the
    // two-argument function itself.
    Zell::LogLine(text + name);
}
} // namespace

// The sprite's link to its atlas is cleared, so a sprite that lives on does not point to an atlas
// that may be gone. An empty node or another kind of sprite fails the cast and is left alone.
CTextureAtlas::Node_t::~Node_t()
{
    if (auto* atlasSprite = dynamic_cast<CAtlasSprite*>(sprite.get()); atlasSprite && atlasSprite->GetAtlas())
        atlasSprite->SetAtlas(nullptr);
}

u32 CTextureAtlas::RoundUpToPowerOfTwo(u32 value)
{
    if (value == 0)
        return 0;
    u32 power = 1;
    // 100 becomes 128 and 128 stays 128. The second condition stops at the highest bit, since one
    // more shift would give 0 and the loop would not end.
    while (power < value && power < 0x80000000u)
        power <<= 1;
    return power;
}

CTextureAtlas::CTextureAtlas(u32 width, u32 height, const std::string& name)
    : m_Name(name), m_Width(RoundUpToPowerOfTwo(width)), m_Height(RoundUpToPowerOfTwo(height))
{
    m_Root.width = static_cast<s32>(m_Width);
    m_Root.height = static_cast<s32>(m_Height);
    // Without a driver the atlas keeps its size but has no texture, which the other methods check
    // for.
    if (irr::video::IVideoDriver* driver = CurrentVideoDriver())
        m_Texture = driver->addTexture(irr::core::dimension2du(m_Width, m_Height), irr::io::path(name.c_str()),
                                       irr::video::ECF_A8R8G8B8);
}

CTextureAtlas::~CTextureAtlas()
{
    irr::video::IVideoDriver* driver = CurrentVideoDriver();
    if (m_Texture != nullptr && driver != nullptr)
        driver->removeTexture(m_Texture);
}

void CTextureAtlas::OpenForWrite()
{
    if (m_OpenForWrite)
        return;
    m_WriteImage.Reset();
    irr::video::IVideoDriver* driver = CurrentVideoDriver();
    // The atlas stays closed here, so a later call can try again once there is a driver.
    if (driver == nullptr)
        return;
    const irr::core::dimension2du size(m_Width, m_Height);
    // The current pixels are read back first because the whole image is written over the texture
    // at the end; what was there before would otherwise be lost.
    if (m_Texture != nullptr)
        m_WriteImage = TIrrPtr<irr::video::IImage>(driver->createImage(m_Texture, {0, 0}, size));
    // A texture that cannot be read back starts from a blank image.
    if (!m_WriteImage || m_WriteImage->getDimension() != size)
    {
        m_WriteImage = TIrrPtr<irr::video::IImage>(driver->createImage(irr::video::ECF_A8R8G8B8, size));
        if (m_WriteImage)
            m_WriteImage->fill(irr::video::SColor(0));
    }
    LogLine("TEX-DEBUG: Atlas.OpenForWrite ", m_Name);
    m_OpenForWrite = true;
}

void CTextureAtlas::FinalizeWriting()
{
    if (!m_OpenForWrite)
        return;
    LogLine("TEX-DEBUG: Atlas.FinalizeWriting ", m_Name);
    // The image can be missing even while the atlas is open, when the driver could not create one.
    if (m_WriteImage && m_Texture != nullptr)
        CopyWriteImageToTexture();
    m_WriteImage.Reset();
    m_OpenForWrite = false;
}

void CTextureAtlas::CopyWriteImageToTexture()
{
    // A texture the driver could not make in this size or format (or one that cannot be locked, as on
    // the null driver) gets only what fits.
    auto* target = static_cast<u8*>(m_Texture->lock(irr::video::ETLM_WRITE_ONLY, 0));
    if (target == nullptr)
        return;
    const auto* source = static_cast<const u8*>(m_WriteImage->lock());
    if (source != nullptr)
    {
        const irr::core::dimension2du textureSize = m_Texture->getSize();
        if (m_Texture->getColorFormat() == m_WriteImage->getColorFormat())
        {
            const u32 rows = std::min(m_Height, std::min(textureSize.Height, m_WriteImage->getDimension().Height));
            // The shortest of the three lengths keeps each copy inside both rows: 256 pixels of 4
            // bytes give 1024 bytes, or less if a pitch is smaller. Rows are copied one by one
            // because the two pitches may differ.
            const u32 rowBytes =
                std::min({m_WriteImage->getBytesPerPixel() * m_Width, m_Texture->getPitch(), m_WriteImage->getPitch()});
            for (u32 row = 0; row < rows; ++row)
                std::memcpy(target + row * m_Texture->getPitch(), source + row * m_WriteImage->getPitch(), rowBytes);
        }
        else
        {
            // With differing formats the pixels are converted, and the whole image is stretched to
            // the texture's size instead of being cut off.
            m_WriteImage->copyToScaling(target, textureSize.Width, textureSize.Height, m_Texture->getColorFormat(),
                                        m_Texture->getPitch());
        }
        m_WriteImage->unlock();
    }
    // Reached whether or not the image could be locked, so the texture lock taken above is always
    // given back.
    m_Texture->unlock();
}
} // namespace Zell
