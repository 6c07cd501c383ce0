#pragma once

#include <boost/python/object_fwd.hpp>

namespace Zell
{
class IWidget;

namespace Scripting
{
// The script object of a scene's widget: a CTextWidget for a text widget, a CWidget for any other
// widget of that class, None for no widget, a widget of no scene or one of another class.
boost::python::object WrapWidget(IWidget* widget);

// The classes and the enum of the module "scenery", registered into the module being initialised.
void BindWidget();
void BindAlign();
void BindTextWidget();
} // namespace Scripting
} // namespace Zell
