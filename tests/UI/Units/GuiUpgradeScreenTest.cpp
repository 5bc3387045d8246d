// The production and stable upgrade screens over the first town of the shipped settings: the level
// caption and the bar, the value rows, the captain card, the upgrade with its prestige (only once
// the purchase succeeded), the star screens, the deferred refresh and the close.
#include "UnitScreenFixture.h"

#include "Simulation/Numbers/Currency.h"
#include "Simulation/SimUtils.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiDefaultHeader.h"
#include "UI/GuiGame/GuiFlyover.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiSpriteRenderer.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Units/GuiUnitTextIds.h"
#include "UI/GuiGame/Units/GuiUnlockButton.h"
#include "UI/GuiGame/Units/GuiUpgradeButton.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenProduction.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenStable.h"
#include "UI/GuiGame/Units/GuiUpgradeStars.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Gui/Slider.h"
#include "engine/Input/Collider2D.h"

namespace UiTests
{

using Ostrel::Game::Currency;
using Ostrel::Game::GuiStringBuilder;
using Ostrel::Game::GuiUnitTextIds;
using Ostrel::Game::GuiUpgradeScreen;
using Ostrel::Game::GuiUpgradeScreenProduction;
using Ostrel::Game::GuiUpgradeScreenStable;

namespace
{
// OpenFarm hands this id to the screen through m_FarmVisual, and the closing test expects it back
// as the header caption, so the two places must stay on the same constant.
constexpr int32_t kFarmName = 10040201;
}

// Tests drive the screen through its public handlers and the frame loop, then read the outcome
// from its widgets, from the unit and from the recording services of the base fixture. GoogleTest
// builds a new fixture object for each test, so the Refreshes counters of the two visuals start
// afresh every time.
class GuiUpgradeScreenTest : public UnitScreenFixture
{
protected:
    void SetUp() override
    {
        UnitScreenFixture::SetUp();
        StartTown();
        // Enough coins that the price never stops an upgrade at the low levels used here; the test
        // about missing coins sets the balance back to zero itself.
        SetCoins(1.0e9);
    }

    // The unit starts at level 1 here. The screen keeps the address of a fixture member, so the
    // visual outlives the test body and its refresh count can be read at any point.
    GuiUpgradeScreenProduction* OpenFarm()
    {
        return Open<GuiUpgradeScreenProduction>(m_Port->Production(), &m_FarmVisual);
    }

    // Puts the unit at a level (its data recomputed, as a loaded save does) and refreshes the screen.
    void SetLevel(SimUnit& unit, GuiUpgradeScreen& screen, int32_t level,
                  Ostrel::Game::IGuiUnitVisual* visual)
    {
        // The level is set, not bought: tests can start right before a star or at the last level
        // without paying for the way there. SetData has to follow, because the screen shows the
        // level data it was last given.
        unit.SetLevel(level, false);
        screen.SetData(*m_Port, nullptr, unit, visual);
    }

    // Presses upgrade and runs frames until the upgrade ended (at most a second).
    void Upgrade(GuiUpgradeScreen& screen)
    {
        // OnUpgrade may refuse, in which case the loop runs no frame at all. Reaching the frame
        // limit is not reported either, so callers check the level or the services themselves.
        screen.OnUpgrade();
        for (int32_t i = 0; i < 60 && screen.CurrentUpgrade().UpgradeInProgress; ++i)
            Frame();
    }

    // The texts of the flyovers of a kind now in flight.
    std::vector<std::string> Flying(std::string_view kind) const
    {
        std::vector<std::string> texts;
        for (auto* flyover : m_Main->GetGameObject().GetComponentsInChildren<Ostrel::Game::GuiFlyover>(false))
        {
            if (flyover->GetGameObject().Name().starts_with(kind))
                texts.push_back(flyover->Text() ? flyover->Text()->Text() : std::string());
        }
        return texts;
    }

