#include "engine/Platform/GamesClient.h"

#include "engine/Core/MainThreadQueue.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{

using Engine::DesktopGamesClient;
using Engine::SignInStatus;

class DesktopGamesClientTest : public testing::Test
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

    // Returns what the callback received, or an empty optional if it was not called. The callback
    // refers to a local, so it has to run before this returns.
    static std::optional<SignInStatus> SignIn(DesktopGamesClient& client, bool silent)
    {
        std::optional<SignInStatus> answer;
        client.Authenticate(silent, [&](SignInStatus status) { answer = status; });
        // The answer comes in a later frame.
        EXPECT_FALSE(answer.has_value());
        Engine::MainThreadQueue::RunPending();
        return answer;
    }

    static Engine::GamesClientConfig FullConfig(bool debugLog)
    {
        Engine::GamesClientConfig config;
        config.RequestIdToken = true;
        config.RequestEmail = true;
        config.RequestServerAuthCode = true;
        config.EnableDebugLog = debugLog;
        return config;
    }
};

struct PromptCase
{
    const char* Label;
    DesktopGamesClient::PromptAnswer Answer;
    SignInStatus Status;
};

// Joining the fixture with the parameter interface gives the parameterised tests the same set-up
// and helpers as the plain ones.
class DesktopGamesPrompt : public DesktopGamesClientTest, public testing::WithParamInterface<PromptCase>
{
};

TEST_P(DesktopGamesPrompt, AnswersAsConfiguredWhileTheSilentSignInAlwaysFails)
{
    DesktopGamesClient client({GetParam().Answer, "g42", "Tester"});
    client.Initialize(FullConfig(false));
    // Holds for the Success case too: the scripted answer applies to the prompted sign-in alone.
    EXPECT_EQ(SignIn(client, true), SignInStatus::Failed);
    EXPECT_FALSE(client.IsAuthenticated());
    EXPECT_EQ(SignIn(client, false), GetParam().Status);
    const bool success = GetParam().Status == SignInStatus::Success;
    EXPECT_EQ(client.IsAuthenticated(), success);
    EXPECT_EQ(client.UserId(), success ? "g42" : "");
    EXPECT_EQ(client.ServerAuthCode().empty(), !success);
    EXPECT_EQ(client.IdToken().empty(), !success);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DesktopGamesPrompt,
    testing::Values(
        PromptCase{"NotAvailable", DesktopGamesClient::PromptAnswer::NotAvailable, SignInStatus::Failed},
        PromptCase{"Canceled", DesktopGamesClient::PromptAnswer::Canceled, SignInStatus::Canceled},
        PromptCase{"Success", DesktopGamesClient::PromptAnswer::Success, SignInStatus::Success}),
    [](const testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.Label); });

TEST_F(DesktopGamesClientTest, ServerAuthCodesAreRedeemedOnceForTheirPlayer)
{
    DesktopGamesClient client({DesktopGamesClient::PromptAnswer::Success, "g42", "Tester"});
    client.Initialize(FullConfig(false));
    SignIn(client, false);
    const std::string code = client.ServerAuthCode();
    std::optional<std::string> another;
    client.RequestServerAuthCode(false, [&](std::string fresh) { another = std::move(fresh); });
    Engine::MainThreadQueue::RunPending();
    ASSERT_TRUE(another);
    // A new request gives a different code and does not cancel the earlier one: both are redeemed
    // below, each for the same player, and a second try with the first gives nothing.
    EXPECT_NE(*another, code);
    EXPECT_EQ(Engine::ServerAuthCodes::Redeem(code), "g42");
    EXPECT_EQ(Engine::ServerAuthCodes::Redeem(code), std::nullopt);
    EXPECT_EQ(Engine::ServerAuthCodes::Redeem(*another), "g42");

    client.SignOut();
    EXPECT_EQ(client.UserId(), "");
    // The variable still holds the earlier code, so finding it empty afterwards proves that the
    // callback is called even when nobody is signed in.
    client.RequestServerAuthCode(false, [&](std::string fresh) { another = std::move(fresh); });
    Engine::MainThreadQueue::RunPending();
    EXPECT_EQ(another, "");
}

TEST_F(DesktopGamesClientTest, TheDebugLogIsOnlyOnWhenAskedForAndNeverHoldsACode)
{
    TestSupport::LogRecorder log;
    DesktopGamesClient quiet({DesktopGamesClient::PromptAnswer::Success, "g1", "A"});
    quiet.Initialize(FullConfig(false));
    SignIn(quiet, false);
    // Must come before the second client is used, since the recorder gathers the lines of both.
    EXPECT_TRUE(log.Lines().empty());

    DesktopGamesClient talkative({DesktopGamesClient::PromptAnswer::Success, "g2", "B"});
    talkative.Initialize(FullConfig(true));
    SignIn(talkative, false);
    talkative.RequestServerAuthCode(false, {});
    Engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(log.Has("GamesClient: prompted sign-in answered Success"));
    // Searching for an empty string succeeds at position 0, so this loop would also fail if the
    // client had no code or token.
    for (const std::string& line : log.Texts())
    {
        EXPECT_EQ(line.find(talkative.ServerAuthCode()), std::string::npos) << line;
        EXPECT_EQ(line.find(talkative.IdToken()), std::string::npos) << line;
    }
}

} // namespace
