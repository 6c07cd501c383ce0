#pragma once

#include <memory>
#include <pugixml.hpp>

namespace Zell
{
class IWidgetAnimator;

// A new unread animator of the kind the element's "animatortype" attribute names: "envelope" or
// "script"; null for any other text, which the loaders skip.
std::shared_ptr<IWidgetAnimator> CreateAnimatorFromXml(const pugi::xml_node& element);
} // namespace Zell
