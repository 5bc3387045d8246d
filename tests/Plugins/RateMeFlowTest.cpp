// The rate-me flow: the native rate step with its analytics answers and its "later" period, and
// the decisions and the one-time reward of the three popups.
#include "PluginsFixture.h"

#include "Plugins/RateMe/RateMe.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/RecordingAnalytics.h"
#include "User/Components/UserData.h"
#include "Utils/RateMe.h"

#include "engine/Core/Prefs.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Platform/UrlOpener.h"

#include <gmock/gmock.h>
#include <memory>
#include <string>
#include <vector>

using namespace PluginsTests;
using Ostrel::Game::CurrencyFlyovers;
using Ostrel::Game::RateMe;
using Ostrel::Game::RateMeFlow;
using Ostrel::Shared::DateTime;
using Next = RateMeFlow::ENext;
using Strings = std::vector<std::string>;

namespace
{

// Sends the rate step's two outside effects into the test: opened addresses go to m_Opened, and
// the date comes from m_Now. Frames move the engine's clock but not m_Now, so waits of seconds are
// tested with frames and waits of days by changing m_Now.
class RateMeFlowTest : public PluginsFixture
{
protected:
    // The native rate step keeps static state that the base reset does not list, so it is reset
    // here and once more in TearDown.
    void SetUp() override
    {
        PluginsFixture::SetUp();
        Ostrel::Plugin::RateMe::RateMe::Reset();
        Engine::UrlOpener::SetHandler([this](const std::string& url) { m_Opened.push_back(url); });
        DateTime::SetUtcNowSource([this] { return m_Now; });
    }

    void TearDown() override
    {
        Ostrel::Plugin::RateMe::RateMe::Reset();
        Engine::Prefs::Save();
        PluginsFixture::TearDown();
    }

    // The answers in the order they were sent. Find's result is dereferenced directly, so each
    // rate_me_response event has to carry a "value" parameter.
    Strings Answers() const
    {
        Strings answers;
        for (const Engine::RecordedEvent& event : EventsNamed("rate_me_response"))
            answers.push_back(event.Find("value")->Text);
        return answers;
    }

