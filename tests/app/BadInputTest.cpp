// Bad input and faults around the save, on the real game binary: a pipe in place of the newest
// save (the start and the save export pass it over, and a SIGTERM still stops the game), a save
// folder that cannot be written (the player is told, the game keeps trying, and nothing is lost
// once it can be written again), a read-only data folder, and two games on one data folder (the
// second refuses to start, and a killed first one leaves nothing in the way).
#include "GameProcess.h"
#include "User/Save/SaveFileName.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{

using AppTests::GameCommand;
using AppTests::GameProcess;
using AppTests::WaitForText;
using namespace std::chrono_literals;

// Long enough for a start under a sanitizer on a busy machine.
constexpr auto START_TIMEOUT = 120s;

class BadInputTest : public testing::Test
{
protected:
    // A player that played a while and quit: a data folder with its saves (one during the play,
    // one at the quit).
    void SetUp() override
    {
        fs::create_directories(m_Data);
        const AppTests::CommandResult first =
            AppTests::RunCommand(GameCommand("--fast --seconds 20", m_Data));
        ASSERT_EQ(first.exitCode, 0) << first.output;
        const std::unique_ptr<Ostrel::Game::SaveFile> newest = AppTests::NewestSave(m_Data);
        ASSERT_NE(newest, nullptr) << first.output;
        m_Saved = newest->SaveCounter();
    }

    // The stored name of the newest numbered save.
    std::string NewestName() const
    {
        bool lastGoodLoad = false;
        const auto saves =
            Ostrel::Game::SaveCopies::GetLocalSaveFilenames(AppTests::SaveFolder(m_Data), lastGoodLoad);
        return saves.empty() ? std::string() : saves.front().StoredName;
    }

    TestSupport::TempDir m_Dir;
    fs::path m_Data = m_Dir.Path() / "data";
    fs::path m_Log = m_Dir.Path() / "game.txt";
    uint64_t m_Saved = 0;
};

TEST_F(BadInputTest, APipeInPlaceOfTheNewestSaveIsPassedOverAndSigtermStillStopsTheGame)
{
    const fs::path newest = m_Data / "Users" / "local" / NewestName();
    fs::remove(newest);
    ASSERT_EQ(::mkfifo(newest.c_str(), 0600), 0);

    GameProcess game({"--headless", "--fast", "--seconds", "600", "--data-dir", m_Data.string()}, m_Log);
    ASSERT_TRUE(WaitForText(m_Log, "Loaded from", START_TIMEOUT)) << AppTests::ReadText(m_Log);
    const std::string start = AppTests::ReadText(m_Log);
    EXPECT_THAT(start, testing::HasSubstr("is not a regular file; it is passed over like a damaged copy"));
    // The preference copy holds the same save.
    EXPECT_THAT(start, testing::HasSubstr("Loaded from playerprefs - " + std::to_string(m_Saved)));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(60s), 0) << "SIGTERM did not stop the game\n" << AppTests::ReadText(m_Log);

    // The run saved on; a pipe is the newest save again for the export.
    const std::unique_ptr<Ostrel::Game::SaveFile> saved = AppTests::NewestSave(m_Data);
    ASSERT_NE(saved, nullptr) << AppTests::ReadText(m_Log);
    const uint64_t top = saved->SaveCounter();
    const fs::path next =
        m_Data / "Users" / "local" /
        Ostrel::Game::SaveFileName::EncryptFileName(Ostrel::Game::SaveFileName::SaveName(top + 1));
    ASSERT_EQ(::mkfifo(next.c_str(), 0600), 0);
    const AppTests::CommandResult exported = AppTests::RunCommand(
        "timeout 60 " + GameCommand("--export-save '" + (m_Dir.Path() / "export").string() + "'", m_Data));
    EXPECT_EQ(exported.exitCode, 0) << exported.output;
    EXPECT_THAT(exported.output, testing::HasSubstr("is not a regular file; it is passed over"));
    EXPECT_THAT(AppTests::ReadText(m_Dir.Path() / "export" / "local" / "header.json"),
                testing::ContainsRegex("\"SaveCounter\" *: *" + std::to_string(top) + ","))
        << exported.output;
}

