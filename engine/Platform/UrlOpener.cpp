/*
 * Checks a link and passes it either to an installed handler or to an opener program started as a
 * child process. Handler and program name are process-wide, each in its own guarded holder, and
 * are read anew for each link.
 */
#include "engine/Platform/UrlOpener.h"

#include "engine/Core/Debug.h"
#include "engine/Platform/Guarded.h"

#include <algorithm>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <utility>

extern char** environ;

namespace Engine
{
namespace
{
constexpr const char* DEFAULT_PROGRAM = "xdg-open";

Guarded<UrlOpener::Handler>& InstalledHandler()
{
    static Guarded<UrlOpener::Handler> handler;
    return handler;
}

Guarded<std::string>& Program()
{
    static Guarded<std::string> program{DEFAULT_PROGRAM};
    return program;
}

bool IsSafeArgument(const std::string& url)
{
    if (url.empty() || url.front() == '-')
        return false;
    // The cast keeps UTF-8 bytes from 0x80 up out of the control range, where a signed char would
    // put them.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Starts the opener and reaps it in the background, so no finished child is left behind.
void LaunchAndReap(const std::string& url)
{
    const std::string program = Program().Get();
    const pid_t child = UrlOpener::Launch(program, url);
    if (child < 0)
    {
        Debug::LogError("Could not start " + program + " to open a link");
        return;
    }
    // waitpid blocks until the opener exits, so it runs on a detached thread and the caller goes
    // on at once. The id is captured by value because this function returns first.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
} // namespace

bool UrlOpener::Open(const std::string& url)
{
    if (!IsSafeArgument(url))
    {
        Debug::LogError("Refused to open a malformed link");
        return false;
    }
    if (const Handler handler = InstalledHandler().Get())
        handler(url);
    else
        LaunchAndReap(url);
    // True means the link was passed on; a program that failed to start is only logged.
    return true;
}

void UrlOpener::SetHandler(Handler handler)
{
    InstalledHandler().Set(std::move(handler));
}

void UrlOpener::SetProgram(std::string program)
{
    Program().Set(std::move(program));
}

void UrlOpener::Reset()
{
    SetHandler(nullptr);
    SetProgram(DEFAULT_PROGRAM);
}

pid_t UrlOpener::Launch(const std::string& program, const std::string& url)
{
    // argv needs writable char pointers, hence the local copies. By convention the first entry is
    // the program itself, and null ends the list.
    std::string programArg = program;
    std::string urlArg = url;
    char* argv[] = {programArg.data(), urlArg.data(), nullptr};
    pid_t child = -1;
    // Returns an error number rather than setting errno; zero is success.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return -1;
    return child;
}

} // namespace Engine
