#pragma once

// A whole program run as a child process for the start-up and window figures: started with
// posix_spawn, its output read line by line as it comes, its processor time read from /proc while
// it runs, and its own accounting (processor time, peak resident memory) when it ends.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace PlayBench
{

class ChildProcess
{
public:
    using Clock = std::chrono::steady_clock;

    // Starts program with args; extraEnvironment ("NAME=value") is added to this process's.
    // Throws std::runtime_error when it cannot be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& extraEnvironment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads output until a line containing text, at most timeout; the seconds from the start to
    // that line, or nullopt (the child ended or the time ran out).
    std::optional<double> WaitForLine(const std::string& text, std::chrono::duration<double> timeout);
    // The line that held the text WaitForLine found last (without its end of line).
    std::string FoundLine() const;
    // Processor seconds (user and system) the child has used so far.
    double CpuSeconds() const;
    // The child's resident memory now in bytes: the whole set, the part not backed by files (heap,
    // stacks, anonymous maps: what a leak grows), and the peak of the whole set so far. The peak is
    // the program's own: the accounting's peak (PeakResidentBytes) starts from this process's
    // resident set, which the spawned child shares until it runs its program.
    struct Resident
    {
        double Bytes = 0.0;
        double AnonymousBytes = 0.0;
        double PeakBytes = 0.0;
    };
    Resident ResidentNow() const;
    // Asks the child to quit (SIGTERM) and waits for it; its figures are then set.
    void Stop();
    // Waits for the child to end by itself, at most timeout (then it is stopped).
    void Wait(std::chrono::duration<double> timeout);

    // After it ended: processor seconds and peak resident memory in bytes, from its accounting (the
    // peak no lower than this process's resident set when the child was spawned).
    double TotalCpuSeconds() const { return m_TotalCpu; }
    double PeakResidentBytes() const { return m_PeakResident; }
    int ExitStatus() const { return m_Status; }
    // Everything it printed so far.
    const std::string& Output() const { return m_Output; }

private:
    void Reap(bool block);
    // Reads what is there, waiting at most until deadline; false when the output ended.
    bool ReadSome(Clock::time_point deadline);

    pid_t m_Pid = -1;
    int m_Output_fd = -1;
    Clock::time_point m_Start;
    std::string m_Output;
    size_t m_Scanned = 0;
    size_t m_Found = std::string::npos;
    bool m_Reaped = false;
    double m_TotalCpu = 0.0;
    double m_PeakResident = 0.0;
    int m_Status = -1;
};

} // namespace PlayBench
