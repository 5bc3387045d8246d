#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

namespace Engine
{

// Opens a link in the desktop's browser. The link goes to the opener program (xdg-open) as its
// only argument, started directly, never through a shell, so no character of it is interpreted.
class UrlOpener
{
public:
    using Handler = std::function<void(const std::string& url)>;

    // Hands the link to the installed handler. Refuses (with an error line) a link that is
    // empty, starts with '-' (the opener would take it for an option) or holds a control
    // character; returns whether it was handed on.
    static bool Open(const std::string& url);

    // Replaces the default handler (tests install a fake); nullptr restores it.
    static void SetHandler(Handler handler);
    // The program the default handler starts ("xdg-open", found on PATH).
    static void SetProgram(std::string program);
    // Restores the default handler and program (between tests).
    static void Reset();

    // Starts program with url as its only argument; the child's process id, or -1 on failure.
    static pid_t Launch(const std::string& program, const std::string& url);
};

} // namespace Engine
