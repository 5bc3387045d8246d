#pragma once

#include <cstdio>
#include <filesystem>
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

// A path in single quotes for the shell (the tests' temporary folders hold no quote).
inline std::string Quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}

// How often the text holds the part (a line of a log, say).
inline size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The command under a virtual display (xvfb-run). The display's own libraries (D-Bus, Mesa's
// software GL driver and its worker threads) are built without the sanitizers: a sanitizer build
// skips the leak check for this run and ignores the driver's own threads.
inline std::string UnderVirtualDisplay(const std::string& command)
{
    return "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "
           "TSAN_OPTIONS='suppressions=" MARIGOLD_FIXTURES_DIR "/Sanitizers/DisplayLibraries.tsan.supp' "
           "xvfb-run -a -s '-screen 0 1024x1024x24' " +
           command;
}

} // namespace AppTests
