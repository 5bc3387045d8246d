// The ship choice screen: which size class it opens on, the locked tabs, the offers listed, the
// sale of an opening, and what a purchase charges and changes.
#include "ShipScreensFixture.h"

#include "Plugins/Analytics/Analytics.h"
#include "UI/GuiGame/GuiButtonCustom.h"
#include "UI/GuiGame/GuiGenericPopup.h"
#include "UI/GuiGame/GuiOkPopups.h"
#include "UI/GuiGame/Ships/GuiUnlockDockScreenNew.h"
#include "UI/GuiGame/Ships/ShipTextIds.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace UiTests
{

using Ostrel::Game::Currency;
using Ostrel::Game::GuiUnlockDockScreenNew;
using Ostrel::Game::ShipVariantWrapper;
using Ostrel::Shared::SettingsID;
using ECategory = ShipSettings::ECategory;
using ESubCategory = ShipSettings::ESubCategory;

// Helpers to read the offers, press a card and put ships into storage. MakeDock has to come before
// Open, which dereferences Dock. Unlocks, fame, stored ships and shop offers are set before Open
// as well, or the open screen is filled again afterwards, because its class and offers are chosen
// from them.
class GuiUnlockDockScreenTest : public ShipScreensFixture
{
protected:
    // False is for a dock waiting for its first ship, true for replacing the ship it has. A null
    // screen is only recorded as a failure, since gtest's fatal assertions cannot be used in a
    // function that returns a value.
    GuiUnlockDockScreenNew* Open(bool changeShip = false)
    {
        GuiUnlockDockScreenNew* screen = GuiUnlockDockScreenNew::Show(*Main, *Dock, Visual.get(), changeShip);
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    // Keeps the screen's order, so the ElementsAre checks below also fix the order of the offers.
    static std::vector<std::string> ListedIds(const GuiUnlockDockScreenNew& screen)
    {
        std::vector<std::string> ids;
        for (const ShipVariantWrapper& ship : screen.Listed())
            ids.push_back(ship.Ship.Settings->ID.ToString());
        return ids;
    }

    // Returns the entry itself rather than a copy, or null when the ship is not offered. Tests
    // read it before they press a card or change the class, as both can alter the list.
    static const ShipVariantWrapper* Listed(const GuiUnlockDockScreenNew& screen, const char* id)
    {
        for (const ShipVariantWrapper& ship : screen.Listed())
        {
            if (ship.Ship.Settings->ID == SettingsID(id))
                return &ship;
        }
        return nullptr;
    }

    // Presses the card of the ship in the list.
    void Press(GuiUnlockDockScreenNew& screen, const char* id)
    {
        for (Ostrel::Game::GuiItem<Ostrel::Game::ShipItem>* card : screen.ScrollHandler()->ActiveItems())
        {
            if (card->Item() != nullptr && card->Item()->Ship.Settings->ID == SettingsID(id))
            {
                card->OnClick();
                // Returns at once: the click may buy the ship and close the screen, and the loop
                // must not go on over its cards after that.
                return;
            }
        }
        ADD_FAILURE() << id << " is not listed";
    }

    void StoreShip(const char* id, uint32_t uid = 5)
    {
        Storage.AddShip(uid, SettingsID(id), SettingsID(), SettingsID(), Kind(id).DefaultName);
    }
};

struct DefaultCategoryCase
{
    // Becomes part of the test's name through CaseName, so it has to be unique within the suite
    // and made of letters, digits or underscores.
    std::string name;
    ECategory maxUnlocked;
    std::vector<const char*> stored;
    // The expected SelectedIndex(), which counts the classes from 1: Tiny is 1, Small is 2.
    int32_t expected;
};

class GuiUnlockDockDefaultCategoryTest : public GuiUnlockDockScreenTest,
                                         public ::testing::WithParamInterface<DefaultCategoryCase>
{
};

TEST_P(GuiUnlockDockDefaultCategoryTest, OpensOnTheHighestStoredOrElseUnlockedClass)
{
    const DefaultCategoryCase& test = GetParam();
    // No fame is added here, so the tabs past the first are still locked; the screen opens on the
    // expected class all the same.
    Unlocks().ShipUnlocked(test.maxUnlocked);
    for (const char* ship : test.stored)
        StoreShip(ship, uint32_t(7 + (&ship - test.stored.data())));
    MakeDock(0);
    GuiUnlockDockScreenNew* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->SelectedIndex(), test.expected);
}

// The third case opens on 4 though only Small was unlocked, and the last on 3 though Huge was:
// once a ship is stored, the unlocked class no longer decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuiUnlockDockDefaultCategoryTest,
    ::testing::Values(DefaultCategoryCase{"NothingStoredSmallUnlocked", ECategory::Small, {}, 2},
                      DefaultCategoryCase{"NothingStoredTinyOnly", ECategory::Tiny, {}, 1},
                      DefaultCategoryCase{
                          "ABigShipStored", ECategory::Small, {"Ship.010_Exc_001_HMS_Victoria"}, 4},
                      DefaultCategoryCase{"StoredShipsBeatUnlockedClasses",
                                          ECategory::Huge,
                                          {"Ship.012_Exc_001_Columbo_Pinta", "Ship.001_Exc_001"},
                                          3}),
    CaseName());

