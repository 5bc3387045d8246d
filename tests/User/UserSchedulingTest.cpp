// When the save root saves: the debounce of soft requests, forced requests, the records' requests,
// one pass per frame, the quit save and the periodic snapshot.
#include "Support/UserFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace
{

using Ostrel::Game::User;

// Length of a test frame in seconds. A save can only be seen on a frame, so the tolerances below
// are given as multiples of it.
constexpr double FRAME = 0.1;

class UserSchedulingTest : public UserTest::UserFixture
{
protected:
    // Opens a frame of zero length before the user is made, so the user's start and m_Time 0.0
    // mean the same moment.
    void SetUp() override
    {
        UserFixture::SetUp();
        Frame(0.0);
        m_User = MakeUser();
    }

    // Runs frames of 0.1 s until the time, calling act before each frame's check; returns the
    // times of the frames in which a save pass ran.
    template <typename Act>
    std::vector<double> RunUntil(double end, Act act)
    {
        std::vector<double> saves;
        // Adding 0.1 over and over drifts a little, and the small margin keeps the frame at the
        // end time from being lost. m_Time stays past the end, so a later call carries on from
        // there.
        for (int32_t frame = 0; m_Time <= end + 1e-9; ++frame)
        {
            act(m_Time);
            // The counter rises even for a pass that fails, so the returned times mark passes that
            // were tried, not saves known to be written.
            const uint64_t before = m_User->SaveCounter();
            m_User->PostGameupdate();
            if (m_User->SaveCounter() != before)
                saves.push_back(m_Time);
            // Time moves on only after the check, so the first check happens at 0.0.
            m_Time += FRAME;
            Frame(FRAME);
        }
        return saves;
    }
    std::vector<double> RunUntil(double end)
    {
        return RunUntil(end, [](double) {});
    }

    // Whether time t is (about) a multiple of step.
    static bool Every(double t, double step)
    {
        // The times are sums of 0.1 and rarely exact, so the quotient is compared with its nearest
        // whole number. For a step of 0.5, 1.5 gives about 3 and passes; 0.7 gives 1.4 and does
        // not.
        const double steps = t / step;
        return std::abs(steps - std::round(steps)) < 1e-6;
    }

    std::unique_ptr<User> m_User;
    // Seconds of real time since the user was made. Game time differs from it once the time scale
    // is changed.
    double m_Time = 0.0;
};

// Each request restarts the one-second wait before it can run out, so the save would be put off
// for ever without the limit of ten seconds.
TEST_F(UserSchedulingTest, SoftRequestsEveryHalfSecondSaveOnlyAfterTenSeconds)
{
    const std::vector<double> saves = RunUntil(10.5,
                                               [&](double t)
                                               {
                                                   if (Every(t, 0.5))
                                                       m_User->RequestSave(false);
                                               });
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_NEAR(saves[0], 10.0, FRAME * 1.5);
}

TEST_F(UserSchedulingTest, ASingleSoftRequestSavesAfterOneSecond)
{
    m_User->RequestSave(false);
    const std::vector<double> saves = RunUntil(5.0);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_NEAR(saves[0], 1.0, FRAME * 1.5);
}

// The forced request takes over the pending soft one. One pass at 0.0 serves both, and no second
// pass follows at 1.0.
TEST_F(UserSchedulingTest, AForcedRequestSavesAtTheNextFrameCheck)
{
    m_User->RequestSave(false);
    m_User->RequestSave(true);
    const std::vector<double> saves = RunUntil(3.0);
    EXPECT_EQ(saves, std::vector<double>{0.0});
}

// The record only raises a static flag. The first frame check turns it into a soft request and
// clears it, so the one-second wait counts from that check.
TEST_F(UserSchedulingTest, ARecordRequestBecomesASoftRequestAtTheNextCheck)
{
    m_User->RecordRequests().RequestSave();
    EXPECT_TRUE(User::Internal_SaveRequested);
    const std::vector<double> saves = RunUntil(3.0);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_NEAR(saves[0], 1.0, FRAME * 1.5);
    EXPECT_FALSE(User::Internal_SaveRequested);
}

TEST_F(UserSchedulingTest, TwoSavesInAFrameMakeOnePassButTheQuitSaveAlwaysRuns)
{
    // The first save uses up this frame's pass, so the second returns false and leaves the counter
    // at 1.
    EXPECT_TRUE(m_User->Save());
    EXPECT_FALSE(m_User->Save());
    EXPECT_EQ(m_User->SaveCounter(), 1u);
    // An iterator that equals the sentinel from the start would mean an empty folder; this checks
    // that the pass left something on disk.
    EXPECT_EQ(Folder().Iterate(false).begin() == std::default_sentinel, false);
    // Focus loss saved in this frame; the quit handler's save still runs.
    EXPECT_TRUE(m_User->SaveAtQuit());
    EXPECT_EQ(m_User->SaveCounter(), 2u);
    Frame(FRAME);
    EXPECT_TRUE(m_User->Save());
    EXPECT_EQ(m_User->SaveCounter(), 3u);
}

TEST_F(UserSchedulingTest, ARequestMadeAfterTheFramesPassWaitsForTheNextFrame)
{
    // Uses up the pass of this frame, so the forced request below has to wait.
    ASSERT_TRUE(m_User->Save());
    m_User->RequestSave(true);
    m_User->PostGameupdate(); // the same frame: dropped, the request stays
    EXPECT_EQ(m_User->SaveCounter(), 1u);
    Frame(FRAME);
    m_User->PostGameupdate();
    EXPECT_EQ(m_User->SaveCounter(), 2u);
}

TEST_F(UserSchedulingTest, ASnapshotIsPushedAfterFiveMinutesOfGameTime)
{
    Engine::Time::SetTimeScale(2.0f); // game time runs twice as fast as real time
    // Ends half a second after the expected save, long enough to see it but too soon for another
    // snapshot.
    const std::vector<double> saves = RunUntil(151.5);
    ASSERT_EQ(saves.size(), 1u);
    // 300 s of game time after 150 s, then the soft request's second.
    EXPECT_NEAR(saves[0], 151.0, FRAME * 2);
    ASSERT_EQ(Services->CloudWrites.size(), 1u);
    EXPECT_TRUE(Services->CloudWrites[0].Snapshot);
    EXPECT_FALSE(User::m_MakeSnapshot);
    // A further save without a new five-minute mark must go out as an ordinary one, which shows
    // that the snapshot mark was used up by the first.
    m_User->RequestSave(true);
    RunUntil(152.0);
    ASSERT_EQ(Services->CloudWrites.size(), 2u);
    EXPECT_FALSE(Services->CloudWrites[1].Snapshot);
    // The time scale is shared by the whole process, so it is set back for the tests that follow.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(UserSchedulingTest, EveryPassLeavesTheThreeCopies)
{
    UserTest::SetValue(*m_User, "User.Data.json", "gold");
    ASSERT_TRUE(m_User->Save());
    const std::vector<Ostrel::Game::SaveCopies::LocalSave> local =
        Ostrel::Game::SaveCopies::LocalSaves(Folder());
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local[0].Counter, 1u);
    EXPECT_EQ(Engine::Prefs::GetInt("User.SaveCounter"), 1);
    // Decoding the stored text shows that it is a complete save and not just present. The cloud
    // copy is then compared with the same text.
    const std::unique_ptr<Ostrel::Game::SaveFile> prefs = Ostrel::Game::SaveFile::FromBase64String(
        Engine::Prefs::GetString("User.LastSaveData"), "playerprefs");
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->Read("User.Data.json"), R"({"Value":"gold"})");
    ASSERT_EQ(Services->CloudWrites.size(), 1u);
    EXPECT_EQ(Services->CloudWrites[0].Counter, 1u);
    EXPECT_EQ(Services->CloudWrites[0].Data, Engine::Prefs::GetString("User.LastSaveData"));
}

