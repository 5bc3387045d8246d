/*
 * Follows the reward screen from opening to closing under the main GUI. Open puts the screen on
 * top with one entry per reward; claiming runs the callback and closes it, while the close button
 * and the back key only close it. The entries point into the caller's list instead of copying it,
 * so that list has to live as long as the screen shows it.
 */
#include "RewardsFixture.h"

#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Rewards/GuiGeneralRewardItem.h"
#include "UI/GuiGame/Rewards/GuiItemReward.h"
#include "UI/GuiGame/Rewards/GuiRewardScreen.h"
#include "User/RewardService.h"
#include "engine/Core/Object.h"
#include "engine/Gui/RectTransform.h"

namespace UiTests
{

class GuiRewardScreenTest : public RewardsFixture
{
protected:
    IRewardService::RewardList Rewards() const
    {
        IRewardService::RewardList rewards;
        rewards.push_back(std::make_unique<RewardCurrency>(Coins(1500)));
        rewards.push_back(std::make_unique<RewardCurrency>(Gems(20)));
        rewards.push_back(std::make_unique<RewardFame>(30, 1));
        return rewards;
    }

    // Taps the middle of the button on the screen instead of invoking its click event, then gives
    // the GUI two frames to react.
    void TapButton(GuiButton* button)
    {
        ASSERT_NE(button, nullptr);
        Tap(Centre(*button->GetGameObject().GetComponent<Engine::RectTransform>()));
        Frames(2);
    }
};

// An empty description selects the default text by its id. A given one replaces it as plain text
// and sets the id to 0.
TEST_F(GuiRewardScreenTest, ShowsOneEntryPerRewardWithTheDefaultOrGivenDescription)
{
    const IRewardService::RewardList rewards = Rewards();
    GuiRewardScreen* screen = GuiRewardScreen::Open(rewards, "", {});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(m_Main->Top(), screen);
    EXPECT_EQ(screen->GetParts().Description->ID(), 20300530);
    EXPECT_EQ(screen->GetParts().Description->Text(), "Your rewards have arrived!");
    const auto& entries = screen->ScrollHandler()->ActiveItems();
    ASSERT_EQ(entries.size(), 3u);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        // The same object as in the list, in the same order.
        EXPECT_EQ(entries[i]->Item(), rewards[i].get());
        EXPECT_TRUE(entries[i]->GetGameObject().ActiveInHierarchy());
    }
    EXPECT_EQ(dynamic_cast<GuiItemReward*>(entries[0])->Shown()->GetParts().ItemValue->Text(), "1.5 K");

    screen->SetData(rewards, "From the harbour master", {});
    EXPECT_EQ(screen->GetParts().Description->Text(), "From the harbour master");
    EXPECT_EQ(screen->GetParts().Description->ID(), 0);
}

TEST_F(GuiRewardScreenTest, ClaimRunsTheCallbackOnceAndCloses)
{
    const IRewardService::RewardList rewards = Rewards();
    int32_t claims = 0;
    GuiRewardScreen* screen = GuiRewardScreen::Open(rewards, "", [&claims] { ++claims; });
    ASSERT_NE(screen, nullptr);
    Frames(2);
    TapButton(screen->GetParts().Claim);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(m_Main->Top(), nullptr);
    EXPECT_TRUE(screen->ScrollHandler()->ActiveItems().empty());
    // The hooks went with the screen: a claim of the closed screen's button does nothing.
    screen->GetParts().Claim->OnClick.Invoke();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(screen->GetParts().Claim->ListenerCount(), 0u);
}

TEST_F(GuiRewardScreenTest, CloseAndTheBackKeyCloseWithoutTheCallback)
{
    const IRewardService::RewardList rewards = Rewards();
    int32_t claims = 0;
    GuiRewardScreen* screen = GuiRewardScreen::Open(rewards, "", [&claims] { ++claims; });
    ASSERT_NE(screen, nullptr);
    Frames(2);
    TapButton(screen->GetParts().Close);
    EXPECT_EQ(m_Main->Top(), nullptr);

    // Opening again returns the same screen object, so closing keeps it for reuse and only its
    // data and callback are new.
    ASSERT_EQ(GuiRewardScreen::Open(rewards, "", [&claims] { ++claims; }), screen);
    PressBack();
    EXPECT_EQ(m_Main->Top(), nullptr);
    EXPECT_EQ(claims, 0);
}

// The callback's captured pointer can be what keeps the list alive while the screen shows it.
TEST_F(GuiRewardScreenTest, TheRewardsLiveAsLongAsTheCallbackThatHoldsThem)
{
    auto rewards = std::make_shared<IRewardService::RewardList>(Rewards());
    std::weak_ptr<IRewardService::RewardList> alive = rewards;
    int32_t claimed = 0;
    GuiRewardScreen* screen =
        GuiRewardScreen::Open(*rewards, "", [rewards, &claimed] { claimed += int32_t(rewards->size()); });
    ASSERT_NE(screen, nullptr);
    // From here the callback held by the screen is the only owner.
    rewards.reset();
    EXPECT_FALSE(alive.expired());
    screen->OnClaim();
    EXPECT_EQ(claimed, 3);
    // Claiming also releases the callback, and with it the list. That may happen only after the
    // callback has run, since it reads the list's size.
    EXPECT_TRUE(alive.expired());
}

TEST_F(GuiRewardScreenTest, WithoutAMainGuiNothingOpens)
{
    // Destroyed at once rather than with the next frame, because Open must already find no
    // instance.
    Engine::Object::DestroyImmediate(&m_Main->GetGameObject());
    ASSERT_EQ(GuiGameMain::Instance(), nullptr);
    EXPECT_EQ(GuiRewardScreen::Open(Rewards(), "", {}), nullptr);
}

} // namespace UiTests
