// The dock upgrade screen over the first town of the shipped settings: its two rows, the steps to
// the previous and next dock, the tutorials' close button and hands, the ship's bonuses and
// exclusive look, the repaint highlight, the ship buttons, the enhancing marker and the prestige of
// a dock's upgrade.
#include "UnitScreenFixture.h"

#include "UI/GuiGame/GuiFlyover.h"

#include "Simulation/Services/Equipment.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/SimUtils.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiDefaultHeader.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiOkPopups.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Units/GuiUnitTextIds.h"
#include "UI/GuiGame/Units/GuiUnlockButton.h"
#include "UI/GuiGame/Units/GuiUpgradeArtifactIcons.h"
#include "UI/GuiGame/Units/GuiUpgradeButton.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenDock.h"
#include "UI/GuiGame/Units/GuiUpgradeStars.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/RectTransform.h"

namespace UiTests
{

using Ostrel::Game::GameServices;
using Ostrel::Game::GuiUpgradeScreenDock;

namespace
{

// A minimal captain for AssignCaptain. Its three slots include index 1, which the artifact hint
// test presses.
class FakeCaptain final : public Ostrel::Game::ICaptain
{
public:
    int32_t Slots() const override { return 3; }
    const Ostrel::Shared::SettingsID& SettingsID() const override { return m_ID; }

private:
    // SettingsID returns a reference, so the id has to be a member that lives as long as the
    // captain.
    Ostrel::Shared::SettingsID m_ID{"Captain.Test"};
};

} // namespace

// Runs the dock screen against docks made by StartDocks. A test sets up the town, the unlock flags
// and the visuals first and opens the screen afterwards, because the screen decides much of its
// state on opening or in SetData. Results are read from the screen's parts, from the docks
// themselves and from m_Services, which records the requests to open other screens.
class GuiUpgradeScreenDockTest : public UnitScreenFixture
{
protected:
    // A row's gain: the step between the two values as the row shows them.
    static std::string ShownGain(const LargeNumber& current, const LargeNumber& next)
    {
        using Ostrel::Game::GuiStringBuilder;
        // Both values are cut to what the row shows before they are subtracted. For 6.6 and 7.13
        // that is 7 - 6 = 1, while subtracting first would give 0.53 and read as no gain.
        return GuiStringBuilder::Get(GuiStringBuilder::ShownValue(next, true) -
                                         GuiStringBuilder::ShownValue(current, true),
                                     true, false);
    }

    GuiUpgradeScreenDock* OpenDock(int32_t index)
    {
        // The dock and its visual are taken by the same index, which must be below the number of
        // docks started.
        return Open<GuiUpgradeScreenDock>(DockAt(index), m_DockVisuals[size_t(index)].get(), &m_Scene);
    }

    // Presses upgrade and runs frames until the upgrade ended (at most a second).
    void Upgrade(GuiUpgradeScreenDock& screen)
    {
        // OnUpgrade only starts the upgrade; the level rises in a later frame. The loop ends
        // silently when its frames run out, so callers check the level themselves.
        screen.OnUpgrade();
        for (int32_t i = 0; i < 60 && screen.CurrentUpgrade().UpgradeInProgress; ++i)
            Frame();
    }

    bool CloseShown(const GuiUpgradeScreenDock& screen) const
    {
        return screen.GetParts().DefaultHeader->IsCloseButtonVisible();
    }

