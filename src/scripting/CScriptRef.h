#pragma once

// Brings in Python.h as well.
#include <boost/python/object_fwd.hpp>

namespace Zell::Scripting
{
// The one owning handle for every script object the engine keeps. Live handles are
// listed so that the engine can release all of them while the interpreter still runs;
// after that every handle is empty and none of them touches the interpreter again.
class CScriptRef
{
  public:
    CScriptRef() noexcept = default;
    explicit CScriptRef(const boost::python::object& object);
    CScriptRef(const CScriptRef& other);
    CScriptRef(CScriptRef&& other) noexcept;
    CScriptRef& operator=(const CScriptRef& other);
    CScriptRef& operator=(CScriptRef&& other) noexcept;
    ~CScriptRef();

    // An empty handle stands for None.
    bool IsEmpty() const { return m_Object == nullptr; }
    bool IsNone() const;
    PyObject* Ptr() const { return m_Object; }
    // The object, or None for an empty handle; only while the interpreter runs.
    boost::python::object Get() const;
    void Reset();

    // Releases every live handle and refuses new objects from then on.
    static void ReleaseAll();

  private:
    void Hold(PyObject* object);
    // Takes over other's object, leaving other empty; this one is empty before.
    void TakeFrom(CScriptRef& other) noexcept;
    void Link();
    void Unlink();

    PyObject* m_Object = nullptr;
    CScriptRef* m_Prev = nullptr;
    CScriptRef* m_Next = nullptr;
};
} // namespace Zell::Scripting
