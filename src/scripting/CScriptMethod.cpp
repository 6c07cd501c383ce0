/*
 * Binds a method name to a script instance and calls the method through it. Bind comes first: it
 * interns the name and probes the instance, but keeps a flag and not the attribute. A failed
 * lookup in Get clears that flag, so later calls do nothing until Bind runs again.
 */
#include "scripting/CScriptMethod.h"

namespace Zell
{
void CScriptMethod::Bind(const Scripting::CScriptRef& instance, const std::string& name)
{
    m_Name = name;
    m_NameObject.Reset();
    m_Present = false;
    if (!CScriptEngine::IsRunning())
        return;
    PyObject* nameObject = PyUnicode_InternFromString(m_Name.c_str());
    if (nameObject == nullptr)
    {
        PyErr_Clear();
        return;
    }
    m_NameObject = Scripting::CScriptRef(boost::python::object(boost::python::handle<>(nameObject)));
    PyObject* attribute = PyObject_GetAttr(instance.Get().ptr(), nameObject);
    if (attribute == nullptr)
    {
        PyErr_Clear();
        return;
    }
    // The probe only asks whether the attribute exists, so its new reference is dropped.
    Py_DECREF(attribute);
    m_Present = true;
}

boost::python::object CScriptMethod::Get(const Scripting::CScriptRef& instance)
{
    PyObject* attribute = nullptr;
    // An empty instance is looked up as None, so Python never receives a null pointer.
    if (m_NameObject.IsEmpty())
        PyErr_Format(PyExc_AttributeError, "script method '%s' was never bound", m_Name.c_str());
    else
        attribute = PyObject_GetAttr(instance.IsEmpty() ? Py_None : instance.Ptr(), m_NameObject.Ptr());
    // Either branch above leaves a Python error pending when there is no attribute, as the throw
    // needs.
    if (attribute == nullptr)
    {
        m_Present = false;
        boost::python::throw_error_already_set();
    }
    return boost::python::object(boost::python::handle<>(attribute));
}

void CScriptMethod::Call(const Scripting::CScriptRef& instance)
{
    if (CanCall())
        Scripting::CallScriptObject(Get(instance));
}
} // namespace Zell
