#pragma once

#include <ITexture.h>
#include <cstdint>
#include <vector>

namespace ZellTest
{
// A texture whose pixels lie in memory: rows of pitch bytes, which may be longer than the pixels need.
// It counts its locks and unlocks.
class BufferTexture : public irr::video::ITexture
{
  public:
    BufferTexture(irr::u32 width, irr::u32 height, irr::u32 rowPitch,
                  irr::video::ECOLOR_FORMAT format = irr::video::ECF_A8R8G8B8)
        : irr::video::ITexture("buffer"), size(width, height), pitch(rowPitch), colorFormat(format),
          pixels(static_cast<std::size_t>(rowPitch) * height, 0xAB)
    {
    }

    void* lock(irr::video::E_TEXTURE_LOCK_MODE, irr::u32) override
    {
        ++locks;
        return pixels.data();
    }
    void unlock() override { ++unlocks; }
    const irr::core::dimension2du& getOriginalSize() const override { return size; }
    const irr::core::dimension2du& getSize() const override { return size; }
    irr::video::E_DRIVER_TYPE getDriverType() const override { return irr::video::EDT_NULL; }
    irr::video::ECOLOR_FORMAT getColorFormat() const override { return colorFormat; }
    irr::u32 getPitch() const override { return pitch; }
    void regenerateMipMapLevels(void*) override {}

    // The bytes of the pixel at (x, y): B, G, R, A for A8R8G8B8.
    const std::uint8_t* At(irr::u32 x, irr::u32 y) const { return &pixels[y * pitch + x * 4]; }

    irr::core::dimension2du size;
    irr::u32 pitch;
    irr::video::ECOLOR_FORMAT colorFormat;
    std::vector<std::uint8_t> pixels;
    int locks = 0;
    int unlocks = 0;
};
} // namespace ZellTest
