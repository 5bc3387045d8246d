// The feedback mail, sent to a small SMTP server on this machine.
#include "PluginsFixture.h"
#include "Shared/CapturedLog.h"
#include "Shared/Eventually.h"
#include "support/LoopbackSmtp.h"

#include "Plugins/Mail/MailClient.h"

#include "engine/Core/Device.h"

#include <chrono>
#include <string>
#include <vector>

using namespace PluginsTests;
using Ostrel::Plugin::MailClient;
using TestSupport::LoopbackSmtp;

namespace
{

// Shared by the settings and the log search, so the search looks for exactly the password that was
// sent.
constexpr const char* PASSWORD = "abcdefghijklmnop";

class MailClientTest : public PluginsFixture
{
protected:
    void SetUp() override
    {
        PluginsFixture::SetUp();
        // The model name ends up in the mail's Device line, so it is fixed here to make the body
        // predictable.
        Engine::Device::SetModel("Test Phone 7");
    }

    void TearDown() override
    {
        // Waits before anything is taken down, so no mail still running in the background can read
        // the device model or fixture state while it is being reset.
        EXPECT_TRUE(MailClient::WaitForMails(std::chrono::seconds(20)));
        Engine::Device::SetModel({});
        PluginsFixture::TearDown();
    }

    // Settings that match the given server. The port is read from the running server, so it must
    // exist before this call, and TLS is not required for this local connection.
    static Engine::SmtpSettings To(const LoopbackSmtp& server)
    {
        Engine::SmtpSettings settings;
        settings.Host = "127.0.0.1";
        settings.Port = server.Port();
        settings.Account = "feedback@example.org";
        settings.Password = PASSWORD;
        settings.From = "game@example.org";
        settings.To = "makers@example.org";
        settings.RequireTls = false;
        settings.ConnectTimeoutSeconds = 5;
        settings.TimeoutSeconds = 20;
        return settings;
    }

    // Polls until the send has ended and gives false if that does not happen in time. Tests assert
    // this before they read Status, because Status is only the outcome once InProgress is false.
    static bool Finished(const std::shared_ptr<MailClient::Result>& result)
    {
        return TestSupport::Eventually([&] { return !result->InProgress.load(); });
    }
};

// The device is followed by a space even when it is empty, so the second case has seven spaces
// after "Device:" where the first has six before the name. Empty values keep their labels and
// blank lines.
TEST_F(MailClientTest, TheBodyHasItsFixedLayout)
{
    EXPECT_EQ(MailClient::BuildBody("u1", "Phone", "Nice game", "{\"a\":\"b\"}"),
              "UserID:      u1\nDevice:      Phone \n\n\nFeedback:      Nice game\n\n\nUserData:      "
              "{\"a\":\"b\"}\n");
    EXPECT_EQ(MailClient::BuildBody("", "", "", ""),
              "UserID:      \nDevice:       \n\n\nFeedback:      \n\n\nUserData:      \n");
}

TEST_F(MailClientTest, TheMakersGetTheFeedbackWithTheUserTheDeviceAndTheData)
{
    LoopbackSmtp server;
    MailClient::Configure(To(server));
    MailClient::SetUserIDProvider([] { return std::string("player-42"); });
    const auto result =
        MailClient::SendFeedback("The ships are slow\nbut pretty", "{\"User.Data.json\":\"H4sI\"}");
    // SendFeedback returns while the mail is still under way; the caller follows it through the
    // shared result.
    EXPECT_TRUE(result->InProgress.load());
    ASSERT_TRUE(Finished(result));
    EXPECT_TRUE(result->Status.load());
    const auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    // The space at the end of the subject is part of the expected text.
    EXPECT_EQ(mails[0].Header("Subject"), "Feedback from client ");
    EXPECT_EQ(mails[0].MailFrom, "game@example.org");
    EXPECT_EQ(mails[0].RcptTo, (std::vector<std::string>{"makers@example.org"}));
    EXPECT_EQ(mails[0].AuthAccount, "feedback@example.org");
    // BuildBody uses plain line feeds, but the mail arrives with CRLF. That includes the line
    // break the player typed inside the feedback.
    EXPECT_EQ(mails[0].Body(),
              "UserID:      player-42\r\nDevice:      Test Phone 7 \r\n\r\n\r\nFeedback:      "
              "The ships are slow\r\nbut pretty\r\n\r\n\r\nUserData:      "
              "{\"User.Data.json\":\"H4sI\"}\r\n");
}

TEST_F(MailClientTest, WithoutASaveRootTheUserIdIsEmpty)
{
    LoopbackSmtp server;
    MailClient::Configure(To(server));
    const auto result = MailClient::SendFeedback("hi", "{}");
    ASSERT_TRUE(Finished(result));
    ASSERT_EQ(server.Mails().size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // check. The id is empty, yet its label and spaces remain.
    EXPECT_EQ(server.Mails()[0].Body().rfind("UserID:      \r\nDevice:", 0), 0u);
}

TEST_F(MailClientTest, ASecondSendWhileTheFirstIsSlowCannotChangeTheFirst)
{
    LoopbackSmtp::Options options;
    options.HoldFirstMail = true;
    LoopbackSmtp server(options);
    MailClient::Configure(To(server));
    const auto first = MailClient::SendFeedback("first text", "{\"n\":1}");
    // The first mail must have reached the server before the second is sent, otherwise the second
    // could be the one that is held.
    ASSERT_TRUE(TestSupport::Eventually([&] { return server.Holding(); }));
    const auto second = MailClient::SendFeedback("second text", "{\"n\":2}");
    ASSERT_TRUE(Finished(second));
    // The second has finished while the first is still held, so sends do not queue behind one
    // another.
    EXPECT_TRUE(first->InProgress.load());
    server.Release();
    ASSERT_TRUE(Finished(first));
    EXPECT_TRUE(first->Status.load());
    EXPECT_TRUE(second->Status.load());
    const auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 2u);
    // The second was answered first; the held one still carries its own text.
    EXPECT_NE(mails[0].Body().find("second text"), std::string::npos);
    // Text and user data are checked together, so a mix of the first feedback with the second's
    // data would be noticed.
    EXPECT_NE(mails[1].Body().find("Feedback:      first text\r\n\r\n\r\nUserData:      {\"n\":1}"),
              std::string::npos);
}

TEST_F(MailClientTest, NoSettingsMeansNoMailAndAnAtOnceFailure)
{
    const TestSupport::CapturedLog log;
    MailClient::Configure({});
    EXPECT_FALSE(MailClient::IsConfigured());
    const auto result = MailClient::SendFeedback("text", "{}");
    // No waiting here: the result is already finished when SendFeedback returns, and no mail is
    // counted as running.
    EXPECT_FALSE(result->InProgress.load());
    EXPECT_FALSE(result->Status.load());
    EXPECT_EQ(MailClient::RunningMails(), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "not configured"), 1);
}

