/*
 * Picks the animator class by an exact, case-sensitive match of an XML attribute; pugixml gives an
 * empty string rather than null for a missing attribute, so strcmp always has text to compare.
 */
#include "widgets/AnimatorFactory.h"

#include "widgets/CEnvelopeAnimator.h"
#include "widgets/CScriptAnimator.h"

#include <cstring>

namespace Zell
{
std::shared_ptr<IWidgetAnimator> CreateAnimatorFromXml(const pugi::xml_node& element)
{
    const char* type = element.attribute("animatortype").value();
    if (std::strcmp(type, "envelope") == 0)
        return std::make_shared<CEnvelopeAnimator>();
    if (std::strcmp(type, "script") == 0)
        return std::make_shared<CScriptAnimator>();
    return nullptr;
}
} // namespace Zell
