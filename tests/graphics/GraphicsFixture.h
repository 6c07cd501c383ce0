#pragma once

#include "TestApplication.h"

#include <gtest/gtest.h>
#include <irrlicht.h>
#include <memory>
#include <string>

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

    std::string AppLog() const { return ReadFile(UserFolder() + "/AppLog.html"); }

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

inline std::size_t CountOccurrences(const std::string& text, const std::string& pattern)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 1))
        ++count;
    return count;
}
} // namespace ZellTest