    FakeVisual m_FarmVisual{kFarmName};
    // Gives 10040301, an id different from the farm's, so the two units can be told apart by name.
    FakeVisual m_StableVisual{kFarmName + 100};
};

// Only big stars are targets: level 30 counts toward 100 although minor stars wait at 50 and 75.
TEST_F(GuiUpgradeScreenTest, LevelCaptionAndBarCountTowardTheNextBigStar)
{
    GuiUpgradeScreenProduction* screen = OpenFarm();
    ASSERT_NE(screen, nullptr);
    SimUnit& farm = m_Port->Production();
    const auto& parts = screen->GetParts();
    struct Case
    {
        int32_t level;
        std::string caption;
        // Past the first big star the bar is (level - last big star) / (next - last): level 30
        // gives (30 - 25) / (100 - 25) = 5/75 and level 120 gives 20/100. Before it, both parts
        // are one larger, as if the count began at -1: level 1 gives 2/26 and level 24 gives
        // 25/26.
        float bar;
    };
    // Farm stars: minor 10, big 25, minor 50 and 75, big 100 ... big 300 (the last level).
    for (const Case& c :
         {Case{1, "Level 1 / 25", 2.0f / 26.0f}, Case{24, "Level 24 / 25", 25.0f / 26.0f},
          Case{30, "Level 30 / 100", 5.0f / 75.0f}, Case{120, "Level 120 / 200", 20.0f / 100.0f}})
    {
        // One open screen serves all the cases, which also checks that a second SetData replaces
        // the caption and bar of the previous level.
        SetLevel(farm, *screen, c.level, &m_FarmVisual);
        EXPECT_EQ(Text(parts.Level), c.caption);
        EXPECT_NEAR(parts.ProgressBar->NormalizedValue(), c.bar, 1e-5f) << c.caption;
        EXPECT_TRUE(Shown(parts.UpgradeButton->GetParts().Pair));
        EXPECT_FALSE(Shown(parts.MaxedCaption));
    }
}

// With no next level there is neither a price nor a gain to show, so the caption repeats the last
// level on both sides.
TEST_F(GuiUpgradeScreenTest, AtTheMaximumThePairIsHiddenAndTheMaxedCaptionShown)
{
    GuiUpgradeScreenProduction* screen = OpenFarm();
    SimUnit& farm = m_Port->Production();
    SetLevel(farm, *screen, farm.MaxLevel(), &m_FarmVisual);
    const auto& parts = screen->GetParts();
    EXPECT_EQ(Text(parts.Level), "Level 300 / 300");
    EXPECT_FALSE(Shown(parts.UpgradeButton->GetParts().Pair));
    EXPECT_TRUE(Shown(parts.MaxedCaption));
    for (const auto& row : parts.Rows)
        EXPECT_FALSE(Shown(row.ValueUpgraded));
    // The handler is called directly although its button is hidden: the refusal has to come from
    // the screen, not just from the button being out of reach.
    screen->OnUpgrade();
    EXPECT_FALSE(screen->CurrentUpgrade().UpgradeInProgress);
}

TEST_F(GuiUpgradeScreenTest, ProductionRowsShowValuesAndGains)
{
    GuiUpgradeScreenProduction* screen = OpenFarm();
    SimUnit& farm = m_Port->Production();
    SetLevel(farm, *screen, 12, &m_FarmVisual);
    // Read after SetLevel, since that call recomputes the level data these references point into.
    const SimUnitData& data = farm.SimData();
    const SimData& c = *data.CurrentLevelData;
    const SimData& n = *data.NextLevelData;
    const auto& rows = screen->GetParts().Rows;
    EXPECT_EQ(rows[0].Name->ID(), GuiUnitTextIds::ProductionPerSec);
    EXPECT_EQ(Text(rows[0].Value), Ostrel::Game::GuiGame::FormatProductionPerSec(c.ValuePerSec));
    // Both rates pass through ShownValue before the subtraction. Applying it to the raw difference
    // instead could give another text than the one the row shows.
    EXPECT_EQ(Text(rows[0].ValueUpgraded),
              "+" + GuiStringBuilder::Get(GuiStringBuilder::ShownValue(n.ValuePerSec, true) -
                                              GuiStringBuilder::ShownValue(c.ValuePerSec, true),
                                          true, false));
    EXPECT_EQ(rows[1].Name->ID(), GuiUnitTextIds::ProductionWorkerCapacity);
    EXPECT_EQ(Text(rows[1].Value), GuiStringBuilder::Get(c.PerWorkerCapacity, true, false));
    EXPECT_EQ(rows[2].Name->ID(), GuiUnitTextIds::ProductionLoad);
    // The load is what the unit makes in one full cycle: a rate of 10 per second with 1 s
    // unloading, 2 s loading and 2 s travelling gives 10 * 5 = 50.
    const LargeNumber cycle = c.ValuePerSec * LargeNumber(c.UnloadTime + c.LoadTime + c.TravelTime);
    EXPECT_EQ(Text(rows[2].Value), GuiStringBuilder::Get(cycle, true, false));
}

TEST_F(GuiUpgradeScreenTest, ABoostedValueBelowTheRawOneShowsTheRawPair)
{
    GuiUpgradeScreenProduction* screen = OpenFarm();
    SimUnit& farm = m_Port->Production();
    SimUnitData& data = farm.SimData();
    // A copy is lowered and swapped in, so whoever else holds the shared level data keeps the
    // original numbers.
    auto lowered = std::make_shared<SimData>(*data.CurrentLevelData);
    lowered->PerWorkerCapacity = data.RawCurrentLevelData->PerWorkerCapacity * LargeNumber(0.5);
    data.CurrentLevelData = lowered;
    // SetData is called directly here; the SetLevel helper would recompute the data and drop the
    // lowered copy.
    screen->SetData(*m_Port, nullptr, farm, &m_FarmVisual);
    const auto& row = screen->GetParts().Rows[1];
    EXPECT_EQ(Text(row.Value),
              GuiStringBuilder::Get(data.RawCurrentLevelData->PerWorkerCapacity, true, false));
    // The gain must come from the raw pair too. With raw values 100 and 110 and a boosted 50, the
    // row reads 100 and +10; subtracting the boosted 50 would give +60 next to a shown 100.
    EXPECT_EQ(Text(row.ValueUpgraded),
              "+" + GuiStringBuilder::Get(data.RawNextLevelData->PerWorkerCapacity -
                                              data.RawCurrentLevelData->PerWorkerCapacity,
                                          true, false));
}

// The pair is chosen as a whole by comparing the current values only, never value by value.
TEST_F(GuiUpgradeScreenTest, FakeBestValueKeepsTheRawPairWhenTheBoostedValueIsLower)
{
    struct Case
    {
        double current, next, rawCurrent, rawNext, shownCurrent, shownNext;
    };
    // 5 is below 6, so the raw pair 6 and 9 is shown. At 6 against 6 the boosted pair stays, even
    // though its next value 8 is below the raw 9: a tie does not switch. 12 is above 6, so the
    // boosted pair stays again.
    for (const Case& c : {Case{5, 7, 6, 9, 6, 9}, Case{6, 8, 6, 9, 6, 8}, Case{12, 14, 6, 9, 12, 14}})
    {
        const auto [current, next] = GuiUpgradeScreen::FakeBestValue(
            LargeNumber(c.current), LargeNumber(c.next), LargeNumber(c.rawCurrent), LargeNumber(c.rawNext));
        // Exact comparison is fine, as the values are handed through without arithmetic and small
        // whole numbers are exact in a double.
        EXPECT_EQ(current.ToDouble(), c.shownCurrent);
        EXPECT_EQ(next.ToDouble(), c.shownNext);
    }
}

TEST_F(GuiUpgradeScreenTest, StableRowsDivideEachCapacityByItsOwnUnloadTime)
{
    auto* screen = Open<GuiUpgradeScreenStable>(m_Port->Stable(), &m_StableVisual);
    ASSERT_NE(screen, nullptr);
    const SimUnitData& data = m_Port->Stable().SimData();
    const SimData& c = *data.CurrentLevelData;
    const SimData& n = *data.NextLevelData;
    const auto& rows = screen->GetParts().Rows;
    EXPECT_EQ(rows[0].Name->ID(), GuiUnitTextIds::StablePerSec);
    EXPECT_EQ(rows[1].Name->ID(), GuiUnitTextIds::StableTransport);
    // Unload time may change with the level. With 100 per 4 s now and 180 per 6 s next, the rates
    // are 25 and 30 and the gain is 5; dividing both by the current 4 s would claim a gain of 20.
    const LargeNumber rate = c.TotalCapacity / LargeNumber(c.UnloadTime);
    const LargeNumber next = n.TotalCapacity / LargeNumber(n.UnloadTime);
    EXPECT_EQ(Text(rows[1].Value), Ostrel::Game::GuiGame::FormatProductionPerSec(rate));
    // Unlike the per-second row of the farm, this gain is the plain difference, without ShownValue
    // on either side.
    EXPECT_EQ(Text(rows[1].ValueUpgraded), "+" + GuiStringBuilder::Get(next - rate, true, false));
    EXPECT_EQ(rows[2].Name->ID(), GuiUnitTextIds::StableWaggonCapacity);
    EXPECT_EQ(Text(rows[2].Value), GuiStringBuilder::Get(c.PerWorkerCapacity, true, false));
}

TEST_F(GuiUpgradeScreenTest, TheCaptainCardNamesTheUnitAndItsUnlockLevel)
{
    struct Case
    {
        const char* name;
        bool stable;
        int32_t caption;
        int32_t locked;
    };
    for (const Case& c : {Case{"farm", false, 20100124, 20100132}, Case{"stable", true, 20100126, 20100134}})
    {
        // The casts give both branches of the conditional a common type, so one loop body can
        // serve both units and both screens.
        SimUnit& unit = c.stable ? static_cast<SimUnit&>(m_Port->Stable()) : m_Port->Production();
        GuiUpgradeScreen* screen =
            c.stable ? static_cast<GuiUpgradeScreen*>(Open<GuiUpgradeScreenStable>(unit, &m_StableVisual))
                     : Open<GuiUpgradeScreenProduction>(unit, &m_FarmVisual);
        ASSERT_NE(screen, nullptr) << c.name;
        const auto& parts = screen->GetParts();
        EXPECT_TRUE(Shown(parts.NoCaptainBadge)) << c.name;
        EXPECT_FALSE(Shown(parts.CaptainBadge)) << c.name;
        EXPECT_EQ(parts.NoCaptainCaption->ID(), c.caption) << c.name;
        EXPECT_EQ(parts.NoCaptainCaptionLocked->ID(), c.locked) << c.name;
        EXPECT_EQ(Text(parts.NoCaptainCaptionLock),
                  "Unlocks at level " + std::to_string(unit.CaptainUnlockLevel()));
        // Compared with the unit's real level instead of a fixed answer, because the unlock level
        // comes from the settings.
        EXPECT_EQ(parts.CaptainButton->Interactable(), unit.Level() >= unit.CaptainUnlockLevel()) << c.name;
        // Exactly the unlock level, not one above: the limit is inclusive.
        unit.SetLevel(unit.CaptainUnlockLevel(), false);
        screen->SetData(*m_Port, nullptr, unit, c.stable ? &m_StableVisual : &m_FarmVisual);
        EXPECT_TRUE(parts.CaptainButton->Interactable()) << c.name;
        screen->Close();
        Frame();
    }
}

TEST_F(GuiUpgradeScreenTest, AnUpgradeAddsItsPrestigeOnceTheLevelIsBought)
{
    GuiUpgradeScreenProduction* screen = OpenFarm();
    SimUnit& farm = m_Port->Production();
    // Totals are compared with their values before the purchase, so the test does not depend on
    // what the town started with.
    const int64_t before = Prestige();
    const int64_t upgrades = m_TownStatistics.Upgrades.Value();
    const int64_t worldUpgrades = m_WorldStatistics.Upgrades.Value();
    Upgrade(*screen);
    EXPECT_EQ(farm.Level(), 2);
    // The expected amount is read from the settings here. The gem and the holding test count one
    // point per level instead, so they need this setting to be 1.
    const auto& setup = *Ostrel::Game::GameSettings::Instance()->Generic->PrestigeSetup;
    EXPECT_EQ(Prestige(), before + setup.UpgradePrestige.Prestige);
    ASSERT_EQ(m_Services->Prestige.size(), 1u);
    // The service receives the new total, not the points added, together with the text id of the
    // reason.
    EXPECT_EQ(m_Services->Prestige[0], std::make_pair(Prestige(), setup.UpgradePrestige.TextID));
    // One upgrade bought counts once, in the town and in the whole game.
    EXPECT_EQ(m_TownStatistics.Upgrades.Value(), upgrades + 1);
    EXPECT_EQ(m_WorldStatistics.Upgrades.Value(), worldUpgrades + 1);
    EXPECT_EQ(Text(screen->GetParts().Level), "Level 2 / 25");
}

TEST_F(GuiUpgradeScreenTest, WithoutTheCoinsNothingIsBoughtOrGranted)
{
    GuiUpgradeScreenProduction* screen = OpenFarm();
    // The coins vanish after the screen was opened and without another SetData, so the button has
    // to follow the balance by itself within the frames below.
    SetCoins(0.0);
    const int64_t before = Prestige();
    screen->OnUpgrade();
    Frames(5);
    EXPECT_EQ(m_Port->Production().Level(), 1);
    EXPECT_EQ(Prestige(), before);
    EXPECT_FALSE(screen->CurrentUpgrade().UpgradeInProgress);
    EXPECT_FALSE(screen->GetParts().UpgradeButton->GetParts().BuyButton->Interactable());
}

TEST_F(GuiUpgradeScreenTest, ADeclinedGemConfirmationGivesNoPrestigeAndTheNextPressWorks)
{
    GuiUpgradeScreenProduction* screen = OpenFarm();
    SimUnit& farm = m_Port->Production();
    m_User->SetBalance(Ostrel::Game::E_Currency::Hard, LargeNumber(100.0));
    // A gem price for the next level: the spend flow asks for a confirmation first.
    auto gemPriced = [&farm]
    {
        auto data = std::make_shared<SimData>(*farm.SimData().CurrentLevelData);
        data->NextLevelCost = Currency::Hard(LargeNumber(5.0));
        farm.SimData().CurrentLevelData = data;
    };
    gemPriced();
    // Holds the answer back until AnswerPending is called, so the test can look at the screen
    // while the question is still open.
    m_Purchases->AnswerLater = true;
    m_Purchases->Confirm = false;
    const int64_t before = Prestige();
    screen->OnUpgrade();
    // The upgrade counts as in progress while it waits for the answer, and no prestige may appear
    // in that time.
    EXPECT_TRUE(screen->CurrentUpgrade().UpgradeInProgress);
    Frames(3);
    EXPECT_EQ(Prestige(), before);
    // The returned count shows that exactly one question was waiting, so a single press asked
    // once.
    EXPECT_EQ(m_Purchases->AnswerPending(), 1u);
    Frames(3);
    EXPECT_FALSE(screen->CurrentUpgrade().UpgradeInProgress);
    EXPECT_EQ(Prestige(), before);
    EXPECT_EQ(farm.Level(), 1);
    EXPECT_TRUE(m_Services->Prestige.empty());

    // The gem price is still in place, as the declined purchase left the level and its data alone;
    // there is no need to set it again.
    m_Purchases->Confirm = true;
    screen->OnUpgrade();
    EXPECT_EQ(m_Purchases->AnswerPending(), 1u);
    for (int32_t i = 0; i < 10 && screen->CurrentUpgrade().UpgradeInProgress; ++i)
        Frame();
    EXPECT_EQ(farm.Level(), 2);
    EXPECT_EQ(Prestige(), before + 1);
    // 100 - 5 = 95: the confirmed purchase is charged once and the declined one cost nothing.
    EXPECT_EQ(m_User->Balance(Ostrel::Game::E_Currency::Hard).ToDouble(), 95.0);
}

TEST_F(GuiUpgradeScreenTest, HoldingTheButtonGrantsPrestigeForEveryLevelBoughtAndNoMore)
{
    GuiUpgradeScreenProduction* screen = OpenFarm();
    SimUnit& farm = m_Port->Production();
    // Just past the big star at 25, so the next one, at 100, is far enough away that no star
    // screen interrupts the hold.
    farm.SetLevel(26, false);
    screen->SetData(*m_Port, nullptr, farm, &m_FarmVisual);
    Frame();
    Ostrel::Game::GuiButton* buy = screen->GetParts().UpgradeButton->GetParts().BuyButton;
    const Engine::Vector2 at = Centre(*buy->GetGameObject().GetComponent<Engine::RectTransform>());
    const int64_t before = Prestige();
    const int64_t upgrades = m_TownStatistics.Upgrades.Value();
    // Real finger input is used instead of OnUpgrade, because the repeating belongs to the button.
    Engine::Input::FingerDown(0, at);
    bool fast = false;
    for (int32_t i = 0; i < 90; ++i)
    {
        Frame();
        // Remembered across frames, since the state is only of interest while the finger is down
        // and is checked after the release.
        fast = fast || buy->FastAutorepeatActive();
    }
    Engine::Input::FingerUp(0, at);
    // Lets a purchase begun by the last repeat finish, so that level, prestige and statistics are
    // compared at rest.
    Frames(10);
    EXPECT_TRUE(fast);
    // The fast repeats bought two levels at a time (minor stars at 50 and 75 are bought singly).
    EXPECT_GT(farm.Level(), 36);
    // How many levels are bought depends on the repeat timing, so the totals are checked against
    // the level reached: ending at 50 would require 24 points and 24 counted upgrades.
    EXPECT_EQ(Prestige() - before, int64_t(farm.Level() - 26));
    EXPECT_EQ(m_TownStatistics.Upgrades.Value() - upgrades, int64_t(farm.Level() - 26)) << "one per level";
}

TEST_F(GuiUpgradeScreenTest, AMiniStarFliesFirstAndItsToastComesTheNextFrame)
{
    GuiUpgradeScreenProduction* screen = OpenFarm();
    SimUnit& farm = m_Port->Production();
    // The next level, 10, is a minor star.
    farm.SetLevel(9, false);
    screen->SetData(*m_Port, nullptr, farm, &m_FarmVisual);
    screen->OnUpgrade();
    // Known as soon as the upgrade is started, before any frame has run.
    EXPECT_TRUE(screen->CurrentUpgrade().NewMiniStar);
    // Stops on the very frame the star takes off. The Upgrade helper would run on to the end and
    // miss the moment when the star flies but the toast has not come.
    for (int32_t i = 0; i < 10 && !screen->CurrentUpgrade().MinistarAnimationStarted; ++i)
        Frame();
    ASSERT_TRUE(screen->CurrentUpgrade().MinistarAnimationStarted);
    EXPECT_TRUE(m_Services->MiniStar.empty());
    EXPECT_EQ(m_Main->Flyovers()->ActiveCount(), 1);
    Frame();
    ASSERT_EQ(m_Services->MiniStar.size(), 1u);
    EXPECT_EQ(m_Services->MiniStar[0].Level, 10);
    EXPECT_FALSE(screen->CurrentUpgrade().UpgradeInProgress);
}

TEST_F(GuiUpgradeScreenTest, ABigStarOpensTheStarScreenWithTheNextTarget)
{
    GuiUpgradeScreenProduction* screen = OpenFarm();
    SimUnit& farm = m_Port->Production();
    farm.SetLevel(24, false);
    screen->SetData(*m_Port, nullptr, farm, &m_FarmVisual);
    // At level 24 the star is announced before the purchase that reaches it.
    EXPECT_TRUE(screen->GetParts().UpgradeStars->NewBigStarAvailable());
    Upgrade(*screen);
    ASSERT_EQ(m_Services->NewStar.size(), 1u);
    // The screen is given the next big star, 100, and not the 25 just reached.
    EXPECT_EQ(m_Services->NewStar[0].Level, 100);
    EXPECT_TRUE(m_Services->Enhance.empty());
}

// Each upgrade restarts the delay, so a quick series of purchases costs one full refresh instead
// of one per level.
TEST_F(GuiUpgradeScreenTest, TheFullRefreshComesOnce0_6sAfterTheLatestUpgrade)
{
    GuiUpgradeScreenProduction* screen = OpenFarm();
    Upgrade(*screen);
    EXPECT_EQ(m_FarmVisual.Refreshes, 0);
    RunFor(0.3);
    Upgrade(*screen);
    // By now at least 0.75 s have passed since the first upgrade but only about 0.45 s since the
    // second, so a refresh here would mean the delay was not restarted.
    RunFor(0.45);
    EXPECT_EQ(m_FarmVisual.Refreshes, 0);
    // About 0.7 s after the second upgrade, past the 0.6 s delay.
    RunFor(0.25);
    EXPECT_EQ(m_FarmVisual.Refreshes, 1);
    // A further second shows that the refresh does not repeat.
    RunFor(1.0);
    EXPECT_EQ(m_FarmVisual.Refreshes, 1);
}

TEST_F(GuiUpgradeScreenTest, TheUpgradeHandEndsWithTheFirstUpgrade)
{
    // Set before the screen opens, so that the hand is already there when it is first shown.
    m_Services->ActiveHint = Ostrel::Game::EUnitTutorialHint::ProductionUpgrade;
    GuiUpgradeScreenProduction* screen = OpenFarm();
    EXPECT_TRUE(Shown(screen->GetParts().HandUpgrade));
    // The hand replaces the button's own hint; the two are not shown together.
    EXPECT_FALSE(Shown(screen->GetParts().UpgradeButton->GetParts().BuyButtonHint));
    Upgrade(*screen);
    EXPECT_EQ(m_Services->HintsFinished, 1);
    EXPECT_FALSE(Shown(screen->GetParts().HandUpgrade));
}

TEST_F(GuiUpgradeScreenTest, ClosingAsksForTheUpgradeInterstitialAndForgetsTheUnit)
{
    GuiUpgradeScreenProduction* screen = OpenFarm();
    EXPECT_EQ(screen->GetParts().DefaultHeader->Caption()->ID(), kFarmName);
    screen->Close();
    // No frame runs after Close: the request and the forgetting of the unit both happen inside the
    // call.
    ASSERT_EQ(m_Services->Interstitials.size(), 1u);
    EXPECT_EQ(m_Services->Interstitials[0], Ostrel::Game::EAdsPlacement::UpgradeInterstitial);
    EXPECT_EQ(screen->Unit(), nullptr);
    EXPECT_FALSE(screen->DataReady());
}

TEST_F(GuiUpgradeScreenTest, ACaptainPressOpensTheCaptainScreenOnlyWhenUnlocked)
{
    GuiUpgradeScreenProduction* screen = OpenFarm();
    // The unit is the same in both calls, so the argument alone decides whether the captain screen
    // opens.
    screen->OnCaptain(false);
    EXPECT_TRUE(m_Services->HireCaptain.empty());
    screen->OnCaptain(true);
    ASSERT_EQ(m_Services->HireCaptain.size(), 1u);
    EXPECT_EQ(m_Services->HireCaptain[0].Level, -1);
}

} // namespace UiTests

