/*
 * Drives the static AccountManager3 through sign-in, linking, token requests and sign-out against
 * a scripted authentication service, then once against the desktop's own services. The fake
 * records each request and leaves sign-in, link and token tasks pending until the test completes
 * them. An answer and a state report are separate events: the manager takes up an account when a
 * report arrives, not when the task completes. Operations are routines stepped frame by frame at a
 * tenth of a second, so a five-second limit shows as about 50 frames. The fake has to be installed
 * and the cloud services marked ready before Initialize.
 */
#include "OnlineFixture.h"

#include <gmock/gmock.h>

using namespace PluginsTests;
using Quillon::Plugins::AccountManager3;
using Quillon::Plugins::GooglePlayGames;

namespace
{

// An authentication service whose answers and state reports the test gives.
class FakeAuth final : public Engine::IAuthService
{
public:
    std::shared_ptr<Engine::AuthUser> CurrentUser() const override { return Current; }
    int32_t SubscribeStateChanged(std::function<void()> handler) override
    {
        // Handles start at 1, since the counter is raised before it is used.
        Handlers[++m_Next] = std::move(handler);
        // Posted and not called directly, so the first report arrives only after the subscriber
        // has received its handle.
        if (ReportOnSubscribe)
            Engine::MainThreadQueue::Post([this] { Report(); });
        return m_Next;
    }
    // Erasing an unknown handle does nothing. An empty map afterwards is how a test sees that the
    // manager stopped listening.
    void UnsubscribeStateChanged(int32_t handle) override { Handlers.erase(handle); }
    std::shared_ptr<Engine::AuthUserTask> SignInAnonymouslyAsync() override { return Request("anonymous"); }
    std::shared_ptr<Engine::AuthUserTask> SignInWithCredentialAsync(const Engine::AuthCredential& c) override
    {
        // Kept apart from the request names, so a test can check which secret was handed over.
        Secrets.push_back(c.Secret);
        return Request("credential");
    }
    std::shared_ptr<Engine::AuthUserTask> LinkWithCredentialAsync(const std::shared_ptr<Engine::AuthUser>&,
                                                                  const Engine::AuthCredential& c) override
    {
        Secrets.push_back(c.Secret);
        return Request("link");
    }
    std::shared_ptr<Engine::AuthUserTask> UnlinkAsync(const std::shared_ptr<Engine::AuthUser>&,
                                                      std::string_view) override
    {
        return Request("unlink");
    }
    std::shared_ptr<Engine::AsyncTask<bool>> ReloadAsync(const std::shared_ptr<Engine::AuthUser>&) override
    {
        Requests.push_back("reload");
        // Completed at once, so a reload needs no help from the test, unlike the requests that go
        // through Request.
        return Engine::AsyncTask<bool>::Completed(true);
    }
    std::shared_ptr<Engine::AsyncTask<std::string>> TokenAsync(const std::shared_ptr<Engine::AuthUser>&,
                                                               bool forceRefresh) override
    {
        // The flag goes into the recorded name, which lets a test tell a forced refresh from a
        // cached token.
        Requests.push_back(forceRefresh ? "token (forced)" : "token");
        // Stays pending until the test completes it. A further call replaces it, so Token is the
        // latest request.
        Token = Engine::AsyncTask<std::string>::Make();
        return Token;
    }
    // Only records the call. The account stays in Current until the test clears it and reports the
    // change.
    void SignOut() override { Requests.push_back("sign out"); }
    std::string CurrentIdToken() const override { return {}; }

    // The state-change handlers, now.
    void Report()
    {
        // Iterates over a copy, because a handler may subscribe or unsubscribe while it runs, and
        // erasing the current entry would invalidate the iterator.
        const auto handlers = Handlers;
        for (const auto& [handle, handler] : handlers)
            handler();
    }

    // Hands out a task that stays open until the test acts on it. Pending refers to the latest
    // request; the test completes it to play the service's answer.
    std::shared_ptr<Engine::AuthUserTask> Request(std::string what)
    {
        Requests.push_back(std::move(what));
        Pending = Engine::AuthUserTask::Make();
        return Pending;
    }

