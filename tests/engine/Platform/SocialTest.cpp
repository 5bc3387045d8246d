/*
 * Checks sign-in through the social platform, which on the desktop passes it on to the installed
 * games client. Each test installs a client with a scripted answer to the sign-in prompt, asks the
 * platform to authenticate and runs the main thread queue, which delivers the answer. The
 * platform, the client and the queue are global, so the fixture resets them around every test.
 */
#include "engine/Platform/Social.h"

#include "engine/Core/MainThreadQueue.h"
#include "engine/Platform/GamesClient.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{

using Engine::DesktopGamesClient;

class SocialTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::MainThreadQueue::Reset();
        // The queue is bound to the test's own thread, because RunPending is called from here.
        Engine::MainThreadQueue::BindToCurrentThread();
    }
    void TearDown() override
    {
        Engine::Social::Reset();
        Engine::GamesClient::Reset();
        Engine::MainThreadQueue::Reset();
    }

    // The client is initialized before it is installed, so the platform never meets one that is
    // not ready.
    static void UseClient(DesktopGamesClient::PromptAnswer answer)
    {
        auto client =
            std::make_shared<DesktopGamesClient>(DesktopGamesClient::Options{answer, "g42", "Tester"});
        client->Initialize({});
        Engine::GamesClient::Install(client);
    }

    // Returns an empty optional if no answer came, which equals neither true nor false, so a lost
    // callback fails the caller's comparison. The callback writes to a local variable and
    // therefore has to run before this returns.
    static std::optional<bool> Authenticate(Engine::ISocialPlatform& social)
    {
        std::optional<bool> answer;
        social.Authenticate([&](bool success) { answer = success; });
        // The answer comes in a later frame.
        EXPECT_FALSE(answer.has_value());
        Engine::MainThreadQueue::RunPending();
        return answer;
    }
};

TEST_F(SocialTest, OnTheDesktopTheLocalUserIsTheGamesClientsPlayer)
{
    UseClient(DesktopGamesClient::PromptAnswer::Success);
    const std::shared_ptr<Engine::ISocialPlatform> social = Engine::Social::Instance();
    ASSERT_NE(dynamic_cast<Engine::GamesClientSocialPlatform*>(social.get()), nullptr);
    EXPECT_FALSE(social->IsAuthenticated());
    EXPECT_EQ(social->UserName(), "");

    EXPECT_EQ(Authenticate(*social), true);
    EXPECT_TRUE(social->IsAuthenticated());
    EXPECT_TRUE(Engine::GamesClient::Instance()->IsAuthenticated());
    EXPECT_EQ(social->UserName(), "Tester");
    EXPECT_EQ(social->ProfileImage(), nullptr) << "the desktop has no profile pictures";

    // Signing out on the platform must also sign out the games client, not just hide the user's
    // name.
    social->SignOut();
    EXPECT_FALSE(social->IsAuthenticated());
    EXPECT_FALSE(Engine::GamesClient::Instance()->IsAuthenticated());
    EXPECT_EQ(social->UserName(), "");
}

TEST_F(SocialTest, ACancelledOrUnavailableSignInAnswersFalse)
{
    for (const auto answer :
         {DesktopGamesClient::PromptAnswer::NotAvailable, DesktopGamesClient::PromptAnswer::Canceled})
    {
        // Each round installs a new client, so the second answer does not depend on the first.
        UseClient(answer);
        const std::shared_ptr<Engine::ISocialPlatform> social = Engine::Social::Instance();
        EXPECT_EQ(Authenticate(*social), false);
        EXPECT_FALSE(social->IsAuthenticated());
        EXPECT_EQ(social->UserName(), "");
    }
}

TEST_F(SocialTest, AnInstalledPlatformReplacesTheDesktopOneUntilReset)
{
    class Fake final : public Engine::ISocialPlatform
    {
    public:
        void Authenticate(std::function<void(bool)>) override {}
        bool IsAuthenticated() const override { return true; }
        std::string UserName() const override { return "Fake"; }
        Engine::SpritePtr ProfileImage() const override { return nullptr; }
        void SignOut() override {}
    };
    auto fake = std::make_shared<Fake>();
    Engine::Social::Install(fake);
    EXPECT_EQ(Engine::Social::Instance(), fake);
    Engine::Social::Reset();
    // The local pointer still keeps the fake alive, so a new platform cannot have the same address
    // by chance.
    EXPECT_NE(Engine::Social::Instance(), fake);
}

} // namespace