    // A fixed start date, so the tests do not depend on the day they run.
    DateTime m_Now{2024, 5, 1, 10, 0, 0, Ostrel::Shared::DateTimeKind::Utc};
    Strings m_Opened;
    // Built with the fixture, before SetUp runs, and new for each test, so both rate-me flags
    // start as false.
    std::unique_ptr<Ostrel::Game::UserData> m_Player = std::make_unique<Ostrel::Game::UserData>();
};

TEST_F(RateMeFlowTest, TheRateStepOpensTheStoreNextFrameSendsYAndThenStaysQuiet)
{
    RateMe::ShowDialog(false);
    // ShowDialog itself opens nothing; the answer is handled in the next frame, so a test has one
    // frame's gap in which to give another answer.
    EXPECT_TRUE(m_Opened.empty());
    Frame();
    EXPECT_EQ(m_Opened, (Strings{RateMe::StorePageUrl()}));
    EXPECT_FALSE(RateMe::StorePageUrl().empty());
    EXPECT_EQ(Answers(), (Strings{"Y"}));
    RateMe::ShowDialog(false);
    // After a "Y" the unforced call is silent: two frames later there is still one opened page.
    Frames(2);
    EXPECT_EQ(m_Opened.size(), 1u);
    // Forced, it asks again.
    RateMe::ShowDialog(true);
    Frame();
    EXPECT_EQ(m_Opened.size(), 2u);
    EXPECT_EQ(Answers(), (Strings{"Y", "Y"}));
}

TEST_F(RateMeFlowTest, LaterAndNeverAnswerNAndLaterAsksAgainAfterTwoDays)
{
    RateMe::ShowDialog(false);
    // Given before the frame, so it replaces the acceptance that the frame would otherwise bring:
    // "N" is sent and no page opens.
    Ostrel::Plugin::RateMe::RateMe::CallbackMethodStatic("LATER");
    Frame();
    EXPECT_EQ(Answers(), (Strings{"N"}));
    EXPECT_TRUE(m_Opened.empty());

    // Just short of the two days, so the dialog is not shown and the list of answers stays at one.
    m_Now = m_Now.AddDays(1.9);
    RateMe::ShowDialog(false);
    Frame();
    EXPECT_EQ(Answers(), (Strings{"N"}));

    // 1.9 + 0.2 = 2.1 days since "LATER". The silent call at 1.9 days must not have restarted the
    // period, or 0.2 days would not be enough here.
    m_Now = m_Now.AddDays(0.2);
    RateMe::ShowDialog(false);
    Ostrel::Plugin::RateMe::RateMe::CallbackMethodStatic("NEVER");
    Frame();
    EXPECT_EQ(Answers(), (Strings{"N", "N"}));
    // "NEVER" has no period that runs out: even 30 days later an unforced call sends nothing.
    m_Now = m_Now.AddDays(30.0);
    RateMe::ShowDialog(false);
    Frame();
    EXPECT_EQ(Answers(), (Strings{"N", "N"}));
    EXPECT_TRUE(m_Opened.empty());
}

// The same button has two outcomes, chosen by the reward flag. While the reward is unclaimed the
// flow is not finished; once it is claimed, "yes" finishes the flow at once and the page opens in
// the next frame.
TEST_F(RateMeFlowTest, YesWithoutTheRewardLeadsToTheRewardPopupAndWithItToTheStore)
{
    EXPECT_TRUE(RateMeFlow::CanShow(*m_Player));
    EXPECT_EQ(RateMeFlow::OnQuestionYes(*m_Player), Next::YesPopup);
    EXPECT_FALSE(m_Player->RateMeFinished());
    m_Player->SetRateMeRewardClaimed(true);
    EXPECT_EQ(RateMeFlow::OnQuestionYes(*m_Player), Next::Store);
    EXPECT_TRUE(m_Player->RateMeFinished());
    EXPECT_FALSE(RateMeFlow::CanShow(*m_Player));
    Frame();
    EXPECT_EQ(m_Opened.size(), 1u);
}

// These three steps take no player, so they cannot change the player's flags, and CanShow stays
// true for a later time.
TEST_F(RateMeFlowTest, NoThenCloseLeavesBothFlagsFalseAndTheQuestionComesAgain)
{
    EXPECT_EQ(RateMeFlow::OnQuestionNo(), Next::NoPopup);
    EXPECT_EQ(RateMeFlow::OnClose(), Next::Close);
    EXPECT_FALSE(m_Player->RateMeFinished());
    EXPECT_FALSE(m_Player->RateMeRewardClaimed());
    EXPECT_TRUE(RateMeFlow::CanShow(*m_Player));
    EXPECT_EQ(RateMeFlow::OnFeedback(), Next::FeedbackScreen);
    Frame();
    EXPECT_TRUE(m_Opened.empty());
}

// Finishing and claiming are separate flags: a review finishes the flow without the reward, and
// the finished flag alone is enough to stop the question.
TEST_F(RateMeFlowTest, AReviewFromTheNoPopupFinishesTheFlowForGood)
{
    EXPECT_EQ(RateMeFlow::OnReview(*m_Player), Next::Store);
    EXPECT_TRUE(m_Player->RateMeFinished());
    EXPECT_FALSE(m_Player->RateMeRewardClaimed());
    EXPECT_FALSE(RateMeFlow::CanShow(*m_Player));
    Frame();
    EXPECT_EQ(Answers(), (Strings{"Y"}));
}

TEST_F(RateMeFlowTest, TheClaimSendsTenIconsThenPaysOnceHalfASecondLater)
{
    const Ostrel::Game::Currency reward = Ostrel::Game::Currency::Hard(25);
    const LargeNumber before = m_Player->HardCurrency().Amount();
    std::vector<CurrencyFlyovers> flyovers;
    int thanks = 0;
    // Builds a new claim routine per call. The routines refer to locals of this test, so they have
    // to end before it returns; the frames below see to that.
    auto claim = [&]
    {
        return RateMeFlow::ClaimReward(
            *m_Player, reward, RateMeFlow::GROUP_SWITCH_DELAY,
            [&](const CurrencyFlyovers& sent) { flyovers.push_back(sent); }, [&] { ++thanks; });
    };
    Engine::RoutineHandle first = Engine::RoutineScheduler::Instance().Start(claim(), nullptr);
    // A second press before the payment.
    Engine::RoutineHandle second = Engine::RoutineScheduler::Instance().Start(claim(), nullptr);
    // Both claims have already sent their icons with no frame run: Start carries a routine to its
    // first wait, and the reward flag is still false at both presses.
    ASSERT_EQ(flyovers.size(), 2u);
    EXPECT_EQ(flyovers[0].Kind, CurrencyFlyovers::EKind::HardCurrency);
    EXPECT_EQ(flyovers[0].Count, 10);
    EXPECT_EQ(flyovers[0].Interval, 0.04f);
    EXPECT_EQ(flyovers[0].SpreadX, 80.0f);
    EXPECT_EQ(flyovers[0].SpreadY, 40.0f);
    // 0.4 s, still inside the half second, so neither the flag nor the balance has changed.
    Frames(4, 0.1);
    EXPECT_FALSE(m_Player->RateMeRewardClaimed());
    EXPECT_EQ(m_Player->HardCurrency().Amount(), before);
    // Now 0.7 s: both waits have ended. The first claim pays 25 and sets the flag; the second must
    // look at the flag again after its wait, so it adds nothing and only gives its thanks. That
    // makes two thanks and one payment.
    Frames(3, 0.1);
    EXPECT_TRUE(m_Player->RateMeRewardClaimed());
    EXPECT_EQ(m_Player->HardCurrency().Amount(), before + LargeNumber(25));
    EXPECT_EQ(thanks, 2);
    // Claimed: a later claim only shows the thanks.
    Engine::RoutineScheduler::Instance().Start(claim(), nullptr);
    // The third claim ends inside Start, since no frame is run between the start and this check.
    EXPECT_EQ(thanks, 3);
    EXPECT_EQ(flyovers.size(), 2u);
    EXPECT_EQ(m_Player->HardCurrency().Amount(), before + LargeNumber(25));
    (void)first;
    (void)second;
}

TEST_F(RateMeFlowTest, ACoinRewardFliesAsCoinsAndIsEarnedWithTheRateMeSource)
{
    EXPECT_EQ(RateMeFlow::FlyoversFor(Ostrel::Game::Currency::Soft(100)).Kind,
              CurrencyFlyovers::EKind::MultiSoftCurrency);
    auto earned = std::make_shared<Ostrel::Game::RecordingAnalytics>();
    // Installed before the claim starts, so the payment's event lands in this recorder.
    Ostrel::Game::GameServices::SetAnalytics(earned);
    const LargeNumber before = m_Player->SoftCurrency().Amount();
    // Both callbacks are null here: a claim without anyone to show icons or thanks must still pay.
    Engine::RoutineScheduler::Instance().Start(
        RateMeFlow::ClaimReward(*m_Player, Ostrel::Game::Currency::Soft(100), 0.5f, nullptr, nullptr),
        nullptr);
    // 0.8 s, past the delay of 0.5 s given above.
    Frames(8, 0.1);
    EXPECT_EQ(m_Player->SoftCurrency().Amount(), before + LargeNumber(100));
    const auto events = earned->EventsNamed("EarnCurrency");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Text1, "RateMe");
    EXPECT_EQ(events[0].Change, Ostrel::Game::Currency::Soft(100));
}

} // namespace
