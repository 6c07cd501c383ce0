#pragma once

#include "core/GuidT.h"
#include "scripting/CScriptHandler.h"

#include <string>

namespace Zell
{
// Compiles a record's script text over the scene's class as prefix + the record's identifier
// in 32 hexadecimal digits; an empty text leaves the handler as it is.
template <typename Tag>
void CompileRecordHandler(CScriptHandler& handler, const char* prefix, const GuidT<Tag>& record,
                          const Scripting::CScriptRef& scriptClass, const std::string& text)
{
    if (!text.empty())
        handler.Compile(record.ToPrefixedName(prefix), scriptClass, text);
}
} // namespace Zell
