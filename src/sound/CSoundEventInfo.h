#pragma once

#include "core/TPathTemplate.h"
#include "generated/MSoundEvent.h"
#include "sound/SoundType.h"
#include "sound/SoundValueList.h"

namespace Zell
{
// One sound definition: its record, its four value lists and the path of its file.
class CSoundEventInfo : public Generated::MSoundEvent
{
  public:
    CSoundEventInfo();

    // Reads the record, then appends the entries of each value list whose text is not empty.
    void Read(const pugi::xml_node& element) override;

    SoundType GetSoundType() const { return static_cast<SoundType>(soundtype); }

    TSoundValueList volumeList;
    TSoundValueList delayList;
    TSoundValueList panList;
    TSoundValueList pauseList;
    TResourcePath path;
};
} // namespace Zell
