// The race's screens and HUD in the main GUI: the bonus text's rounding, the result's place and its
// one callback, the locked and unlocked screens, the HUD's minimap and tutorial; and the dormant
// battle's entry points and fight parts.
#include "../ScreensFixture.h"

#include "Features/Race/GuiMiniGameRace.h"
#include "Features/Race/GuiRaceFinishScreen.h"
#include "Features/Race/GuiRaceStartScreen.h"
#include "Features/Race/GuiRaceUnlockScreens.h"
#include "Features/Race/MiniGameBattle.h"
#include "Features/Race/RaceBuilders.h"
#include "Features/Race/RaceContext.h"
#include "Features/Race/RaceHost.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"
#include "User/Components/UserWorld.h"
#include "Utils/LocalizedText.h"
#include "engine/Gui/RectTransform.h"

#include <gtest/gtest.h>

namespace FeaturesTests
{
namespace
{

using namespace Ostrel::Game;

// The race's host of a test: no towns, no camera; a chest is claimed at once.
class TestRaceHost final : public IRaceHost
{
public:
    GameCamera* Camera() const override { return nullptr; }
    const std::vector<Town*>& Towns() const override { return m_Towns; }
    Engine::Transform* MapRoot() const override { return nullptr; }
    // Runs the claim callback before it returns, so code that calls this must be ready for its own
    // callback inside the call. The callback must not be empty, since calling an empty
    // std::function throws.
    bool OpenChest(const Ostrel::Shared::SettingsID& chest, ::SimPort*,
                   std::function<void()> onClaimed) override
    {
        Opened.push_back(chest.ToString());
        onClaimed();
        return true;
    }
    std::vector<std::string> Opened;

private:
    std::vector<Town*> m_Towns;
};

// Adds the race's screens to the main GUI of the base fixture and gives them a context made of the
// test host and the base's player.
class RaceScreensTest : public FeaturesFixture
{
protected:
    void SetUp() override
    {
        FeaturesFixture::SetUp();
        // Needs the player, which the base SetUp creates, so it cannot be made any earlier.
        Context = std::make_unique<RaceContext>(Host, *Player);
        // The screens are built and linked before StartGame, so they are already there when the
        // main GUI runs its init and start.
        FeatureScreen(*Main, &RaceBuilders::BuildFinishScreen)->SetContext(Context.get());
        FeatureScreen(*Main, &RaceBuilders::BuildUnlockScreen)->SetContext(Context.get());
        FeatureScreen(*Main, &RaceBuilders::BuildUnlockedScreen);
        StartGame();
    }
    // Returns the record inside the player's world and not a copy, so a test sees at once what a
    // screen writes to it.
    DataRace& Race() const { return Player->Get<UserWorld>()->Data().Race; }

