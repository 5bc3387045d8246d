// A kill of the game binary in the middle of play loses at most the last few seconds: the game
// runs (as fast as it goes) on a player whose first dock earns coins (made by the crash test's
// player process), is killed with SIGKILL a moment after it saved coins it earned, and the newest
// save it left is then at most the balance check and the soft save delay old, holds those coins,
// and is the copy the next start loads.
#include "RunCommand.h"
#include "support/TempDir.h"

#include "Shared/Storage/FileStorage.h"
#include "User/SaveCopies.h"
#include "User/SaveFile.h"
#include "User/User.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

// Players tried until one earns while the game runs on its own.
constexpr int32_t ATTEMPTS = 5;
// 100 ns ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000;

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
        const int64_t unixTicks = file->Header.ClientSaveTime - UNIX_EPOCH_TICKS;
        return SeenSave{file->SaveCounter(),
                        Clock::time_point(std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<int64_t, std::ratio<1, 10000000>>(unixTicks))),
                        CoinsOf(file->Read("User.Data.json"))};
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

TEST(CrashKillTest, AKillInTheMiddleOfPlayLosesAtMostTheLastFewSeconds)
{
#ifndef MARIGOLD_SAVE_CHILD
    GTEST_SKIP() << "the crash test's player is not built";
#else
    TestSupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    std::optional<SeenSave> start;
    std::optional<SeenSave> earned;
    Clock::time_point killed;
    // A player left between taps may have nothing in motion to earn from: then another one.
    for (int32_t attempt = 0; attempt < ATTEMPTS && !earned; ++attempt)
    {
        fs::remove_all(data);
        fs::create_directories(data);
        // A player whose first dock works: the crash test's player plays the first town a while.
        {
            Process child(MARIGOLD_SAVE_CHILD, {"play", std::to_string(7 + attempt)},
                          dir.Path() / "child.txt", data);
            for (int32_t i = 0; i < 200; ++i)
            {
                const std::optional<SeenSave> save = NewestSave(data);
                if (save && save->Counter >= 60)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        start = NewestSave(data);
        ASSERT_TRUE(start);
        ASSERT_GT(start->Coins, 0.0);

        // At its real pace the game (after its intro) earns and saves; it is killed a moment after
        // a save with more coins.
        Process game(MARIGOLD_GAME_BINARY,
                     {"--headless", "--fast", "--seconds", "300", "--data-dir", data.string()},
                     dir.Path() / "game.txt", std::nullopt);
        for (int32_t i = 0; i < 120 && !earned; ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const std::optional<SeenSave> save = NewestSave(data);
            if (save && save->Counter > start->Counter && save->Coins > start->Coins)
                earned = save;
        }
        if (earned)
            std::this_thread::sleep_for(std::chrono::seconds(3));
        killed = Clock::now();
        game.Kill();
    }
    ASSERT_TRUE(earned) << "the game never saved the coins it earned";

    const std::optional<SeenSave> last = NewestSave(data);
    ASSERT_TRUE(last);
    EXPECT_GE(last->Counter, earned->Counter);
    EXPECT_GE(last->Coins, earned->Coins);
    const double lost = std::chrono::duration<double>(killed - last->Time).count();
    std::printf("[ kill ] the last save before the kill was %.1f s old (counter %llu, %.0f coins, %.0f at "
                "the start)\n",
                lost, static_cast<unsigned long long>(last->Counter), last->Coins, start->Coins);
    EXPECT_GE(lost, 0.0);
    EXPECT_LE(lost, Ostrel::Game::User::BALANCE_CHECK_INTERVAL + Ostrel::Game::User::SOFT_SAVE_DELAY + 1.5)
        << "seconds of play lost";

    // The next start loads that copy.
    const AppTests::CommandResult again = AppTests::RunCommand(Game("--headless --fast --seconds 2", data));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("Loaded from local save - " + std::to_string(last->Counter)),
              std::string::npos)
        << again.output;
#endif
}

} // namespace
