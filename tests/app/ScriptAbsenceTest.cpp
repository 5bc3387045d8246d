// A script's absence step: the game quits as a window close does, the script's calendar moves on
// by the time away, and the game starts again on the same data folder with the script going on at
// the next step; what the next start saves carries the calendar moved on.
#include "RunCommand.h"
#include "Shared/Json/Data.h"
#include "engine/Core/AtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace
{
namespace Json = Ostrel::Shared::Json;

// The script calendar's first start, 2026-03-02 09:00 UTC, in ticks of 100 ns.
constexpr int64_t START_TICKS = 639080388000000000;
constexpr int64_t TICKS_PER_SECOND = 10000000;

class ScriptAbsenceTest : public testing::Test
{
protected:
    AppTests::CommandResult Play(const std::string& steps)
    {
        const fs::path script = m_Dir.Path() / "script.json";
        EXPECT_EQ(Engine::AtomicFile::Write(script, "{\"steps\": [" + steps + "]}"), "");
        return AppTests::RunCommand("env -u MARIGOLD_DATA_DIR SDL_VIDEODRIVER=dummy '" MARIGOLD_GAME_BINARY
                                    "' --headless --seed 1 --script " +
                                    AppTests::Quoted(script) + " --script-out " +
                                    AppTests::Quoted(m_Dir.Path() / "out") + " --data-dir " +
                                    AppTests::Quoted(Data()));
    }
    fs::path Data() const { return m_Dir.Path() / "data"; }

    // The newest save's time stamp, in seconds after the calendar's first start.
    double SavedSeconds()
    {
        const fs::path out = m_Dir.Path() / "export";
        const AppTests::CommandResult run =
            AppTests::RunCommand("env -u MARIGOLD_DATA_DIR '" MARIGOLD_GAME_BINARY "' --export-save " +
                                 AppTests::Quoted(out) + " --data-dir " + AppTests::Quoted(Data()));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const auto text = Engine::AtomicFile::ReadAll(out / "local" / "header.json");
        if (!text)
            return -1.0;
        const std::unique_ptr<Json::Data> header = Json::Data::FromJson(*text);
        const Json::Data* time = header ? header->Find("ClientSaveTime") : nullptr;
        if (time == nullptr)
            return -1.0;
        return double(time->AsLong() - START_TICKS) / double(TICKS_PER_SECOND);
    }

private:
    TestSupport::TempDir m_Dir;
};

TEST_F(ScriptAbsenceTest, TheGameStartsAgainOnTheSameFolderWithTheCalendarMovedOnByTheAbsence)
{
    const AppTests::CommandResult run =
        Play(R"({"wait": 3}, {"away": 7200}, {"wait": 3}, {"write_state": "after"}, {"quit": true})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(AppTests::CountOf(run.output, "Marigold starting"), 2u) << run.output;
    EXPECT_NE(run.output.find("the game starts again at script step 3"), std::string::npos) << run.output;
    // The step after the absence is played once, in the second start.
    EXPECT_EQ(AppTests::CountOf(run.output, "Script step 3 at frame 0: {\"wait\":3}"), 1u) << run.output;
    EXPECT_TRUE(fs::exists(fs::path(Data()).parent_path() / "out" / "after.json"));
    // Three seconds, two hours away, three seconds: the save of the quit is dated after all of it.
    EXPECT_NEAR(SavedSeconds(), 7206.0, 1.0);
}

TEST_F(ScriptAbsenceTest, AStepThatFailsAfterTheAbsenceFailsTheRun)
{
    const AppTests::CommandResult run = Play(R"({"wait": 1}, {"away": 60}, {"tap": "NoSuchButton"})");
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_EQ(AppTests::CountOf(run.output, "Marigold starting"), 2u) << run.output;
    EXPECT_NE(run.output.find("Script step 3 ("
                              R"({"tap":"NoSuchButton"})"
                              ") failed"),
              std::string::npos)
        << run.output;
}

// An absence inside a block of rounds comes back like one at the top: the play went on after it
// (it used to end at the first such absence with the rest of the script unplayed, and success).
TEST_F(ScriptAbsenceTest, AnAbsenceInsideABlockComesBackToo)
{
    const AppTests::CommandResult run = Play(
        R"({"wait": 1}, {"rounds": 2, "steps": [{"away": 3600}, {"wait": 1}]}, {"write_state": "after"}, {"quit": true})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(AppTests::CountOf(run.output, "Marigold starting"), 3u) << run.output;
    EXPECT_TRUE(fs::exists(fs::path(Data()).parent_path() / "out" / "after.json")) << run.output;
    EXPECT_NEAR(SavedSeconds(), 7203.0, 1.0);
}

} // namespace
