/*
 * Makes script Vec2f objects that work on a widget's field instead of a vector of their own. Make
 * builds an instance of the registered Vec2f class with this holder inside, and Boost.Python then
 * asks holds for the address each time it needs the C++ vector.
 */
#include "scriptmodules/CWidgetVectorHolder.h"

#include "widgets/CWidget.h"

#include <boost/python.hpp>
#include <boost/python/object/make_instance.hpp>
#include <new>

namespace bp = boost::python;

namespace Zell::Scripting
{
namespace
{
struct TFieldOf
{
    const CWidgetHandle& widget;
    CWidgetVectorHolder::Field field;
};

// Builds the script object of the class Vec2f with this holder in its storage.
struct TMakeWidgetVector : bp::objects::make_instance_impl<Vec2f, CWidgetVectorHolder, TMakeWidgetVector>
{
    static PyTypeObject* get_class_object(const TFieldOf&)
    {
        // Raises a Python error if the class Vec2f has not been registered yet.
        return bp::converter::registered<Vec2f>::converters.get_class_object();
    }

    static CWidgetVectorHolder* construct(void* storage, PyObject*, const TFieldOf& source)
    {
        return new (storage) CWidgetVectorHolder(source.widget, source.field);
    }
};
} // namespace

// The first value is read through Get, so making a vector for a widget that is gone throws.
CWidgetVectorHolder::CWidgetVectorHolder(const CWidgetHandle& widget, Field field)
    : m_Widget(widget), m_Field(field), m_LastSeen(field(widget.Get()))
{
}

void* CWidgetVectorHolder::holds(bp::type_info type, bool nullPointerOnly)
{
    if (nullPointerOnly || type != bp::type_id<Vec2f>())
        return nullptr;
    CWidget* widget = m_Widget.Find();
    // From here on scripts read and write the kept copy, and no widget changes.
    if (widget == nullptr)
        return &m_LastSeen;
    Vec2f& field = m_Field(*widget);
    // Copied before the caller writes through the returned pointer: if the field is (1, 2) and a
    // script sets x to 5, the copy stays (1, 2) until the next use.
    m_LastSeen = field;
    return &field;
}

bp::object CWidgetVectorHolder::Make(const CWidgetHandle& widget, Field field)
{
    const TFieldOf source{widget, field};
    return bp::object(bp::handle<>(TMakeWidgetVector::execute(source)));
}
} // namespace Zell::Scripting