TEST_F(BadInputTest, ASaveFolderThatCannotBeWrittenIsToldKeptTriedAndLosesNothingOnceWritable)
{
    // The player's folder becomes a file.
    const fs::path folder = m_Data / "Users" / "local";
    fs::remove_all(folder);
    std::ofstream(folder) << "not a folder";

    GameProcess game({"--headless", "--fast", "--seconds", "900", "--data-dir", m_Data.string()}, m_Log);
    ASSERT_TRUE(WaitForText(m_Log, "The player is told that the game cannot write its save", START_TIMEOUT))
        << AppTests::ReadText(m_Log);
    EXPECT_THAT(AppTests::ReadText(m_Log), testing::HasSubstr("Loaded from playerprefs"));
    // The game plays on and keeps trying; once the folder can be made, the next try writes it.
    fs::remove(folder);
    ASSERT_TRUE(WaitForText(m_Log, "The save is written again", START_TIMEOUT)) << AppTests::ReadText(m_Log);
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Wait(60s), 0) << AppTests::ReadText(m_Log);
    const std::string log = AppTests::ReadText(m_Log);
    // Told once, however often it tried.
    EXPECT_EQ(AppTests::CountOf(log, "The player is told"), 1u);

    const AppTests::CommandResult again = AppTests::RunCommand(GameCommand("--fast --seconds 2", m_Data));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_THAT(again.output, testing::HasSubstr("Loaded from local save"));
    const std::unique_ptr<Ostrel::Game::SaveFile> newest = AppTests::NewestSave(m_Data);
    ASSERT_NE(newest, nullptr);
    EXPECT_GT(newest->SaveCounter(), m_Saved);
}

TEST_F(BadInputTest, AReadOnlyDataFolderIsToldAndTheSaveThereIsLeftIntact)
{
    // As root the game runs as nobody over a folder it may read but not write; otherwise the
    // folder is made read-only.
    const bool root = ::geteuid() == 0;
    std::string prefix;
    if (root)
    {
        fs::permissions(m_Dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
        prefix = "HOME='" + m_Dir.Path().string() + "' setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    else
    {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Data))
            fs::permissions(entry.path(),
                            fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
        fs::permissions(m_Data, fs::perms::owner_write, fs::perm_options::remove);
    }
    const AppTests::CommandResult readOnly =
        AppTests::RunCommand(prefix + GameCommand("--fast --seconds 20", m_Data));
    if (!root)
    {
        fs::permissions(m_Data, fs::perms::owner_write, fs::perm_options::add);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Data))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    }
    EXPECT_EQ(readOnly.exitCode, 0) << readOnly.output;
    EXPECT_THAT(readOnly.output, testing::HasSubstr("Loaded from local save - " + std::to_string(m_Saved)));
    EXPECT_THAT(readOnly.output,
                testing::HasSubstr("The player is told that the game cannot write its save"));
    EXPECT_THAT(readOnly.output, testing::HasSubstr("another game on this folder is not noticed"));
    // It kept trying, told once, and the save it could not replace is still the newest and loads.
    EXPECT_GE(AppTests::CountOf(readOnly.output, "StoreSaveFile:"), 2u);
    EXPECT_EQ(AppTests::CountOf(readOnly.output, "The player is told"), 1u);
    const std::unique_ptr<Ostrel::Game::SaveFile> newest = AppTests::NewestSave(m_Data);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->SaveCounter(), m_Saved);
    const AppTests::CommandResult again = AppTests::RunCommand(GameCommand("--fast --seconds 2", m_Data));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_THAT(again.output, testing::HasSubstr("Loaded from local save - " + std::to_string(m_Saved)));
}

TEST_F(BadInputTest, ASecondGameOnTheSameDataFolderRefusesToStartAndAKilledOneLeavesNoLock)
{
    GameProcess first({"--headless", "--seconds", "600", "--data-dir", m_Data.string()}, m_Log);
    ASSERT_TRUE(WaitForText(m_Log, "Loaded from", START_TIMEOUT)) << AppTests::ReadText(m_Log);
    const AppTests::CommandResult second = AppTests::RunCommand(GameCommand("--fast --seconds 2", m_Data));
    EXPECT_EQ(second.exitCode, 4) << second.output;
    EXPECT_THAT(second.output, testing::HasSubstr("another game is already running on the data folder"));
    EXPECT_THAT(second.output, testing::Not(testing::HasSubstr("Loaded from")));

    // A crash (here a kill) lets go of the folder.
    first.Kill();
    const AppTests::CommandResult third = AppTests::RunCommand(GameCommand("--fast --seconds 2", m_Data));
    EXPECT_EQ(third.exitCode, 0) << third.output;
    EXPECT_THAT(third.output, testing::HasSubstr("Loaded from local save"));
}

} // namespace
