/*
 * Lists the script modules built into the program, each with its initialiser, for the script
 * engine.
 */
#include "scriptmodules/ScriptModules.h"

namespace Zell::Scripting
{
std::vector<CScriptEngine::TBuiltinModule> GetBuiltinModules()
{
    return {{"zell", &PyInit_zell, "ZELL"}, {"scenery", &PyInit_scenery, "scenery"}};
}
} // namespace Zell::Scripting
