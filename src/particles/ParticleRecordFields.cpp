/*
 * Turns a "width;height" text into two whole numbers.
 */
#include "particles/ParticleRecordFields.h"

#include "core/StringUtils.h"

namespace Zell::RecordFields
{
Vec2i TextToWindowPair(std::string_view text)
{
    const std::vector<std::string> pieces = Vosk::SplitNames(FirstWord(text), ';');
    Vec2i value;
    // Dropped empty pieces move later ones forward: ";600" gives x 600.
    if (!pieces.empty())
        value.x = TextToInt(pieces[0]);
    if (pieces.size() > 1)
        value.y = TextToInt(pieces[1]);
    return value;
}
} // namespace Zell::RecordFields