TEST_F(GuiUnlockDockScreenTest, BelowTheFameThresholdEveryTabButTheFirstIsLockedAndOpensThePopup)
{
    MakeDock(0);
    Unlocks().ShipUnlocked(ECategory::Legendary);
    // Guards the premise: if a new player already had enough fame, no tab would be locked and the
    // checks below would mean nothing. Legendary is unlocked above so that a missing class unlock
    // cannot explain the locked tabs.
    ASSERT_LT(Player.PlayerPrestige(), Generic().FameToUnlockShipCategories);
    GuiUnlockDockScreenNew* screen = Open();
    const auto& tabs = screen->GetParts().CategoryButtons;
    EXPECT_FALSE(tabs[0]->Disabled());
    for (size_t i = 1; i < tabs.size(); ++i)
        EXPECT_TRUE(tabs[i]->Disabled()) << i;
    const int32_t selected = screen->SelectedIndex();
    // The tabs count from 0 and the selected index from 1, so tabs[2] stands for index 3. A locked
    // tab still reacts: it opens the popup over the screen and leaves the selection alone.
    tabs[2]->UniveralListener();
    EXPECT_NE(Main->Top(), screen);
    EXPECT_NE(dynamic_cast<Ostrel::Game::GuiShipsLockedPopup*>(Main->Top()), nullptr);
    EXPECT_EQ(screen->SelectedIndex(), selected);
    Main->Top()->Close();

    Player.AddPrestige(Generic().FameToUnlockShipCategories, "");
    Frame();
    // Fills the open screen again, which brings its tab locks up to date with the new fame.
    screen->SetData(*Dock, Visual.get(), false, false);
    EXPECT_FALSE(tabs[2]->Disabled());
    tabs[2]->UniveralListener();
    EXPECT_EQ(Main->Top(), screen);
    EXPECT_EQ(screen->SelectedIndex(), 3);
}

// The sloop costs nothing, while the skiff costs 150 coins and is held back until the flag is set.
TEST_F(GuiUnlockDockScreenTest, BeforeExclusiveShipsAreUnlockedOnlyFreePlainShipsAreListed)
{
    MakeDock(0);
    GuiUnlockDockScreenNew* screen = Open();
    screen->SetSelectedFilter(1, true);
    EXPECT_THAT(ListedIds(*screen), ::testing::ElementsAre("Ship.101_Tiny_Sloop"));
    Unlocks().SetExclusiveShipsUnlocked(true);
    // Selecting the same class again fills the list with the flag now set.
    screen->SetSelectedFilter(1, true);
    EXPECT_THAT(ListedIds(*screen), ::testing::ElementsAre("Ship.101_Tiny_Sloop", "Ship.102_Tiny_Skiff"));
}

struct SubgroupCase
{
    std::string name;
    int32_t dockIndex;
    ESubCategory expected;
};

class GuiUnlockDockSubgroupTest : public GuiUnlockDockScreenTest,
                                  public ::testing::WithParamInterface<SubgroupCase>
{
};

