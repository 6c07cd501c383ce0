/*
 * Serves a block of memory through the file interface, with one position shared by reading and
 * seeking.
 */
#include "graphics/CIrrcompatibleMemoryStream.h"

#include <algorithm>
#include <cstring>

namespace Zell::Internal
{
// The size is taken from m_Data after the move, so m_Data must stay declared before m_Size.
CIrrcompatibleMemoryStream::CIrrcompatibleMemoryStream(const std::string& fileName, TResourceBuffer data, u32 size)
    : m_FileName(fileName.c_str()), m_Data(std::move(data)), m_Size(m_Data ? size : 0)
{
}

irr::s32 CIrrcompatibleMemoryStream::read(void* buffer, irr::u32 sizeToRead)
{
    // The position never exceeds the size, so the subtraction cannot wrap; the last limit keeps
    // the count within the signed result.
    const u32 count = std::min<u32>({sizeToRead, m_Size - m_Position, 0x7FFFFFFFu});
    if (count == 0 || buffer == nullptr)
        return 0;
    std::memcpy(buffer, m_Data.get() + m_Position, count);
    m_Position += count;
    return static_cast<irr::s32>(count);
}

bool CIrrcompatibleMemoryStream::seek(long finalPos, bool relativeMovement)
{
    const long long target = relativeMovement ? static_cast<long long>(m_Position) + finalPos : finalPos;
    // The end itself is refused: with 10 bytes, seeking to 10 returns false and leaves position 9.
    if (target >= 0 && target < static_cast<long long>(m_Size))
    {
        m_Position = static_cast<u32>(target);
        return true;
    }
    m_Position = m_Size > 0 ? m_Size - 1 : 0;
    return false;
}
} // namespace Zell::Internal
