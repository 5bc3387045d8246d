// A kill of the game binary in the middle of play loses at most the last few seconds: a scripted
// new player builds the first dock, takes its ship and keeps the farm's workers, the waggons and
// the dock's workers going; the game is killed with SIGKILL a moment after it saved coins it
// earned, and the newest save it left is then at most the balance check and the soft save delay
// old, holds those coins, and is the copy the next start loads.
#include "RunCommand.h"
#include "support/TempDir.h"

#include "Shared/Storage/FileStorage.h"
#include "User/Save/SaveCopies.h"
#include "User/Save/SaveFile.h"
#include "User/User.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{

using Clock = std::chrono::system_clock;
using Ostrel::Game::SaveCopies;
using Ostrel::Game::SaveFile;

// Rounds of sending the workers the script plays (one a second of the game's clock): far more
// than the test waits for.
constexpr int32_t ROUNDS = 900;
// How long the test waits for a save with earned coins (a sanitizer build under load is slow).
constexpr auto EARNING_TIMEOUT = std::chrono::seconds(240);

// A process of its own; killed with SIGKILL when it is still running at the end.
class Process
{
public:
    // Runs the program with the arguments and, when set, MARIGOLD_DATA_DIR; its output goes to the
    // log file.
    Process(const std::string& program, const std::vector<std::string>& arguments, const fs::path& log,
            const std::optional<fs::path>& dataDir)
    {
        m_Pid = ::fork();
        if (m_Pid != 0)
            return;
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::unsetenv("MARIGOLD_DATA_DIR");
        if (dataDir)
            ::setenv("MARIGOLD_DATA_DIR", dataDir->c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::vector<std::string> all{program};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        std::_Exit(127);
    }
    ~Process() { Kill(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void Kill()
    {
        if (m_Pid <= 0)
            return;
        ::kill(m_Pid, SIGKILL);
        int status = 0;
        ::waitpid(m_Pid, &status, 0);
        m_Pid = -1;
    }

private:
    pid_t m_Pid = -1;
};

struct SeenSave
{
    uint64_t Counter = 0;
    // When the test first saw the copy (it looks every 0.1 s; a scripted run's calendar is not
    // the wall clock, so the header's save time cannot be compared with the moment of the kill).
    Clock::time_point Time;
    double Coins = 0.0;
};

// The coins of the player's data document: "m_SoftCurrency": {..., "m_Amount": n}, the amount a
// number or the text "mantissa: m, exponent: e" (m x 1000^e).
double CoinsOf(const std::string& data)
{
    const size_t soft = data.find("\"m_SoftCurrency\"");
    const size_t amount = soft == std::string::npos ? soft : data.find("\"m_Amount\":", soft);
    if (amount == std::string::npos)
        return -1.0;
    const char* value = data.c_str() + amount + std::strlen("\"m_Amount\":");
    double mantissa = 0.0;
    int32_t exponent = 0;
    if (std::sscanf(value, " \"mantissa: %lf, exponent: %d", &mantissa, &exponent) == 2)
        return mantissa * std::pow(1000.0, exponent);
    return std::strtod(value, nullptr);
}

// The newest local save of the data folder's player, or none.
std::optional<SeenSave> NewestSave(const fs::path& dataDir)
{
    try
    {
        const Ostrel::Shared::FileStorage store((dataDir / "Users" / "local").string() + "/");
        bool lastGoodLoad = false;
        const auto saves = SaveCopies::GetLocalSaveFilenames(store, lastGoodLoad);
        if (saves.empty())
            return std::nullopt;
        const std::unique_ptr<SaveFile> file =
            SaveFile::FromByteArray(SaveCopies::Decrypt(store.ReadBytes(saves.front().StoredName)), "test");
        if (!file)
            return std::nullopt;
        return SeenSave{file->SaveCounter(), Clock::now(), CoinsOf(file->Read("User.Data.json"))};
    }
    catch (const std::exception&)
    {
        return std::nullopt; // a copy being written
    }
}

std::string Game(const std::string& args, const fs::path& dataDir)
{
    return "env -u MARIGOLD_DATA_DIR SDL_VIDEODRIVER=dummy '" MARIGOLD_GAME_BINARY "' " + args +
           " --data-dir '" + dataDir.string() + "'";
}

// The script: the first dock built and its ship taken, then rounds of sending the farm's workers,
// the waggons and the dock's workers.
std::string KeepPlayingScript()
{
    std::string steps = R"js({"wait_for": "Waiting For Build/Build", "timeout": 300},
        {"tap": "Waiting For Build/Build"},
        {"wait_for": "In Building/Building/Button", "timeout": 10},
        {"tap": "In Building/Building/Button", "repeat": 100, "gap": 0.1},
        {"wait_for": "Ship Item(Clone)", "timeout": 10},
        {"tap": "Ship Item(Clone)", "repeat": 10, "gap": 1},
        {"wait_for": "Active/Upgrade", "timeout": 120})js";
    for (int32_t round = 0; round < ROUNDS; ++round)
        steps += R"js(, {"tap": ["Go Workers/Body", "Production UI/Boost"], "optional": true},
            {"tap": ["Stable UI/Go Workers/Body", "Stable UI/Boost"], "optional": true},
            {"tap": ["Send Workers/Body", "Active/Boost"], "optional": true}, {"wait": 1})js";
    return "{\"steps\": [" + steps + "]}";
}

TEST(CrashKillTest, AKillInTheMiddleOfPlayLosesAtMostTheLastFewSeconds)
{
    TestSupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data);
    const fs::path script = dir.Path() / "keep-playing.json";
    {
        std::ofstream out(script);
        out << KeepPlayingScript();
    }

