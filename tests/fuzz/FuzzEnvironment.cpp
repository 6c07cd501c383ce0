/*
 * Sets up the one application that fuzz inputs share, on a null video driver and the system clock,
 * and stores inputs as files in its temporary folder.
 */
#include "FuzzEnvironment.h"

#include "platform/CSystemClock.h"

namespace ZellFuzz
{
namespace
{
Zell::Platform::TPlatformServices FuzzServices()
{
    Zell::Platform::TPlatformServices services;
    services.clock = std::make_shared<Zell::Platform::CSystemClock>();
    services.driverType = irr::video::EDT_NULL;
    return services;
}
} // namespace

FuzzApplication::FuzzApplication() : Zell::CApplication("", "Halvorn Games", "fuzz", "Aftermoor-2", FuzzServices()) {}

FuzzEnvironment& FuzzEnvironment::Get()
{
    // Built on the first call, so later inputs reuse the same application and folder.
    static FuzzEnvironment environment;
    return environment;
}

std::string FuzzEnvironment::WriteInput(const std::string& name, const unsigned char* data, std::size_t size) const
{
    const std::string path = File(name);
    ZellTest::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
    return path;
}
} // namespace ZellFuzz
