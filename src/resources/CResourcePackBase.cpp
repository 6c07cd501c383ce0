/*
 * Turns a resource's bytes into text through the virtual GetResourceData; a null buffer or zero
 * length gives an empty string.
 */
#include "resources/CResourcePackBase.h"

namespace Zell::Internal
{
std::string CResourcePackBase::GetResource(const TResourcePath& path) const
{
    TResourceBuffer data;
    u32 length = 0;
    GetResourceData(path, data, length);
    if (!data || length == 0)
        return std::string();
    return std::string(reinterpret_cast<const char*>(data.get()), length);
}
} // namespace Zell::Internal
