/*
 * Spawns a program with its stdout and stderr joined in one pipe and gathers what it prints into a
 * single growing buffer. ReadSome is the only reader of that pipe: waiting for a line, waiting for
 * the end and stopping all go through it, so the buffer grows while any of them runs. Live memory
 * and processor figures come from /proc and exist only until the child is reaped. Reap then
 * records the final figures and the exit status, and sets the flag that keeps later calls from
 * signalling a process id the system may have given away.
 */
#include "bench/Play/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace PlayBench
{

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& extraEnvironment)
{
    int pipeFds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copies that adddup2
    // makes on stdout and stderr don't inherit the flag and stay open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for the child's output");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    std::vector<std::string> arguments{program};
    arguments.insert(arguments.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken only once the vector is complete: a later insertion could move the
    // strings and leave them dangling.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The extra entries go before the inherited ones, so a lookup that takes the first match, as
    // getenv commonly does, finds the extra value when a name occurs twice.
    std::vector<std::string> environment(extraEnvironment);
    for (char** entry = environ; *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    // Taken before the spawn, so the measured times include creating the process and loading the
    // program.
    m_Start = Clock::now();
    const int failed = posix_spawnp(&m_Pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // posix_spawnp returns the error number itself, hence strerror(failed) and not errno. The
    // write end is already closed here in either case; while this process held it, the pipe would
    // never report its end.
    if (failed != 0)
    {
        ::close(pipeFds[0]);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(failed));
    }
    m_Output_fd = pipeFds[0];
}

ChildProcess::~ChildProcess()
{
    if (!m_Reaped && m_Pid > 0)
    {
        ::kill(m_Pid, SIGKILL);
        // Blocks until the killed child is collected, so no zombie outlives the object.
        Reap(true);
    }
    if (m_Output_fd >= 0)
        ::close(m_Output_fd);
}

bool ChildProcess::ReadSome(Clock::time_point deadline)
{
    if (m_Output_fd < 0)
        return false;
    // Clamped to 0 below, because a negative timeout would make poll wait without limit.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd fd{m_Output_fd, POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(std::max<long long>(0, left))) <= 0)
        return true;
    char buffer[4096];
    const ssize_t n = ::read(m_Output_fd, buffer, sizeof buffer);
    if (n <= 0)
    {
        ::close(m_Output_fd);
        m_Output_fd = -1;
        return false;
    }
    m_Output.append(buffer, static_cast<size_t>(n));
    return true;
}

std::optional<double> ChildProcess::WaitForLine(const std::string& text,
                                                std::chrono::duration<double> timeout)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
    while (true)
    {
        // A match may start in the last text.size() - 1 characters scanned before, never at or before
        // the last match.
        const size_t overlap = text.empty() ? 0 : text.size() - 1;
        // After a match of 12 characters at 100, m_Scanned is 112 and the overlap 11, so the next
        // search starts at 101.
        const size_t at = m_Output.find(text, m_Scanned > overlap ? m_Scanned - overlap : 0);
        if (at != std::string::npos)
        {
            m_Found = at;
            // The rest of its line, so that FoundLine has it whole.
            while (m_Output.find('\n', at) == std::string::npos && ReadSome(deadline))
            {
            }
            m_Scanned = at + text.size();
            return std::chrono::duration<double>(Clock::now() - m_Start).count();
        }
        m_Scanned = m_Output.size();
        if (Clock::now() >= deadline || !ReadSome(deadline))
            return std::nullopt;
    }
}

std::string ChildProcess::FoundLine() const
{
    if (m_Found == std::string::npos)
        return {};
    const size_t begin = m_Output.rfind('\n', m_Found);
    const size_t from = begin == std::string::npos ? 0 : begin + 1;
    const size_t end = m_Output.find('\n', m_Found);
    return m_Output.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

ChildProcess::Resident ChildProcess::ResidentNow() const
{
    // "VmRSS:   123456 kB", "RssAnon:   2345 kB" and "VmHWM:   234567 kB" of the child's status.
    std::ifstream status("/proc/" + std::to_string(m_Pid) + "/status");
    Resident resident;
    std::string line;
    while (std::getline(status, line))
    {
        std::istringstream fields(line);
        std::string name;
        double kB = 0.0;
        if (!(fields >> name >> kB))
            continue;
        if (name == "VmRSS:")
            resident.Bytes = kB * 1024.0;
        else if (name == "RssAnon:")
            resident.AnonymousBytes = kB * 1024.0;
        else if (name == "VmHWM:")
            resident.PeakBytes = kB * 1024.0;
    }
    return resident;
}

double ChildProcess::CpuSeconds() const
{
    std::ifstream stat("/proc/" + std::to_string(m_Pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command's name in parentheses; utime and stime are the 14th and 15th.
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
        return 0.0;
    // The name may itself hold spaces or parentheses, hence the last one. Skipping ") " leaves
    // field 3 first, where the count below starts. At 100 ticks a second, 250 user and 50 system
    // ticks give 3 s.
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    double ticks = 0.0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
    {
        if (i >= 14)
            ticks += std::stod(field);
    }
    return ticks / double(::sysconf(_SC_CLK_TCK));
}

void ChildProcess::Reap(bool block)
{
    int status = 0;
    rusage usage{};
    const pid_t done = ::wait4(m_Pid, &status, block ? 0 : WNOHANG, &usage);
    // With WNOHANG a child still running yields 0, and nothing is recorded.
    if (done != m_Pid)
        return;
    m_Reaped = true;
    // A child ended by a signal has no exit code and keeps -1.
    m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m_TotalCpu = double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6 +
                 double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6;
    m_PeakResident = double(usage.ru_maxrss) * 1024.0;
}

void ChildProcess::Wait(std::chrono::duration<double> timeout)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
    while (!m_Reaped && Clock::now() < deadline)
    {
        // The output is drained so that the child never blocks on a full pipe.
        if (!ReadSome(std::min(deadline, Clock::now() + std::chrono::milliseconds(20))))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Reap(false);
    }
    if (!m_Reaped)
        Stop();
}

void ChildProcess::Stop()
{
    if (m_Reaped)
        return;
    ::kill(m_Pid, SIGTERM);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (!m_Reaped && Clock::now() < deadline)
    {
        // Once the output has ended ReadSome returns at once, and the sleep keeps this loop from
        // spinning until the child exits.
        if (!ReadSome(Clock::now() + std::chrono::milliseconds(20)))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Reap(false);
    }
    if (!m_Reaped)
    {
        ::kill(m_Pid, SIGKILL);
        Reap(true);
    }
}

} // namespace PlayBench
