#pragma once

#include <string>

namespace Zell::Platform
{
// An advisory lock on a file, released when the object goes or the process ends. The file is
// opened close-on-exec, so started programs never inherit it, and never through a symbolic link.
class CLockFile
{
  public:
    CLockFile() = default;
    CLockFile(const CLockFile&) = delete;
    CLockFile& operator=(const CLockFile&) = delete;
    ~CLockFile();

    // Creates the file (mode 0600) when missing; false when it cannot be opened or is no plain file.
    bool Open(const std::string& path);
    // Takes the lock if no other holder has it; false when another one does.
    bool TryLock();
    // Takes the lock, waiting as long as another holder keeps it.
    bool Lock();
    void Unlock();
    bool IsOpen() const { return m_Fd >= 0; }

  private:
    int m_Fd = -1;
};
} // namespace Zell::Platform
