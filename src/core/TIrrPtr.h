#pragma once

#include <utility>

namespace Zell
{
// Holds one reference of a reference-counted Irrlicht object and drops it when destroyed.
template <typename T> class TIrrPtr
{
  public:
    TIrrPtr() = default;
    // Takes over a reference the caller already holds (from a create... call).
    explicit TIrrPtr(T* object) : m_Object(object) {}
    TIrrPtr(const TIrrPtr& other) : m_Object(other.m_Object)
    {
        if (m_Object != nullptr)
            m_Object->grab();
    }
    TIrrPtr(TIrrPtr&& other) noexcept : m_Object(std::exchange(other.m_Object, nullptr)) {}
    TIrrPtr& operator=(TIrrPtr other) noexcept
    {
        std::swap(m_Object, other.m_Object);
        return *this;
    }
    ~TIrrPtr() { Reset(); }

    // Grabs a reference of its own to an object someone else holds.
    static TIrrPtr Share(T* object)
    {
        if (object != nullptr)
            object->grab();
        return TIrrPtr(object);
    }

    void Reset()
    {
        if (m_Object != nullptr)
            m_Object->drop();
        m_Object = nullptr;
    }
    // Gives the reference back to the caller.
    T* Release() { return std::exchange(m_Object, nullptr); }

    T* Get() const { return m_Object; }
    T* operator->() const { return m_Object; }
    T& operator*() const { return *m_Object; }
    explicit operator bool() const { return m_Object != nullptr; }

  private:
    T* m_Object = nullptr;
};
} // namespace Zell
