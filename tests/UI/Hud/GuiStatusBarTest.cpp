// The status bar: balances and their refresh, the income of a town and of the world map with its
// tint and tolerance, the coal counter, the counters' shop categories, the gem shortfall path and
// the objective panel.
#include "HudFixture.h"

#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Hud/GuiObjective.h"
#include "Utils/LocalizedText.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/Label.h"

#include <gmock/gmock.h>

namespace HudTests
{

using Ostrel::Game::E_Currency;
using Ostrel::Game::GuiObjective;
using Ostrel::Game::GuiStatusBar;
using Ostrel::Game::HudRegionKind;
using testing::ElementsAre;

// Parts() reads through Main, which is null until StartHud() has run, so a test calls StartHud()
// first. Text() builds its own string: a text kept in a local, such as `shown` in the income test,
// stays as it was after the label is rewritten.
class GuiStatusBarTest : public HudFixture
{
protected:
    std::string Text(const Engine::Label* label) const { return std::string(label->Text()); }
    const GuiStatusBar::Parts& Parts() const { return StatusBar().GetParts(); }
};

TEST_F(GuiStatusBarTest, BalancesShowAtStartAndALowerBalanceAtTheNextRefreshAfter0066Seconds)
{
    // Set before StartHud(), whose closing frame runs the first refresh, so both balances are on
    // the bar without any wait.
    Balance(E_Currency::Soft, LargeNumber(1500.0));
    Balance(E_Currency::Hard, LargeNumber(42.0));
    StartHud();
    EXPECT_EQ(Text(Parts().SoftCashNumber), "1.5 K");
    EXPECT_EQ(Text(Parts().HardCashNumber), "42");

    // The refresh ran this frame; the next one comes once 0.066 s of frame time were counted off.
    Balance(E_Currency::Soft, LargeNumber(700.0));
    // Three frames count off 0.06 s and the fourth passes 0.066 s, yet the old text is still
    // expected then. The frame that uses up the count does not refresh; the one after it does, so
    // 700 appears on the fifth.
    Frames(4, 0.02);
    EXPECT_EQ(Text(Parts().SoftCashNumber), "1.5 K");
    Frame(0.02);
    EXPECT_EQ(Text(Parts().SoftCashNumber), "700");
}

TEST_F(GuiStatusBarTest, EachCounterPlaysTheChangeSoundOfItsOwnCurrency)
{
    StartHud();
    EXPECT_EQ(Parts().SoftCurrencyChangeSound, "Audio/Coin");
    EXPECT_EQ(Parts().HardCurrencyChangeSound, "Audio/Gem");
    std::vector<std::string> asked;
    // Recording the kinds as text lets one check cover both which kinds arrive and their order.
    // Invalid is expected too: the trigger hands on whatever kind it gets.
    Main->SetCurrencySoundHandler([&](E_Currency kind) { asked.push_back(Ostrel::Game::ToString(kind)); });
    for (E_Currency kind : {E_Currency::Soft, E_Currency::Hard, E_Currency::Coal, E_Currency::Invalid})
        Main->TriggerCurrencyChangeSound(kind);
    EXPECT_THAT(asked, ElementsAre("Soft", "Hard", "Coal", "Invalid"));
    // Each counter exists and holds its own balance kind.
    for (E_Currency kind : {E_Currency::Soft, E_Currency::Hard, E_Currency::Coal})
        EXPECT_NE(StatusBar().Counter(kind), nullptr);
    EXPECT_EQ(StatusBar().Counter(E_Currency::Invalid), nullptr);
}

TEST_F(GuiStatusBarTest, ATownShowsItsIncomeWithItsIconAndTintsItWhenTheStableOrFarmLimits)
{
    // Many strong docks and a weak farm: the farm limits. One dock and a strong farm: it does not.
    for (const bool weakFarm : {true, false})
    {
        SCOPED_TRACE(weakFarm);
        Towns.clear();
        TestTown& town = AddTown("Port.01_Meadowbay", 1, weakFarm ? 5 : 1, 1);
        if (!weakFarm)
        {
            // AddTown() gives docks, production and stable the same level, so a strong farm beside
            // a level 1 dock has to be set afterwards.
            town.Data.Production.Level = 200;
            town.Data.Stable.Level = 200;
        }
        bool limited = false;
        // Both the value and the `limited` flag come from the port itself, so the bar is compared
        // with the simulation's answer and no income is written into the test.
        const LargeNumber value = town.Port->GetTotalProductionPerSecWithBoosters(limited);
        Game->Port = town.Port.get();
        // Main is null only in the first pass. The second pass keeps the same HUD and switches the
        // region, so a tint left from the first town would be noticed.
        if (Main == nullptr)
            StartHud();
        else
            SwitchTo(HudRegionKind::Town, "Port.01_Meadowbay", town.Port.get());
        EXPECT_EQ(Text(Parts().EarningsPerSecNumber), Ostrel::Game::GuiGame::FormatProductionPerSec(value));
        EXPECT_EQ(Parts().EarningsPerSecIcon->GetSprite()->Name(),
                  town.Port->Settings().ProductionPerSecSprite);
        const Engine::Color color = Parts().EarningsPerSecNumber->GetColor();
        EXPECT_EQ(color, limited ? GuiStatusBar::LIMITED_TINT : Engine::Color::White()) << limited;
    }
}

TEST_F(GuiStatusBarTest, TheIncomeIsRecomputedEvery02SecondsInATownAndEverySecondOnTheMap)
{
    TestTown& town = AddTown("Port.01_Meadowbay", 1, 1);
    Game->Port = town.Port.get();
    StartHud();
    Engine::Label* income = Parts().EarningsPerSecNumber;
    const std::string shown = Text(income);
    // A text put over it stays while the value stays within the tolerance.
    income->SetText("kept");
    // Half a second covers at least two recomputations at 0.2 s. That "kept" survives them shows
    // that an unchanged value leaves the label alone.
    RunFor(0.5);
    EXPECT_EQ(Text(income), "kept");

    // The map sums the available coin towns: a second, unavailable one does not count.
    TestTown& second = AddTown("Port.02_Seabrook", 2, 3);
    second.Data.Level = 0;
    // With the second town unavailable, the map's total equals the first town's income, the value
    // the bar already had. That is why the text has to survive the switch as well.
    Game->TownList = {{town.Port.get(), true}, {second.Port.get(), false}};
    SwitchTo(HudRegionKind::WorldMap, "World", nullptr);
    EXPECT_EQ(Text(income), "kept") << "the same total is not rewritten";
    EXPECT_EQ(Parts().EarningsPerSecIcon->GetSprite()->Name(), "Art/Icons/CoinPerSec");

    // Made available, its income shows within a second, not within 0.8 s.
    Game->TownList[1].Available = true;
    bool limited = false;
    const LargeNumber total = town.Port->GetTotalProductionPerSecWithBoosters(limited) +
                              second.Port->GetTotalProductionPerSecWithBoosters(limited);
    // 0.8 s stays below the map's one-second interval, though it would span several of a town's
    // 0.2 s ones. The further 0.3 s brings the total to 1.1 s, past the interval with a few frames
    // to spare.
    RunFor(0.8, 0.02);
    EXPECT_EQ(Text(income), "kept");
    RunFor(0.3, 0.02);
    EXPECT_EQ(Text(income), Ostrel::Game::GuiGame::FormatProductionPerSec(total));
    // Makes sure the second town's income changes the text; if both totals read the same, the
    // check before it would prove nothing.
    EXPECT_NE(Text(income), shown);
}

TEST_F(GuiStatusBarTest, TheCoalCounterShowsInACoalTownAndOnTheMapOnceACoalTownIsAvailable)
{
    TestTown& meadow = AddTown("Port.01_Meadowbay", 1, 1);
    TestTown& coal = AddTown("Port.04_Blackrock", 4, 1);
    Game->Port = meadow.Port.get();
    StartHud();
    Engine::GameObject* group = Parts().CoalCashParent;
    EXPECT_FALSE(group->ActiveSelf());
    SwitchTo(HudRegionKind::Town, "Port.04_Blackrock", coal.Port.get());
    EXPECT_TRUE(group->ActiveSelf());
    Game->TownList = {{meadow.Port.get(), true}, {coal.Port.get(), false}};
    SwitchTo(HudRegionKind::WorldMap, "World", nullptr);
    EXPECT_FALSE(group->ActiveSelf());
    // The map is entered again after the change, so this covers what activation decides, not a
    // change made while the map stays open.
    Game->TownList[1].Available = true;
    SwitchTo(HudRegionKind::WorldMap, "World", nullptr);
    EXPECT_TRUE(group->ActiveSelf());
    EXPECT_TRUE(StatusBar().CoalTownUnlocked());
}

TEST_F(GuiStatusBarTest, TheCountersOpenTheShopAtCoinsGemsAndBoostersAndCoalDoesNothing)
{
    StartHud();
    for (Ostrel::Game::GuiButton* button : {Parts().SoftCashButton, Parts().HardCashButton,
                                            Parts().CoalCashButton, Parts().EarningsPerSecButton})
    {
        Tap(Centre(*button->GetGameObject().GetComponent<Engine::RectTransform>()));
        // Closes the shop the tap may have opened, so that the next tap reaches its counter and
        // not a screen lying over it.
        Main->CloseAll();
        Frame();
    }
    // Four taps leave three entries, in tap order: coins 3, gems 2, nothing for coal, income 4.
    EXPECT_THAT(Shop->Categories, ElementsAre(3, 2, 4));
}

// Where the shop is when a purchase lacks gems.
struct ShortfallCase
{
    std::string name;
    // 0: closed, 1: on top, 2: open below another screen, 3: no shop at all.
    int32_t shop;
    // The flag the shop is expected to receive: true only if it was closed before the purchase.
    // The NoShop case returns before this is read.
    bool closeAfter;
};

class ShortfallTest : public GuiStatusBarTest, public testing::WithParamInterface<ShortfallCase>
{
};

TEST_P(ShortfallTest, TheShopOffersTheMissingGemsAndClosesAfterwardsOnlyWhenOpenedForIt)
{
    const ShortfallCase& c = GetParam();
    Balance(E_Currency::Hard, LargeNumber(30.0));
    // Has to be set before StartHud(), which reads it once. In case 3 the FakeShop object still
    // exists but is not registered as the shop screen.
    WithShop = c.shop != 3;
    StartHud();
    if (c.shop >= 1 && c.shop <= 2)
        Main->OpenShop(std::nullopt);
    if (c.shop == 2)
        Main->OpenScreen<OtherScreen>(true);
    int32_t answers = 0;
    // The price is 100 and the balance 30, so the shop should be asked for the missing 70, not for
    // the whole price.
    const bool offered = Main->NotEnoughHardCurrency(Ostrel::Game::Currency::Hard(LargeNumber(100.0)),
                                                     [&](bool) { ++answers; });
    if (c.shop == 3)
    {
        // Without a shop the call reports false and the callback never runs, so a caller has to
        // act on the return value and not wait for an answer.
        EXPECT_FALSE(offered);
        EXPECT_EQ(answers, 0);
        return;
    }
    EXPECT_TRUE(offered);
    ASSERT_TRUE(Shop->Missing);
    EXPECT_EQ(*Shop->Missing, LargeNumber(70.0));
    EXPECT_EQ(Shop->CloseAfter, c.closeAfter);
    // A shop lying below another screen takes the offer where it is; it is not brought to the top.
    EXPECT_EQ(Main->Top() == Shop, c.shop != 2);
    Shop->Answer(true);
    EXPECT_EQ(answers, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortfallTest,
                         testing::Values(ShortfallCase{"ShopClosed", 0, true},
                                         ShortfallCase{"ShopOnTop", 1, false},
                                         ShortfallCase{"ShopBelowAnotherScreen", 2, false},
                                         ShortfallCase{"NoShop", 3, false}),
                         UiTests::CaseName());

TEST_F(GuiStatusBarTest, OpeningAScreenHidesTheObjectiveAndTheIndicatorAndClosingTheLastShowsThem)
{
    StartHud();
    Engine::GameObject& objective = StatusBar().GetParts().Objective->GetGameObject();
    // The panel has to be visible at the start, or the checks for its hiding below would pass
    // without any screen having hidden it.
    ASSERT_TRUE(objective.ActiveSelf());
    Main->OpenShop(std::nullopt);
    Main->OpenScreen<OtherScreen>(true);
    EXPECT_FALSE(objective.ActiveSelf());
    Main->CloseScreen<OtherScreen>();
    EXPECT_FALSE(objective.ActiveSelf()) << "the shop is still open";
    Main->CloseAll();
    EXPECT_TRUE(objective.ActiveSelf());
}

TEST_F(GuiStatusBarTest, TheScreenFadeOfTheShopShowsOnlyWhenTheShopOpensFirst)
{
    StartHud();
    Engine::GameObject* fade = Main->Hud().ScreenFadeShop;
    Main->OpenScreen<OtherScreen>(true);
    EXPECT_FALSE(fade->ActiveSelf());
    // Empties the screen stack, so that the shop opened next is the first screen again.
    Main->CloseAll();
    Main->OpenShop(std::nullopt);
    EXPECT_TRUE(fade->ActiveSelf());
    Main->CloseAll();
    EXPECT_FALSE(fade->ActiveSelf());
}

class GuiObjectiveTest : public GuiStatusBarTest
{
protected:
    GuiObjective& Objective() const { return *StatusBar().GetParts().Objective; }
    // Has to find the frame while it is hidden too, because tests use it to check that
    // ActiveSelf() is false. A helper named Frame would hide the fixture's inherited Frame(),
    // which these tests call to advance time.
    Engine::CanvasGroup* Frame_() const
    {
        return Objective().GetGameObject().GetComponentInChildren<Engine::CanvasGroup>(true);
    }
};

TEST_F(GuiObjectiveTest, ThePopInDropsFrom4To075In04SecondsAndSettlesAt1By05)
{
    EXPECT_FLOAT_EQ(GuiObjective::FadeScale(0.0f), 4.0f);
    // Halfway through the drop a quarter of the 3.25 is left, giving 1.5625; the remainder is
    // squared (0.5 * 0.5). A linear drop would give 2.375.
    EXPECT_FLOAT_EQ(GuiObjective::FadeScale(0.2f), 0.75f + 3.25f * 0.25f);
    EXPECT_FLOAT_EQ(GuiObjective::FadeScale(0.4f), 0.75f);
    // The rise back is squared as well: halfway from 0.4 to 0.5 s the scale is 0.8125, not the
    // linear 0.875.
    EXPECT_FLOAT_EQ(GuiObjective::FadeScale(0.45f), 0.75f + 0.25f * 0.25f);
    EXPECT_FLOAT_EQ(GuiObjective::FadeScale(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(GuiObjective::FadeAlpha(0.1f), 0.25f);
    EXPECT_FLOAT_EQ(GuiObjective::FadeAlpha(0.2f), 1.0f);
    EXPECT_FLOAT_EQ(GuiObjective::FadeAlpha(0.3f), 1.0f);

    StartHud();
    Main->ShowObjective(std::string_view("Build a dock"), Game->Region);
    Engine::CanvasGroup* frame = Frame_();
    EXPECT_TRUE(frame->GetGameObject().ActiveSelf());
    Frame(0.1);
    EXPECT_GT(frame->GetTransform().LocalScale().x, 1.0f);
    EXPECT_LT(frame->GetAlpha(), 1.0f);
    // Together with the 0.1 s frame above, this makes about 0.7 s, well past the 0.5 s at which
    // the pop-in ends.
    RunFor(0.6, 0.05);
    EXPECT_FLOAT_EQ(frame->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(frame->GetAlpha(), 1.0f);
    EXPECT_TRUE(Objective().IsObjectiveActive());
}

TEST_F(GuiObjectiveTest, AnObjectiveOfAnotherTownWaitsAndShowsWhenThatTownIsActivated)
{
    StartHud();
    Main->ShowObjective(20201001, Ostrel::Shared::SettingsID(std::string("Port.02_Seabrook")));
    EXPECT_FALSE(Frame_()->GetGameObject().ActiveSelf());
    // A null port is enough here: the objective is matched by the region's ID.
    SwitchTo(HudRegionKind::Town, "Port.02_Seabrook", nullptr);
    EXPECT_TRUE(Frame_()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Objective().TextID(), 20201001);
    SwitchTo(HudRegionKind::WorldMap, "World", nullptr);
    EXPECT_FALSE(Frame_()->GetGameObject().ActiveSelf());
    // Goes back to the town first, so that the hiding checked next comes from ObjectiveFinished()
    // and not from being on the map.
    SwitchTo(HudRegionKind::Town, "Port.02_Seabrook", nullptr);
    Main->ObjectiveFinished();
    EXPECT_FALSE(Frame_()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Objective().TextID(), 0);
}

TEST_F(GuiObjectiveTest, AdjustPosMovesOnlyAfterTheLeaguePanelWasVisibleOnce)
{
    StartHud();
    Engine::Transform& frame = Frame_()->GetTransform();
    const Engine::Vector3 first = frame.Position();
    Objective().AdjustPos(false);
    EXPECT_EQ(frame.Position(), first);
    Objective().AdjustPos(true);
    EXPECT_EQ(frame.Position(), first);
    // The third call is the first to move the frame: the panel has been visible once and is now
    // gone, so the frame takes over its place. The same argument did nothing before that.
    Objective().AdjustPos(false);
    const Engine::Transform* league = StatusBar().GetTransform().Find("League Place");
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(frame.Position(), league->Position());
    // The two places have to differ, or the match with the league place would also hold for a
    // frame that never moved.
    EXPECT_NE(frame.Position(), first);
}

} // namespace HudTests
