#include "ScriptAbsences.h"

#include "GameRunner.h"
#include "PlayScript.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace App
{

namespace
{
// The start running now, so that a stop asked of this process reaches it.
volatile sig_atomic_t g_Start = 0;

void PassOn(int signal)
{
    if (g_Start > 0)
        ::kill(pid_t(g_Start), signal);
}

// Writes the whole record; false when the pipe would not take it.
bool WriteResume(int fd, const ScriptResume& resume)
{
    return ::write(fd, &resume, sizeof resume) == ssize_t(sizeof resume);
}

bool ReadResume(int fd, ScriptResume& resume)
{
    size_t read = 0;
    auto* bytes = reinterpret_cast<char*>(&resume);
    while (read < sizeof resume)
    {
        const ssize_t got = ::read(fd, bytes + read, sizeof resume - read);
        if (got <= 0)
            return false;
        read += size_t(got);
    }
    return true;
}

int ExitStatus(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
} // namespace

int RunWithAbsences(const Engine::LaunchOptions& options)
{
    if (options.script.empty() || !PlayScript::HasAbsence(options.script))
        return RunGame(options).Status;
    std::signal(SIGINT, PassOn);
    std::signal(SIGTERM, PassOn);
    ScriptResume resume;
    for (;;)
    {
        int channel[2];
        if (::pipe(channel) != 0)
        {
            std::perror("marigold: no pipe for the next start");
            return 1;
        }
        std::cout.flush();
        std::fflush(nullptr);
        const pid_t start = ::fork();
        if (start < 0)
        {
            std::perror("marigold: the game cannot start");
            return 1;
        }
        if (start == 0)
        {
            // The start itself: it ends as the game always does, through main.
            ::close(channel[0]);
            const RunOutcome outcome = RunGame(options, resume);
            if (outcome.Next && !WriteResume(channel[1], *outcome.Next))
                std::cerr << "marigold: the next start was not handed on\n";
            ::close(channel[1]);
            return outcome.Status;
        }
        g_Start = start;
        ::close(channel[1]);
        ScriptResume next;
        const bool away = ReadResume(channel[0], next);
        ::close(channel[0]);
        int status = 0;
        while (::waitpid(start, &status, 0) < 0 && errno == EINTR)
        {
        }
        g_Start = 0;
        const int code = ExitStatus(status);
        if (!away || code != 0)
            return code;
        std::cout << "marigold: the player comes back; the game starts again at script step " << next.Step + 1
                  << std::endl;
        resume = next;
    }
}

} // namespace App
