#pragma once

#include <cstddef>
#include <string>

namespace ZellTest
{
// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir
{
  public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& Path() const { return m_Path; }
    std::string File(const std::string& relative) const { return m_Path + "/" + relative; }

  private:
    std::string m_Path;
};

// Sets an environment variable for the life of the object.
class ScopedEnv
{
  public:
    ScopedEnv(const std::string& name, const std::string& value);
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv();

  private:
    std::string m_Name;
    bool m_HadValue = false;
    std::string m_OldValue;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
bool FileExists(const std::string& path);
// Waits up to timeoutMs for the file to hold text; false when it does not by then.
bool WaitForFileText(const std::string& path, const std::string& text, int timeoutMs);
// How often part occurs in text, overlapping occurrences included.
std::size_t CountOccurrences(const std::string& text, const std::string& part);
// The text an HTML log page shows: its markup left out and the logged text's escapes undone.
std::string PageText(const std::string& html);
} // namespace ZellTest
