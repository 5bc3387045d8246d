// Mail over SMTP through libcurl, against a small server on this machine.
#include "engine/Platform/SmtpMail.h"

#include "support/LoopbackSmtp.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Engine::MailMessage;
using Engine::SmtpMailer;
using Engine::SmtpSettings;
using TestSupport::LoopbackSmtp;

// Complete settings that can send, which the tests then spoil one at a time. Going without TLS is
// accepted here because the host is a loopback address; the refused cases below show that another
// host is not.
SmtpSettings LocalSettings(const LoopbackSmtp& server)
{
    SmtpSettings settings;
    settings.Host = "127.0.0.1";
    settings.Port = server.Port();
    settings.Account = "feedback@example.org";
    settings.Password = "abcdefghijklmnop";
    settings.From = "game@example.org";
    settings.To = "makers@example.org";
    settings.RequireTls = false;
    settings.ConnectTimeoutSeconds = 5;
    settings.TimeoutSeconds = 20;
    return settings;
}

// The body goes through the whole path: line ends are normalized, the text is encoded, sent, and
// decoded again by the test server. Only the line ends may differ from what was passed in.
TEST(SmtpMailTest, TheServerGetsTheLoginTheEnvelopeTheSubjectAndTheExactBody)
{
    LoopbackSmtp server;
    // Long lines, a line of a single dot and non-ASCII text all arrive unchanged.
    const std::string body =
        "UserID:      abc\nDevice:      Desktop \n\n\nFeedback:      caf\xc3\xa9\n.\n..x\n" +
        std::string(3000, 'Q') + "\n";
    // The subject's closing space is deliberate input: the header check below expects it to
    // survive.
    const Engine::SmtpResult result =
        SmtpMailer::Send(LocalSettings(server), {"Feedback from client ", body});
    ASSERT_TRUE(result.Sent) << result.Error;
    const std::vector<LoopbackSmtp::Mail> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    const LoopbackSmtp::Mail& mail = mails[0];
    EXPECT_EQ(mail.AuthAccount, "feedback@example.org");
    EXPECT_EQ(mail.AuthPassword, "abcdefghijklmnop");
    EXPECT_EQ(mail.MailFrom, "game@example.org");
    EXPECT_EQ(mail.RcptTo, (std::vector<std::string>{"makers@example.org"}));
    EXPECT_EQ(mail.Header("Subject"), "Feedback from client ");
    EXPECT_EQ(mail.Header("From"), "<game@example.org>");
    EXPECT_EQ(mail.Header("To"), "<makers@example.org>");
    EXPECT_EQ(mail.Header("Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(mail.Body(), SmtpMailer::NormalizeLineEnds(body));
    // SMTP lines stay within their limit.
    for (size_t at = 0; at < mail.Data.size();)
    {
        const size_t end = mail.Data.find("\r\n", at);
        // This must stop the test. Without a line end, npos + 2 would wrap round to 1, and the
        // loop would start over without end.
        ASSERT_NE(end, std::string::npos);
        // The limit of 998 characters does not count the CR and LF, and neither does end - at. The
        // 3000-letter line of the body would break it if it were sent as it is.
        EXPECT_LE(end - at, 998u);
        at = end + 2;
    }
}

// A failed login has to end the attempt before any mail is handed over, and the error text must
// not repeat the password, since such texts tend to be shown or logged.
TEST(SmtpMailTest, ARefusedLoginSendsNothing)
{
    LoopbackSmtp server;
    SmtpSettings settings = LocalSettings(server);
    settings.Password = "wrongwrongwrongw";
    const Engine::SmtpResult result = SmtpMailer::Send(settings, {"s", "b"});
    EXPECT_FALSE(result.Sent);
    EXPECT_TRUE(server.Mails().empty());
    EXPECT_EQ(result.Error.find("wrongwrongwrongw"), std::string::npos);
}

// Covers a server that does not offer STARTTLS and one that does but with which the sending still
// fails. In both cases the client must give up before it logs in.
TEST(SmtpMailTest, WithTlsRequiredAServerWithoutItNeverSeesTheLogin)
{
    for (const bool offers : {false, true})
    {
        LoopbackSmtp::Options options;
        options.OfferStartTls = offers;
        LoopbackSmtp server(options);
        SmtpSettings settings = LocalSettings(server);
        settings.RequireTls = true;
        EXPECT_FALSE(SmtpMailer::Send(settings, {"s", "b"}).Sent);
        EXPECT_TRUE(server.Mails().empty());
        for (const std::string& command : server.Commands())
        {
            // A result of 0 would mean that the command starts with AUTH; rfind with position 0
            // looks nowhere else.
            EXPECT_NE(command.rfind("AUTH", 0), 0u) << command;
            // This alone would not be enough, because a login normally carries the password in
            // base64, where the plain text is not found.
            EXPECT_EQ(command.find("abcdefghijklmnop"), std::string::npos);
        }
    }
}

TEST(SmtpMailTest, NoServerListeningIsAFailureNotAHang)
{
    SmtpSettings settings;
    {
        LoopbackSmtp server;
        // The port is copied while the server still runs. After the block nothing listens there,
        // so the connection fails.
        settings = LocalSettings(server);
    }
    EXPECT_FALSE(SmtpMailer::Send(settings, {"s", "b"}).Sent);
}

// The change is a plain function pointer, so the lambdas in the list below cannot capture
// anything.
struct RefusedCase
{
    std::string name;
    void (*change)(SmtpSettings&);
};

class SmtpRefusedTest : public ::testing::TestWithParam<RefusedCase>
{
};

// Each case starts from settings that work and breaks one thing, so the refusal can only come from
// that change.
TEST_P(SmtpRefusedTest, IncompleteOrUnsafeSettingsSendNothing)
{
    LoopbackSmtp server;
    SmtpSettings settings = LocalSettings(server);
    GetParam().change(settings);
    const Engine::SmtpResult result = SmtpMailer::Send(settings, {"s", "b"});
    EXPECT_FALSE(result.Sent);
    EXPECT_FALSE(result.Error.empty());
    // The settings are checked before the network is touched: not even a connection is opened.
    EXPECT_EQ(server.Connections(), 0u);
}

// A line break in the recipient would add a header of its own, here a Bcc, and a comma would add a
// second recipient. The last case relies on LocalSettings having switched RequireTls off.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmtpRefusedTest,
    ::testing::Values(
        RefusedCase{"NoHost", [](SmtpSettings& s) { s.Host.clear(); }},
        RefusedCase{"NoAccount", [](SmtpSettings& s) { s.Account.clear(); }},
        RefusedCase{"NoPassword", [](SmtpSettings& s) { s.Password.clear(); }},
        RefusedCase{"NoSender", [](SmtpSettings& s) { s.From.clear(); }},
        RefusedCase{"NoRecipient", [](SmtpSettings& s) { s.To.clear(); }},
        RefusedCase{"HeaderInRecipient", [](SmtpSettings& s) { s.To = "a@b.org\r\nBcc: c@d.org"; }},
        RefusedCase{"TwoRecipients", [](SmtpSettings& s) { s.To = "a@b.org,c@d.org"; }},
        RefusedCase{"PathInHost", [](SmtpSettings& s) { s.Host = "127.0.0.1/x"; }},
        RefusedCase{"RemoteHostWithoutTls", [](SmtpSettings& s) { s.Host = "mail.example.org"; }}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST(SmtpMailTest, AddressesAndHostsAreCheckedByTheirForm)
{
    EXPECT_TRUE(SmtpMailer::IsPlainAddress("makers+feedback@example.org"));
    EXPECT_FALSE(SmtpMailer::IsPlainAddress("makers"));
    EXPECT_FALSE(SmtpMailer::IsPlainAddress("a@b@c"));
    EXPECT_FALSE(SmtpMailer::IsPlainAddress("<a@b.org>"));
    EXPECT_FALSE(SmtpMailer::IsPlainAddress("a @b.org"));
    EXPECT_TRUE(SmtpMailer::IsPlainHost("smtp.example.org"));
    EXPECT_TRUE(SmtpMailer::IsPlainHost("::1"));
    EXPECT_FALSE(SmtpMailer::IsPlainHost("-x"));
    EXPECT_FALSE(SmtpMailer::IsPlainHost("a b"));
    EXPECT_TRUE(SmtpMailer::IsLoopbackHost("127.0.0.1"));
    EXPECT_TRUE(SmtpMailer::IsLoopbackHost("localhost"));
    EXPECT_FALSE(SmtpMailer::IsLoopbackHost("127.0.0.1.example.org"));
    EXPECT_FALSE(SmtpMailer::IsLoopbackHost("128.0.0.1"));
}

// The date is passed in, so the whole text can be compared. The body "hi\n" first becomes
// "hi\r\n", four bytes, which gives "aGkNCg=="; without that step it would be "aGkK".
TEST(SmtpMailTest, TheMessageHasItsHeadersThenTheBase64Body)
{
    SmtpSettings settings;
    settings.From = "a@b.org";
    settings.To = "c@d.org";
    const std::string text =
        SmtpMailer::Compose(settings, {"Feedback from client ", "hi\n"}, "Tue, 07 May 2024 19:19:19 +0000");
    EXPECT_EQ(text, "Date: Tue, 07 May 2024 19:19:19 +0000\r\n"
                    "From: <a@b.org>\r\n"
                    "To: <c@d.org>\r\n"
                    "Subject: Feedback from client \r\n"
                    "MIME-Version: 1.0\r\n"
                    "Content-Type: text/plain; charset=UTF-8\r\n"
                    "Content-Transfer-Encoding: base64\r\n"
                    "\r\n"
                    "aGkNCg==\r\n");
    // A lone LF and a lone CR each become CRLF, and a CRLF that is already there is not doubled.
    EXPECT_EQ(SmtpMailer::NormalizeLineEnds("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
}

TEST(SmtpMailTest, TheEnvironmentGivesTheDeploymentSettingsAndNothingIsBuiltIn)
{
    // The variables may be set in the shell that runs the tests, so they are cleared before the
    // empty case is read.
    for (const char* name : {"MARIGOLD_SMTP_HOST", "MARIGOLD_SMTP_ACCOUNT", "MARIGOLD_SMTP_PASSWORD",
                             "MARIGOLD_FEEDBACK_FROM", "MARIGOLD_FEEDBACK_TO"})
        unsetenv(name);
    const SmtpSettings empty = SmtpSettings::FromEnvironment();
    EXPECT_FALSE(empty.IsComplete());
    EXPECT_TRUE(empty.Host.empty() && empty.Account.empty() && empty.Password.empty() && empty.From.empty() &&
                empty.To.empty());
    setenv("MARIGOLD_SMTP_HOST", "smtp.example.org", 1);
    setenv("MARIGOLD_SMTP_ACCOUNT", "acc", 1);
    setenv("MARIGOLD_SMTP_PASSWORD", "pw", 1);
    setenv("MARIGOLD_FEEDBACK_FROM", "a@b.org", 1);
    setenv("MARIGOLD_FEEDBACK_TO", "c@d.org", 1);
    const SmtpSettings set = SmtpSettings::FromEnvironment();
    EXPECT_TRUE(set.IsComplete());
    // Neither the port nor the TLS rule was set above, so these are the defaults, and TLS is on
    // unless it is switched off.
    EXPECT_EQ(set.Port, 587);
    EXPECT_TRUE(set.RequireTls);
    EXPECT_EQ(set.Password, "pw");
    // The environment belongs to the process, so values left behind would reach the tests that run
    // later.
    for (const char* name : {"MARIGOLD_SMTP_HOST", "MARIGOLD_SMTP_ACCOUNT", "MARIGOLD_SMTP_PASSWORD",
                             "MARIGOLD_FEEDBACK_FROM", "MARIGOLD_FEEDBACK_TO"})
        unsetenv(name);
}

} // namespace
