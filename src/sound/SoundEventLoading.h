#pragma once

#include <string>

namespace Zell
{
class CSoundEventStorage;

// Reads the "sounds" and "quest_sounds" definitions of every scene folder under "locations".
bool LoadSoundEvents(CSoundEventStorage& storage);

// Reads one definitions file of one scene; false when it is missing, has no root or a record fails.
bool LoadSoundEventFile(CSoundEventStorage& storage, const std::string& sceneFolder, const std::string& stem);

// Makes a looping music definition of every file of the folder "music", named after the file
// without folder and extension; false when there is no such folder.
bool LoadMusic(CSoundEventStorage& storage);
} // namespace Zell