    TestRaceHost Host;
    std::unique_ptr<RaceContext> Context;
};

TEST(RaceStartScreenTest, TheBonusIsTheNearestWholePercentAHalfToEven)
{
    struct Case
    {
        float Speed;
        float Base;
        const char* Text;
    };
    // Halves go to the even number: 22.5 over 20 is 12.5 percent and gives 12, while 227 over 200
    // is 13.5 and gives 14. Ordinary rounding up would turn the first into 13.
    const std::vector<Case> cases = {{20.0f, 20.0f, "0%"},  {22.5f, 20.0f, "12%"}, {227.0f, 200.0f, "14%"},
                                     {18.0f, 16.0f, "12%"}, {24.0f, 16.0f, "50%"}, {16.2f, 16.0f, "1%"}};
    for (const Case& c : cases)
        EXPECT_EQ(GuiRaceStartScreen::BonusText(c.Speed, c.Base), c.Text) << c.Speed << " over " << c.Base;
}

TEST_F(RaceScreensTest, TheResultShowsThePlaceAndCallsBackOnce)
{
    struct Case
    {
        int32_t Place;
        const char* Text;
        bool Chest;
    };
    // Places count from 0 but are shown from 1. Places 0 and 2 have a chest, 3 and 4 have none, so
    // both ways of closing the screen are taken.
    for (const Case c :
         {Case{0, "# 1", true}, Case{2, "# 3", true}, Case{3, "# 4", false}, Case{4, "# 5", false}})
    {
        auto* screen = Main->OpenScreen<GuiRaceFinishScreen>(true);
        ASSERT_NE(screen, nullptr);
        int32_t calls = 0;
        // The callback refers to a local of this round, so the screen has to be closed before the
        // round ends, as CloseAll and the frame below do.
        screen->SetData(c.Place, [&calls] { ++calls; });
        Frame();
        EXPECT_EQ(screen->GetParts().Position->Text(), c.Text);
        EXPECT_EQ(screen->GetParts().WithReward->ActiveSelf(), c.Chest) << c.Place;
        // The record keeps the place of a chest that has not been claimed yet, and -1 when there
        // is none.
        EXPECT_EQ(Race().Reward, c.Chest ? c.Place : -1);
        if (c.Chest)
        {
            screen->OnClaimButton();
            // The second press must do nothing: one chest, one callback, and the record is already
            // back at -1.
            screen->OnClaimButton();
            EXPECT_EQ(calls, 1) << "at the claim";
            EXPECT_EQ(Race().Reward, -1);
            EXPECT_EQ(Host.Opened.back(), "Chest.Race_" + std::string(c.Place == 0 ? "1st" : "3rd"));
        }
        else
        {
            // Without a chest, showing the result does not call back. The call is only expected
            // once the screen has been left.
            EXPECT_EQ(calls, 0);
            screen->GetParts().OkButton->UniveralListener();
        }
        Main->CloseAll();
        Frame();
        // Holds for both ways: after a claim, closing must not call a second time, and without a
        // chest it must have called by now.
        EXPECT_EQ(calls, 1) << "exactly once, place " << c.Place;
    }
}

TEST_F(RaceScreensTest, TheLockedScreenCountsTheStarsAndTheUnlockedOneConfirmsOnce)
{
    Data().AddStars(3);
    auto* locked = Main->OpenScreen<GuiRaceUnlockScreen>(true);
    ASSERT_NE(locked, nullptr);
    locked->SetData();
    // The left number is the player's stars, the 3 added above, and the right one the 5 needed.
    EXPECT_EQ(locked->GetParts().LockedMessage->Text(), "3 / 5");
    EXPECT_TRUE(locked->GetParts().LockedGroup->ActiveSelf());
    locked->GetParts().CloseButton->UniveralListener();
    // The screen is checked only after a frame has passed since the button, both here and for the
    // unlocked screen below.
    Frame();
    EXPECT_EQ(Main->Top(), nullptr);

    auto* unlocked = Main->OpenScreen<GuiRaceUnlockedScreen>(true);
    ASSERT_NE(unlocked, nullptr);
    // The back button must not close this screen, so the player cannot leave it that way without
    // confirming.
    EXPECT_FALSE(unlocked->IsClosedByBackButton());
    int32_t claimed = 0;
    unlocked->SetData([&claimed] { ++claimed; });
    unlocked->GetParts().ClaimButton->UniveralListener();
    Frame();
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(Main->Top(), nullptr);
}

TEST_F(RaceScreensTest, TheMinimapPlacesTheMarkersFromStartToFinish)
{
    Engine::GameObject* slot = Main->MiniGameRace();
    ASSERT_NE(slot, nullptr);
    GuiMiniGameRace* hud = RaceBuilders::BuildHud(*slot);
    // Called by hand because the HUD is built after StartGame, when the main GUI's own init has
    // already run.
    hud->GameInit();
    ASSERT_NE(hud->Marker(4), nullptr);
    EXPECT_GT(hud->MinimapR(), hud->MinimapL());
    struct Case
    {
        float Fraction;
        float Share;
    };
    for (const Case c :
         {Case{0.0f, 0.0f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}, Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}})
    {
        hud->SetPositionOnMinimap(4, c.Fraction);
        // The race runs from right to left on the map: share 0 is the right end and share 1 the
        // left. Fractions outside 0 to 1 are held at the ends, so 1.7 lands on the finish and -0.2
        // on the start.
        const float expected = hud->MinimapR() - (hud->MinimapR() - hud->MinimapL()) * c.Share;
        EXPECT_FLOAT_EQ(hud->Marker(4)->AnchoredPosition().x, expected) << c.Fraction;
    }
    hud->SetPositionOnMinimap(7, 0.5f);
    hud->SetPlayerLine(4);
    EXPECT_EQ(hud->PlayerLine(), 4);
    // The line order's change: the player's marker takes line 1, lines 1 to 3 move down one.
    Engine::RectTransform* player = hud->Marker(4);
    Engine::RectTransform* second = hud->Marker(1);
    // Both heights are read before the change, because the markers move and the old values would
    // be lost.
    const float y1 = second->AnchoredPosition().y;
    const float y2 = hud->Marker(2)->AnchoredPosition().y;
    hud->SetPlayerLine(1);
    EXPECT_EQ(hud->Marker(1), player);
    EXPECT_EQ(hud->Marker(2), second);
    EXPECT_FLOAT_EQ(player->AnchoredPosition().y, y1);
    EXPECT_FLOAT_EQ(second->AnchoredPosition().y, y2);
}

TEST(MiniGameBattleTest, TheBattleNeverStartsAndItsPartsHoldTheirMends)
{
    Engine::GameObject* object = Engine::GameObject::Create("Battle");
    auto* battle = object->AddComponent<MiniGameBattle>();
    EXPECT_EQ(MiniGameBattle::Instance(), battle);
    BattleData data;
    EXPECT_FALSE(battle->StartBattle(&data, {}));
    EXPECT_FALSE(battle->StartBattle(nullptr, [](const BattleResult&) {}));
    bool finished = false;
    // Goes through the interface, whose StartBattle takes only a callback. It is refused as well,
    // and the callback is never run.
    EXPECT_FALSE(static_cast<IShipBattle*>(battle)->StartBattle([&finished] { finished = true; }));
    EXPECT_FALSE(MiniGameBattle::IsFeautureUnlocked());
    battle->GameUpdate(1.0f);
    // A timer below 0 means that no battle is running, and an update of a full second must leave
    // it so.
    EXPECT_LT(battle->Timer(), 0.0f) << "idle";
    EXPECT_FALSE(finished);

    // The enemy's zone from the HUD's rectangle: three lines, the first half a line below the top.
    battle->GameStart({Engine::Vector2{0.0f, 100.0f}, {0.0f, 400.0f}, {300.0f, 400.0f}, {300.0f, 100.0f}});
    // The zone runs from 100 to 400, so three lines are 100 wide each and the first lies at 400 -
    // 50 = 350.
    EXPECT_FLOAT_EQ(battle->LineWidth(), 100.0f);
    EXPECT_FLOAT_EQ(battle->FirstLine(), 350.0f);
    EXPECT_FLOAT_EQ(battle->OnAimBar(0.25f), 250.0f);
    // A hit lowers the hit side's health; the fight ends at 0.
    battle->SetUpFight(data);
    // The first argument tells whether the player is the side that was hit, and the result whether
    // the fight is over. The enemy goes from 100 to 70 and the fight goes on.
    EXPECT_FALSE(battle->ProcessHit(false, 30.0f));
    EXPECT_FLOAT_EQ(battle->Enemy().Health, 70.0f);
    EXPECT_FLOAT_EQ(battle->Player().Health, 100.0f);
    EXPECT_FALSE(battle->ProcessHit(true, 2.0f));
    EXPECT_FLOAT_EQ(battle->Player().Health, 98.0f);
    // The enemy's volley is the enemy's only.
    for (const MiniGameBattle::Shot& shot : battle->Fire(false))
    {
        EXPECT_FALSE(shot.FromPlayer);
        EXPECT_FLOAT_EQ(shot.Damage, data.EnemyDamagePerProjectile);
    }
    // The enemy has 70 left and takes 80, so the fight ends and the closing timer starts.
    EXPECT_TRUE(battle->ProcessHit(false, 80.0f));
    EXPECT_FLOAT_EQ(battle->Timer(), MiniGameBattle::END_TIMER);
    // Destroys the object within the call, so the shared instance is already cleared on the next
    // line and none is left for a later test.
    Engine::Object::DestroyImmediate(object);
    EXPECT_EQ(MiniGameBattle::Instance(), nullptr);
}

} // namespace
} // namespace FeaturesTests
