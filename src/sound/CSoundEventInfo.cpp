#include "sound/CSoundEventInfo.h"

namespace Zell
{
CSoundEventInfo::CSoundEventInfo()
{
    // A definition that is not read (a music track) keeps the factor 1 and starts by itself.
    musicfade_k = 1.0f;
    autostart = true;
}

void CSoundEventInfo::Read(const pugi::xml_node& element)
{
    Generated::MSoundEvent::Read(element);
    const std::pair<const std::string*, TSoundValueList*> lists[] = {
        {&volume, &volumeList}, {&delay, &delayList}, {&pause, &pauseList}, {&pan, &panList}};
    for (const auto& [text, list] : lists)
        if (!text->empty())
            ParseSoundValueList(*list, *text);
}
} // namespace Zell
