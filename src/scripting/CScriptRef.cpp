/*
 * Keeps owned references to Python objects on one global doubly linked list. A handle is on the
 * list exactly while it holds an object: Hold and TakeFrom link it, Reset unlinks it, and the
 * constructors, assignments and destructor work through these three.
 */
#include "scripting/CScriptRef.h"

#include <boost/python/object.hpp>

namespace Zell::Scripting
{
namespace
{
// The live handles, and whether new objects may still be held.
CScriptRef* g_FirstLive = nullptr;
bool g_Closed = false;
} // namespace

CScriptRef::CScriptRef(const boost::python::object& object)
{
    Hold(object.ptr());
}

CScriptRef::CScriptRef(const CScriptRef& other)
{
    Hold(other.m_Object);
}

CScriptRef::CScriptRef(CScriptRef&& other) noexcept
{
    TakeFrom(other);
}

CScriptRef& CScriptRef::operator=(const CScriptRef& other)
{
    if (this != &other && m_Object != other.m_Object)
    {
        // The copy takes its reference before the old object is released, because that release may
        // run script code that changes other.
        CScriptRef copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CScriptRef& CScriptRef::operator=(CScriptRef&& other) noexcept
{
    if (this != &other)
    {
        Reset();
        TakeFrom(other);
    }
    return *this;
}

CScriptRef::~CScriptRef()
{
    Reset();
}

bool CScriptRef::IsNone() const
{
    return m_Object == nullptr || m_Object == Py_None;
}

boost::python::object CScriptRef::Get() const
{
    if (m_Object == nullptr)
        return boost::python::object();
    return boost::python::object(boost::python::handle<>(boost::python::borrowed(m_Object)));
}

void CScriptRef::Reset()
{
    if (m_Object == nullptr)
        return;
    Unlink();
    PyObject* object = m_Object;
    m_Object = nullptr;
    // Last: releasing may run script code that touches this handle again.
    Py_DECREF(object);
}

void CScriptRef::ReleaseAll()
{
    // Set before the loop: script code run by a release can then put no new object into a handle,
    // so the list can be emptied.
    g_Closed = true;
    // Releasing may free objects whose own handles then leave the list.
    while (g_FirstLive != nullptr)
        g_FirstLive->Reset();
}

void CScriptRef::Hold(PyObject* object)
{
    if (object == nullptr || g_Closed)
        return;
    Py_INCREF(object);
    m_Object = object;
    Link();
}

void CScriptRef::TakeFrom(CScriptRef& other) noexcept
{
    if (other.m_Object == nullptr)
        return;
    // The reference count stays as it is, but the list links handles by address, so other has to
    // leave it and this one enter.
    other.Unlink();
    m_Object = other.m_Object;
    other.m_Object = nullptr;
    Link();
}

void CScriptRef::Link()
{
    m_Prev = nullptr;
    m_Next = g_FirstLive;
    if (g_FirstLive != nullptr)
        g_FirstLive->m_Prev = this;
    g_FirstLive = this;
}

// Only for a handle that is on the list: with no predecessor it counts as the head, so an unlisted
// one would overwrite the head with null and lose the others. Callers test m_Object first.
void CScriptRef::Unlink()
{
    if (m_Prev != nullptr)
        m_Prev->m_Next = m_Next;
    else
        g_FirstLive = m_Next;
    if (m_Next != nullptr)
        m_Next->m_Prev = m_Prev;
    m_Prev = m_Next = nullptr;
}
} // namespace Zell::Scripting
