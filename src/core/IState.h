#pragma once

namespace Zell::Internal
{
template <typename Owner> class IState
{
  public:
    virtual ~IState() = default;
    virtual void Enter(Owner& owner) = 0;
    virtual void Exit(Owner& owner) = 0;
    // False when the state has finished.
    virtual bool Update(Owner& owner) = 0;
};
} // namespace Zell::Internal