    // Docks keep a pointer to this captain. Members of this class are destroyed before those of
    // the base fixture, so the tests that assign it call RemoveCaptain before they end.
    FakeCaptain m_Captain;
};

TEST_F(GuiUpgradeScreenDockTest, TheDockShowsItsIncomeAndCapacityInRowsTwoAndThree)
{
    // The arguments are the number of docks, their level, the index of the dock with the exclusive
    // ship (-1 for none) and the docks' status.
    StartDocks(1, 12);
    GuiUpgradeScreenDock* screen = OpenDock(0);
    ASSERT_NE(screen, nullptr);
    const auto& rows = screen->GetParts().Rows;
    const SimUnitData& data = DockAt(0).SimData();
    const LargeNumber ratio(data.CurrentLevelData->CargoToMoneyRatio);
    const LargeNumber income = data.CurrentLevelData->ValuePerSec * ratio;
    // The next level's rate is multiplied by the current level's ratio, so the expected gain
    // reflects the growth in cargo alone.
    const LargeNumber nextIncome = data.NextLevelData->ValuePerSec * ratio;
    // Without real growth the gain check below would prove little.
    ASSERT_LT(income, nextIncome);

    // A dock leaves the first of the three shared rows hidden and fills the rows at index 1 and 2.
    EXPECT_FALSE(Shown(rows[0].Group));
    EXPECT_TRUE(Shown(rows[1].Group));
    EXPECT_EQ(Text(rows[1].Name), "Income");
    EXPECT_EQ(Text(rows[1].Value), Ostrel::Game::GuiGame::FormatProductionPerSec(income));
    EXPECT_EQ(Text(rows[1].ValueUpgraded), "+" + ShownGain(income, nextIncome));
    EXPECT_EQ(rows[1].Image->GetSprite()->Name(), "Art/Icons/CoinPerSec");
    EXPECT_EQ(Text(rows[2].Name), "Ship capacity");
    EXPECT_EQ(Text(rows[2].Value),
              Ostrel::Game::GuiStringBuilder::Get(data.CurrentLevelData->TotalCapacity, true, false));
    EXPECT_EQ(Text(rows[2].ValueUpgraded),
              "+" + ShownGain(data.CurrentLevelData->TotalCapacity, data.NextLevelData->TotalCapacity));
    EXPECT_EQ(screen->GetParts().DefaultHeader->Caption()->ID(), UnitScreenFixture::DOCK_NAME);
}

struct ArrowCase
{
    std::string name;
    // How many docks are started and active; dock below is the index, from 0, of the one the
    // screen opens on.
    int32_t active;
    int32_t dock;
    bool left;
    bool right;
};

class GuiUpgradeScreenDockArrowTest : public GuiUpgradeScreenDockTest,
                                      public ::testing::WithParamInterface<ArrowCase>
{
};

TEST_P(GuiUpgradeScreenDockArrowTest, TheArrowsAreEnabledTowardOtherActiveDocks)
{
    const ArrowCase& c = GetParam();
    StartDocks(c.active);
    // The expected arrows depend on this count, so a setup that activated fewer docks stops the
    // test here.
    ASSERT_EQ(m_Port->ActiveDocks(), c.active);
    GuiUpgradeScreenDock* screen = OpenDock(c.dock);
    EXPECT_EQ(screen->GetDockParts().ButtonLeft->Interactable(), c.left);
    EXPECT_EQ(screen->GetDockParts().ButtonRight->Interactable(), c.right);
}

// At either end the arrow pointing outward is disabled, although OnLeft and OnRight wrap around
// when called directly. With one dock both are disabled.
INSTANTIATE_TEST_SUITE_P(Docks, GuiUpgradeScreenDockArrowTest,
                         ::testing::Values(ArrowCase{"OneDock", 1, 0, false, false},
                                           ArrowCase{"FirstOfThree", 3, 0, false, true},
                                           ArrowCase{"MiddleOfThree", 3, 1, true, true},
                                           ArrowCase{"LastOfThree", 3, 2, true, false}),
                         [](const ::testing::TestParamInfo<ArrowCase>& info) { return info.param.name; });

TEST_F(GuiUpgradeScreenDockTest, TheArrowsStepThroughTheActiveDocksAndWrap)
{
    StartDocks(3);
    GuiUpgradeScreenDock* screen = OpenDock(0);
    RunFor(0.5);
    // The first step goes through a real tap at the arrow's position, which also checks that the
    // button is wired to OnRight; the later steps call the handlers.
    Tap(Centre(*screen->GetDockParts().ButtonRight->GetGameObject().GetComponent<Engine::RectTransform>()));
    EXPECT_EQ(screen->Unit(), &DockAt(1));
    EXPECT_EQ(screen->Visual(), m_DockVisuals[1].get());
    // The docks' name ids follow one another, so the second dock's caption is DOCK_NAME + 1.
    EXPECT_EQ(screen->GetParts().DefaultHeader->Caption()->ID(), UnitScreenFixture::DOCK_NAME + 1);
    // Stepping reuses the open screen and puts no second one on top.
    EXPECT_EQ(m_Main->Top(), screen);
    screen->OnRight();
    EXPECT_EQ(screen->Unit(), &DockAt(2));
    // Called directly because the right arrow is disabled on the last dock. From index 2 the step
    // wraps to 0, and OnLeft from 0 wraps back to 2.
    screen->OnRight();
    EXPECT_EQ(screen->Unit(), &DockAt(0));
    screen->OnLeft();
    EXPECT_EQ(screen->Unit(), &DockAt(2));
    screen->OnLeft();
    EXPECT_EQ(screen->Unit(), &DockAt(1));
}

TEST_F(GuiUpgradeScreenDockTest, SwitchDockIgnoresIndicesOutsideTheDocksAndTheVisuals)
{
    StartDocks(3);
    // Three docks but only two visuals: index 2 is a real dock that has nothing to show, and it
    // must be refused like -1 and the index just past the last dock.
    m_Scene.Visuals.resize(2);
    GuiUpgradeScreenDock* screen = OpenDock(0);
    for (const int32_t index : {-1, 2, int32_t(m_Port->Docks().size())})
    {
        screen->SwitchDock(index);
        EXPECT_EQ(screen->Unit(), &DockAt(0)) << index;
    }
    // A valid index still works after the refused ones.
    screen->SwitchDock(1);
    EXPECT_EQ(screen->Unit(), &DockAt(1));
}

TEST_F(GuiUpgradeScreenDockTest, AnUpgradeUnderWayKeepsItsDockUntilItEnds)
{
    StartDocks(2);
    GuiUpgradeScreenDock* screen = OpenDock(0);
    const int64_t before = Prestige();
    screen->OnUpgrade();
    ASSERT_TRUE(screen->CurrentUpgrade().UpgradeInProgress);
    // Switching is ignored while the upgrade runs; otherwise its result could land on the dock
    // shown by then.
    screen->OnRight();
    EXPECT_EQ(screen->Unit(), &DockAt(0));
    for (int32_t i = 0; i < 60 && screen->CurrentUpgrade().UpgradeInProgress; ++i)
        Frame();
    EXPECT_EQ(DockAt(0).Level(), 6);
    // The neighbour keeps its starting level 5, so the upgrade went to the dock it was started on.
    EXPECT_EQ(DockAt(1).Level(), 5);
    const int64_t granted = Prestige() - before;
    EXPECT_GT(granted, 0);
    screen->OnRight();
    EXPECT_EQ(screen->Unit(), &DockAt(1));
    Frames(5);
    // Neither the switch nor the following frames grant the same upgrade's prestige a second time.
    EXPECT_EQ(Prestige() - before, granted);
}

TEST_F(GuiUpgradeScreenDockTest, TheDockUpgradeTutorialKeepsTheScreenOpenUntilLevelTwo)
{
    // Set before the screen opens, because the opening already hides the close button for this
    // tutorial.
    GameServices::BlackBoard().SetDockUpgradeForFree(true);
    StartDocks(1, 1);
    GuiUpgradeScreenDock* screen = OpenDock(0);
    EXPECT_FALSE(CloseShown(*screen));
    EXPECT_FALSE(Shown(screen->GetDockParts().Hand));
    Upgrade(*screen);
    ASSERT_EQ(DockAt(0).Level(), 2);
    // The close button and the hand are checked after a short run, not in the very frame in which
    // the upgrade ends.
    RunFor(0.7);
    EXPECT_TRUE(CloseShown(*screen));
    EXPECT_TRUE(Shown(screen->GetDockParts().Hand));
}

TEST_F(GuiUpgradeScreenDockTest, TheCaptainTutorialKeepsTheScreenOpenUntilTheDockHasACaptain)
{
    GameServices::BlackBoard().SetCaptainBuyForFree(true);
    StartDocks(1, 12);
    GuiUpgradeScreenDock* screen = OpenDock(0);
    EXPECT_FALSE(CloseShown(*screen));
    DockAt(0).AssignCaptain(&m_Captain);
    // SetData evaluates the close button again for a dock that now has a captain.
    screen->SetData(*m_Port, &m_Scene, DockAt(0), m_DockVisuals[0].get());
    EXPECT_TRUE(CloseShown(*screen));
    // Unlike the upgrade tutorial, this one ends without showing the hand.
    EXPECT_FALSE(Shown(screen->GetDockParts().Hand));
    DockAt(0).RemoveCaptain();
}

TEST_F(GuiUpgradeScreenDockTest, TheArtifactHandPointsAtTheFirstBetterSlotUntilASlotIsPressed)
{
    StartDocks(1, 12);
    DockAt(0).AssignCaptain(&m_Captain);
    // The visual names the slot that has a better artifact; the index counts from 0, so 1 is the
    // second slot.
    m_DockVisuals[0]->BetterArtifactSlot = 1;
    GuiUpgradeScreenDock* screen = OpenDock(0);
    ASSERT_TRUE(screen->ArtifactHintActive());
    const Engine::GameObject* hand = screen->GetDockParts().HandArtifact;
    ASSERT_TRUE(Shown(hand));
    const Engine::Vector3 slot = screen->GetParts().Items->GetPos(1);
    // The hand sits at a fixed offset from the slot: a slot at (200, 300) puts it at (300, 185).
    EXPECT_NEAR(hand->GetTransform().Position().x, slot.x + 100.0f, 1e-3f);
    EXPECT_NEAR(hand->GetTransform().Position().y, slot.y - 115.0f, 1e-3f);
    // Only x and y come from the slot; the hand keeps a local depth of zero.
    EXPECT_EQ(hand->GetTransform().LocalPosition().z, 0.0f);
    EXPECT_TRUE(screen->AnyTutorialActive());

    const auto& slotButton = *screen->GetParts().Items->Slots()[1].Button;
    RunFor(0.5);
    Tap(Centre(*slotButton.GetGameObject().GetComponent<Engine::RectTransform>()));
    // Pressing the slot stores that the hint is done. BetterArtifactSlot stays 1, so after
    // reopening only this stored value can keep the hand away.
    EXPECT_EQ(m_Services->Prefs[GuiUpgradeScreenDock::ArtifactTutorialPrefsName], 1);
    screen->Close();
    screen = OpenDock(0);
    EXPECT_FALSE(screen->ArtifactHintActive());
    EXPECT_FALSE(Shown(screen->GetDockParts().HandArtifact));
    DockAt(0).RemoveCaptain();
}

TEST_F(GuiUpgradeScreenDockTest, TheArtifactHandNeedsACaptain)
{
    StartDocks(1, 12);
    // Slot 0 is a valid better slot, so the missing captain is the only reason left for the hint
    // to stay off.
    m_DockVisuals[0]->BetterArtifactSlot = 0;
    GuiUpgradeScreenDock* screen = OpenDock(0);
    EXPECT_FALSE(screen->ArtifactHintActive());
    EXPECT_FALSE(Shown(screen->GetDockParts().HandArtifact));
}

struct EnhancingCase
{
    std::string name;
    DockStatus status;
    // Used twice: the marker is shown exactly when the dock cannot be upgraded.
    bool marker;
};

class GuiUpgradeScreenDockEnhancingTest : public GuiUpgradeScreenDockTest,
                                          public ::testing::WithParamInterface<EnhancingCase>
{
};

TEST_P(GuiUpgradeScreenDockEnhancingTest, TheMarkerShowsWhileTheDockIsRebuiltForItsStar)
{
    StartDocks(1, 25, -1, GetParam().status);
    ASSERT_EQ(DockAt(0).Status(), GetParam().status);
    GuiUpgradeScreenDock* screen = OpenDock(0);
    Frames(2);
    EXPECT_EQ(Shown(screen->GetDockParts().IsEnhancing), GetParam().marker);
    EXPECT_EQ(DockAt(0).CanUpgrade(), !GetParam().marker);
}

// The marker also stays on while a finished rebuild waits for its activation, not only during the
// rebuild itself.
INSTANTIATE_TEST_SUITE_P(Statuses, GuiUpgradeScreenDockEnhancingTest,
                         ::testing::Values(EnhancingCase{"Active", DockStatus::ACTIVE, false},
                                           EnhancingCase{"Rebuilding", DockStatus::REBUILDING, true},
                                           EnhancingCase{"RebuildingEnd",
                                                         DockStatus::REBUILDING_WAIT_FOR_ACTIVATION, true}),
                         [](const ::testing::TestParamInfo<EnhancingCase>& info) { return info.param.name; });

TEST_F(GuiUpgradeScreenDockTest, AnExclusiveShipShowsItsLookAndBothBonuses)
{
    // Only the dock at index 1 gets the exclusive ship, so switching between the two compares both
    // looks on one open screen.
    StartDocks(2, 5, 1);
    GuiUpgradeScreenDock* screen = OpenDock(1);
    const auto& parts = screen->GetDockParts();
    EXPECT_TRUE(Shown(parts.ShipBonusGroup));
    EXPECT_TRUE(Shown(parts.MoneyBonusGroup));
    EXPECT_EQ(Text(parts.MoneyBonusText), "+50%");
    EXPECT_EQ(parts.MoneyBonusIcon->GetSprite()->Name(), "Art/Icons/Coin");
    EXPECT_TRUE(Shown(parts.FameBonusGroup));
    EXPECT_EQ(Text(parts.FameBonusText), "+25%");
    EXPECT_TRUE(Shown(parts.ExclusiveShipCaption));
    EXPECT_TRUE(Shown(parts.BckExclusive));
    EXPECT_TRUE(Shown(parts.ShipBckExclusive));

    // The ordinary ship still has a money bonus, a smaller one, but no fame bonus and none of the
    // exclusive look.
    screen->SwitchDock(0);
    EXPECT_TRUE(Shown(parts.MoneyBonusGroup));
    EXPECT_EQ(Text(parts.MoneyBonusText), "+10%");
    EXPECT_FALSE(Shown(parts.FameBonusGroup));
    EXPECT_FALSE(Shown(parts.ExclusiveShipCaption));
    EXPECT_FALSE(Shown(parts.BckExclusive));

    // Goes back to the exclusive ship first. Its backgrounds are hidden for dock 0 anyway, so
    // closing from there would prove nothing.
    screen->SwitchDock(1);
    screen->Close();
    EXPECT_FALSE(Shown(parts.BckExclusive));
    EXPECT_FALSE(Shown(parts.ShipBckExclusive));
}

TEST_F(GuiUpgradeScreenDockTest, TheShipsFameBonusOfAStarLevelIsShownButNotGrantedHere)
{
    // The exclusive ship's +25 % fame gives nothing on one prestige point, but on a mini star's
    // prestige it gives a bonus that the star's own screen grants: this screen only shows it.
    StartDocks(2, 1, 1);
    std::vector<int32_t> minor;
    SimUtils::NextBigStarLevel(DockAt(1).Settings(), 1, &minor);
    ASSERT_FALSE(minor.empty());
    // One level below the first minor star, so the single upgrade that follows reaches it: for a
    // star at 10 the dock starts at 9.
    DockAt(1).SetLevel(minor[0] - 1, false);
    GuiUpgradeScreenDock* screen = OpenDock(1);
    const auto& setup = *Ostrel::Game::GameSettings::Instance()->Generic->PrestigeSetup;
    const int64_t upgrade = setup.UpgradePrestige.Prestige;
    const int32_t stars = DockAt(1).SimData().NextLevelData->StarReward;
    const int64_t shown = DockAt(1).ComputeBonusFame(int64_t(stars) * setup.StarPrestige.Prestige);
    // A quarter of one point rounds to nothing, so any prestige beyond the upgrade's own would
    // have to come from the star.
    ASSERT_EQ(DockAt(1).ComputeBonusFame(upgrade), 0);
    // The shown bonus must be at least 1, or a screen that never shows it would pass as well.
    ASSERT_GE(shown, 1);
    const int64_t before = Prestige();
    Upgrade(*screen);
    ASSERT_EQ(DockAt(1).Level(), minor[0]);
    EXPECT_EQ(Prestige() - before, upgrade);
    EXPECT_EQ(screen->BonusFame(), shown);
    // Gives the shown bonus time to be used up; it falls back to 0 without adding to the prestige.
    RunFor(0.5);
    EXPECT_EQ(screen->BonusFame(), 0);
    EXPECT_EQ(Prestige() - before, upgrade);
}

TEST_F(GuiUpgradeScreenDockTest, QuickUpgradesShareOneFameFlyoverAndClosingShowsAPendingOne)
{
    // Eight prestige points an upgrade: the exclusive ship's +25 % adds two to each.
    auto& setup = *Ostrel::Game::GameSettings::Instance()->Generic->PrestigeSetup;
    // PrestigeSetup hangs off the shared settings instance, so a changed value would leak into
    // later tests unless it is put back.
    const int64_t saved = setup.UpgradePrestige.Prestige;
    setup.UpgradePrestige.Prestige = 8;
    struct Restore
    {
        int64_t& value;
        int64_t old;
        // Runs on every way out of the test, including the early return of a failed ASSERT.
        ~Restore() { value = old; }
    } restore{setup.UpgradePrestige.Prestige, saved};
    StartDocks(2, 2, 1);
    SetCoins(1.0e6);
    ASSERT_EQ(DockAt(1).ComputeBonusFame(8), 2);
    GuiUpgradeScreenDock* screen = OpenDock(1);
    ASSERT_NE(screen, nullptr);
    // Collects the texts of the fame flyovers below the main screen. One without a label adds an
    // empty string, so it still shows up in the comparison.
    const auto flying = [this]
    {
        std::vector<std::string> texts;
        for (auto* flyover : m_Main->GetGameObject().GetComponentsInChildren<Ostrel::Game::GuiFlyover>(false))
        {
            if (flyover->GetGameObject().Name().starts_with("FameBonus"))
                texts.push_back(flyover->Text() ? flyover->Text()->Text() : std::string());
        }
        return texts;
    };

    Upgrade(*screen);
    RunFor(0.2);
    Upgrade(*screen);
    ASSERT_EQ(DockAt(1).Level(), 4);
    // By now more than 0.45 s have passed since the first upgrade but only 0.3 s since the second,
    // so an empty list shows that the second one restarted the wait.
    RunFor(0.3);
    EXPECT_TRUE(flying().empty()) << "not while upgrades come less than 0.45 s apart";
    // Brings the time since the second upgrade to 0.55 s, past the wait; the two bonuses of 2
    // appear together as +4.
    RunFor(0.25);
    EXPECT_EQ(flying(), std::vector<std::string>{"+4"}) << "one flyover with both bonuses";

    // Lets the +4 flyover run out, so that the last check finds only the new one.
    RunFor(1.5);
    Upgrade(*screen);
    // Closed well within the 0.45 s wait, so the bonus of 2 is still pending and closing has to
    // show it.
    screen->Close();
    Frame();
    EXPECT_EQ(flying(), std::vector<std::string>{"+2"}) << "the pending bonus shows on close";
}

TEST_F(GuiUpgradeScreenDockTest, ADocksBigStarOpensTheEnhancementScreenWithoutPrestige)
{
    StartDocks(1, 5);
    const int32_t star = SimUtils::NextBigStarLevel(DockAt(0).Settings(), 5);
    // Ensures that star - 1 is at least level 1.
    ASSERT_GT(star, 1);
    DockAt(0).SetLevel(star - 1, false);
    GuiUpgradeScreenDock* screen = OpenDock(0);
    const int64_t before = Prestige();
    // At the level before a big star, OnUpgrade passes the star level to the enhancement screen
    // instead of upgrading, so level and prestige stay as they are and nothing is left in
    // progress.
    screen->OnUpgrade();
    Frames(3);
    ASSERT_EQ(m_Services->Enhance.size(), 1u);
    EXPECT_EQ(m_Services->Enhance[0].Level, star);
    EXPECT_EQ(DockAt(0).Level(), star - 1);
    EXPECT_EQ(Prestige(), before);
    EXPECT_FALSE(screen->CurrentUpgrade().UpgradeInProgress);
}

struct HighlightCase
{
    std::string name;
    bool exclusive;
    int32_t repaints;
    // Whether the repaint feature is available, which is separate from how often this ship has
    // been repainted.
    bool unlocked;
    bool highlight;
};

class GuiUpgradeScreenDockHighlightTest : public GuiUpgradeScreenDockTest,
                                          public ::testing::WithParamInterface<HighlightCase>
{
};

TEST_P(GuiUpgradeScreenDockHighlightTest, TheRepaintButtonGlowsForANeverRepaintedOrdinaryShip)
{
    const HighlightCase& c = GetParam();
    GameServices::Unlocks().SetShipRepaintUnlocked(c.unlocked);
    StartDocks(1, 5, c.exclusive ? 0 : -1);
    m_DockVisuals[0]->Repaints = c.repaints;
    GuiUpgradeScreenDock* screen = OpenDock(0);
    EXPECT_EQ(Shown(screen->GetDockParts().RepaintShip->GetParts().Highlight), c.highlight);
}

// Each case after NewShip changes one of its inputs, and each change alone is enough to switch the
// glow off.
INSTANTIATE_TEST_SUITE_P(Ships, GuiUpgradeScreenDockHighlightTest,
                         ::testing::Values(HighlightCase{"NewShip", false, 0, true, true},
                                           HighlightCase{"Repainted", false, 1, true, false},
                                           HighlightCase{"Exclusive", true, 0, true, false},
                                           HighlightCase{"RepaintLocked", false, 0, false, false}),
                         [](const ::testing::TestParamInfo<HighlightCase>& info) { return info.param.name; });

TEST_F(GuiUpgradeScreenDockTest, TheShipButtonsOpenTheirScreensOnlyWhenUnlocked)
{
    StartDocks(1);
    GuiUpgradeScreenDock* screen = OpenDock(0);
    // The argument is the unlocked state that the button hands to its listeners. A locked repaint
    // press makes no request.
    screen->OnRepaint(false);
    EXPECT_TRUE(m_Services->Repaint.empty());
    screen->OnRepaint(true);
    ASSERT_EQ(m_Services->Repaint.size(), 1u);
    EXPECT_EQ(m_Services->Repaint[0], &DockAt(0));
    EXPECT_EQ(m_Services->RepaintVisuals[0], m_DockVisuals[0].get());
    screen->OnChangeShip(true);
    ASSERT_EQ(m_Services->ShipChoice.size(), 1u);
    EXPECT_EQ(m_Services->ShipChoice[0].Dock, &DockAt(0));
    EXPECT_TRUE(m_Services->ShipChoice[0].ChangeShip);
    EXPECT_FALSE(m_Services->ShipChoice[0].KeepSelection);
    // A locked ship change opens a popup that takes the place of the ship choice, so the number of
    // recorded requests stays at one.
    screen->OnChangeShip(false);
    EXPECT_NE(dynamic_cast<Ostrel::Game::GuiShipsLockedPopup*>(m_Main->Top()), nullptr);
    EXPECT_EQ(m_Services->ShipChoice.size(), 1u);
}

TEST_F(GuiUpgradeScreenDockTest, TheShipScreensGetNoVisualThatIsNoDocks)
{
    StartDocks(1);
    FakeVisual other(UnitScreenFixture::DOCK_NAME);
    // The dock is real but its visual is not a dock's. Both requests still go out, with null in
    // place of the visual.
    GuiUpgradeScreenDock* screen = Open<GuiUpgradeScreenDock>(DockAt(0), &other, &m_Scene);
    screen->OnRepaint(true);
    screen->OnChangeShip(true);
    ASSERT_EQ(m_Services->ShipChoice.size(), 1u);
    EXPECT_EQ(m_Services->ShipChoice[0].Visual, nullptr);
    ASSERT_EQ(m_Services->RepaintVisuals.size(), 1u);
    EXPECT_EQ(m_Services->RepaintVisuals[0], nullptr);
}

TEST_F(GuiUpgradeScreenDockTest, UnlockTutorialsWaitWhileABetterCaptainIsPointedOut)
{
    StartDocks(1);
    // Set before opening, which is when the screen decides whether the unlock buttons may start
    // their tutorials.
    m_DockVisuals[0]->BetterCaptain = true;
    GuiUpgradeScreenDock* screen = OpenDock(0);
    EXPECT_FALSE(screen->GetDockParts().RepaintShip->IsTutorialAllowed);
    EXPECT_FALSE(screen->GetDockParts().ChangeShip->IsTutorialAllowed);
    screen->Close();
    // The answer is taken afresh at the next opening, so the tutorials are only delayed.
    m_DockVisuals[0]->BetterCaptain = false;
    screen = OpenDock(0);
    EXPECT_TRUE(screen->GetDockParts().RepaintShip->IsTutorialAllowed);
    EXPECT_TRUE(screen->GetDockParts().ChangeShip->IsTutorialAllowed);
}

TEST_F(GuiUpgradeScreenDockTest, ARepaintUnlockedSinceTheStartPlaysItsSequenceThenItsPopup)
{
    StartDocks(1);
    // Unlocked after the setup but before the opening, so the screen meets a newly unlocked
    // feature and plays the sequence at once.
    GameServices::Unlocks().SetShipRepaintUnlocked(true);
    GuiUpgradeScreenDock* screen = OpenDock(0);
    Ostrel::Game::GuiUnlockButton* repaint = screen->GetDockParts().RepaintShip;
    EXPECT_TRUE(repaint->IsUnlocking());
    // Long enough for the sequence to end and for the popup to follow, which takes the button to
    // stage 2.
    RunFor(2.5);
    EXPECT_FALSE(repaint->IsUnlocking());
    EXPECT_NE(dynamic_cast<Ostrel::Game::GuiRepaintUnlockedPopup*>(m_Main->Top()), nullptr);
    EXPECT_EQ(repaint->TutorialStage, 2);
    EXPECT_TRUE(screen->AnyTutorialActive());
}

TEST_F(GuiUpgradeScreenDockTest, TheSaleMarkerFollowsTheShopsDiscount)
{
    StartDocks(1);
    GuiUpgradeScreenDock* screen = OpenDock(0);
    EXPECT_FALSE(Shown(screen->GetDockParts().ChangeShipSale));
    // The screen is closed and opened again around the change, so the marker is checked on a fresh
    // opening with the discount already on.
    screen->Close();
    m_Services->Discount = true;
    screen = OpenDock(0);
    EXPECT_TRUE(Shown(screen->GetDockParts().ChangeShipSale));
}

} // namespace UiTests
