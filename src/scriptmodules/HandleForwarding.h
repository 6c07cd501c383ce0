#pragma once

namespace Zell::Scripting
{
// A free function for the binding layer that calls a member function on the engine object a
// handle finds: TForward<THandle, &CClass::Method>::Call(handle, arguments...). The handle's
// Get gives the object or throws when it is gone.
template <typename THandle, auto Method> struct TForward;

template <typename THandle, typename TResult, typename TClass, typename... TArgs, TResult (TClass::*Method)(TArgs...)>
struct TForward<THandle, Method>
{
    static TResult Call(const THandle& handle, TArgs... arguments) { return (handle.Get().*Method)(arguments...); }
};

template <typename THandle, typename TResult, typename TClass, typename... TArgs,
          TResult (TClass::*Method)(TArgs...) const>
struct TForward<THandle, Method>
{
    static TResult Call(const THandle& handle, TArgs... arguments) { return (handle.Get().*Method)(arguments...); }
};

} // namespace Zell::Scripting