TEST_P(GuiUnlockDockSubgroupTest, TheDockIndexChoosesTheOfferedGroup)
{
    MakeDock(GetParam().dockIndex);
    GuiUnlockDockScreenNew* screen = Open();
    EXPECT_EQ(screen->ComputeShipSubcategory(), GetParam().expected);
    // The tiny ships: the sloop sails in every group, the skiff in the first, the dory in the others.
    Unlocks().SetExclusiveShipsUnlocked(true);
    // The computed group alone would not show that the list obeys it, so the offers are checked
    // too: dock 4 is in Group2 and lists the dory in place of the skiff.
    screen->SetSelectedFilter(1, true);
    EXPECT_THAT(ListedIds(*screen),
                ::testing::ElementsAre("Ship.101_Tiny_Sloop", GetParam().expected == ESubCategory::Group1
                                                                  ? "Ship.102_Tiny_Skiff"
                                                                  : "Ship.103_Tiny_Dory"));
}

// Nine docks go through the three groups three times. The remainder of the index divided by 3
// decides: 7 leaves 1, which gives Group2.
INSTANTIATE_TEST_SUITE_P(Cases, GuiUnlockDockSubgroupTest,
                         ::testing::Values(SubgroupCase{"Dock0", 0, ESubCategory::Group1},
                                           SubgroupCase{"Dock1", 1, ESubCategory::Group2},
                                           SubgroupCase{"Dock2", 2, ESubCategory::Group3},
                                           SubgroupCase{"Dock3", 3, ESubCategory::Group1},
                                           SubgroupCase{"Dock4", 4, ESubCategory::Group2},
                                           SubgroupCase{"Dock5", 5, ESubCategory::Group3},
                                           SubgroupCase{"Dock6", 6, ESubCategory::Group1},
                                           SubgroupCase{"Dock7", 7, ESubCategory::Group2},
                                           SubgroupCase{"Dock8", 8, ESubCategory::Group3}),
                         CaseName());

// A new dock with index 0 would be offered Group1, the sloop and the skiff. When changing, the
// group is All, so the dory comes in, and the skiff drops out because it is the ship at the dock.
TEST_F(GuiUnlockDockScreenTest, ChangingShipOffersEveryGroupButTheCurrentPlainShip)
{
    MakeDock(0, "Ship.102_Tiny_Skiff");
    Unlocks().SetExclusiveShipsUnlocked(true);
    GuiUnlockDockScreenNew* screen = Open(true);
    EXPECT_TRUE(screen->IsClosedByBackButton());
    EXPECT_EQ(screen->ComputeShipSubcategory(), ESubCategory::All);
    screen->SetSelectedFilter(1, true);
    EXPECT_THAT(ListedIds(*screen), ::testing::ElementsAre("Ship.101_Tiny_Sloop", "Ship.103_Tiny_Dory"));
    EXPECT_EQ(screen->DiscountedShip(), nullptr);
}

TEST_F(GuiUnlockDockScreenTest, TheNewDockModeIsNotClosedByTheBackKey)
{
    MakeDock(0);
    EXPECT_FALSE(Open()->IsClosedByBackButton());
}

struct SaleCase
{
    std::string name;
    Currency price;
    // Share of the price taken off: 0.25 turns 50 into 37.5 before rounding.
    float discount;
    Currency expected;
};

class GuiUnlockDockSalePriceTest : public ::testing::TestWithParam<SaleCase>
{
};

// A cut price under 100000 goes down to a multiple of five: 37.5 becomes 35, 40.5 becomes 40 and
// 99999 becomes 99995. From 100000 on it is kept, so 100000.4 stays.
TEST_P(GuiUnlockDockSalePriceTest, SalePricesAreCutToFivesBelowAHundredThousand)
{
    const SaleCase& test = GetParam();
    const Currency price = GuiUnlockDockScreenNew::SalePrice(test.price, test.discount);
    EXPECT_EQ(price.Type(), test.expected.Type());
    // Unrounded prices keep the single-precision discount's remainder.
    EXPECT_NEAR(price.Amount().ToDouble(), test.expected.Amount().ToDouble(), 0.01);
}

