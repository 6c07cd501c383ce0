#include "FuzzEnvironment.h"

#include "platform/CSystemClock.h"

#include <boost/filesystem.hpp>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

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

FuzzEnvironment::FuzzEnvironment()
{
    std::string pattern = (boost::filesystem::temp_directory_path() / "zellfuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    m_Folder = pattern;
    setenv("XDG_DATA_HOME", File("home").c_str(), 1);
    m_App = std::make_unique<FuzzApplication>();
}

FuzzEnvironment::~FuzzEnvironment()
{
    m_App.reset();
    boost::system::error_code ignored;
    boost::filesystem::remove_all(m_Folder, ignored);
}

FuzzEnvironment& FuzzEnvironment::Get()
{
    static FuzzEnvironment environment;
    return environment;
}

std::string FuzzEnvironment::WriteInput(const std::string& name, const unsigned char* data, std::size_t size) const
{
    const std::string path = File(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}
} // namespace ZellFuzz
