#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vosk
{
// The pieces of the text between the separators, in order, empty pieces dropped.
std::vector<std::string> SplitNames(std::string_view text, char separator);
} // namespace Vosk
