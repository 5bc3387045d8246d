// The captains of a town: the offers with their prices, unlock levels, names and portraits,
// hiring through the spend flow, taking off, the records and their load.
#include "../FeaturesFixture.h"

#include "Simulation/Data/DataCaptain.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/SimUtils.h"

#include <gtest/gtest.h>

namespace FeaturesTest
{
namespace
{

// Each test starts its own town, then finds captains by the short name in the lists for sale
// (CaptainsToBuy) or already owned (AvailableCaptains). The same Captain object moves between the
// two lists, which is why many checks compare pointers.
class CaptainManagerTest : public FeaturesFixture
{
protected:
    void SetUp() override
    {
        FeaturesFixture::SetUp();
        // Every two docks along the quay raise the level a dock captain needs by five. The values
        // are set before a test starts its town, so the offers are built with them.
        Generic().DockCaptainUnlockStep = 2;
        Generic().DockCaptainUnlockIncrement = 5;
    }

    SimDock& Dock(Town& town, size_t index) { return *town.Port->Docks()[index]; }
    LargeNumber Balance(E_Currency kind) const { return User->Balance(kind); }
};

TEST_F(CaptainManagerTest, ADockCaptainNeedsMoreLevelsFurtherDownTheQuay)
{
    Town& town = StartedTown(1, "Port.Big");
    // The base level is 10, plus 5 for each full pair of docks before this one: dock 3 has one
    // pair before it and needs 15, dock 4 has two and needs 20.
    const int32_t expected[] = {10, 10, 15, 15, 20, 20};
    for (size_t dock = 0; dock < std::size(expected); ++dock)
    {
        const Captain* captain = Find(town.Port->CaptainsToBuy(Dock(town, dock)), "Dock1");
        ASSERT_NE(captain, nullptr) << dock;
        EXPECT_EQ(captain->UnlockLevel(), expected[dock]) << dock;
        // A gem-priced captain needs its own level on every dock.
        EXPECT_EQ(Find(town.Port->CaptainsToBuy(Dock(town, dock)), "DockGems")->UnlockLevel(), 10) << dock;
    }
}

// The name number grows by one per dock until the range ends at 102. Dock 3 gets 102 again,
// neither 103 nor a return to 100. The portrait goes by turns: a captain with two looks shows the
// first on docks 0 and 2 and the second on 1 and 3, while one with a single look never changes.
TEST_F(CaptainManagerTest, NamesRunThroughTheirRangeAndLooksAlternate)
{
    Town& town = StartedTown(1, "Port.Big");
    const struct
    {
        size_t dock;
        int32_t name;
        const char* twoLooksPortrait;
    } cases[] = {
        {0, 100, "Art/Test/Dock2a"},
        {1, 101, "Art/Test/Dock2b"},
        {2, 102, "Art/Test/Dock2a"},
        {3, 102, "Art/Test/Dock2b"},
    };
    for (const auto& test : cases)
    {
        const Captain* one = Find(town.Port->CaptainsToBuy(Dock(town, test.dock)), "Dock1");
        const Captain* two = Find(town.Port->CaptainsToBuy(Dock(town, test.dock)), "Dock2");
        ASSERT_NE(one, nullptr);
        ASSERT_NE(two, nullptr);
        EXPECT_EQ(one->Name(), test.name) << test.dock;
        EXPECT_EQ(one->CaptainSprite(), "Art/Test/Dock1") << test.dock;
        EXPECT_EQ(two->CaptainSprite(), test.twoLooksPortrait) << test.dock;
    }
}

// The town is at level 1, so captains still locked are listed too. Only one whose level the farm
// can never reach is left out.
TEST_F(CaptainManagerTest, OffersAreCheapestUnlockFirstAndWithinTheUnitsLevels)
{
    Town& town = StartedTown(1);
    const std::vector<IPortCaptain*>* farm = town.Port->CaptainsToBuy(town.Port->Production());
    ASSERT_NE(farm, nullptr);
    ASSERT_EQ(farm->size(), 3u) << "Captain.FarmHigh needs a level beyond the farm's";
    EXPECT_EQ((*farm)[0]->SettingsID().ToString(), "Captain.Farm2");
    EXPECT_EQ((*farm)[1]->SettingsID().ToString(), "Captain.Farm1");
    EXPECT_EQ((*farm)[2]->SettingsID().ToString(), "Captain.FarmGems");
    // Priced at the farm's next-level cost of the captain price level, unless exclusive.
    const PortSettings& port = Settings();
    // Works the price out again from the same settings, so the test keeps holding when the cost
    // figures are changed. The exclusive captain has a fixed price of 150 gems instead.
    const Currency upgrade =
        SimUtils::ComputeProductionSimData(*Settings().ProductionSetup(0),
                                           port.UnlockSettings.FarmCaptainBuyPriceFromUpgrade)
            .NextLevelCost;
    EXPECT_EQ((*farm)[0]->Price(), upgrade);
    EXPECT_EQ((*farm)[2]->Price(), Currency::Hard(LargeNumber(150)));
    // With nobody hired yet the owned list is empty, but it is still a list and not null.
    EXPECT_EQ(town.Port->AvailableCaptains(town.Port->Production())->size(), 0u);
}

// The free offer covers Farm1 alone. Hiring it leaves the 1000 coins untouched, and the two-slot
// Farm2 that follows takes its full price from them.
TEST_F(CaptainManagerTest, TheTutorialsFreeCaptainIsAOneSlotOne)
{
    Town& town = StartedTown(50);
    GameServices::BlackBoard().SetCaptainBuyForFree(true);
    SimProduction& farm = town.Port->Production();
    Captain* one = Find(town.Port->CaptainsToBuy(farm), "Farm1");
    Captain* two = Find(town.Port->CaptainsToBuy(farm), "Farm2");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(one->Price().Amount().IsZero());
    EXPECT_FALSE(two->Price().Amount().IsZero());

    User->SetBalance(E_Currency::Soft, LargeNumber(1000));
    bool assigned = false;
    // The result is read right after the call, so the callback has to run before AssignCaptain
    // returns. The other tests rely on this as well.
    town.Port->AssignCaptain(&farm, one, [&](bool result) { assigned = result; });
    EXPECT_TRUE(assigned);
    EXPECT_EQ(farm.Captain(), one);
    EXPECT_EQ(Balance(E_Currency::Soft), LargeNumber(1000)) << "nothing paid";
    town.Port->AssignCaptain(&farm, two, [&](bool result) { assigned = result; });
    EXPECT_TRUE(assigned);
    EXPECT_EQ(Balance(E_Currency::Soft), LargeNumber(1000) - two->Price().Amount());
}

TEST_F(CaptainManagerTest, AGemCaptainTakenOffStaysOwnedACoinCaptainGoesBackOnSale)
{
    Town& town = StartedTown(50);
    SimProduction& farm = town.Port->Production();
    ASSERT_TRUE(Hire(town, farm, "FarmGems"));
    // The unit hands out its captain through the interface; the cast gives access to State, which
    // the checks below need.
    Captain* gems = static_cast<Captain*>(farm.Captain());
    EXPECT_TRUE(farm.IsAutomated());
    EXPECT_EQ(farm.ArtifactSlots(), 3);
    town.Port->RemoveCaptain(&farm, *gems);
    EXPECT_EQ(farm.Captain(), nullptr);
    EXPECT_FALSE(farm.IsAutomated());
    // HIRED means owned but serving nowhere, so the captain appears among the available ones and
    // can be put back.
    EXPECT_EQ(gems->State(), CaptainStatus::HIRED);
    EXPECT_EQ(Find(town.Port->AvailableCaptains(farm), "FarmGems"), gems);
    // Assigned again for nothing.
    User->SetBalance(E_Currency::Hard, LargeNumber(0));
    bool assigned = false;
    town.Port->AssignCaptain(&farm, gems, [&](bool result) { assigned = result; });
    EXPECT_TRUE(assigned);

    // Another captain in its place: the coins captain pushes the gem one off, and is fired when
    // taken off in turn.
    ASSERT_TRUE(Hire(town, farm, "Farm1"));
    Captain* coins = static_cast<Captain*>(farm.Captain());
    // Hiring over a gem captain must leave it in the same state as taking it off by hand: still
    // owned, not lost.
    EXPECT_EQ(gems->State(), CaptainStatus::HIRED);
    // The price is noted before the captain is fired, to show that going back on sale does not
    // change it.
    const Currency price = coins->Price();
    town.Port->RemoveCaptain(&farm, *coins);
    EXPECT_EQ(coins->State(), CaptainStatus::WAITING_FOR_HIRE);
    EXPECT_EQ(Find(town.Port->CaptainsToBuy(farm), "Farm1"), coins);
    EXPECT_EQ(coins->Price(), price);
    EXPECT_EQ(Find(town.Port->AvailableCaptains(farm), "Farm1"), nullptr);
}

// A captain who is owned belongs to the docks as a whole: DockGems is hired on dock 0, offered on
// dock 2 and gets assignment index 2 there. A fired coin captain instead returns to the sale list
// of dock 1, the one it was hired from.
TEST_F(CaptainManagerTest, AFreeDockCaptainServesAnyDockButIsSoldAgainWhereItWasBuilt)
{
    Town& town = StartedTown(50);
    ASSERT_TRUE(Hire(town, Dock(town, 0), "DockGems"));
    auto* gems = static_cast<Captain*>(Dock(town, 0).Captain());
    town.Port->RemoveCaptain(&Dock(town, 0), *gems);
    EXPECT_EQ(Find(town.Port->AvailableCaptains(Dock(town, 2)), "DockGems"), gems);
    bool assigned = false;
    town.Port->AssignCaptain(&Dock(town, 2), gems, [&](bool result) { assigned = result; });
    EXPECT_TRUE(assigned);
    EXPECT_EQ(gems->AssignmentIndex(), 2);

    ASSERT_TRUE(Hire(town, Dock(town, 1), "Dock1"));
    auto* coins = static_cast<Captain*>(Dock(town, 1).Captain());
    town.Port->RemoveCaptain(&Dock(town, 1), *coins);
    EXPECT_EQ(Find(town.Port->CaptainsToBuy(Dock(town, 1)), "Dock1"), coins);
}

TEST_F(CaptainManagerTest, AHireTheUnitCannotTakeOrPayChangesNothing)
{
    Town& town = StartedTown(8);
    SimProduction& farm = town.Port->Production();
    Captain* captain = Find(town.Port->CaptainsToBuy(farm), "Farm1");
    // The balance is far above any price here, so the level alone must be what refuses the hire:
    // Farm1 needs more than the farm's level 8.
    User->SetBalance(E_Currency::Soft, LargeNumber(1.0, 20));
    // Starts as true, so the check passes only if the callback really ran and reported false.
    bool assigned = true;
    town.Port->AssignCaptain(&farm, captain, [&](bool result) { assigned = result; });
    EXPECT_FALSE(assigned) << "below the unlock level";
    Captain* gems = Find(town.Port->CaptainsToBuy(farm), "Farm2");
    // Farm2 is already unlocked at level 8, so this time the empty balance is the only reason to
    // refuse.
    User->SetBalance(E_Currency::Soft, LargeNumber(0));
    assigned = true;
    town.Port->AssignCaptain(&farm, gems, [&](bool result) { assigned = result; });
    EXPECT_FALSE(assigned) << "not enough money";
    EXPECT_EQ(farm.Captain(), nullptr);
    EXPECT_EQ(gems->State(), CaptainStatus::WAITING_FOR_HIRE);
    EXPECT_EQ(Find(town.Port->CaptainsToBuy(farm), "Farm2"), gems);
    // A refused hire must not leave a record either, or the captain would turn up on the farm
    // after the next load.
    EXPECT_TRUE(town.Data.Production.Captains.empty());
}

// Saves three situations: a captain serving on the farm, one in the stable, and a gem captain
// hired on dock 1 and taken off again. The last one keeps its record as HIRED, since without it
// the player would lose a captain already paid for.
TEST_F(CaptainManagerTest, TheRecordsBringEveryCaptainBackAfterARestart)
{
    Town& first = StartedTown(50);
    ASSERT_TRUE(Hire(first, first.Port->Production(), "Farm2"));
    ASSERT_TRUE(Hire(first, Dock(first, 1), "DockGems"));
    auto* gems = static_cast<Captain*>(Dock(first, 1).Captain());
    first.Port->RemoveCaptain(&Dock(first, 1), *gems);
    ASSERT_TRUE(Hire(first, first.Port->Stable(), "Stable1"));
    ASSERT_EQ(first.Data.Port.DockCaptains.size(), 1u);
    EXPECT_EQ(first.Data.Port.DockCaptains[0].State, CaptainStatus::HIRED);

    // A second artifact manager takes part in the reload, so the restarted town does not lean on
    // objects of the first one.
    Ostrel::Game::ArtifactManager loaded(World);
    Town& again = Reloaded(first, loaded);
    ASSERT_NE(again.Port->Production().Captain(), nullptr);
    EXPECT_EQ(again.Port->Production().Captain()->SettingsID().ToString(), "Captain.Farm2");
    EXPECT_TRUE(again.Port->Production().IsAutomated());
    EXPECT_NE(again.Port->Stable().Captain(), nullptr);
    // Asked for dock 0 although the captain was hired on dock 1: after a load, too, an owned dock
    // captain is open to all docks.
    EXPECT_NE(Find(again.Port->AvailableCaptains(Dock(again, 0)), "DockGems"), nullptr);
    EXPECT_EQ(Find(again.Port->CaptainsToBuy(Dock(again, 1)), "DockGems"), nullptr) << "owned, not for sale";
    EXPECT_EQ(Find(again.Port->CaptainsToBuy(again.Port->Production()), "Farm2"), nullptr);
    EXPECT_TRUE(m_Errors.Take().empty());
}

TEST_F(CaptainManagerTest, ARecordOfRemovedSettingsIsReportedOnceAndKept)
{
    // Must exist before the town is added, so that a warning given at any point of the load is
    // counted.
    NumbersTest::ErrorLog warnings(Engine::LogType::Warning);
    DataCaptain removed;
    removed.SettingsID = Ostrel::Shared::SettingsID("Captain.Retired");
    removed.State = CaptainStatus::ASSIGNED;
    Town& town = AddTown("Port.Test", 1,
                         [&](DataTown& data)
                         {
                             data.Production.Level = 50;
                             // The record is put in before GameStart, as a save would have it. It
                             // claims to be ASSIGNED, so the load has to cope with a serving
                             // captain whose settings cannot be found.
                             data.Production.Captains = {removed};
                         });
    town.Port->GameStart();
    EXPECT_EQ(town.Port->Production().Captain(), nullptr);
    // The farm stays without a captain, but the record remains in the data with its ID unchanged,
    // so saving again does not drop it.
    ASSERT_EQ(town.Data.Production.Captains.size(), 1u);
    EXPECT_EQ(town.Data.Production.Captains[0].SettingsID, removed.SettingsID);
    EXPECT_EQ(warnings.Take().size(), 1u);
}

} // namespace
} // namespace FeaturesTest
