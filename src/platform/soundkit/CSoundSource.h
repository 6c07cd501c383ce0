/*
 * Keeps the name and stream mode a sound source was registered with. Neither changes afterwards,
 * and the name's pointer lasts as long as the source.
 */
#pragma once

#include "platform/soundkit/ISoundSource.h"
#include "platform/soundkit/TRefCounted.h"

#include <string>

namespace Zell::SoundKit
{
class CSoundSource : public TRefCounted<ISoundSource>
{
  public:
    CSoundSource(std::string name, EStreamMode mode) : m_Name(std::move(name)), m_Mode(mode) {}

    const char* getName() const override { return m_Name.c_str(); }
    EStreamMode getStreamMode() const override { return m_Mode; }

  private:
    std::string m_Name;
    EStreamMode m_Mode;
};
} // namespace Zell::SoundKit
