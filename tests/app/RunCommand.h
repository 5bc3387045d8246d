#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace AppTests
{

struct CommandResult
{
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// Runs a shell command (already shell-safe) and gathers what it prints and its exit status.
inline CommandResult RunCommand(const std::string& command)
{
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace AppTests
