#pragma once

#include "core/Types.h"

#include <array>
#include <memory>

namespace Zell
{
// MT19937, the program's one random source.
class CRandomGenerator
{
  public:
    explicit CRandomGenerator(u32 seed = 5489u) { Seed(seed); }

    void Seed(u32 value);
    u32 Next();

    // The process-wide generator; the application installs a freshly seeded one at start.
    static CRandomGenerator& Global();
    static void InstallGlobal(std::unique_ptr<CRandomGenerator> generator);

    // Maps a raw output to [0, 1] as Next() * 2^-32 rounded to f32.
    static f32 ToUnitFloat(u32 raw);

  private:
    void Twist();

    std::array<u32, 624> m_State{};
    u32 m_Index = 624;
};

// Next() of the global generator scaled to [0, 1]; the 128 largest raw values give exactly 1.0.
f32 RandomFloat();
} // namespace Zell