namespace UiTests
{

// A unit visual whose model the screen may draw in its picture frame.
class ModelVisual final : public Ostrel::Game::IGuiUnitVisual
{
public:
    // The model is borrowed and may be null, which stands for a unit without one; the caller keeps
    // it alive while a screen uses it.
    explicit ModelVisual(Engine::GameObject* model) : m_Model(model) {}
    int32_t NameID() const override { return 10040201; }
    Engine::GameObject* VisualUI() const override { return m_Model; }

private:
    Engine::GameObject* m_Model;
};

TEST_F(GuiUpgradeScreenTest, AModelWithoutItsSizeBoxLeavesTheScreensOwnPicture)
{
    // Both models are created outside the loop, so they outlive every screen that draws them.
    const std::unique_ptr<Engine::GameObject> bare = Engine::GameObject::CreateTemplate("Farm Stages");
    const std::unique_ptr<Engine::GameObject> sized = Engine::GameObject::CreateTemplate("Sized Farm Stages");
    // What makes a model drawable is a child with this exact name carrying a box collider; apart
    // from the object names this is the only difference between the two models.
    Engine::GameObject::Create(Ostrel::Game::GuiSpriteRenderer::SIZE_VOLUME_NAME, &sized->GetTransform())
        ->AddComponent<Engine::BoxCollider2D>(Engine::Vector2{200.0f, 120.0f}, Engine::Vector2{0.0f, 0.0f});
    struct Case
    {
        const char* name;
        Engine::GameObject* model;
        bool drawn;
    };
    for (const Case& c : {Case{"no model", nullptr, false}, Case{"no size box", bare.get(), false},
                          Case{"a size box", sized.get(), true}})
    {
        ModelVisual visual(c.model);
        auto* screen = Open<GuiUpgradeScreenProduction>(m_Port->Production(), &visual);
        ASSERT_NE(screen, nullptr) << c.name;
        Frame();
        const auto& parts = screen->GetParts();
        // Exactly one of the two pictures is visible in each case, so a model that cannot be drawn
        // never leaves an empty frame.
        EXPECT_EQ(Shown(parts.Image), !c.drawn) << c.name;
        EXPECT_EQ(Shown(parts.GuiSprite), c.drawn) << c.name;
        // A model without the box is not merely hidden: the sprite does not take it at all.
        EXPECT_EQ(parts.GuiSprite->Visual() != nullptr, c.drawn) << c.name;
        // The visual lives only for this pass of the loop, so the screen must let go of it before
        // the pass ends.
        screen->Close();
        Frame();
    }
}

} // namespace UiTests
