/*
 * Exercises accounts kept in a local JSON file: signing in anonymously or with a games code,
 * linking and unlinking a player, and handing out tokens. Requests return a task, and running the
 * main thread's queue is what completes it, so the tests pass their tasks through one helper that
 * does this. A games code is issued first and spent by the request that uses it. Building a second
 * service on the same file stands for the next run of the program.
 */
#include "engine/Platform/AuthService.h"

#include "engine/Core/AtomicFile.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Platform/GamesClient.h"
#include "support/LogRecorder.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using Engine::AuthProviderEntry;
using Engine::LocalAuthService;
using Engine::PlayGamesAuthProvider;

// Gives each test a temporary folder and clears the queue and the issued codes, which are shared
// by the whole process, before and after it.
class LocalAuthServiceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::MainThreadQueue::Reset();
        Engine::MainThreadQueue::BindToCurrentThread();
        Engine::ServerAuthCodes::Reset();
    }
    void TearDown() override
    {
        Engine::MainThreadQueue::Reset();
        Engine::ServerAuthCodes::Reset();
    }

    // Services made here within one test use the same file, so making another one shows what was
    // stored.
    std::unique_ptr<LocalAuthService> Make() const
    {
        return std::make_unique<LocalAuthService>(
            LocalAuthService::Options{m_Folder.Path() / "Account.json"});
    }

    // Runs the main thread's queue until the task has ended.
    // The task is handed back, so a caller may keep it beyond the expression that made it.
    template <class Task>
    static std::shared_ptr<Task> Answered(std::shared_ptr<Task> task)
    {
        // At most four rounds are run, so a task that never ends fails the check below instead of
        // hanging the test.
        for (int32_t i = 0; i < 4 && !task->IsCompleted(); ++i)
            Engine::MainThreadQueue::RunPending();
        EXPECT_TRUE(task->IsCompleted());
        return task;
    }

    // The code is good for one request, but the player it stands for decides which account is
    // meant.
    static std::string GamesCode(const std::string& player) { return Engine::ServerAuthCodes::Issue(player); }

    TestSupport::TempDir m_Folder;
};

TEST_F(LocalAuthServiceTest, AnAnonymousSignInMakesARandomAccountThatTheNextRunRemembers)
{
    std::string first;
    {
        auto service = Make();
        int32_t reports = 0;
        service->SubscribeStateChanged([&] { ++reports; });
        const auto task = Answered(service->SignInAnonymouslyAsync());
        ASSERT_TRUE(task->IsCompletedSuccessfully());
        first = task->Result()->UserId();
        EXPECT_EQ(first.size(), LocalAuthService::UserIdLength);
        EXPECT_TRUE(LocalAuthService::IsValidUserId(first));
        EXPECT_TRUE(task->Result()->IsAnonymous());
        EXPECT_EQ(task->Result()->ProviderId(), "firebase");
        EXPECT_EQ(service->CurrentUser(), task->Result());
        // The report after subscribing, and the one of the sign-in.
        EXPECT_EQ(reports, 2);
        // A second anonymous sign-in keeps the account.
        EXPECT_EQ(Answered(service->SignInAnonymouslyAsync())->Result()->UserId(), first);
    }
    auto restarted = Make();
    ASSERT_NE(restarted->CurrentUser(), nullptr);
    EXPECT_EQ(restarted->CurrentUser()->UserId(), first);

    // Another machine (another file) makes another id.
    TestSupport::TempDir other;
    LocalAuthService elsewhere(LocalAuthService::Options{other.Path() / "Account.json"});
    EXPECT_NE(Answered(elsewhere.SignInAnonymouslyAsync())->Result()->UserId(), first);
}

TEST_F(LocalAuthServiceTest, LinkingAddsTheProviderEntryAndTheCredentialThenSignsInToThatAccount)
{
    auto service = Make();
    const auto user = Answered(service->SignInAnonymouslyAsync())->Result();
    const auto linked = Answered(
        service->LinkWithCredentialAsync(user, PlayGamesAuthProvider::GetCredential(GamesCode("g7"))));
    ASSERT_TRUE(linked->IsCompletedSuccessfully()) << linked->Error();
    // Linking changes the account in place, so pointers that callers already hold see the new
    // entry.
    EXPECT_EQ(linked->Result(), user);
    EXPECT_THAT(user->ProviderData(), testing::ElementsAre(AuthProviderEntry{
                                          std::string(PlayGamesAuthProvider::ProviderId), "g7"}));
    EXPECT_FALSE(user->IsAnonymous());

    service->SignOut();
    Engine::MainThreadQueue::RunPending();
    EXPECT_EQ(service->CurrentUser(), nullptr);
    EXPECT_EQ(service->CurrentIdToken(), "");

    // A new code for the same player finds the account, because the link is to the player g7 and
    // not to the code used for linking.
    const auto signedIn =
        Answered(service->SignInWithCredentialAsync(PlayGamesAuthProvider::GetCredential(GamesCode("g7"))));
    ASSERT_TRUE(signedIn->IsCompletedSuccessfully()) << signedIn->Error();
    EXPECT_EQ(signedIn->Result()->UserId(), user->UserId());

    // A new player gets an account of its own, not anonymous.
    service->SignOut();
    const auto fresh =
        Answered(service->SignInWithCredentialAsync(PlayGamesAuthProvider::GetCredential(GamesCode("g8"))));
    EXPECT_NE(fresh->Result()->UserId(), user->UserId());
    EXPECT_FALSE(fresh->Result()->IsAnonymous());
}