    // What CurrentUser answers. Changing it tells nobody; the manager hears of it through Report.
    std::shared_ptr<Engine::AuthUser> Current;
    // Set to false to hold back the first report, which makes Initialize run to its limit.
    bool ReportOnSubscribe = true;
    std::map<int32_t, std::function<void()>> Handlers;
    std::vector<std::string> Requests;
    std::vector<std::string> Secrets;
    std::shared_ptr<Engine::AuthUserTask> Pending;
    std::shared_ptr<Engine::AsyncTask<std::string>> Token;

private:
    int32_t m_Next = 0;
};

std::shared_ptr<Engine::AuthUser> Anonymous(const std::string& id)
{
    // The flag marks the account as anonymous, and the empty list means that no provider is
    // linked.
    return std::make_shared<Engine::AuthUser>(id, true, std::vector<Engine::AuthProviderEntry>{});
}

// Puts the fake in place of the real service. Tests use Run for an operation that needs no help to
// end, and Start with Step and Finish where they must act while it is under way.
class AccountManagerTest : public OnlineFixture
{
protected:
    void SetUp() override
    {
        OnlineFixture::SetUp();
        // Has to precede Initialize, which subscribes to the installed service.
        Engine::AuthService::Install(m_Auth);
        // In any other state the operations may end before they ask for anything, as the test with
        // Disabled shows.
        Quillon::Plugins::CloudServices::SetState(Quillon::Plugins::EState::Ready);
    }

    void Initialize(std::shared_ptr<Engine::AuthUser> remembered = nullptr)
    {
        // Set before the manager subscribes, so that the first report already finds the remembered
        // account. Null stands for a first run without one.
        m_Auth->Current = std::move(remembered);
        Run(AccountManager3::Initialize(5.0f));
    }

    std::shared_ptr<FakeAuth> m_Auth = std::make_shared<FakeAuth>();
};

} // namespace

TEST_F(AccountManagerTest, WithoutCloudServicesNothingStartsAndEveryOperationEndsWithoutARequest)
{
    // Overrides the Ready state from SetUp.
    Quillon::Plugins::CloudServices::SetState(Quillon::Plugins::EState::Disabled);
    // Zero frames: without cloud services the routine ends at once and does not wait out its five
    // seconds.
    EXPECT_EQ(Run(AccountManager3::Initialize(5.0f)), 0);
    EXPECT_TRUE(m_Log->Has(Engine::LogType::Error, "cloud services are not ready"));
    Run(AccountManager3::SignIn_Anonymous());
    Run(AccountManager3::Link_GooglePlayGames());
    bool called = false;
    Run(AccountManager3::GetUserWithAuthToken([&](const std::string&, const std::string&)
                                              { called = true; }));
    EXPECT_TRUE(m_Auth->Requests.empty());
    EXPECT_FALSE(called);
    EXPECT_FALSE(AccountManager3::IsInitialized());
    EXPECT_FALSE(AccountManager3::IsUserSigned());
    EXPECT_EQ(AccountManager3::UserID(), "");
    // The start of an operation is logged even when it then asks for nothing.
    EXPECT_TRUE(m_Log->Has("SignIn_Anonymous Start"));
}

TEST_F(AccountManagerTest, ARememberedSignInIsHeldThroughTheFirstStateReport)
{
    Initialize(Anonymous("abc"));
    EXPECT_TRUE(AccountManager3::IsInitialized());
    EXPECT_TRUE(AccountManager3::IsUserSigned());
    EXPECT_EQ(AccountManager3::UserID(), "abc");
    EXPECT_EQ(AccountManager3::InternalUserId(), "abc");
    // A remembered account is reloaded; no new sign-in is requested.
    EXPECT_THAT(m_Auth->Requests, testing::ElementsAre("reload"));
    // Only the presence of these lines is checked, not their order, and further lines are allowed.
    EXPECT_THAT(m_Log->Texts(), testing::IsSupersetOf({"AccountManager3 - Start", "AccountManager3 - 2",
                                                       "::: AuthStateChanged - Signed in abc",
                                                       "AccountManager3 - 3", "AccountManager3 - 4"}));
    // A sign-in with the account held does nothing.
    Run(AccountManager3::SignIn_Anonymous());
    EXPECT_THAT(m_Auth->Requests, testing::ElementsAre("reload"));
}

