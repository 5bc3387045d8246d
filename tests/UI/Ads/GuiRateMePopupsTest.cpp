// The rate-me popups as the player walks through them: the question, the "no" popup with the way
// to the feedback screen, the "yes" popup with its one-time reward, and the store at the end.
#include "AdsUiFixture.h"

#include "UI/GuiGame/Ads/GuiFeedbackScreen.h"
#include "UI/GuiGame/Ads/GuiRateMePopups.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "Utils/RateMe.h"
#include "engine/Core/Prefs.h"
#include "engine/Gui/Button.h"
#include "engine/Platform/UrlOpener.h"

namespace UiTests
{
namespace
{
using Ostrel::Game::GuiRateMeNoPopup;
using Ostrel::Game::GuiRateMePopup;
using Ostrel::Game::GuiRateMeYesPopup;
using Strings = std::vector<std::string>;

// Walks the rate-me popups by invoking their buttons' click events and then checks the screen on
// top, the player's finished and claimed flags, the currency balance, the URLs opened and the
// analytics answers. The fixture puts a recorder in place of the URL opener, so a visit to the
// store becomes an entry in a list. Screens change within the click itself, but the claimed reward
// needs game time to pass, and a URL is looked for only after another frame.
class GuiRateMePopupsTest : public AdsUiFixture
{
protected:
    void SetUp() override
    {
        AdsUiFixture::SetUp();
        Ostrel::Plugin::RateMe::RateMe::Reset();
        // The handler captures the fixture, so TearDown resets the opener before this object goes
        // away.
        Engine::UrlOpener::SetHandler([this](const std::string& url) { m_Opened.push_back(url); });
        Engine::GameObject* bar = MakeCanvas("Status Bar");
        Engine::RectTransform* coins = Box("Coins", bar->GetTransform(), {-200.0f, 440.0f}, {50.0f, 50.0f});
        Engine::RectTransform* gems = Box("Gems", bar->GetTransform(), {0.0f, 440.0f}, {50.0f, 50.0f});
        m_Main = StartMainGui({&coins->GetTransform(), &gems->GetTransform(), nullptr, nullptr});
        m_Main->GetGameObject().AddComponent<ManagerDriver>(m_Main);
        DisableQuit();
    }

    void TearDown() override
    {
        Ostrel::Plugin::RateMe::RateMe::Reset();
        Engine::UrlOpener::Reset();
        AdsUiFixture::TearDown();
    }

    Ostrel::Game::UserData& Player() { return *m_Host->player; }

    Strings Answers() const
    {
        // Keeps the order in which the answers were recorded. Each event must carry a "value"
        // parameter, since the result of Find is dereferenced directly.
        Strings answers;
        for (const Engine::RecordedEvent& event : m_Analytics->EventsNamed("rate_me_response"))
            answers.push_back(event.Find("value")->ValueText());
        return answers;
    }

    template <class T>
    T* TopIs() const
    {
        // Null means either that nothing is open or that another kind of screen is on top; tests
        // that must tell these apart also check Top() itself.
        return dynamic_cast<T*>(m_Main->Top());
    }

    // The question, then yes.
    GuiRateMeYesPopup* QuestionYes()
    {
        // Uses EXPECT rather than ASSERT because the fatal assertions of GoogleTest work only in
        // functions returning void. The result is null when yes opens no reward popup, which the
        // last test relies on.
        EXPECT_TRUE(GuiRateMePopup::Show());
        auto* question = TopIs<GuiRateMePopup>();
        EXPECT_NE(question, nullptr);
        question->GetParts().ButtonYes->OnClick.Invoke();
        return TopIs<GuiRateMeYesPopup>();
    }

