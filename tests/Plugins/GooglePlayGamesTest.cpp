/*
 * Drives sign-in against a scripted games client and checks what it leaves in the preferences and
 * in the auth code. A test sets the client's answer, runs a GooglePlayGames routine to its end
 * with Run, then reads the outcome from GooglePlayGames or Engine::Prefs. The client posts its
 * answers to the main thread queue instead of calling back directly. The count of cancelled
 * prompts has to outlive a restart, so some tests reset the state in memory and look again.
 */
#include "OnlineFixture.h"

#include <gmock/gmock.h>

using namespace PluginsTests;
using Quillon::Plugins::GooglePlayGames;

namespace
{

// A games client whose answers the test gives.
class FakeGames final : public Engine::IGamesClient
{
public:
    void Initialize(const Engine::GamesClientConfig& config) override { Config = config; }
    void Authenticate(bool silent, std::function<void(Engine::SignInStatus)> onAnswer) override
    {
        Silent.push_back(silent);
        // With no Answer the callback is never called, which is how a test imitates a sign-in that
        // hangs.
        if (Answer)
        {
            // Copied before posting, so a test that changes Answer afterwards does not alter an
            // answer already on its way.
            const Engine::SignInStatus status = *Answer;
            Authenticated = status == Engine::SignInStatus::Success;
            Engine::MainThreadQueue::Post([onAnswer, status] { onAnswer(status); });
        }
    }
    bool IsAuthenticated() const override { return Authenticated; }
    std::string UserId() const override { return "g5"; }
    std::string UserName() const override { return "Five"; }
    std::string Email() const override { return {}; }
    std::string IdToken() const override { return {}; }
    std::string ServerAuthCode() const override { return "client-code"; }
    void RequestServerAuthCode(bool, std::function<void(std::string)> onCode) override
    {
        // NextCode is copied at the time of the request, not when the callback runs.
        Engine::MainThreadQueue::Post([onCode, code = NextCode] { onCode(code); });
    }
    void SignOut() override { Authenticated = false; }

    std::optional<Engine::SignInStatus> Answer = Engine::SignInStatus::Canceled;
    bool Authenticated = false;
    std::string NextCode = "fresh-code";
    std::vector<bool> Silent;
    Engine::GamesClientConfig Config;
};

class GooglePlayGamesTest : public OnlineFixture
{
protected:
    void SetUp() override
    {
        OnlineFixture::SetUp();
        Engine::GamesClient::Install(m_Games);
    }

    // A new start: the preferences are read again from their file.
    static void Restart()
    {
        // The preferences go first, so whatever is read after both resets comes from the file and
        // not from values left in memory.
        Engine::Prefs::Reset();
        GooglePlayGames::Reset();
    }

    // A missing key also reads as 0, so tests that care about deletion ask HasKey instead.
    int32_t FreeAttempts() const { return Engine::Prefs::GetInt(GooglePlayGames::FREE_ATTEMPTS_KEY, 0); }

    std::shared_ptr<FakeGames> m_Games = std::make_shared<FakeGames>();
};

} // namespace

// The fake cancels by default, so the count goes 1, 2, 3 over the three runs. Each run may still
// prompt with counts 0, 1 and 2; at 3 the start no longer does.
TEST_F(GooglePlayGamesTest, ThreeCancelledPromptsInThreeRunsAndTheFourthStartSkips)
{
    for (int32_t run = 1; run <= 3; ++run)
    {
        ASSERT_TRUE(GooglePlayGames::CanSignInAtStart()) << run;
        Run(GooglePlayGames::SignIn(false));
        EXPECT_EQ(FreeAttempts(), run);
        Restart();
    }
    EXPECT_FALSE(GooglePlayGames::CanSignInAtStart());
}

TEST_F(GooglePlayGamesTest, ASuccessDeletesTheCountAndOtherAnswersChangeNothing)
{
    Run(GooglePlayGames::SignIn(false));
    Run(GooglePlayGames::SignIn(false));
    EXPECT_EQ(FreeAttempts(), 2);
    m_Games->Answer = Engine::SignInStatus::Failed;
    // A silent attempt that fails is neither a cancel nor a success, so the count stays at 2.
    Run(GooglePlayGames::SignIn(true));
    EXPECT_EQ(FreeAttempts(), 2);
    m_Games->Answer = Engine::SignInStatus::Success;
    Run(GooglePlayGames::SignIn(false));
    EXPECT_FALSE(Engine::Prefs::HasKey(GooglePlayGames::FREE_ATTEMPTS_KEY));
    EXPECT_EQ(GooglePlayGames::GetUserID(), "g5");
    Restart();
    // Still missing after the restart, so the deletion reached the file as well.
    EXPECT_FALSE(Engine::Prefs::HasKey(GooglePlayGames::FREE_ATTEMPTS_KEY));
    EXPECT_THAT(m_Games->Silent, testing::ElementsAre(false, false, true, false));
}

TEST_F(GooglePlayGamesTest, TheDesktopClientsSilentFailureIsNoCancel)
{
    Engine::GamesClient::Install(
        std::make_shared<Engine::DesktopGamesClient>(Engine::DesktopGamesClient::Options{}));
    Run(GooglePlayGames::Initialize());
    Run(GooglePlayGames::SignIn(true));
    Run(GooglePlayGames::SignIn(false));
    EXPECT_FALSE(Engine::Prefs::HasKey(GooglePlayGames::FREE_ATTEMPTS_KEY));
    EXPECT_EQ(GooglePlayGames::GetUserID(), "");
}

// The limit of 400 frames is twice what is needed: about 200 frames of 1.0 second pass before the
// routine gives up by itself. The bounds leave a little room for the frames at either end.
TEST_F(GooglePlayGamesTest, ASignInWithoutAnAnswerEndsAfterTwoHundredSeconds)
{
    m_Games->Answer.reset();
    const int32_t frames = Run(GooglePlayGames::SignIn(false), 400, 1.0);
    EXPECT_GE(frames, 199);
    EXPECT_LE(frames, 202);
    EXPECT_EQ(GooglePlayGames::GetUserID(), "");
}

TEST_F(GooglePlayGamesTest, TheRefreshedCodeIsPreferredOverTheClientsCode)
{
    EXPECT_EQ(GooglePlayGames::GetServerAuthCode(), "client-code");
    Run(GooglePlayGames::RefreshServerAuthCode());
    EXPECT_EQ(GooglePlayGames::AuthCode, "fresh-code");
    EXPECT_EQ(GooglePlayGames::GetServerAuthCode(), "fresh-code");
    // An empty code clears the stored one to nullopt, so the getter falls back to the client's own
    // code instead of returning the outdated "fresh-code".
    m_Games->NextCode = "";
    Run(GooglePlayGames::RefreshServerAuthCode());
    EXPECT_EQ(GooglePlayGames::AuthCode, std::nullopt);
    EXPECT_EQ(GooglePlayGames::GetServerAuthCode(), "client-code");
}

TEST_F(GooglePlayGamesTest, TheClientIsAskedForTokenMailAndCodeAndLogsOnlyInDebugBuilds)
{
    Run(GooglePlayGames::Initialize());
    EXPECT_TRUE(m_Games->Config.RequestIdToken);
    EXPECT_TRUE(m_Games->Config.RequestEmail);
    EXPECT_TRUE(m_Games->Config.RequestServerAuthCode);
    EXPECT_FALSE(m_Games->Config.ForceRefreshServerAuthCode);
#ifdef NDEBUG
    EXPECT_FALSE(m_Games->Config.EnableDebugLog);
#else
    EXPECT_TRUE(m_Games->Config.EnableDebugLog);
#endif
}