// FortyGemsStayForty is the delicate case: 0.2f is not exactly 0.2, so the product may fall a hair
// short of 40, and plain cutting would then give 35.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuiUnlockDockSalePriceTest,
    ::testing::Values(SaleCase{"ThirtySevenAndAHalfGemsBecomeThirtyFive", Currency::Hard(LargeNumber(50)),
                               0.25f, Currency::Hard(LargeNumber(35))},
                      SaleCase{"FortyGemsStayForty", Currency::Hard(LargeNumber(50)), 0.2f,
                               Currency::Hard(LargeNumber(40))},
                      SaleCase{"FortyAndAHalfBecomesForty", Currency::Hard(LargeNumber(45)), 0.1f,
                               Currency::Hard(LargeNumber(40))},
                      SaleCase{"AHundredThousandIsNotRounded", Currency::Soft(LargeNumber(250001.0)), 0.6f,
                               Currency::Soft(LargeNumber(100000.4))},
                      SaleCase{"JustBelowAHundredThousandIsRounded", Currency::Soft(LargeNumber(199998.0)),
                               0.5f, Currency::Soft(LargeNumber(99995.0))}),
    CaseName());

// The stored medium ship has two uses: the screen opens on class 3, and the sale has an owned gem
// ship that it must pass over.
TEST_F(GuiUnlockDockScreenTest, TheSaleIsAnUnownedGemShipOfTheFirstClassShownAndStaysForTheOpening)
{
    Unlocks().SetExclusiveShipsUnlocked(true);
    Unlocks().ShipUnlocked(ECategory::Medium);
    Player.AddPrestige(Generic().FameToUnlockShipCategories, "");
    StoreShip("Ship.001_Exc_001");
    MakeDock(0);
    std::set<std::string> drawn;
    for (int32_t seed = 1; seed <= 12; ++seed)
    {
        // Seeding before Open makes each draw repeatable, and twelve different seeds give a wrong
        // candidate the chance to show up.
        Engine::Random::InitState(seed);
        GuiUnlockDockScreenNew* screen = Open();
        ASSERT_EQ(screen->SelectedIndex(), 3);
        ASSERT_NE(screen->DiscountedShip(), nullptr);
        drawn.insert(screen->DiscountedShip()->ID.ToString());
        const ShipVariantWrapper* sale = Listed(*screen, screen->DiscountedShip()->ID.ToString().c_str());
        ASSERT_NE(sale, nullptr);
        EXPECT_EQ(sale->Price,
                  GuiUnlockDockScreenNew::SalePrice(sale->OriginalPrice, Generic().BuyNewShipDiscount));
        const ShipSettings* first = screen->DiscountedShip();
        // Leaving the class and coming back must not draw again: the ship on sale and its class
        // index stay as they were.
        screen->OnShipFilterSelected(1);
        EXPECT_EQ(screen->DiscountedShip(), first);
        EXPECT_EQ(screen->DiscountedCategoryIndex(), 3);
        screen->OnShipFilterSelected(3);
        EXPECT_EQ(screen->DiscountedShip(), first);
        // Closed so that the next round opens the screen anew and draws again.
        screen->Close();
    }
    // The stored gem ship and the coin ships are never on sale.
    EXPECT_EQ(drawn, std::set<std::string>{"Ship.011_Exc_001_Columbo_Santa_Maria"});
}

TEST_F(GuiUnlockDockScreenTest, PressesAreIgnoredForHalfASecondAfterEachActivation)
{
    MakeDock(0);
    GuiUnlockDockScreenNew* screen = Open();
    const LargeNumber coins = Coins();
    // The screen has only just been activated, so this press is dropped; the same one after Settle
    // goes through.
    Press(*screen, "Ship.101_Tiny_Sloop");
    EXPECT_EQ(Main->Top(), screen);
    EXPECT_FALSE(Dock->IsActive());
    Settle();
    Press(*screen, "Ship.101_Tiny_Sloop");
    EXPECT_TRUE(Dock->IsActive());
    EXPECT_EQ(Record.Ship.ID, SettingsID("Ship.101_Tiny_Sloop"));
    EXPECT_NE(Record.Ship.UID, 0u);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Main->Top(), nullptr);
}

TEST_F(GuiUnlockDockScreenTest, ACoinShipIsChargedOnceAndGoesToTheDock)
{
    Unlocks().SetExclusiveShipsUnlocked(true);
    MakeDock(0);
    GuiUnlockDockScreenNew* screen = Open();
    screen->SetSelectedFilter(1, true);
    Settle();
    const LargeNumber coins = Coins();
    Press(*screen, "Ship.102_Tiny_Skiff");
    EXPECT_EQ(Coins(), coins - LargeNumber(150));
    EXPECT_TRUE(Dock->IsActive());
    EXPECT_EQ(Record.Ship.ID, SettingsID("Ship.102_Tiny_Skiff"));
    EXPECT_EQ(Main->Top(), nullptr);
    // Coins are charged without asking the purchase service; the gem purchases below do go through
    // its confirmation.
    EXPECT_TRUE(Purchases->ConfirmRequests.empty());
}

