#pragma once

#include "core/Types.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace Zell::Platform
{
// Starts a program with an argument vector (arguments[0] is its name), never through a shell.
// The child gets this process's environment and working folder and no descriptor beyond
// standard input, output and error. With searchPath the program is looked up in PATH.
// Returns the child's process id, or -1 when it could not be started.
pid_t SpawnProgram(const std::string& program, const std::vector<std::string>& arguments, bool searchPath);

// Waits up to timeoutMs for the child to end; its exit code, or -1 when it is still running
// (it is left to run) or did not exit normally.
int WaitForProgram(pid_t pid, u32 timeoutMs);

// Reaps the child if it has ended; true when it has.
bool ReapProgram(pid_t pid);
} // namespace Zell::Platform
