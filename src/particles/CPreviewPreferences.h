#pragma once

#include "particles/MPreviewPreferences.h"

namespace Vosk
{
// The preview settings of a particle-effect file; a window size of 0;0 reads as 1024;768.
class CPreviewPreferences : public Generated::MPreviewPreferences
{
  public:
    void Read(const pugi::xml_node& element) override;
};
} // namespace Vosk
