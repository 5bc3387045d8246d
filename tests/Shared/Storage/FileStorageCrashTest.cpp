// A writer process is killed at random moments while it replaces one file again and again; after
// every kill the file must read back whole, as the last content written or the one being written.
#include "Shared/Storage/FileStorage.h"

#include "support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using Ostrel::Shared::FileStorage;

constexpr int32_t KILLS = 250;
constexpr const char* NAME = "User.Save.json";

// The content of generation g: its number, then a body whose length and bytes follow from g,
// so a cut or mixed file never passes for a whole one.
std::string Content(uint32_t generation)
{
    std::string text = "generation " + std::to_string(generation) + "\n";
    const size_t length = 512 + (generation * 7919u) % 96000u;
    text.reserve(text.size() + length);
    for (size_t i = 0; i < length; ++i)
        text.push_back(static_cast<char>('a' + (i * 31 + generation) % 26));
    return text;
}

std::optional<uint32_t> GenerationOf(const std::string& text)
{
    const size_t end = text.find('\n');
    if (text.rfind("generation ", 0) != 0 || end == std::string::npos)
        return std::nullopt;
    const uint32_t generation = static_cast<uint32_t>(std::stoul(text.substr(11, end - 11)));
    return Content(generation) == text ? std::optional(generation) : std::nullopt;
}

// Writes generations from first on, reporting each finished write through the pipe, until killed.
[[noreturn]] void RunWriter(const std::string& root, uint32_t first, int reportFd)
{
    try
    {
        FileStorage storage(root);
        for (uint32_t generation = first;; ++generation)
        {
            storage.Write(NAME, Content(generation));
            if (::write(reportFd, &generation, sizeof generation) != sizeof generation)
                ::_exit(2);
        }
    }
    catch (...)
    {
        ::_exit(1);
    }
}

// The last generation the writer reported before it died, if any.
std::optional<uint32_t> LastReported(int readFd)
{
    std::optional<uint32_t> last;
    uint32_t generation = 0;
    while (::read(readFd, &generation, sizeof generation) == sizeof generation)
        last = generation;
    return last;
}

TEST(FileStorageCrashTest, AKilledWriterLeavesTheOldOrTheNewContent)
{
    TestSupport::TempDir dir;
    const std::string root = dir.Path().string() + "/";
    FileStorage storage(root);
    // Kills are spread over about three writes, however fast this machine's disk flushes.
    const auto start = std::chrono::steady_clock::now();
    for (uint32_t generation = 0; generation < 5; ++generation)
        storage.Write(NAME, Content(generation));
    const auto perWrite =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count() /
        5;
    uint32_t onDisk = 4;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int64_t> delayMicroseconds(0,
                                                             std::clamp<int64_t>(3 * perWrite, 500, 20000));
    int32_t leftTemporaryFiles = 0;

    for (int32_t kill = 0; kill < KILLS; ++kill)
    {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
        {
            ::close(pipeFds[0]);
            RunWriter(root, onDisk + 1, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        const uint32_t reported = LastReported(pipeFds[0]).value_or(onDisk);
        ::close(pipeFds[0]);

        const std::optional<uint32_t> found = GenerationOf(storage.Read(NAME));
        ASSERT_TRUE(found.has_value()) << "kill " << kill << ": the file is not whole";
        ASSERT_TRUE(*found == reported || *found == reported + 1)
            << "kill " << kill << ": generation " << *found << " after " << reported << " was reported";
        onDisk = *found;
        leftTemporaryFiles += std::filesystem::exists(root + NAME + ".temp.part") ? 1 : 0;
    }
    RecordProperty("Generations", static_cast<int>(onDisk));
    RecordProperty("KillsDuringAWrite", leftTemporaryFiles);
}

} // namespace
