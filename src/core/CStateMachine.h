#pragma once

#include "core/IState.h"

#include <memory>
#include <vector>

namespace Zell::Internal
{
// Holds at most one current state. A replaced state is exited at once but freed only by
// CollectRetired, so a state may replace itself from inside its own Update.
template <typename Owner> class CStateMachine
{
  public:
    using State = IState<Owner>;

    explicit CStateMachine(Owner& owner) : m_Owner(owner) {}
    CStateMachine(const CStateMachine&) = delete;
    CStateMachine& operator=(const CStateMachine&) = delete;

    void SetState(std::unique_ptr<State> state)
    {
        if (m_Current)
        {
            m_Current->Exit(m_Owner);
            m_Retired.push_back(std::move(m_Current));
        }
        m_Current = std::move(state);
        if (m_Current)
            m_Current->Enter(m_Owner);
    }

    State* GetState() const { return m_Current.get(); }
    bool HasState() const { return m_Current != nullptr; }
    Owner& GetOwner() const { return m_Owner; }

    void CollectRetired() { m_Retired.clear(); }

  private:
    Owner& m_Owner;
    std::unique_ptr<State> m_Current;
    std::vector<std::unique_ptr<State>> m_Retired;
};
} // namespace Zell::Internal
