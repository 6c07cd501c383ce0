/*
 * Cuts a text at a separator character.
 */
#include "particles/SplitNames.h"

namespace Vosk
{
std::vector<std::string> SplitNames(std::string_view text, char separator)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    // Goes one step past the end to close the last piece; "a;;b" gives "a" and "b".
    for (std::size_t i = 0; i <= text.size(); ++i)
    {
        if (i < text.size() && text[i] != separator)
            continue;
        if (i > start)
            names.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    return names;
}
} // namespace Vosk
