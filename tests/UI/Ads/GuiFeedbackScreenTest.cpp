// The feedback screen: the send button only for a text, the sending caption, the mail to a small
// SMTP server on this machine (only where one is configured), the result shown for a second, the
// 5 s limit for a slow mail, and no secret ever on screen or in the log.
#include "AdsUiFixture.h"

#include "Shared/CapturedLog.h"
#include "Shared/Eventually.h"
#include "UI/GuiGame/Ads/GuiFeedbackScreen.h"
#include "UI/GuiGame/GuiButton.h"
#include "engine/Core/Device.h"
#include "engine/Gui/InputField.h"
#include "support/LoopbackSmtp.h"

#include <optional>

namespace UiTests
{
namespace
{
using Ostrel::Game::GuiFeedbackScreen;
using Ostrel::Plugin::MailClient;
using TestSupport::LoopbackSmtp;

constexpr const char* PASSWORD = "abcdefghijklmnop";

Engine::SmtpSettings To(const LoopbackSmtp& server)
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

class GuiFeedbackScreenTest : public AdsUiFixture
{
protected:
    void SetUp() override
    {
        AdsUiFixture::SetUp();
        Engine::Device::SetModel("Test Phone 7");
        m_Main = StartMainGui();
    }

    void TearDown() override
    {
        Engine::Device::SetModel({});
        AdsUiFixture::TearDown();
    }

    GuiFeedbackScreen* Open()
    {
        auto* screen = m_Main->OpenScreen<GuiFeedbackScreen>(true);
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    static bool SendEnabled(const GuiFeedbackScreen& screen)
    {
        return screen.GetParts().ButtonSend->Interactable();
    }
    static bool SendingShown(const GuiFeedbackScreen& screen)
    {
        return screen.GetParts().SendingInfoGroup->ActiveSelf();
    }
    static int32_t Caption(const GuiFeedbackScreen& screen) { return screen.GetParts().SendingCaption->ID(); }

    // Types the text and presses send.
    static void Send(GuiFeedbackScreen& screen, const std::string& text)
    {
        screen.GetParts().InputField->SetText(text);
        ASSERT_TRUE(SendEnabled(screen));
        screen.GetParts().ButtonSend->UniveralListener();
    }

    // Waits (in real time, the game's clock standing) until the mail thread has answered, then lets
    // the screen's next check see it.
    void AwaitMail(const GuiFeedbackScreen& screen)
    {
        ASSERT_NE(screen.LastMail(), nullptr);
        ASSERT_TRUE(TestSupport::Eventually([&] { return !screen.LastMail()->InProgress.load(); }));
        RunFor(0.15);
    }

    // Every text the screen's labels show.
    static std::string AllShownTexts(const GuiFeedbackScreen& screen)
    {
        std::string texts;
        for (const auto* label :
             screen.GetGameObject().GetComponentsInChildren<Ostrel::Shared::LocalizedText>(true))
            texts += label->Text() + "\n";
        return texts;
    }

    Ostrel::Game::GuiGameMain* m_Main = nullptr;
};

TEST_F(GuiFeedbackScreenTest, SendWorksOnlyForATextAndReopeningShowsAnEmptyInput)
{
    GuiFeedbackScreen* screen = Open();
    EXPECT_FALSE(SendEnabled(*screen));
    EXPECT_FALSE(SendingShown(*screen));
    screen->GetParts().InputField->SetText("N");
    EXPECT_TRUE(SendEnabled(*screen));
    screen->GetParts().InputField->SetText("");
    EXPECT_FALSE(SendEnabled(*screen));
    // A press on the disabled button sends nothing.
    screen->OnSendButton();
    EXPECT_FALSE(screen->IsSending());
    screen->GetParts().InputField->SetText("Nice ships");
    screen->GetParts().CloseButton->OnClick.Invoke();
    EXPECT_EQ(m_Main->Top(), nullptr);
    screen = Open();
    EXPECT_EQ(screen->GetParts().InputField->Text(), "");
    EXPECT_FALSE(SendEnabled(*screen));
}

struct MailCase
{
    std::string name;
    // The server: none configured, one that takes the mail, one that refuses the login.
    enum class EServer
    {
        None,
        Accepting,
        RefusingLogin,
    } server;
    int32_t caption;