TEST_F(MailClientTest, TheEnvironmentGivesTheSettingsAndEmptyOnesDisableTheMail)
{
    // Removed before Reset, so a host set on the developer's machine cannot turn the mail on for
    // this test.
    unsetenv("MARIGOLD_SMTP_HOST");
    MailClient::Reset();
    EXPECT_FALSE(MailClient::IsConfigured());
    EXPECT_TRUE(MailClient::Settings().Password.empty());
}

TEST_F(MailClientTest, AFailedMailEndsWithStatusFalseAndNeverLogsThePassword)
{
    const TestSupport::CapturedLog log;
    LoopbackSmtp::Options options;
    // The server expects a different password from the one in the settings, so the login is
    // refused and no mail is stored.
    options.Password = "another-password";
    LoopbackSmtp server(options);
    MailClient::Configure(To(server));
    const auto refused = MailClient::SendFeedback("text", "{}");
    ASSERT_TRUE(Finished(refused));
    EXPECT_FALSE(refused->Status.load());
    EXPECT_TRUE(server.Mails().empty());

    Engine::SmtpSettings gone;
    {
        // The server lives only inside this block. Its settings are kept, so the next send goes to
        // a port whose server is gone.
        LoopbackSmtp closed;
        gone = To(closed);
    }
    MailClient::Configure(gone);
    const auto offline = MailClient::SendFeedback("text", "{}");
    ASSERT_TRUE(Finished(offline));
    EXPECT_FALSE(offline->Status.load());
    // Both sends must be completely over before the log is read, since their warnings are counted
    // below.
    ASSERT_TRUE(MailClient::WaitForMails(std::chrono::seconds(20)));
    // Without any lines the password loop below would pass while checking nothing.
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Feedback mail failed"), 2);
    for (const auto& [type, line] : log.Lines())
        EXPECT_EQ(line.find(PASSWORD), std::string::npos) << line;
}

} // namespace
