// The crash test: a player process plays the shipped first town and saves as the game does; it is
// killed with SIGKILL at random moments, and every next process loads the player again. Whatever
// the moment of the kill, the next load takes a save (never a new player), its counter is at
// least that of the last save pass that completed before the kill, and the player it loads is
// exactly the one that pass of that counter was writing.
//
// MARIGOLD_CRASH_KILLS sets the number of kills (50 by default, 300 for a full run);
// MARIGOLD_CRASH_SEED the seed of the kill moments.
#include "support/TempDir.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr int32_t DEFAULT_KILLS = 50;
// Kills land uniformly within a start's load and this many save passes after it, as the first
// player measured them (builds with sanitizers run several times slower).
constexpr int32_t PASSES_PER_LIFETIME = 20;

int32_t FromEnvironment(const char* name, int32_t fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

// One player process with its standard output in a pipe.
class Child
{
public:
    Child(const std::string& dataDir, std::vector<std::string> arguments)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            throw std::runtime_error("pipe");
        m_Pid = ::fork();
        if (m_Pid == 0)
        {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            ::setenv("MARIGOLD_DATA_DIR", dataDir.c_str(), 1);
            std::vector<char*> argv;
            std::string program = MARIGOLD_SAVE_CHILD;
            argv.push_back(program.data());
            for (std::string& argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            std::_Exit(127);
        }
        ::close(fds[1]);
        m_Out = fds[0];
    }
    ~Child()
    {
        Kill();
        ::close(m_Out);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The complete lines written until the deadline, the end of the output, or a line that stop
    // accepts.
    std::vector<std::string> ReadUntil(Clock::time_point deadline,
                                       const std::function<bool(const std::string&)>& stop = {})
    {
        std::vector<std::string> lines;
        for (;;)
        {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                break;
            pollfd poll{m_Out, POLLIN, 0};
            if (::poll(&poll, 1, int(std::max<int64_t>(1, left.count() / 1000))) <= 0)
                continue;
            const size_t before = lines.size();
            if (!ReadSome(lines))
                break;
            if (stop && std::any_of(lines.begin() + std::ptrdiff_t(before), lines.end(), stop))
                break;
        }
        return lines;
    }

    // Kills the process and returns the rest of what it wrote.
    std::vector<std::string> Kill()
    {
        std::vector<std::string> lines;
        if (m_Pid <= 0)
            return lines;
        ::kill(m_Pid, SIGKILL);
        int status = 0;
        ::waitpid(m_Pid, &status, 0);
        m_Pid = -1;
        while (ReadSome(lines))
        {
        }
        return lines;
    }

private:
    bool ReadSome(std::vector<std::string>& lines)
    {
        char buffer[4096];
        const ssize_t got = ::read(m_Out, buffer, sizeof(buffer));
        if (got <= 0)
            return false;
        m_Pending.append(buffer, size_t(got));
        for (size_t end; (end = m_Pending.find('\n')) != std::string::npos;)
        {
            lines.push_back(m_Pending.substr(0, end));
            m_Pending.erase(0, end + 1);
        }
        return true;
    }

    pid_t m_Pid = -1;
    int m_Out = -1;
    std::string m_Pending;
};

// What the processes reported, and the checks of every load against it.
class Ledger
{
public:
    void Take(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines)
            Take(line);
    }

    int32_t Loads = 0;
    int32_t Saves = 0;
    // Kills that landed between a pass's intent and its end.
    int32_t KillsInSave = 0;
    bool InSave = false;
    uint64_t LastDone = 0;

private:
    void Take(const std::string& line)
    {
        std::istringstream in(line);
        std::string kind;
        uint64_t counter = 0;
        in >> kind >> counter;
        if (kind == "intent")
        {
            in >> m_Intents[counter];
            InSave = true;
        }
        else if (kind == "done")
        {
            LastDone = std::max(LastDone, counter);
            ++Saves;
            InSave = false;
        }
        else if (kind == "loaded")
        {
            CheckLoad(line, counter, in);
            InSave = false;
        }
        else
        {
            ADD_FAILURE() << "unexpected line: " << line;
        }
    }

    void CheckLoad(const std::string& line, uint64_t counter, std::istringstream& in)
    {
        uint64_t digest = 0;
        std::string source;
        in >> digest >> source;
        ++Loads;
        if (Saves == 0)
            return; // nothing was saved yet
        EXPECT_NE(source, "new_user") << line;
        EXPECT_GE(counter, LastDone) << line;
        const auto intent = m_Intents.find(counter);
        ASSERT_NE(intent, m_Intents.end()) << "no pass wrote counter " << counter << ": " << line;
        EXPECT_EQ(digest, intent->second)
            << "the loaded player is not the one saved as " << counter << ": " << line;
    }

    // The digest of the newest pass that started writing each counter.
    std::map<uint64_t, uint64_t> m_Intents;
};

TEST(CrashTest, AKilledPlayerAlwaysLoadsItsLastCompletedSave)
{
    const int32_t kills = FromEnvironment("MARIGOLD_CRASH_KILLS", DEFAULT_KILLS);
    std::mt19937 random(uint32_t(FromEnvironment("MARIGOLD_CRASH_SEED", 20240501)));
    // In memory: a kill ends the process, not the machine, so what the page cache holds is what a
    // next process finds; the flushes to disk would only slow the kills down.
    TestSupport::TempDir data(TestSupport::MemoryTempParent());
    Ledger ledger;

    // The first player runs until it has saved a few times, so that there is a player to keep,
    // and measures how long a load and a save pass take.
    std::chrono::milliseconds load{0};
    std::chrono::milliseconds passes{0};
    {
        const Clock::time_point start = Clock::now();
        Child first(data.Path().string(), {"play", "1"});
        const Clock::time_point giveUp = start + std::chrono::seconds(60);
        const auto startsWith = [](const char* kind)
        { return [kind](const std::string& line) { return line.starts_with(kind); }; };
        ledger.Take(first.ReadUntil(giveUp, startsWith("loaded")));
        const Clock::time_point loaded = Clock::now();
        while (ledger.Saves < 1 + PASSES_PER_LIFETIME && Clock::now() < giveUp)
            ledger.Take(first.ReadUntil(giveUp, startsWith("done")));
        load = std::chrono::duration_cast<std::chrono::milliseconds>(loaded - start);
        passes = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - loaded);
        ledger.Take(first.Kill());
        ASSERT_GT(ledger.Saves, 0) << "the player never saved";
    }
    // Every other kill lands at a random moment of a start; the others within a save pass: at once
    // or a random time, up to the length of a pass and the frames around it, after a pass began.
    std::uniform_int_distribution<int64_t> lifetime(0, 2 * load.count() + passes.count());
    std::uniform_int_distribution<int64_t> intoPass(0, 1000 * passes.count() / PASSES_PER_LIFETIME);
    for (int32_t kill = 0; kill < kills; ++kill)
    {
        Child child(data.Path().string(), {"play", std::to_string(kill + 2)});
        if (kill % 2 == 0)
        {
            ledger.Take(child.ReadUntil(Clock::now() + std::chrono::milliseconds(lifetime(random))));
        }
        else
        {
            bool loaded = false;
            ledger.Take(child.ReadUntil(Clock::now() + std::chrono::seconds(30),
                                        [&](const std::string& line)
                                        {
                                            loaded = loaded || line.starts_with("loaded");
                                            return loaded && line.starts_with("intent");
                                        }));
            // Every other one of these at once: the pass has just begun, whatever the machine's load.
            if (kill % 4 == 3)
                ledger.Take(child.ReadUntil(Clock::now() + std::chrono::microseconds(intoPass(random))));
        }
        ledger.Take(child.Kill());
        ledger.KillsInSave += ledger.InSave ? 1 : 0;
        if (testing::Test::HasFatalFailure())
            return;
    }
    // A last load after the last kill.
    Child last(data.Path().string(), {"load"});
    ledger.Take(last.ReadUntil(Clock::now() + std::chrono::seconds(30)));
    ledger.Take(last.Kill());

    std::printf("[ crash ] the first load took %lld ms, %d save passes then %lld ms\n",
                static_cast<long long>(load.count()), PASSES_PER_LIFETIME,
                static_cast<long long>(passes.count()));
    std::printf(
        "[ crash ] %d kills (%d during a save pass), %d loads checked, %d save passes completed, last "
        "counter %llu\n",
        kills, ledger.KillsInSave, ledger.Loads, ledger.Saves,
        static_cast<unsigned long long>(ledger.LastDone));
    EXPECT_GE(ledger.Loads, kills / 2);
    EXPECT_GT(ledger.KillsInSave, kills / 8);
}

} // namespace
