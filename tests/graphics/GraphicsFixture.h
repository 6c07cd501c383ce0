#pragma once

#include "MemoryPack.h"
#include "TestApplication.h"
#include "core/TIrrPtr.h"

#include <gtest/gtest.h>
#include <irrlicht.h>
#include <memory>
#include <string>
#include <vector>

namespace ZellTest
{
// A texture of a given size for the null driver, whose own textures are all 0 x 0.
class FakeTexture : public irr::video::ITexture
{
  public:
    FakeTexture(Zell::u32 width, Zell::u32 height) : irr::video::ITexture("fake"), m_Size(width, height) {}

    void* lock(irr::video::E_TEXTURE_LOCK_MODE, irr::u32) override { return nullptr; }
    void unlock() override {}
    const irr::core::dimension2du& getOriginalSize() const override { return m_Size; }
    const irr::core::dimension2du& getSize() const override { return m_Size; }
    irr::video::E_DRIVER_TYPE getDriverType() const override { return irr::video::EDT_NULL; }
    irr::video::ECOLOR_FORMAT getColorFormat() const override { return irr::video::ECF_A8R8G8B8; }
    irr::u32 getPitch() const override { return m_Size.Width * 4; }
    void regenerateMipMapLevels(void*) override {}

  private:
    irr::core::dimension2du m_Size;
};

// A picture of one colour.
inline Zell::TIrrPtr<irr::video::IImage> SolidPicture(irr::video::IVideoDriver& driver, Zell::u32 width,
                                                      Zell::u32 height, irr::video::SColor colour,
                                                      irr::video::ECOLOR_FORMAT format = irr::video::ECF_A8R8G8B8)
{
    Zell::TIrrPtr<irr::video::IImage> image(driver.createImage(format, irr::core::dimension2du(width, height)));
    image->fill(colour);
    return image;
}

// Paints the pixels from (x0, y0) up to but not including (x1, y1).
inline void FillRect(irr::video::IImage& image, Zell::u32 x0, Zell::u32 y0, Zell::u32 x1, Zell::u32 y1,
                     irr::video::SColor colour)
{
    for (Zell::u32 y = y0; y < y1; ++y)
        for (Zell::u32 x = x0; x < x1; ++x)
            image.setPixel(x, y, colour);
}

// A picture's file bytes, written by the image writer of the name's extension (JPEG quality in param).
inline std::string EncodePicture(irr::IrrlichtDevice& device, irr::video::IImage* image, const char* name,
                                 Zell::u32 param = 0)
{
    std::vector<char> memory(4 << 20);
    Zell::TIrrPtr<irr::io::IWriteFile> file(device.getFileSystem()->createMemoryWriteFile(
        memory.data(), static_cast<irr::s32>(memory.size()), name, false));
    EXPECT_TRUE(device.getVideoDriver()->writeImageToFile(image, file.Get(), param)) << name;
    return std::string(memory.data(), static_cast<std::size_t>(file->getPos()));
}

// An initialised application on the null driver.
class NullDriverFixture : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    void SetUp() override
    {
        app = std::make_unique<TestApplication>(platform);
        app->Init();
        driver = app->GetVideoDriver();
    }

    // Serves the game data from memory from now on.
    MemoryPack& UseMemoryPack()
    {
        auto memory = std::make_unique<MemoryPack>();
        MemoryPack& pack = *memory;
        app->resourcePack = std::move(memory);
        return pack;
    }

    Zell::TIrrPtr<irr::video::IImage> SolidPicture(Zell::u32 width, Zell::u32 height, irr::video::SColor colour,
                                                   irr::video::ECOLOR_FORMAT format = irr::video::ECF_A8R8G8B8)
    {
        return ZellTest::SolidPicture(*driver, width, height, colour, format);
    }
    std::string Encode(irr::video::IImage* image, const char* name, Zell::u32 param = 0)
    {
        return EncodePicture(*app->GetDevice(), image, name, param);
    }

    // Triangles the driver drew between the two calls.
    template <typename F> irr::u32 TrianglesDrawnBy(F&& draw)
    {
        driver->beginScene(true, false);
        draw();
        driver->endScene();
        return driver->getPrimitiveCountDrawn(0);
    }

    std::unique_ptr<TestApplication> app;
    irr::video::IVideoDriver* driver = nullptr;
};
} // namespace ZellTest
