// The ship repaint screen: when a repaint is free, which apply buttons show, and what each way of
// applying charges and writes to the dock.
#include "ShipScreensFixture.h"

#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Ships/GuiShipRepaintScreen.h"
#include "Utils/LocalizedText.h"

#include <gtest/gtest.h>

namespace UiTests
{

using Ostrel::Game::Currency;
using Ostrel::Game::GuiShipRepaintScreen;
using Ostrel::Shared::SettingsID;

// The tests watch the repaint from both sides: the buttons and preview on the screen, and the dock
// record, statistics, balances and fake services behind it.
class GuiShipRepaintScreenTest : public ShipScreensFixture
{
protected:
    // The dock has to be made first, because Show takes the Dock and Visual that belong to it.
    GuiShipRepaintScreen* Open(const char* ship)
    {
        MakeDock(0, ship);
        GuiShipRepaintScreen* screen = GuiShipRepaintScreen::Show(*Main, *Dock, *Visual);
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    // Reads the button's own flag only, so a hidden parent does not count.
    static bool Shown(const Ostrel::Game::GuiButton* button) { return button->GetGameObject().ActiveSelf(); }

    // Which of buy, ad, free and VIP free show, as "BAFV" with '-' for hidden ones.
    static std::string ApplyButtons(const GuiShipRepaintScreen& screen)
    {
        // One string holds all four states, so a button that shows by mistake fails a check just
        // as a missing one does. "BA--" is the paid offer and "----" means there is nothing to
        // apply.
        const auto& parts = screen.GetParts();
        std::string shown;
        shown += Shown(parts.BuyButton) ? 'B' : '-';
        shown += Shown(parts.AdsButton) ? 'A' : '-';
        shown += Shown(parts.FreeButton) ? 'F' : '-';
        shown += Shown(parts.FreeButtonVIP) ? 'V' : '-';
        return shown;
    }

    // Calls the listener without any pointer input, so a click can also be sent to a button that
    // is already hidden.
    static void Click(Ostrel::Game::GuiButton* button) { button->UniveralListener(); }

    // A hull change that surely shows new colours (the brig has five repaint colours).
    void ChangeHull(GuiShipRepaintScreen& screen)
    {
        // A random pick may give the current colours again, so the button is clicked until the
        // preview's variant differs, at most 20 times.
        const ColorVariant* before = screen.Preview().Hull;
        for (int32_t i = 0; i < 20 && screen.Preview().Hull == before; ++i)
            Click(screen.GetParts().RandomHullButton);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(screen.Preview().Hull, before);
    }
};

TEST_F(GuiShipRepaintScreenTest, ANewPlayersFirstRepaintIsFreeAndTheNextIsPaid)
{
    GuiShipRepaintScreen* screen = Open("Ship.301_Medium_Brig");
    // Nothing differs from the ship's present colours yet, so no apply button shows, not even the
    // free one.
    EXPECT_EQ(ApplyButtons(*screen), "----");
    const LargeNumber coins = Coins();
    ChangeHull(*screen);
    EXPECT_EQ(ApplyButtons(*screen), "--F-");
    // The ID is noted before applying, to compare it with what the dock's record holds afterwards.
    const SettingsID hull = screen->Preview().Hull->ID;
    Click(screen->GetParts().FreeButton);
    // The applied colours are now the ship's own, so there is again nothing to apply.
    EXPECT_EQ(ApplyButtons(*screen), "----");
    EXPECT_TRUE(Player.FreeRepaintUsed());
    EXPECT_TRUE(BlackBoard().ShipRepaintTutorialSeen());
    EXPECT_EQ(Stats.ShipsRepainted.Value(), 1);
    EXPECT_EQ(Record.Ship.HullID, hull);
    EXPECT_EQ(Record.Ship.RepaintCount, 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(screen->GetParts().RepaintedCaption->ActiveSelf());
    EXPECT_TRUE(screen->GetParts().Particle->ActiveSelf());

    // The free repaint is used up, so the same kind of change now offers buying or an ad. It also
    // takes down the caption of the last repaint.
    ChangeHull(*screen);
    EXPECT_EQ(ApplyButtons(*screen), "BA--");
    EXPECT_FALSE(screen->GetParts().RepaintedCaption->ActiveSelf());
}

TEST_F(GuiShipRepaintScreenTest, AVipAlwaysGetsTheVipFreeButton)
{
    // With the free first repaint spent, only the VIP status can explain a free button.
    Player.SetFreeRepaintUsed(true);
    Services->Vip = true;
    GuiShipRepaintScreen* screen = Open("Ship.301_Medium_Brig");
    const LargeNumber coins = Coins();
    // Three rounds show that the VIP offer is not used up like a new player's.
    for (int32_t i = 0; i < 3; ++i)
    {
        ChangeHull(*screen);
        EXPECT_EQ(ApplyButtons(*screen), "---V");
        Click(screen->GetParts().FreeButtonVIP);
    }
    EXPECT_EQ(Stats.ShipsRepainted.Value(), 3);
    EXPECT_EQ(Record.Ship.RepaintCount, 3);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(GuiShipRepaintScreenTest, AnExclusiveShipPaysForColoursButGoesBackToItsOwnForFree)
{
    Player.SetFreeRepaintUsed(true);
    GuiShipRepaintScreen* screen = Open("Ship.001_Exc_001");
    // The record is changed after the screen opened, so SetData is called again to make it read
    // the ship's own gold colours.
    Record.Ship.HullID = SettingsID("ColorVariant.Exc_Gold");
    Record.Ship.SailsID = SettingsID("ColorVariant.Exc_Gold");
    screen->SetData(*Dock, *Visual);
    EXPECT_TRUE(screen->GetParts().ExclusiveBackground->ActiveSelf());
    EXPECT_FALSE(screen->GetParts().NormalBackground->ActiveSelf());
    // There is nothing to reset while the ship wears its own colours.
    EXPECT_FALSE(Shown(screen->GetParts().ResetButton));
    ChangeHull(*screen);
    EXPECT_EQ(ApplyButtons(*screen), "BA--");
    EXPECT_TRUE(Shown(screen->GetParts().ResetButton));
    Click(screen->GetParts().ResetButton);
    EXPECT_FALSE(screen->Preview().HasCustomColors());
    // Going back is free although the first free repaint is marked as used.
    EXPECT_EQ(ApplyButtons(*screen), "--F-");
    EXPECT_FALSE(Shown(screen->GetParts().ResetButton));
    const LargeNumber gems = Gems();
    Click(screen->GetParts().FreeButton);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Record.Ship.HullID, SettingsID("ColorVariant.Exc_Gold"));
    // Going back to the own colours still counts as a repaint, even though the hull ID ends up the
    // same.
    EXPECT_EQ(Record.Ship.RepaintCount, 1);
}

TEST_F(GuiShipRepaintScreenTest, BuyingChargesTheRepaintPriceOnce)
{
    Player.SetFreeRepaintUsed(true);
    GuiShipRepaintScreen* screen = Open("Ship.301_Medium_Brig");
    ChangeHull(*screen);
    // The price of 10000 coins is shown in short form.
    EXPECT_EQ(screen->GetParts().BuyButtonPrice->Text(), "10 K");
    const LargeNumber coins = Coins();
    const SettingsID hull = screen->Preview().Hull->ID;
    Click(screen->GetParts().BuyButton);
    // The second click finds the repaint already applied and must not charge again: the coins drop
    // by 10000, not 20000.
    Click(screen->GetParts().BuyButton);
    EXPECT_EQ(Coins(), coins - LargeNumber(10000));
    EXPECT_EQ(Record.Ship.HullID, hull);
    EXPECT_EQ(Record.Ship.RepaintCount, 1);
    EXPECT_EQ(Stats.ShipsRepainted.Value(), 1);
    EXPECT_EQ(ApplyButtons(*screen), "----");
}

TEST_F(GuiShipRepaintScreenTest, ADeclinedPurchaseBringsTheButtonsBackAndChangesNothing)
{
    Player.SetFreeRepaintUsed(true);
    // This ship is paid for in gems, and that purchase asks for confirmation, which the test can
    // refuse.
    GuiShipRepaintScreen* screen = Open("Ship.010_Exc_001_HMS_Victoria");
    ChangeHull(*screen);
    const LargeNumber gems = Gems();
    Purchases->Confirm = false;
    Click(screen->GetParts().BuyButton);
    EXPECT_EQ(Purchases->ConfirmRequests.size(), 1u);
    // The preview is kept after the refusal, so the same offer comes back.
    EXPECT_EQ(ApplyButtons(*screen), "BA--");
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Record.Ship.RepaintCount, 0);
    EXPECT_EQ(Stats.ShipsRepainted.Value(), 0);

    // Buying again after a refusal must work, so the screen may not stay stuck waiting for the
    // first answer.
    Purchases->Confirm = true;
    Click(screen->GetParts().BuyButton);
    EXPECT_EQ(Gems(), gems - LargeNumber(5));
    EXPECT_EQ(Record.Ship.RepaintCount, 1);
}

TEST_F(GuiShipRepaintScreenTest, APreviewChangeWhileAPurchaseWaitsOffersNoSecondPurchase)
{
    Player.SetFreeRepaintUsed(true);
    GuiShipRepaintScreen* screen = Open("Ship.010_Exc_001_HMS_Victoria");
    ChangeHull(*screen);
    const SettingsID paidFor = screen->Preview().Hull->ID;
    const LargeNumber gems = Gems();
    // The confirmation is held back until AnswerPending, which leaves time to change the preview
    // in between.
    Purchases->AnswerLater = true;
    Click(screen->GetParts().BuyButton);
    ChangeHull(*screen);
    EXPECT_EQ(ApplyButtons(*screen), "----");
    // Exactly one request was waiting, so the change of preview started no second purchase.
    EXPECT_EQ(Purchases->AnswerPending(), 1u);
    EXPECT_EQ(Gems(), gems - LargeNumber(5));
    // The dock gets the colours shown when the buy button was clicked, not those chosen while the
    // answer was pending.
    EXPECT_EQ(Record.Ship.HullID, paidFor);
    EXPECT_EQ(Record.Ship.RepaintCount, 1);
}

TEST_F(GuiShipRepaintScreenTest, AnAdRepaintsForNothingAndAnUnrewardedAdBringsTheButtonsBack)
{
    Player.SetFreeRepaintUsed(true);
    GuiShipRepaintScreen* screen = Open("Ship.301_Medium_Brig");
    ChangeHull(*screen);
    const LargeNumber coins = Coins();
    Click(screen->GetParts().AdsButton);
    // ASSERT protects the access to the first entry on the next line.
    ASSERT_EQ(Services->Placements.size(), 1u);
    EXPECT_EQ(Services->Placements[0], Ostrel::Game::EAdsPlacement::ShipRepaint);
    EXPECT_EQ(ApplyButtons(*screen), "----");
    // An ad that ends without a reward applies nothing and brings both offers back.
    Services->FinishAd(false);
    EXPECT_EQ(ApplyButtons(*screen), "BA--");
    EXPECT_EQ(Record.Ship.RepaintCount, 0);

    // The ad can be tried again, and this time the reward applies the repaint without taking
    // coins.
    Click(screen->GetParts().AdsButton);
    Services->FinishAd(true);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Record.Ship.RepaintCount, 1);
    EXPECT_EQ(Stats.ShipsRepainted.Value(), 1);
}

TEST_F(GuiShipRepaintScreenTest, TheNoAdImageStaysUntilAnAdIsReady)
{
    Services->AdReady = false;
    GuiShipRepaintScreen* screen = Open("Ship.301_Medium_Brig");
    Engine::GameObject* noAd = screen->GetParts().AdsNoAvailImage;
    // The image must outlast a full second without an ad, so it does not simply fade out with
    // time.
    RunFor(1.0);
    EXPECT_TRUE(noAd->ActiveSelf());
    Services->AdReady = true;
    // The screen notices the ready ad while it stays open, within half a second and without new
    // data.
    RunFor(0.5);
    EXPECT_FALSE(noAd->ActiveSelf());
}

TEST_F(GuiShipRepaintScreenTest, NothingReachesTheDockBeforeARepaintIsApplied)
{
    GuiShipRepaintScreen* screen = Open("Ship.301_Medium_Brig");
    // A copy of the record, so later writes to the dock would show up as a difference.
    const Ostrel::Game::DataShip before = Record.Ship;
    ChangeHull(*screen);
    Click(screen->GetParts().RandomSailsButton);
    // Closing without applying drops the previewed hull and sails.
    screen->Close();
    EXPECT_EQ(Record.Ship.HullID, before.HullID);
    EXPECT_EQ(Record.Ship.SailsID, before.SailsID);
    EXPECT_EQ(Record.Ship.RepaintCount, 0);
}

} // namespace UiTests