    friend void PrintTo(const MailCase& test, std::ostream* out) { *out << test.name; }
};

class GuiFeedbackMailTest : public GuiFeedbackScreenTest, public testing::WithParamInterface<MailCase>
{
};

TEST_P(GuiFeedbackMailTest, TheScreenShowsSendingThenTheMailsResultForASecondAndCloses)
{
    const TestSupport::CapturedLog log;
    std::optional<LoopbackSmtp> server;
    if (GetParam().server != MailCase::EServer::None)
    {
        LoopbackSmtp::Options options;
        if (GetParam().server == MailCase::EServer::RefusingLogin)
            options.Password = "another-password";
        server.emplace(options);
        MailClient::Configure(To(*server));
    }
    MailClient::SetUserIDProvider([] { return std::string("player-42"); });
    GuiFeedbackScreen* screen = Open();
    Send(*screen, "The crane is slow");
    EXPECT_TRUE(SendingShown(*screen));
    EXPECT_EQ(Caption(*screen), GuiFeedbackScreen::SENDING_TEXT_ID);
    EXPECT_FALSE(SendEnabled(*screen));
    AwaitMail(*screen);
    EXPECT_EQ(Caption(*screen), GetParam().caption);
    EXPECT_EQ(Shown(screen->GetParts().SendingCaption), Localized(GetParam().caption));
    EXPECT_EQ(m_Main->Top(), screen);
    RunFor(GuiFeedbackScreen::RESULT_SECONDS + 0.1);
    EXPECT_EQ(m_Main->Top(), nullptr);

    const size_t mails = server ? server->Mails().size() : 0;
    EXPECT_EQ(mails, GetParam().server == MailCase::EServer::Accepting ? 1u : 0u);
    if (mails == 1)
    {
        const std::string body = server->Mails()[0].Body();
        EXPECT_EQ(body.rfind("UserID:      player-42\r\nDevice:      Test Phone 7 \r\n", 0), 0u) << body;
        EXPECT_NE(body.find("Feedback:      The crane is slow\r\n"), std::string::npos) << body;
    }
    // The password is a secret: never on screen, never in the log.
    EXPECT_EQ(AllShownTexts(*screen).find(PASSWORD), std::string::npos);
    for (const auto& [type, line] : log.Lines())
        EXPECT_EQ(line.find(PASSWORD), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Servers, GuiFeedbackMailTest,
    testing::Values(MailCase{"NotConfigured", MailCase::EServer::None, GuiFeedbackScreen::FAILED_TEXT_ID},
                    MailCase{"Accepting", MailCase::EServer::Accepting, GuiFeedbackScreen::SENT_TEXT_ID},
                    MailCase{"RefusingTheLogin", MailCase::EServer::RefusingLogin,
                             GuiFeedbackScreen::FAILED_TEXT_ID}),
    CaseName());

TEST_F(GuiFeedbackScreenTest, AMailSlowerThanFiveSecondsShowsTheFailureAndTheScreenCloses)
{
    LoopbackSmtp::Options options;
    options.HoldFirstMail = true;
    LoopbackSmtp server(options);
    MailClient::Configure(To(server));
    GuiFeedbackScreen* screen = Open();
    Send(*screen, "Slow harbour");
    ASSERT_TRUE(TestSupport::Eventually([&] { return server.Holding(); }));
    RunFor(GuiFeedbackScreen::MAIL_TIMEOUT - 0.5, 0.1);
    EXPECT_EQ(Caption(*screen), GuiFeedbackScreen::SENDING_TEXT_ID);
    RunFor(0.7, 0.1);
    EXPECT_EQ(Caption(*screen), GuiFeedbackScreen::FAILED_TEXT_ID);
    RunFor(GuiFeedbackScreen::RESULT_SECONDS + 0.1, 0.1);
    EXPECT_EQ(m_Main->Top(), nullptr);
    // The mail still goes out later; nobody reads its result.
    server.Release();
    ASSERT_TRUE(MailClient::WaitForMails(std::chrono::seconds(20)));
    EXPECT_EQ(server.Mails().size(), 1u);
}

} // namespace
} // namespace UiTests
