/*
 * Reads the preview settings and replaces a window size that is zero both ways.
 */
#include "particles/CPreviewPreferences.h"

namespace Vosk
{
void CPreviewPreferences::Read(const pugi::xml_node& element)
{
    MPreviewPreferences::Read(element);
    // A size such as 0;600 stays as read.
    if (window_size.x == 0 && window_size.y == 0)
        window_size = Zell::Vec2i(1024, 768);
}
} // namespace Vosk
