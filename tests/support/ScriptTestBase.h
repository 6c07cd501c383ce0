#pragma once

#include "ScriptFolder.h"
#include "TestApplication.h"
#include "scripting/CScriptEngine.h"
#include "scriptmodules/ScriptModules.h"

#include <boost/python.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ZellTest
{
// An application on the null driver whose interpreter runs a script package of the test's own.
// Each test runs in a process of its own, as the interpreter starts once per process.
class ScriptTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    void StartScripts(const std::string& startupSource = "import zell\n", const std::string& commandLine = "")
    {
        scripts.WriteModule("pystartup", startupSource);
        app = std::make_unique<TestApplication>(platform, commandLine);
        Zell::CScriptEngine::StartPython(Zell::Scripting::GetBuiltinModules());
    }

    // The script object an expression gives in the start-up module's namespace.
    boost::python::object Eval(const std::string& expression)
    {
        return Zell::CScriptEngine::CallScript(expression).Get();
    }

    // The log so far as the page shows it; every line, the last one too, ends with a line feed.
    std::string AppLog() const { return PageText(ApplicationFixtureBase::AppLog()) + "\n"; }

    ScriptFolder scripts;
    std::unique_ptr<TestApplication> app;
};
} // namespace ZellTest