    Ostrel::Game::GuiGameMain* m_Main = nullptr;
    Strings m_Opened;
};

TEST_F(GuiRateMePopupsTest, TheQuestionOpensOnlyWhileThereIsAPlayerWhoHasNotFinished)
{
    Ostrel::Game::AdsManager::SetHost(nullptr);
    EXPECT_FALSE(GuiRateMePopup::Show());
    // With the host back, the finished flag is the one remaining reason for the question to stay
    // closed.
    Ostrel::Game::AdsManager::SetHost(m_Host);
    Player().SetRateMeFinished(true);
    EXPECT_FALSE(GuiRateMePopup::Show());
    EXPECT_EQ(m_Main->Top(), nullptr);
}

TEST_F(GuiRateMePopupsTest, NoThenCloseLeavesBothFlagsFalseAndTheQuestionComesAgain)
{
    ASSERT_TRUE(GuiRateMePopup::Show());
    TopIs<GuiRateMePopup>()->GetParts().ButtonNo->OnClick.Invoke();
    auto* no = TopIs<GuiRateMeNoPopup>();
    ASSERT_NE(no, nullptr);
    no->GetParts().ButtonClose2->OnClick.Invoke();
    EXPECT_EQ(m_Main->Top(), nullptr);
    EXPECT_FALSE(Player().RateMeFinished());
    EXPECT_FALSE(Player().RateMeRewardClaimed());
    // The store tests step a frame before they look for the URL, so the empty list means something
    // only after frames have passed here too.
    Frames(2);
    EXPECT_TRUE(m_Opened.empty());
    // The question's own close changes nothing either.
    ASSERT_TRUE(GuiRateMePopup::Show());
    TopIs<GuiRateMePopup>()->GetParts().ButtonClose->OnClick.Invoke();
    EXPECT_EQ(m_Main->Top(), nullptr);
    EXPECT_TRUE(GuiRateMePopup::Show());
}

TEST_F(GuiRateMePopupsTest, TheNoPopupLeadsToTheFeedbackScreenOrToTheStore)
{
    ASSERT_TRUE(GuiRateMePopup::Show());
    TopIs<GuiRateMePopup>()->GetParts().ButtonNo->OnClick.Invoke();
    TopIs<GuiRateMeNoPopup>()->GetParts().ButtonFeedback->OnClick.Invoke();
    EXPECT_NE(TopIs<Ostrel::Game::GuiFeedbackScreen>(), nullptr);
    EXPECT_FALSE(Player().RateMeFinished());
    // Removes the feedback screen, so that the empty top after the review button below is that
    // button's doing.
    m_Main->CloseAll();

    ASSERT_TRUE(GuiRateMePopup::Show());
    TopIs<GuiRateMePopup>()->GetParts().ButtonNo->OnClick.Invoke();
    TopIs<GuiRateMeNoPopup>()->GetParts().ButtonReview->OnClick.Invoke();
    EXPECT_EQ(m_Main->Top(), nullptr);
    EXPECT_TRUE(Player().RateMeFinished());
    Frame();
    EXPECT_EQ(m_Opened, (Strings{Ostrel::Game::RateMe::StorePageUrl()}));
    EXPECT_EQ(Answers(), (Strings{"Y"}));
    EXPECT_FALSE(GuiRateMePopup::Show());
}

TEST_F(GuiRateMePopupsTest, YesPaysTheRewardOnceWithItsIconsThenThanksAndTheReviewFinishes)
{
    const Ostrel::Game::Currency reward = Generic().RateMeReward;
    // The balance checks below read the hard currency, so they would prove nothing for a reward of
    // another type.
    ASSERT_EQ(reward.Type(), Ostrel::Game::E_Currency::Hard);
    const double before = Player().HardCurrency().Amount().ToDouble();
    GuiRateMeYesPopup* yes = QuestionYes();
    ASSERT_NE(yes, nullptr);
    const GuiRateMeYesPopup::Parts& parts = yes->GetParts();
    EXPECT_TRUE(parts.Group01->ActiveSelf());
    EXPECT_FALSE(parts.Group02->ActiveSelf());
    EXPECT_EQ(Shown(parts.RewardLabel), Ostrel::Game::GuiStringBuilder::Get(reward));
    // The reward must be acknowledged: the back key does not close it yet.
    EXPECT_FALSE(yes->IsClosedByBackButton());

    parts.ButtonClaim->OnClick.Invoke();
    // A second press during the claim must not pay again: the balance below rises by one reward,
    // and ten icons fly in total.
    parts.ButtonClaim->OnClick.Invoke();
    RunFor(0.3);
    // The gem icons fly first; the reward is paid half a second after the claim.
    EXPECT_GT(m_Main->Flyovers()->ActiveCount(), 0);
    EXPECT_FALSE(Player().RateMeRewardClaimed());
    EXPECT_DOUBLE_EQ(Player().HardCurrency().Amount().ToDouble(), before);
    // Together with the 0.3 s above this makes 0.65 s, past the half second at which the reward is
    // paid.
    RunFor(0.35);
    EXPECT_EQ(m_Main->Flyovers()->ActiveCount(), 10);
    EXPECT_TRUE(Player().RateMeRewardClaimed());
    EXPECT_DOUBLE_EQ(Player().HardCurrency().Amount().ToDouble(), before + reward.Amount().ToDouble());
    EXPECT_FALSE(parts.Group01->ActiveSelf());
    EXPECT_TRUE(parts.Group02->ActiveSelf());
    EXPECT_TRUE(yes->IsClosedByBackButton());
    // Claiming alone does not finish the matter; the review button does that below.
    EXPECT_FALSE(Player().RateMeFinished());

    parts.ButtonReview->OnClick.Invoke();
    EXPECT_EQ(m_Main->Top(), nullptr);
    EXPECT_TRUE(Player().RateMeFinished());
    Frame();
    EXPECT_EQ(m_Opened.size(), 1u);
    EXPECT_EQ(Answers(), (Strings{"Y"}));
}

TEST_F(GuiRateMePopupsTest, ClosingBeforeTheClaimPaysNothingAndOnceClaimedYesGoesStraightToTheStore)
{
    GuiRateMeYesPopup* yes = QuestionYes();
    ASSERT_NE(yes, nullptr);
    yes->GetParts().ButtonClaim->OnClick.Invoke();
    yes->GetParts().ButtonClose->OnClick.Invoke();
    // Twice the half second a claim takes, so a claim that outlived its popup would have paid by
    // now.
    RunFor(1.0);
    // Closed before the payment: the claim stopped.
    EXPECT_FALSE(Player().RateMeRewardClaimed());

    yes = QuestionYes();
    ASSERT_NE(yes, nullptr);
    yes->GetParts().ButtonClaim->OnClick.Invoke();
    RunFor(0.7);
    ASSERT_TRUE(Player().RateMeRewardClaimed());
    // Closing after the payment keeps the claimed flag but leaves the player unfinished, which is
    // why the question can open once more below.
    yes->GetParts().ButtonClose2->OnClick.Invoke();
    EXPECT_FALSE(Player().RateMeFinished());

    // The question comes again; yes now skips the reward popup and opens the store.
    EXPECT_EQ(QuestionYes(), nullptr);
    EXPECT_EQ(m_Main->Top(), nullptr);
    EXPECT_TRUE(Player().RateMeFinished());
    Frame();
    // One URL for the whole walk: neither of the two earlier closes opened the store.
    EXPECT_EQ(m_Opened.size(), 1u);
}

} // namespace
} // namespace UiTests
