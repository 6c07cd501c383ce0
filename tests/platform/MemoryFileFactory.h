/*
 * Serves the sound kit's file requests from strings held in memory, so that sounds can be loaded
 * without a disk. A test fills the map of files first; each request is then logged and looked up
 * by its exact name, and a hit gives a new reader. The reader keeps its own name, data and
 * position, so readers of one file advance independently and later changes to the map do not reach
 * them.
 */
#pragma once

#include "platform/soundkit/IFileFactory.h"
#include "platform/soundkit/IFileReader.h"
#include "platform/soundkit/TRefCounted.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace ZellTest
{
// Files in memory for the sound kit, recording the names it was asked for.
class MemoryFileFactory : public Zell::SoundKit::TRefCounted<Zell::SoundKit::IFileFactory>
{
  public:
    Zell::SoundKit::IFileReader* createFileReader(const char* fileName) override
    {
        // Logged before the lookup, so names that are not found are recorded too.
        asked.emplace_back(fileName);
        const auto found = files.find(fileName);
        return found != files.end() ? new Reader(found->first, found->second) : nullptr;
    }

    std::map<std::string, std::string> files;
    std::vector<std::string> asked;

  private:
    class Reader : public Zell::SoundKit::TRefCounted<Zell::SoundKit::IFileReader>
    {
      public:
        Reader(std::string name, std::string data) : m_Name(std::move(name)), m_Data(std::move(data)) {}
        Zell::s32 read(void* buffer, Zell::s32 count) override
        {
            // A negative count copies nothing, and a long one is cut to what remains: with 10
            // bytes of data at position 7, a count of 5 copies 3.
            const auto copied =
                std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), m_Data.size() - m_Position);
            std::memcpy(buffer, m_Data.data() + m_Position, copied);
            m_Position += copied;
            return static_cast<Zell::s32>(copied);
        }
        bool seek(Zell::s32 target, bool relative) override
        {
            m_Position = static_cast<std::size_t>(relative ? static_cast<Zell::s32>(m_Position) + target : target);
            return true;
        }
        Zell::s32 getSize() override { return static_cast<Zell::s32>(m_Data.size()); }
        Zell::s32 getPos() override { return static_cast<Zell::s32>(m_Position); }
        const char* getFileName() override { return m_Name.c_str(); }

      private:
        std::string m_Name;
        std::string m_Data;
        std::size_t m_Position = 0;
    };
};
} // namespace ZellTest
