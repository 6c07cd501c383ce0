#pragma once

#include "core/Vec2.h"
#include "scriptmodules/CWidgetHandle.h"

#include <boost/python/instance_holder.hpp>
#include <boost/python/object.hpp>

namespace Zell::Scripting
{
// The holder inside a script Vec2f that stands for a vector field of a widget (its position or
// size): every use of the script object reads and writes the widget's field itself, found again
// through the widget's handle. Once the widget is gone the object keeps the value it last saw.
class CWidgetVectorHolder : public boost::python::instance_holder
{
  public:
    // The widget field the vector stands for.
    using Field = Vec2f& (*)(CWidget& widget);

    CWidgetVectorHolder(const CWidgetHandle& widget, Field field);

    void* holds(boost::python::type_info type, bool nullPointerOnly) override;

    // A new script Vec2f over the field.
    static boost::python::object Make(const CWidgetHandle& widget, Field field);

  private:
    CWidgetHandle m_Widget;
    Field m_Field;
    Vec2f m_LastSeen;
};
} // namespace Zell::Scripting
