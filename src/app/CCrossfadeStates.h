#pragma once

#include "core/IState.h"
#include "core/Types.h"

namespace Zell
{
class CApplication;
}

namespace Zell::Internal
{
constexpr u32 CROSSFADE_DURATION_MS = 400;

// Fades to black over 400 ms from the level reached, then switches the main scene.
class CCrossfadeState_FADEOUT : public IState<CApplication>
{
  public:
    void Enter(CApplication& owner) override;
    void Exit(CApplication& owner) override;
    bool Update(CApplication& owner) override;

  private:
    u32 m_Start = 0;
    u32 m_End = 0;
};

// Fades the black overlay away over 400 ms from the level reached.
class CCrossfadeState_FADEIN : public IState<CApplication>
{
  public:
    void Enter(CApplication& owner) override;
    void Exit(CApplication& owner) override;
    bool Update(CApplication& owner) override;

  private:
    u32 m_Start = 0;
    u32 m_End = 0;
};
} // namespace Zell::Internal