TEST_F(GuiUnlockDockScreenTest, ADeclinedGemPurchaseChangesNothingAndTheNextPressWorks)
{
    Unlocks().SetExclusiveShipsUnlocked(true);
    Player.AddPrestige(Generic().FameToUnlockShipCategories, "");
    MakeDock(0, "Ship.101_Tiny_Sloop");
    GuiUnlockDockScreenNew* screen = Open(true);
    screen->OnShipFilterSelected(4);
    Settle();
    const LargeNumber gems = Gems();
    const std::vector<std::string> listed = ListedIds(*screen);
    Purchases->Confirm = false;
    Press(*screen, "Ship.010_Exc_001_HMS_Victoria");
    ASSERT_EQ(Purchases->ConfirmRequests.size(), 1u);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Main->Top(), screen);
    EXPECT_EQ(ListedIds(*screen), listed);
    EXPECT_EQ(Record.Ship.ID, SettingsID("Ship.101_Tiny_Sloop"));
    EXPECT_FALSE(screen->PurchasePending());

    // No Settle comes before this second press: a refusal must clear the pending purchase and must
    // not start a new dead time.
    Purchases->Confirm = true;
    Press(*screen, "Ship.010_Exc_001_HMS_Victoria");
    EXPECT_EQ(Gems(), gems - LargeNumber(150));
    EXPECT_EQ(Record.Ship.ID, SettingsID("Ship.010_Exc_001_HMS_Victoria"));
    EXPECT_EQ(Main->Top(), nullptr);
}

TEST_F(GuiUnlockDockScreenTest, APressWhileAPurchaseWaitsBuysNothingMore)
{
    Unlocks().SetExclusiveShipsUnlocked(true);
    Player.AddPrestige(Generic().FameToUnlockShipCategories, "");
    MakeDock(0, "Ship.101_Tiny_Sloop");
    GuiUnlockDockScreenNew* screen = Open(true);
    screen->OnShipFilterSelected(4);
    Settle();
    const LargeNumber gems = Gems();
    // Holds the answer back, so the presses below arrive while the purchase is still open.
    Purchases->AnswerLater = true;
    Press(*screen, "Ship.010_Exc_001_HMS_Victoria");
    Press(*screen, "Ship.010_Exc_001_HMS_Victoria");
    // A different ship is refused as well, so the wait blocks more than the card that was pressed.
    Press(*screen, "Ship.401_Big_Frigate");
    EXPECT_EQ(Purchases->ConfirmRequests.size(), 1u);
    EXPECT_EQ(Purchases->AnswerPending(), 1u);
    EXPECT_EQ(Gems(), gems - LargeNumber(150));
    EXPECT_EQ(Record.Ship.ID, SettingsID("Ship.010_Exc_001_HMS_Victoria"));
}

TEST_F(GuiUnlockDockScreenTest, AnExclusiveShipReplacedGoesIntoStorageAndAStoredOneLeavesIt)
{
    Unlocks().SetExclusiveShipsUnlocked(true);
    Player.AddPrestige(Generic().FameToUnlockShipCategories, "");
    MakeDock(0, "Ship.012_Exc_001_Columbo_Pinta");
    // The ship at the dock has UID 1 and this one 9, so the UID check below proves that the stored
    // ship itself moved to the dock and not a new one of the same kind.
    StoreShip("Ship.001_Exc_001", 9);
    GuiUnlockDockScreenNew* screen = Open(true);
    screen->OnShipFilterSelected(3);
    Settle();
    const ShipVariantWrapper* stored = Listed(*screen, "Ship.001_Exc_001");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Ship.AvailableCount, 1);
    const LargeNumber gems = Gems();
    Press(*screen, "Ship.001_Exc_001");
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Record.Ship.ID, SettingsID("Ship.001_Exc_001"));
    EXPECT_EQ(Record.Ship.UID, 9u);
    // Still one ship, because one went out and one came in.
    ASSERT_EQ(Storage.OwnedShips().size(), 1u);
    EXPECT_EQ(Storage.OwnedShips()[0].ShipID(), SettingsID("Ship.012_Exc_001_Columbo_Pinta"));
}

