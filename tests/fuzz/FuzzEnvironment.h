#pragma once

#include "TempDir.h"
#include "app/CApplication.h"

#include <memory>
#include <string>

namespace ZellFuzz
{
// An application whose logs go to a temporary per-user folder and whose pack the fuzzer sets.
class FuzzApplication : public Zell::CApplication
{
  public:
    FuzzApplication();

    Zell::IResourcePack* GetResourcePack() override { return pack.get(); }

    std::unique_ptr<Zell::IResourcePack> pack;
};

// A temporary folder for the inputs and the per-user folder, and the application over it.
class FuzzEnvironment
{
  public:
    // The one environment of the process, made on first use.
    static FuzzEnvironment& Get();

    std::string File(const std::string& name) const { return m_Folder.File(name); }
    // Writes the input as a file of the folder and gives its path.
    std::string WriteInput(const std::string& name, const unsigned char* data, std::size_t size) const;
    FuzzApplication& App() { return *m_App; }

  private:
    ZellTest::TempDir m_Folder;
    ZellTest::ScopedEnv m_DataHome{"XDG_DATA_HOME", m_Folder.File("home")};
    std::unique_ptr<FuzzApplication> m_App = std::make_unique<FuzzApplication>();
};
} // namespace ZellFuzz
