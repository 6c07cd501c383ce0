#pragma once

#include "scripting/CScriptRef.h"

#include <string>
#include <vector>

namespace Zell
{
// The host of the embedded interpreter. The application keeps one engine object for the run;
// every operation is static.
class CScriptEngine
{
  public:
    // A module built into the program, registered before the interpreter starts.
    struct TBuiltinModule
    {
        const char* name;
        PyObject* (*initialiser)();
        // The name a failed registration is logged with.
        const char* logName;
    };

    // Registers the built-in modules, starts the interpreter, sends its output streams to the
    // application log, lets quit signals interrupt scripts with KeyboardInterrupt and imports the
    // start-up module.
    static void StartPython(const std::vector<TBuiltinModule>& modules);
    // Releases every script object the engine keeps, then finalises the interpreter.
    static void FinalizePython();
    // True from a successful start until finalisation begins; no call goes into Python otherwise.
    static bool IsRunning();

    // Imports "scripts." + name; a failure is reported and ends the run with exit code 1, unless
    // a quit was asked for: the quit then goes on and the result is None.
    static Scripting::CScriptRef Import(const std::string& name);
    // Evaluates one expression in the start-up module's namespace; None on empty text or error.
    static Scripting::CScriptRef CallScript(const std::string& text);
    // The truth value of an expression evaluated as CallScript does; false on empty text or error.
    static bool CallScriptBool(const std::string& text);
    // Executes statements in the start-up module's namespace; errors are reported.
    static void ExecScript(const std::string& text);
    // Logs and clears the pending script error with its traceback, if there is one.
    static void ReportScriptError(const std::string& context);

    // Compiles body as a function name(self[, parameters]) in a copy of the class's attribute
    // dictionary and returns it; None when compilation fails (the error is reported).
    static Scripting::CScriptRef GenerateClassMember(const Scripting::CScriptRef& targetClass, const std::string& name,
                                                     const std::string& parameters, const std::string& body);
    // The source text GenerateClassMember compiles.
    static std::string MakeClassMemberSource(const std::string& name, const std::string& parameters,
                                             const std::string& body);

    // The process's initial working folder, where the package "scripts" lies.
    static std::string GetStartFolder();
};
} // namespace Zell