TEST_F(AccountManagerTest, InitializeWaitsForTheFirstReportAtMostItsLimit)
{
    m_Auth->ReportOnSubscribe = false;
    const int32_t frames = Run(AccountManager3::Initialize(5.0f));
    EXPECT_FALSE(AccountManager3::IsInitialized());
    // Five seconds at 0.1 s a step are 50 frames; the range leaves room for the frames on which
    // the routine starts and ends.
    EXPECT_GE(frames, 49);
    EXPECT_LE(frames, 53);
}

TEST_F(AccountManagerTest, TheHeldAccountChangesOnlyThroughStateReports)
{
    Initialize();
    EXPECT_FALSE(AccountManager3::IsUserSigned());
    // Without an account the manager still answers true here, so this value alone does not tell
    // that somebody is signed in.
    EXPECT_TRUE(AccountManager3::IsUserAnonymous());
    EXPECT_EQ(AccountManager3::ProviderID(), "none");
    EXPECT_EQ(AccountManager3::GooglePlayUserID(), "");

    // Started and not run to its end, because the test has to answer the request while the routine
    // waits.
    const Engine::RoutineHandle signIn =
        Engine::RoutineScheduler::Instance().Start(AccountManager3::SignIn_Anonymous());
    Step();
    ASSERT_THAT(m_Auth->Requests, testing::ElementsAre("anonymous"));
    EXPECT_TRUE(AccountManager3::IsAuthOpInProgress());
    // The service answers with the account but reports the change 3 s later.
    m_Auth->Current = Anonymous("late");
    m_Auth->Pending->Complete(m_Auth->Current);
    for (int32_t i = 0; i < 30; ++i)
        Step();
    // The request is over once its task completes, but the routine goes on waiting for the report.
    // In between no operation is in progress, yet the routine is still running and nobody is
    // signed in.
    EXPECT_FALSE(AccountManager3::IsAuthOpInProgress());
    EXPECT_FALSE(AccountManager3::IsUserSigned());
    EXPECT_TRUE(Engine::RoutineScheduler::Instance().IsRunning(signIn));
    EXPECT_TRUE(
        m_Log->Has(Engine::LogType::Error, "SignIn_Anonymous finished successfully without a valid user"));
    // Calls the handlers directly, so the account is held by the very next line, before the
    // routine takes another step.
    m_Auth->Report();
    EXPECT_EQ(AccountManager3::UserID(), "late");
    EXPECT_LE(Finish(signIn), 3);
    EXPECT_TRUE(m_Log->Has("SignIn_Anonymous Done: (late) - A: True"));
    // An anonymous account has a provider name of its own, distinct from the "none" given without
    // an account.
    EXPECT_EQ(AccountManager3::ProviderID(), "firebase");
    EXPECT_EQ(AccountManager3::GooglePlayUserID(), "");
}

TEST_F(AccountManagerTest, ALateReportWaitsAtMostFiveSecondsMore)
{
    Initialize();
    const Engine::RoutineHandle signIn =
        Engine::RoutineScheduler::Instance().Start(AccountManager3::SignIn_Anonymous());
    Step();
    // The answer carries a user, but Current stays empty and no report follows, so the wait can
    // end only by its limit.
    m_Auth->Pending->Complete(Anonymous("never reported"));
    const int32_t frames = Finish(signIn, 200);
    EXPECT_GE(frames, 49);
    EXPECT_LE(frames, 55);
    // The empty parentheses are the missing user ID: the account in the answer was not taken over.
    EXPECT_TRUE(m_Log->Has("SignIn_Anonymous Done: () - A: True"));
}

TEST_F(AccountManagerTest, AnAnswerThatNeverComesEndsTheOperationAfterFiveSeconds)
{
    Initialize();
    // The fake's task is left open, so the whole run is the wait for an answer.
    const int32_t frames = Run(AccountManager3::SignIn_Anonymous());
    EXPECT_GE(frames, 50);
    EXPECT_LE(frames, 55);
    EXPECT_FALSE(AccountManager3::IsAuthOpInProgress());
    // A late answer of that request changes nothing and logs no result.
    m_Auth->Pending->Complete(Anonymous("x"));
    Step();
    // The routine has ended, so nothing is left to examine the late result.
    EXPECT_FALSE(m_Log->Has("SignIn_Anonymous was IsCompleted."));
}

