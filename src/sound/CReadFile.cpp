/*
 * Serves a sound file held in memory through the SoundKit reader interface, with one position
 * shared by read and seek.
 */
#include "sound/CReadFile.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Zell::Internal
{
s32 CReadFile::getSize()
{
    // Capped so that the size cannot turn negative as an s32.
    return static_cast<s32>(std::min<std::size_t>(m_Data.size(), std::numeric_limits<s32>::max()));
}

s32 CReadFile::read(void* buffer, s32 count)
{
    if (count <= 0 || m_Position >= getSize())
        return 0;
    // With 10 bytes and the position at 8, asking for 4 copies 2.
    const s32 copied = std::min(count, getSize() - m_Position);
    std::memcpy(buffer, m_Data.data() + m_Position, static_cast<std::size_t>(copied));
    m_Position += copied;
    return copied;
}

bool CReadFile::seek(s32 target, bool relative)
{
    // In 64 bits, so that a far relative seek cannot wrap.
    const std::int64_t position = relative ? std::int64_t{m_Position} + target : std::int64_t{target};
    const s32 size = getSize();
    if (position < 0)
    {
        m_Position = 0;
        return false;
    }
    if (position >= size)
    {
        // With 10 bytes, seeking to 10 stops at 9; only read leaves the position at 10.
        m_Position = size > 0 ? size - 1 : 0;
        return false;
    }
    m_Position = static_cast<s32>(position);
    return true;
}

const char* CReadFile::getFileName()
{
    // Replacing the copy invalidates the pointer from the previous call.
    auto copy = std::make_unique<char[]>(m_Name.size() + 1);
    std::memcpy(copy.get(), m_Name.c_str(), m_Name.size() + 1);
    m_NameCopy = std::move(copy);
    return m_NameCopy.get();
}
} // namespace Zell::Internal
