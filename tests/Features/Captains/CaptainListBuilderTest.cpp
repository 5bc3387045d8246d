/*
 * Checks which captains and artifacts the builder lists for a unit, in what order, and the weights
 * behind that order. Each test starts a town, gives its first dock a captain or pieces, and
 * compares the list with the expected sequence. Higher weights come first. The artifact list also
 * reports a focus value, which tells where the slot's own piece stands in it.
 */
#include "Features/FeaturesFixture.h"

#include "Features/Captains/CaptainListBuilder.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"

#include <gtest/gtest.h>

namespace FeaturesTest
{
namespace
{

class CaptainListBuilderTest : public FeaturesFixture
{
protected:
    SimDock& Dock(Town& town) { return *town.Port->Docks()[0]; }
    static std::vector<std::string> Names(const std::vector<IPortCaptain*>& list)
    {
        std::vector<std::string> names;
        for (const IPortCaptain* captain : list)
            names.push_back(captain->SettingsID().ToString());
        return names;
    }

    CaptainListBuilder Lists;
};

// The weights fall from 1502 for the dock's own captain to 1251 for one that can be bought and 252
// for one still locked at level 11. A null captain gets -100, below all of them.
TEST_F(CaptainListBuilderTest, OwnCaptainThenUnlockedForSaleThenLocked)
{
    Town& town = StartedTown(11);
    ASSERT_TRUE(Hire(town, Dock(town), "DockGems"));
    const auto& list = Lists.Captains(*town.Port, Dock(town), false);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Captain.DockGems", "Captain.Dock1", "Captain.Dock2"}));
    EXPECT_EQ(CaptainListBuilder::Weight(list[0], Dock(town)), 1502);
    EXPECT_EQ(CaptainListBuilder::Weight(list[1], Dock(town)), 1251);
    EXPECT_EQ(CaptainListBuilder::Weight(list[2], Dock(town)), 252);
    EXPECT_EQ(CaptainListBuilder::Weight(nullptr, Dock(town)), -100);
}

TEST_F(CaptainListBuilderTest, TheTutorialListsOnlyFreeOneSlotCaptains)
{
    Town& town = StartedTown(20);
    GameServices::BlackBoard().SetCaptainBuyForFree(true);
    EXPECT_EQ(Names(Lists.Captains(*town.Port, Dock(town), true)),
              (std::vector<std::string>{"Captain.Dock1"}));
}

TEST_F(CaptainListBuilderTest, ASlotsListHoldsTheUnitsPiecesAndSuitableStacksByWeight)
{
    Town& town = StartedTown(11);
    ASSERT_TRUE(Hire(town, Dock(town), "DockGems"));
    IArtifact* held = Registered("Anchor", 2);
    ASSERT_TRUE(town.Port->AssignArtifact(held, &Dock(town), 0));
    // Read back from the dock, since the list is compared by pointer and must hold the piece the
    // unit has in the slot.
    held = Dock(town).GetArtifact(0);
    IArtifact* higher = Registered("Anchor", 3);
    IArtifact* lamp = Registered("Lamp", 0);
    // The highest rank here, yet it must be missing from the dock's lists because it does not suit
    // a dock.
    Registered("Rake", 4);

    float focus = 0.0f;
    EXPECT_EQ(Lists.Artifacts(*town.Port, Dock(town), 0, focus),
              (std::vector<IArtifact*>{higher, held, lamp}));
    // The held anchor is at index 1 of three entries, so the focus is 1 - 1/3. In the second list
    // below it is 1, the top.
    EXPECT_FLOAT_EQ(focus, 1.0f - 1.0f / 3.0f);
    // The held piece weighs 32000 seen from its own slot and 31000 from the other one. The better
    // anchor's 40100 beats both.
    EXPECT_EQ(CaptainListBuilder::Weight(held, 0, Dock(town)), 32000);
    EXPECT_EQ(CaptainListBuilder::Weight(held, 1, Dock(town)), 31000);
    EXPECT_EQ(CaptainListBuilder::Weight(higher, 0, Dock(town)), 40100);
    // The empty slot: another anchor would be a second of a type the unit holds.
    EXPECT_EQ(Lists.Artifacts(*town.Port, Dock(town), 1, focus), (std::vector<IArtifact*>{held, lamp}));
    EXPECT_FLOAT_EQ(focus, 1.0f);
}

} // namespace
} // namespace FeaturesTest