struct ResultCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* Label;
    // A function and not a finished task, so that each task is created while its test runs and not
    // when the suite is registered.
    std::function<std::shared_ptr<Engine::AuthUserTask>()> Make;
    bool Success;
    // The complete log expected for the case, in order.
    std::vector<std::string> Lines;
};

class AccountResults : public AccountManagerTest, public testing::WithParamInterface<ResultCase>
{
};

TEST_P(AccountResults, AreTestedAndLoggedAfterTheOperationName)
{
    // Held for the length of the test, because the check receives only a raw pointer.
    const std::shared_ptr<Engine::AuthUserTask> task = GetParam().Make();
    EXPECT_EQ(AccountManager3::IsResultSuccesfull(task.get(), "Link_GooglePlayGames"), GetParam().Success);
    // An exact comparison: one extra line in the log fails the case.
    EXPECT_EQ(m_Log->Texts(), GetParam().Lines);
}

// Covers the ways a request can end. Completion alone is no success: a task completed with a null
// user logs both that it completed and that the user is missing, and the result is false.
INSTANTIATE_TEST_SUITE_P(
    Answers, AccountResults,
    testing::Values(
        ResultCase{"Missing", [] { return nullptr; }, false, {"Link_GooglePlayGames task is null."}},
        ResultCase{"Canceled",
                   []
                   {
                       auto task = Engine::AuthUserTask::Make();
                       task->Cancel();
                       return task;
                   },
                   false,
                   {"Link_GooglePlayGames was canceled."}},
        ResultCase{"Faulted",
                   [] { return Engine::AuthUserTask::Failed("credential already in use"); },
                   false,
                   {"Link_GooglePlayGames encountered an error: credential already in use"}},
        ResultCase{
            "NoUser",
            [] { return Engine::AuthUserTask::Completed(nullptr); },
            false,
            {"Link_GooglePlayGames was IsCompleted.", "Link_GooglePlayGames successfully but user is NULL"}},
        ResultCase{"Completed",
                   [] { return Engine::AuthUserTask::Completed(Anonymous("u")); },
                   true,
                   {"Link_GooglePlayGames was IsCompleted."}}),
    [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.Label); });

TEST_F(AccountManagerTest, TheTokenCallbackComesOnlyWithAFreshTokenAndTheTokenIsNeverLogged)
{
    Initialize(Anonymous("abc"));
    std::vector<std::string> calls;
    const auto callback = [&](const std::string& user, const std::string& token)
    { calls.push_back(user + ":" + token); };
    // Nobody completes the token task, so this run lasts to its limit and has to end without a
    // callback.
    const int32_t frames = Run(AccountManager3::GetUserWithAuthToken(callback));
    EXPECT_GE(frames, 50);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(m_Log->Has("GetUserWithAuthToken Done: (abc) - A: True"));

    const Engine::RoutineHandle handle =
        Engine::RoutineScheduler::Instance().Start(AccountManager3::GetUserWithAuthToken(callback));
    // Expected straight after Start, without a Step in between.
    EXPECT_EQ(m_Auth->Requests.back(), "token (forced)");
    m_Auth->Token->Complete("s3cr3t-token");
    EXPECT_LE(Finish(handle), 3);
    // A single entry also shows that the first run, which timed out, did not call back later.
    EXPECT_THAT(calls, testing::ElementsAre("abc:s3cr3t-token"));
    EXPECT_TRUE(m_Log->Has("GetUserWithAuthToken Done: (abc)"));
    // Searches for a fragment, so a shortened token in the log would be noticed too.
    EXPECT_FALSE(m_Log->Has("s3cr3t"));
}

