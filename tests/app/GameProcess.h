#pragma once

#include "RunCommand.h"

#include "Shared/Storage/FileStorage.h"
#include "User/Save/SaveCopies.h"
#include "User/Save/SaveFile.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace AppTests
{

// The game binary as a process of its own, its output in a log file; killed with SIGKILL when it
// is still running at the end.
class GameProcess
{
public:
    // Runs the game headless with the arguments, the data folder given by --data-dir.
    GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& log)
    {
        m_Pid = ::fork();
        if (m_Pid != 0)
            return;
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::unsetenv("MARIGOLD_DATA_DIR");
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::vector<std::string> all{MARIGOLD_GAME_BINARY};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(MARIGOLD_GAME_BINARY, argv.data());
        std::_Exit(127);
    }
    ~GameProcess() { Kill(); }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void Kill()
    {
        if (m_Pid <= 0)
            return;
        ::kill(m_Pid, SIGKILL);
        int status = 0;
        ::waitpid(m_Pid, &status, 0);
        m_Pid = -1;
    }

    void Signal(int signal) const
    {
        if (m_Pid > 0)
            ::kill(m_Pid, signal);
    }

    // Runs the process in short slices until the condition holds, checked while it is stopped, so
    // that a fast game's clock moves on by little between two checks; whether it held within the
    // time. The process stays stopped.
    template <typename Condition>
    bool RunInSlices(Condition condition, std::chrono::milliseconds timeout,
                     std::chrono::microseconds slice = std::chrono::microseconds(2000))
    {
        for (const auto until = std::chrono::steady_clock::now() + timeout;
             m_Pid > 0 && std::chrono::steady_clock::now() < until;)
        {
            ::kill(m_Pid, SIGCONT);
            std::this_thread::sleep_for(slice);
            ::kill(m_Pid, SIGSTOP);
            int status = 0;
            if (::waitpid(m_Pid, &status, WUNTRACED) != m_Pid || !WIFSTOPPED(status))
            {
                m_Pid = -1; // it ended
                return false;
            }
            if (condition())
                return true;
        }
        return false;
    }

    // Waits up to the time for the process to end: its exit code, or none (still running, or
    // ended by a signal).
    std::optional<int> Wait(std::chrono::milliseconds timeout)
    {
        for (const auto until = std::chrono::steady_clock::now() + timeout;
             m_Pid > 0 && std::chrono::steady_clock::now() < until;)
        {
            int status = 0;
            if (::waitpid(m_Pid, &status, WNOHANG) == m_Pid)
            {
                m_Pid = -1;
                return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::nullopt;
    }

private:
    pid_t m_Pid = -1;
};

// The whole text of a file ("" when it cannot be read).
inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits up to the time until the file holds the text; whether it did.
inline bool WaitForText(const std::filesystem::path& path, const std::string& text,
                        std::chrono::milliseconds timeout)
{
    for (const auto until = std::chrono::steady_clock::now() + timeout;
         std::chrono::steady_clock::now() < until;)
    {
        if (ReadText(path).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The game headless on that data folder with the arguments, as one shell command.
inline std::string GameCommand(const std::string& arguments, const std::filesystem::path& dataDir)
{
    return "env -u MARIGOLD_DATA_DIR SDL_VIDEODRIVER=dummy '" MARIGOLD_GAME_BINARY "' --headless " +
           arguments + " --data-dir '" + dataDir.string() + "'";
}

// The player's local save folder in the data folder.
inline Ostrel::Shared::FileStorage SaveFolder(const std::filesystem::path& dataDir)
{
    return Ostrel::Shared::FileStorage((dataDir / "Users" / "local").string() + "/");
}

// The newest numbered save of the data folder's player that can be read, or none.
inline std::unique_ptr<Ostrel::Game::SaveFile> NewestSave(const std::filesystem::path& dataDir)
{
    try
    {
        const Ostrel::Shared::FileStorage store = SaveFolder(dataDir);
        bool lastGoodLoad = false;
        const auto saves = Ostrel::Game::SaveCopies::GetLocalSaveFilenames(store, lastGoodLoad);
        if (saves.empty() || !Ostrel::Game::SaveCopies::IsRegularStoredFile(store, saves.front().StoredName))
            return nullptr;
        return Ostrel::Game::SaveFile::FromByteArray(
            Ostrel::Game::SaveCopies::Decrypt(store.ReadBytes(saves.front().StoredName)), "test");
    }
    catch (const std::exception&)
    {
        return nullptr; // a copy being written
    }
}

} // namespace AppTests
