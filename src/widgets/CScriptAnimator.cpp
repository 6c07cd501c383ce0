/*
 * Reads the base record, then stores the script text without running it.
 */
#include "widgets/CScriptAnimator.h"

namespace Zell
{
void CScriptAnimator::Read(const pugi::xml_node& element)
{
    CAnimatorBase::Read(element);
    m_ScriptText = element.child("ScriptEffect").text().get();
}
} // namespace Zell