TEST_F(AccountManagerTest, LinkingUsesTheServerAuthCodeAndNeverLogsIt)
{
    Initialize(Anonymous("abc"));
    // Without a code nothing is asked.
    Run(AccountManager3::Link_GooglePlayGames());
    // The one request is the reload from Initialize; the attempt to link added none.
    EXPECT_THAT(m_Auth->Requests, testing::ElementsAre("reload"));

    // Set by hand in place of a games-platform sign-in, so the test needs no games client.
    GooglePlayGames::AuthCode = "4/secret-code";
    const Engine::RoutineHandle link =
        Engine::RoutineScheduler::Instance().Start(AccountManager3::Link_GooglePlayGames());
    Step();
    ASSERT_EQ(m_Auth->Requests.back(), "link");
    EXPECT_THAT(m_Auth->Secrets, testing::ElementsAre("4/secret-code"));
    // Linking keeps the same user object and adds a provider entry to it. The operation then ends
    // within three frames without a new state report.
    m_Auth->Current->SetProviderData({{"playgames.google.com", "g9"}});
    m_Auth->Pending->Complete(m_Auth->Current);
    EXPECT_LE(Finish(link), 3);
    EXPECT_TRUE(AccountManager3::IsUserGooglePlay());
    EXPECT_EQ(AccountManager3::GooglePlayUserID(), "g9");
    EXPECT_TRUE(m_Log->Has("Link_GooglePlayGames Done: (abc) - A: True"));
    EXPECT_FALSE(m_Log->Has("secret-code"));
}

TEST_F(AccountManagerTest, SignOutAsksTheServiceAndTheReportClearsTheAccount)
{
    Initialize(Anonymous("abc"));
    Run(AccountManager3::SignOut());
    EXPECT_EQ(m_Auth->Requests.back(), "sign out");
    EXPECT_TRUE(m_Log->Has("SignOut Done: (abc)"));
    // Asking for the sign-out does not drop the account. It is held until the service reports the
    // change.
    EXPECT_TRUE(AccountManager3::IsUserSigned());
    m_Auth->Current.reset();
    m_Auth->Report();
    EXPECT_FALSE(AccountManager3::IsUserSigned());
    EXPECT_EQ(AccountManager3::UserID(), "");
    // The line names the account that has left although the service no longer knows it, so the
    // manager has to keep the ID until the report.
    EXPECT_TRUE(m_Log->Has("::: AuthStateChanged - Signed out abc"));
}

TEST_F(AccountManagerTest, OnDestroyForgetsTheAccountAndStopsListening)
{
    Initialize(Anonymous("abc"));
    AccountManager3::OnDestroy();
    EXPECT_FALSE(AccountManager3::IsInitialized());
    EXPECT_FALSE(AccountManager3::IsUserSigned());
    EXPECT_EQ(AccountManager3::UserID(), "");
    // After OnDestroy the internal ID is absent, while UserID falls back to an empty string.
    EXPECT_EQ(AccountManager3::InternalUserId(), std::nullopt);
    EXPECT_TRUE(m_Auth->Handlers.empty());
}

// The whole way with the desktop's own services: an anonymous account, then a games-platform
// sign-in that the desktop client is configured to accept, linked to that account.
TEST_F(OnlineFixture, TheDesktopServicesSignInAnonymouslyAndLinkAConfiguredPlayer)
{
    // Installed before GooglePlayGames starts. The options give the answer to the sign-in prompt
    // and the player it yields, so no one has to respond.
    Engine::GamesClient::Install(
        std::make_shared<Engine::DesktopGamesClient>(Engine::DesktopGamesClient::Options{
            Engine::DesktopGamesClient::PromptAnswer::Success, "g42", "Tester"}));
    // Kept for the comparisons below: linking and a new start both have to leave this ID
    // unchanged.
    const std::string user = SignInAnonymously();
    EXPECT_EQ(user.size(), Engine::LocalAuthService::UserIdLength);
    EXPECT_TRUE(AccountManager3::IsUserAnonymous());
    Run(GooglePlayGames::Initialize());
    Run(GooglePlayGames::SignIn(false));
    EXPECT_EQ(GooglePlayGames::GetUserID(), "g42");
    Run(AccountManager3::Link_GooglePlayGames());
    EXPECT_EQ(AccountManager3::GooglePlayUserID(), "g42");
    EXPECT_FALSE(AccountManager3::IsUserAnonymous());
    EXPECT_EQ(AccountManager3::UserID(), user);

    // The next run remembers the linked account.
    AccountManager3::Reset();
    // Manager and service are both reset, so the linked account has to come back from what the
    // desktop service stored.
    Engine::AuthService::Reset();
    Run(AccountManager3::Initialize(5.0f));
    EXPECT_EQ(AccountManager3::UserID(), user);
    EXPECT_TRUE(AccountManager3::IsUserGooglePlay());
}