    Process game(MARIGOLD_GAME_BINARY,
                 {"--headless", "--seed", "1", "--script", script.string(), "--script-out",
                  (dir.Path() / "out").string(), "--data-dir", data.string()},
                 dir.Path() / "game.txt", std::nullopt);
    // Each copy is timed when it is first seen; the first one seen holds the coins to beat.
    std::optional<SeenSave> first;
    std::optional<SeenSave> seen;
    std::optional<SeenSave> earned;
    Clock::time_point lastLook;
    const auto look = [&]
    {
        lastLook = Clock::now();
        const std::optional<SeenSave> save = NewestSave(data);
        if (save && (!seen || save->Counter != seen->Counter))
            seen = save;
        if (seen && !first)
            first = seen;
    };
    for (const auto deadline = Clock::now() + EARNING_TIMEOUT; !earned && Clock::now() < deadline;)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        look();
        if (seen && seen->Counter > first->Counter && seen->Coins > first->Coins)
            earned = seen;
    }
    ASSERT_TRUE(earned) << "the game never saved the coins it earned";
    // Play on a moment, still timing the copies, and kill.
    for (const auto until = Clock::now() + std::chrono::seconds(3); Clock::now() < until;)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        look();
    }
    const Clock::time_point killed = Clock::now();
    game.Kill();

    const std::optional<SeenSave> last = NewestSave(data);
    ASSERT_TRUE(last);
    // A copy written after the last look is younger than that look.
    const Clock::time_point savedBy = last->Counter == seen->Counter ? seen->Time : lastLook;
    EXPECT_GE(last->Counter, earned->Counter);
    EXPECT_GE(last->Coins, earned->Coins);
    const double lost = std::chrono::duration<double>(killed - savedBy).count();
    std::printf("[ kill ] the last save before the kill was %.1f s old (counter %llu, %.0f coins, %.0f at "
                "the first save)\n",
                lost, static_cast<unsigned long long>(last->Counter), last->Coins, first->Coins);
    EXPECT_GE(lost, 0.0);
    EXPECT_LE(lost, Ostrel::Game::User::BALANCE_CHECK_INTERVAL + Ostrel::Game::User::SOFT_SAVE_DELAY + 1.5)
        << "seconds of play lost";

    // The next start loads that copy.
    const AppTests::CommandResult again = AppTests::RunCommand(Game("--headless --fast --seconds 2", data));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("Loaded from local save - " + std::to_string(last->Counter)),
              std::string::npos)
        << again.output;
}

} // namespace
