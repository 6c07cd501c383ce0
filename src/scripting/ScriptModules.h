#pragma once

#include <Python.h>

// The initialisers of the two built-in script modules.
extern "C" PyObject* PyInit_zell();
extern "C" PyObject* PyInit_scenery();
