/*
 * Serves files from a map in place of real game data and notes each request, so a test can check
 * what was looked for and in what order. Existence checks and reads go into separate lists, and a
 * request is noted before its outcome is known, so failed ones count too. Keys are compared
 * exactly and must be spelled as GetPath() returns them.
 */
#pragma once

#include "resources/IResourcePack.h"

#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ZellTest
{
// Game data in memory that records which paths were asked for.
class MemoryPack : public Zell::IResourcePack
{
  public:
    void Add(const std::string& path, const std::string& bytes) { files[path] = bytes; }

    void Open(const std::string&) override {}
    // An absent file leaves a null buffer and length 0, while an empty file gives a buffer with
    // length 0. The failures map has no effect here.
    void GetResourceData(const Zell::TResourcePath& path, Zell::TResourceBuffer& data, Zell::u32& length) const override
    {
        reads.push_back(path.GetPath());
        data.reset();
        length = 0;
        const auto found = files.find(path.GetPath());
        if (found == files.end())
            return;
        // The extra byte is not counted in length.
        data.reset(new Zell::u8[found->second.size() + 1]);
        std::memcpy(data.get(), found->second.data(), found->second.size());
        length = static_cast<Zell::u32>(found->second.size());
    }
    // A listed failure wins over stored bytes. An absent file gives the same empty string as an
    // empty one.
    std::string GetResource(const Zell::TResourcePath& path) const override
    {
        reads.push_back(path.GetPath());
        if (const auto failure = failures.find(path.GetPath()); failure != failures.end())
            throw std::runtime_error(failure->second);
        const auto found = files.find(path.GetPath());
        return found != files.end() ? found->second : std::string();
    }
    bool Exists(const Zell::TResourcePath& path) const override
    {
        asked.push_back(path.GetPath());
        return files.count(path.GetPath()) != 0;
    }
    bool DirectoryExists(const Zell::TResourcePath&) const override { return false; }
    bool ListDirectories(const Zell::TResourcePath&, std::set<std::string>&) const override { return false; }
    bool ListFiles(const Zell::TResourcePath&, std::set<std::string>&) const override { return false; }

    std::map<std::string, std::string> files;
    // Paths whose text cannot be had: reading them throws with that message, as a failed allocation would.
    std::map<std::string, std::string> failures;
    // Mutable because the const interface methods record into these lists.
    mutable std::vector<std::string> asked;
    mutable std::vector<std::string> reads;
};
} // namespace ZellTest