// A failed pass still uses up its number. The counter goes 1, 2 (failed), 3, while the local file,
// the prefs and the cloud stay at save 1 until the third pass succeeds.
TEST_F(UserSchedulingTest, AFailingComponentCancelsThePassButNotTheNext)
{
    ASSERT_TRUE(m_User->Save());
    Script->FailSaveName = "User.World.json";
    Frame(FRAME);
    EXPECT_FALSE(m_User->Save());
    EXPECT_TRUE(Log.Has("Save.FakeComponent - Exception"));
    EXPECT_TRUE(Log.Has("We are not able to create a valid save file"));
    EXPECT_EQ(m_User->SaveCounter(), 2u);
    EXPECT_EQ(Ostrel::Game::SaveCopies::LocalSaves(Folder()).size(), 1u);
    EXPECT_EQ(Engine::Prefs::GetInt("User.SaveCounter"), 1);
    EXPECT_EQ(Services->CloudWrites.size(), 1u);
    Script->FailSaveName.clear();
    Frame(FRAME);
    ASSERT_TRUE(m_User->Save());
    EXPECT_EQ(Engine::Prefs::GetInt("User.SaveCounter"), 3);
}

TEST_F(UserSchedulingTest, AfterSaveTenTheFilesEightNineAndTenRemain)
{
    std::vector<std::vector<uint64_t>> kept;
    for (int32_t i = 0; i < 10; ++i)
    {
        // A new frame is needed for each save, because a second save in the same frame is refused.
        Frame(FRAME);
        ASSERT_TRUE(m_User->Save());
        std::vector<uint64_t> counters;
        for (const auto& save : Ostrel::Game::SaveCopies::LocalSaves(Folder()))
            counters.push_back(save.Counter);
        // Sorted so that the test checks which saves are kept, not the order in which LocalSaves
        // lists them. From the fourth save on, the oldest goes: 1, 2, 3 becomes 2, 3, 4.
        std::sort(counters.begin(), counters.end());
        kept.push_back(counters);
    }
    EXPECT_EQ(kept[0], (std::vector<uint64_t>{1}));
    EXPECT_EQ(kept[1], (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(kept[2], (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_EQ(kept[3], (std::vector<uint64_t>{2, 3, 4}));
    EXPECT_EQ(kept[9], (std::vector<uint64_t>{8, 9, 10}));
    EXPECT_TRUE(Folder().Exists("xDfa.as"));
}

} // namespace

namespace
{

// The save-failure host of a test: what it was told.
class FailureHost final : public Ostrel::Game::ISaveFailureHost
{
public:
    // Copies the text, because a string_view does not keep it alive after the call.
    void SaveFailed(std::string_view reason) override { Reasons.emplace_back(reason); }
    void SaveWritten() override { ++Written; }

    std::vector<std::string> Reasons;
    int32_t Written = 0;
};

// Follows one write failure through its whole life: told to the host, tried again, passed on to a
// new host, mended, and finally proved by loading the save into a new user.
TEST_F(UserSchedulingTest, ASaveFolderThatCannotBeWrittenIsToldRetriedAndLosesNothing)
{
    FailureHost host;
    m_User->SetFailureHost(&host);
    // The player's folder is replaced by a file.
    std::filesystem::remove_all(SaveFolder());
    {
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the first save tries to use its path as a folder.
        std::ofstream(SaveFolder()) << "not a folder";
    }
    UserTest::SetValue(*m_User, "User.Data.json", "gold");
    m_User->RequestSave(false);
    // The soft request runs at about 1.0 s, so there has been one failure by 1.5 s and no retry
    // yet.
    RunUntil(1.5);
    ASSERT_EQ(host.Reasons.size(), 1u);
    EXPECT_FALSE(host.Reasons[0].empty());
    EXPECT_EQ(m_User->WriteFailure(), host.Reasons[0]);
    EXPECT_TRUE(Log.Has("StoreSaveFile:"));

    // It keeps trying on its own, every few seconds.
    const size_t before = host.Reasons.size();
    // Three delays should bring about three tries. The range of 2 to 4 allows for where the frames
    // fall.
    RunUntil(m_Time + 3 * User::SAVE_RETRY_DELAY);
    EXPECT_GE(host.Reasons.size(), before + 2);
    EXPECT_LE(host.Reasons.size(), before + 4);
    // A new host hears of the standing failure at once.
    FailureHost late;
    m_User->SetFailureHost(&late);
    EXPECT_EQ(late.Reasons.size(), 1u);

    // Writable again: the next try writes the player, and says so.
    std::filesystem::remove(SaveFolder());
    RunUntil(m_Time + User::SAVE_RETRY_DELAY + 1.0);
    EXPECT_EQ(late.Written, 1);
    EXPECT_FALSE(m_User->WriteFailure());
    EXPECT_TRUE(Log.Has("The save is written again"));
    // The old user goes first, while both hosts still exist, and the new one must read everything
    // from disk. Finding "gold" there shows that the failed writes lost nothing.
    m_User.reset();
    Restart();
    m_User = MakeUser();
    EXPECT_EQ(m_User->LoadedFrom(), "local save");
    EXPECT_EQ(UserTest::ValueOf(*m_User, "User.Data.json"), "gold");
}

} // namespace
