#pragma once

#include "scripting/CScriptEngine.h"

#include <Python.h>
#include <vector>

// The initialisers of the two built-in script modules.
extern "C" PyObject* PyInit_zell();
extern "C" PyObject* PyInit_scenery();

namespace Zell::Scripting
{
// "zell" and "scenery", in the order they are registered.
std::vector<CScriptEngine::TBuiltinModule> GetBuiltinModules();
} // namespace Zell::Scripting
