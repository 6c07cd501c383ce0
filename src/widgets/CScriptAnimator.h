#pragma once

#include "widgets/CAnimatorBase.h"

#include <string>

namespace Zell
{
// An animator of the data that carries a script text ("ScriptEffect") and has no behaviour: attaching it
// does nothing and it finishes at its first update. It cannot be cloned.
class CScriptAnimator : public CAnimatorBase
{
  public:
    // The record, then the text of the first "ScriptEffect" child (empty without one).
    void Read(const pugi::xml_node& element) override;
    void Attach(IWidget* widget) override { static_cast<void>(widget); }
    bool Update(u32 time) override
    {
        static_cast<void>(time);
        return false;
    }
    std::shared_ptr<IWidgetAnimator> Clone() const override { ThrowAbstractMethodCall(); }

    const std::string& GetScriptText() const { return m_ScriptText; }

  private:
    std::string m_ScriptText;
};
} // namespace Zell