TEST_F(GuiUnlockDockScreenTest, AFreeShipOfALockedClassShowsThePopupAndBuysNothing)
{
    Player.AddPrestige(Generic().FameToUnlockShipCategories, "");
    // A free medium ship while only tiny ships are unlocked.
    Kind("Ship.301_Medium_Brig").BuyCost = Currency::Soft(LargeNumber(0));
    MakeDock(0);
    GuiUnlockDockScreenNew* screen = Open();
    screen->OnShipFilterSelected(3);
    Settle();
    Press(*screen, "Ship.301_Medium_Brig");
    // Not the popup of a locked tab. The cast gives null for a window of another type, which the
    // assertion catches before the parts are read.
    auto* popup = dynamic_cast<Ostrel::Game::GuiGenericPopup*>(Main->Top());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Dock->IsActive());
    EXPECT_EQ(popup->GetParts().Caption->Text(), "Medium ships are locked");
    EXPECT_EQ(popup->GetParts().Text->Text(),
              Ostrel::Shared::TextDatabase::Localize(Ostrel::Game::ShipTextIds::ClassLockedText));
}

TEST_F(GuiUnlockDockScreenTest, AShipDiscountedInTheShopOpensTheShop)
{
    Unlocks().SetExclusiveShipsUnlocked(true);
    MakeDock(0);
    Services->InShop = {SettingsID("Ship.102_Tiny_Skiff")};
    GuiUnlockDockScreenNew* screen = Open();
    EXPECT_TRUE(screen->GetParts().SaleButton6->ActiveSelf());
    screen->SetSelectedFilter(1, true);
    Settle();
    const LargeNumber coins = Coins();
    // The shop's offer comes before the normal purchase: the press opens the shop, and neither the
    // coins nor the dock change.
    Press(*screen, "Ship.102_Tiny_Skiff");
    EXPECT_EQ(Services->ShopOpened, 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Dock->IsActive());
}

TEST_F(GuiUnlockDockScreenTest, AGiftedShipIsStoredAndPointedAtUntilItIsBought)
{
    Unlocks().SetExclusiveShipsUnlocked(true);
    MakeDock(0);
    BlackBoard().SetExclusiveShipGiftReady(true);
    const ShipSettings& gift = Kind("Ship.001_Exc_001");
    // Runs later, when the screen marks the claim, and then counts the unused ships of the gift's
    // class; a 0 would mean that the mark came before the ship was stored.
    Services->SeenAtClaim = [&] { return Ostrel::Game::ShipBuilder::UnusedShipsCount(gift.ShipCategory); };
    GuiUnlockDockScreenNew* screen = Open();
    EXPECT_FALSE(BlackBoard().ExclusiveShipGiftReady());
    // The claim is marked for the save once, with the gifted ship already stored.
    EXPECT_THAT(Services->Claims, testing::ElementsAre(1));
    ASSERT_TRUE(screen->Tutorial().has_value());
    EXPECT_EQ(screen->Tutorial()->RequestedShip, gift.ID);
    EXPECT_EQ(screen->SelectedIndex(), static_cast<int32_t>(gift.ShipCategory));
    EXPECT_EQ(Ostrel::Game::ShipBuilder::UnusedShipsCount(gift.ShipCategory), 1);
    EXPECT_TRUE(screen->GetParts().TutorialHand->GetGameObject().ActiveSelf());
    // The hand sits two levels below the card it points at, here the first of the list.
    EXPECT_EQ(screen->GetParts().TutorialHand->Parent()->Parent(),
              &screen->ScrollHandler()->ActiveItems()[0]->GetTransform());

    Settle();
    Press(*screen, "Ship.001_Exc_001");
    EXPECT_FALSE(screen->Tutorial().has_value());
    EXPECT_EQ(Record.Ship.ID, gift.ID);
    // The dock had no ship to give back, so taking the gift out leaves the storage empty.
    EXPECT_TRUE(Storage.OwnedShips().empty());
}

} // namespace UiTests
