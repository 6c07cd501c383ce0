#include "scripting/CScriptEngine.h"

#include "core/CHtmlLog.h"
#include "core/IApplication.h"
#include "core/XProcessExit.h"
#include "platform/CQuitSignals.h"

#include <boost/filesystem.hpp>
#include <boost/python.hpp>
#include <csignal>

namespace bp = boost::python;

namespace Zell
{
namespace
{
bool g_Running = false;
// The module "scripts.pystartup"; its namespace is where CallScript and ExecScript run.
Scripting::CScriptRef g_StartupModule;

CHtmlLog& Log()
{
    return g_Application->Log();
}

[[noreturn]] void ShowImportFailureAndExit()
{
    g_Application->ShowSystemMessageBox("Module import failed. Read log.", "Fatal error");
    throw XProcessExit(1);
}

void RegisterModule(const char* name, PyObject* (*initialiser)(), const char* logName)
{
    if (PyImport_AppendInittab(name, initialiser) == -1)
    {
        Log().BeginError() << "ScriptEngine: Module '" << logName << "' registration failed";
        throw XProcessExit(1);
    }
}

// Isolated from the environment, in UTF-8 mode, without signal handlers, and leaving the
// process's C locale as it is.
PyStatus InitialiseInterpreter()
{
    PyPreConfig preConfig;
    PyPreConfig_InitIsolatedConfig(&preConfig);
    preConfig.utf8_mode = 1;
    PyStatus status = Py_PreInitialize(&preConfig);
    if (PyStatus_Exception(status))
        return status;

    PyConfig config;
    PyConfig_InitIsolatedConfig(&config);
    status = Py_InitializeFromConfig(&config);
    PyConfig_Clear(&config);
    return status;
}

// "scripts.<name>" imports from the start folder.
void PutStartFolderOnPath()
{
    const std::string folder = CScriptEngine::GetStartFolder();
    bp::object entry(bp::handle<>(PyUnicode_DecodeFSDefaultAndSize(folder.data(), folder.size())));
    bp::import("sys").attr("path").attr("insert")(0, entry);
}

// Puts the process's own handler of a signal back after the interpreter has set one.
class CKeptSignalHandler
{
  public:
    explicit CKeptSignalHandler(int signal) : m_Signal(signal) { sigaction(m_Signal, nullptr, &m_Kept); }
    CKeptSignalHandler(const CKeptSignalHandler&) = delete;
    CKeptSignalHandler& operator=(const CKeptSignalHandler&) = delete;
    ~CKeptSignalHandler() { sigaction(m_Signal, &m_Kept, nullptr); }