TEST_F(LocalAuthServiceTest, RefusedRequestsFailTheirTaskAndChangeNothing)
{
    auto service = Make();
    const auto user = Answered(service->SignInAnonymouslyAsync())->Result();
    // A code is good once, and only a code the games client issued is good.
    const std::string code = GamesCode("g1");
    // The first use spends the code, and the second request with it must fail.
    EXPECT_TRUE(Answered(service->LinkWithCredentialAsync(user, PlayGamesAuthProvider::GetCredential(code)))
                    ->IsCompletedSuccessfully());
    EXPECT_TRUE(Answered(service->LinkWithCredentialAsync(user, PlayGamesAuthProvider::GetCredential(code)))
                    ->IsFaulted());
    EXPECT_THAT(
        Answered(service->SignInWithCredentialAsync(PlayGamesAuthProvider::GetCredential("4/made-up")))
            ->Error(),
        testing::HasSubstr("malformed or has expired"));

    // The player is linked to this account: another account cannot link it.
    service->SignOut();
    // After the sign-out an anonymous sign-in makes a new account, so user is now one that is not
    // signed in.
    const auto other = Answered(service->SignInAnonymouslyAsync())->Result();
    // The code is fresh and valid here, so the refusal comes from g1 being linked elsewhere, and
    // the message confirms it.
    const auto taken = Answered(
        service->LinkWithCredentialAsync(other, PlayGamesAuthProvider::GetCredential(GamesCode("g1"))));
    EXPECT_THAT(taken->Error(), testing::HasSubstr("already associated with a different user account"));
    EXPECT_TRUE(other->ProviderData().empty());
    EXPECT_THAT(Answered(service->UnlinkAsync(other, PlayGamesAuthProvider::ProviderId))->Error(),
                testing::HasSubstr("not linked"));
    // Requests for an account that is not signed in.
    EXPECT_TRUE(Answered(service->TokenAsync(user, true))->IsFaulted());
    EXPECT_TRUE(Answered(service->ReloadAsync(user))->IsFaulted());
}

TEST_F(LocalAuthServiceTest, UnlinkingRemovesTheEntry)
{
    auto service = Make();
    const auto user = Answered(service->SignInAnonymouslyAsync())->Result();
    Answered(service->LinkWithCredentialAsync(user, PlayGamesAuthProvider::GetCredential(GamesCode("g2"))));
    EXPECT_TRUE(
        Answered(service->UnlinkAsync(user, PlayGamesAuthProvider::ProviderId))->IsCompletedSuccessfully());
    EXPECT_TRUE(user->ProviderData().empty());
    // Stored so: the next run holds no entry either.
    service.reset();
    EXPECT_TRUE(Make()->CurrentUser()->ProviderData().empty());
}

TEST_F(LocalAuthServiceTest, TokensAreOpaqueRandomTextsAndAForcedRefreshMakesANewOne)
{
    auto service = Make();
    const auto user = Answered(service->SignInAnonymouslyAsync())->Result();
    // Without force a token is made once and then repeated; with force a new one replaces it and
    // becomes the current one.
    const std::string first = Answered(service->TokenAsync(user, false))->Result();
    EXPECT_EQ(first.size(), LocalAuthService::TokenLength);
    EXPECT_EQ(Answered(service->TokenAsync(user, false))->Result(), first);
    const std::string refreshed = Answered(service->TokenAsync(user, true))->Result();
    EXPECT_NE(refreshed, first);
    EXPECT_EQ(service->CurrentIdToken(), refreshed);
    // Tokens are never stored.
    const auto file = Engine::AtomicFile::ReadAll(m_Folder.Path() / "Account.json");
    ASSERT_TRUE(file);
    // The token is searched for in the whole file text, so it would be found under any key.
    EXPECT_EQ(file->find(refreshed), std::string::npos);
}

TEST_F(LocalAuthServiceTest, ADamagedFileIsKeptAsideAndNobodyIsSignedIn)
{
    // The text stops in the middle of the object, so it cannot be parsed.
    ASSERT_EQ(Engine::AtomicFile::Write(m_Folder.Path() / "Account.json", "{\"CurrentUser\": \"abc\", "), "");
    // Recording starts before the service is made, so that messages from loading the file are
    // caught.
    TestSupport::LogRecorder log;
    auto service = Make();
    EXPECT_EQ(service->CurrentUser(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() / "Account.json.damaged"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "is damaged"));
    // An account whose id could reach a database path is left out.
    ASSERT_EQ(Engine::AtomicFile::Write(m_Folder.Path() / "Account.json",
                                        R"({"CurrentUser": "../x", "Accounts": [{"UserId": "../x"}]})"),
              "");
    // This file parses, so the account is refused for its id alone, and CurrentUser then names
    // nobody who was loaded.
    EXPECT_EQ(Make()->CurrentUser(), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "without a valid id"));
}

TEST_F(LocalAuthServiceTest, AnUnsubscribedHandlerHearsNothing)
{
    auto service = Make();
    int32_t reports = 0;
    const int32_t handle = service->SubscribeStateChanged([&] { ++reports; });
    // Subscribing alone leads to one report, as the first test counts. None arrives here, so that
    // report must wait in the queue and be dropped when the handler leaves.
    service->UnsubscribeStateChanged(handle);
    Answered(service->SignInAnonymouslyAsync());
    EXPECT_EQ(reports, 0);
}

} // namespace
