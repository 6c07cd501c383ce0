/*
 * File, environment and text helpers for tests. TempDir and ScopedEnv undo their change in the
 * destructor, so a test that leaves early still cleans up. The file helpers work on whole files in
 * binary mode, and WaitForFileText polls through them for text that another process or thread
 * writes.
 */
#include "TempDir.h"

#include <algorithm>
#include <boost/filesystem.hpp>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace ZellTest
{
TempDir::TempDir()
{
    std::string pattern = (boost::filesystem::temp_directory_path() / "zelltest-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs a buffer it can change.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    m_Path = pattern;
}

TempDir::~TempDir()
{
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    boost::system::error_code ignored;
    boost::filesystem::remove_all(m_Path, ignored);
}

ScopedEnv::ScopedEnv(const std::string& name, const std::string& value) : m_Name(name)
{
    if (const char* old = std::getenv(name.c_str()))
    {
        // Copied before setenv, which may make the old pointer invalid. The flag keeps a variable
        // that was set but empty apart from one that was not set.
        m_HadValue = true;
        m_OldValue = old;
    }
    setenv(name.c_str(), value.c_str(), 1);
}

ScopedEnv::~ScopedEnv()
{
    if (m_HadValue)
        setenv(m_Name.c_str(), m_OldValue.c_str(), 1);
    else
        unsetenv(m_Name.c_str());
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    // A file that cannot be opened gives an empty string, the same as an empty file.
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, const std::string& content)
{
    boost::filesystem::create_directories(boost::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

bool FileExists(const std::string& path)
{
    return boost::filesystem::exists(path);
}

bool WaitForFileText(const std::string& path, const std::string& text, int timeoutMs)
{
    for (int waited = 0; waited <= timeoutMs; waited += 20)
    {
        if (FileExists(path) && ReadFile(path).find(text) != std::string::npos)
            return true;
        usleep(20000);
    }
    return false;
}

std::size_t CountOccurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    // Moving on by one character finds overlaps: "aa" occurs twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string PageText(const std::string& html)
{
    static const std::pair<const char*, char> ENTITIES[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
    std::string text;
    bool inTag = false;
    for (std::size_t at = 0; at < html.size(); ++at)
    {
        const char c = html[at];
        // A '>' outside a tag is ordinary text and is kept.
        if (c == '<' || (c == '>' && inTag))
        {
            inTag = c == '<';
            continue;
        }
        if (inTag)
            continue;
        // Each entity is undone once and its result is not read again, so "&amp;lt;" becomes
        // "&lt;" and not "<".
        const auto* entity =
            std::find_if(std::begin(ENTITIES), std::end(ENTITIES),
                         [&](const auto& candidate)
                         { return html.compare(at, std::strlen(candidate.first), candidate.first) == 0; });
        if (entity == std::end(ENTITIES))
        {
            text += c;
            continue;
        }
        text += entity->second;
        // The loop adds the last step itself: for "&lt;" this moves by 3 and the loop by 1.
        at += std::strlen(entity->first) - 1;
    }
    return text;
}
} // namespace ZellTest