  private:
    int m_Signal;
    struct sigaction m_Kept = {};
};

// Called from the quit signals' handler: the script that runs, or else the next one to run,
// raises KeyboardInterrupt.
void InterruptRunningScript()
{
    PyErr_SetInterruptEx(SIGINT);
}

// The interpreter keeps no handler of its own: its SIGINT entry only names the Python handler
// that raises KeyboardInterrupt, which a quit request then sets off.
void RouteQuitRequestsToScripts()
{
    const CKeptSignalHandler kept(SIGINT);
    bp::object signal = bp::import("signal");
    signal.attr("signal")(bp::object(signal.attr("SIGINT")), bp::object(signal.attr("default_int_handler")));
    Platform::CQuitSignals::SetInterruptHook(&InterruptRunningScript);
    // A request that came before the hook was set has not reached the scripts yet.
    if (Platform::CQuitSignals::IsQuitRequested())
        InterruptRunningScript();
}

void RedirectOutputStreams()
{
    bp::object loggerClass = bp::import("zell").attr("PyAppLogger");
    bp::object sys = bp::import("sys");
    sys.attr("stdout") = loggerClass();
    sys.attr("stderr") = loggerClass();
}
} // namespace

void CScriptEngine::StartPython(const std::vector<TBuiltinModule>& modules)
{
    Log() << "Starting Python";
    for (const TBuiltinModule& module : modules)
        RegisterModule(module.name, module.initialiser, module.logName);

    const PyStatus status = InitialiseInterpreter();
    if (PyStatus_Exception(status))
    {
        Log().BeginError() << "ScriptEngine: Python initialisation failed: "
                           << (status.err_msg != nullptr ? status.err_msg : "");
        throw XProcessExit(1);
    }
    g_Running = true;

    try
    {
        PutStartFolderOnPath();
        RedirectOutputStreams();
        RouteQuitRequestsToScripts();
    }
    catch (const bp::error_already_set&)
    {
        ReportScriptError("ScriptEngine::StartPython");
        ShowImportFailureAndExit();
    }
    g_StartupModule = Import("pystartup");
}

void CScriptEngine::FinalizePython()
{
    if (!g_Running)
        return;
    Platform::CQuitSignals::SetInterruptHook(nullptr);
    // A quit request that came while no script ran would interrupt what finalising runs.
    if (PyErr_CheckSignals() != 0)
        PyErr_Clear();
    // Released while the interpreter can still run what releasing them sets off.
    g_StartupModule.Reset();
    Scripting::CScriptRef::ReleaseAll();
    g_Running = false;
    // Finalising resets SIGINT to its default, which would let a second Ctrl-C cut the shutdown short.
    const CKeptSignalHandler kept(SIGINT);
    Py_FinalizeEx();
}

bool CScriptEngine::IsRunning()
{
    return g_Running;
}

std::string CScriptEngine::GetStartFolder()
{
    // Cached at its first use in the process; the entry function asks for it first.
    return boost::filesystem::initial_path().string();
}

Scripting::CScriptRef CScriptEngine::Import(const std::string& name)
{
    Log() << "[Python] Importing module '" << name << "'";
    if (!g_Running)
        return {};
    try
    {
        return Scripting::CScriptRef(bp::import(("scripts." + name).c_str()));
    }
    catch (const bp::error_already_set&)
    {
        const boost::filesystem::path source = boost::filesystem::path(GetStartFolder()) / "scripts" / (name + ".py");
        ReportScriptError("ScriptEngine::Import " + source.string());
        // Interrupted by a quit request: the quit goes on, without a message to close first.
        if (Platform::CQuitSignals::IsQuitRequested())
            return {};
        ShowImportFailureAndExit();
    }
}

Scripting::CScriptRef CScriptEngine::CallScript(const std::string& text)
{
    if (text.empty() || !g_Running)
        return {};
    try
    {
        bp::object scope = g_StartupModule.Get().attr("__dict__");
        return Scripting::CScriptRef(bp::eval(text.c_str(), scope, scope));
    }
    catch (const bp::error_already_set&)
    {
        ReportScriptError("CScriptEngine.CallScript: " + text);
        return {};
    }
}

bool CScriptEngine::CallScriptBool(const std::string& text)
{
    const Scripting::CScriptRef result = CallScript(text);
    if (result.IsEmpty())
        return false;
    const int truth = PyObject_IsTrue(result.Ptr());
    if (truth < 0)
        ReportScriptError("CScriptEngine.CallScript: " + text);
    return truth == 1;
}

void CScriptEngine::ExecScript(const std::string& text)
{
    if (text.empty() || !g_Running)
        return;
    try
    {
        bp::object scope = g_StartupModule.Get().attr("__dict__");
        bp::exec(text.c_str(), scope, scope);
    }
    catch (const bp::error_already_set&)
    {
        ReportScriptError("CScriptEngine.ExecScript: " + text);
    }
}

void CScriptEngine::ReportScriptError(const std::string& context)
{
    if (!g_Running || PyErr_Occurred() == nullptr)
        return;
    Log().BeginError() << "Script error in " << context;
    // The traceback goes to sys.stderr, which is a logger, so it reaches the log line by line.
    PyErr_Print();
}

std::string CScriptEngine::MakeClassMemberSource(const std::string& name, const std::string& parameters,
                                                 const std::string& body)
{
    std::string source = "def " + name + "(self";
    if (!parameters.empty())
        source += ", " + parameters;
    source += "):\n";
    std::string::size_type start = 0;
    while (true)
    {
        const std::string::size_type end = body.find('\n', start);
        source += "    " + body.substr(start, end == std::string::npos ? std::string::npos : end - start) + "\n";
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (body.empty())
        source += "    pass\n";
    return source;
}

Scripting::CScriptRef CScriptEngine::GenerateClassMember(const Scripting::CScriptRef& targetClass,
                                                         const std::string& name, const std::string& parameters,
                                                         const std::string& body)
{
    if (!g_Running)
        return {};
    const std::string source = MakeClassMemberSource(name, parameters, body);
    try
    {
        // A class's own attribute dictionary is read-only: the function lives in a copy.
        bp::dict scope(targetClass.Get().attr("__dict__"));
        bp::exec(source.c_str(), scope, scope);
        return Scripting::CScriptRef(scope.get(name));
    }
    catch (const bp::error_already_set&)
    {
        ReportScriptError("ScriptEngine.GenerateClassMember:" + name);
        return {};
    }
}
} // namespace Zell
