// The artifact inventory: the weighted draw, stacking, placing on and taking off a unit's captain
// slots, the records, and the two-phase load.
#include "../FeaturesFixture.h"

#include "Simulation/Data/DataArtifact.h"

#include <gtest/gtest.h>
#include <set>

namespace FeaturesTest
{
namespace
{

// Adds counts over the saved records in World.Artifacts, so a test can compare them with the live
// objects and notice a piece that was lost or doubled.
class ArtifactManagerTest : public FeaturesFixture
{
protected:
    // A town at level 50 whose farm has a two-slot captain.
    Town& TownWithFarmCaptain()
    {
        Town& town = StartedTown(50);
        // EXPECT and not ASSERT, because a fatal gtest check returns without a value and this
        // helper has to return the town.
        EXPECT_TRUE(Hire(town, town.Port->Production(), "Farm2"));
        return town;
    }
    int32_t LiveRecords() const
    {
        int32_t live = 0;
        // A record counts as live only with an id of 0 or more and at least one piece; an absorbed
        // or dead one fails one of the two.
        for (const DataArtifact& record : World.Artifacts)
            live += record.Id >= 0 && record.Count > 0 ? 1 : 0;
        return live;
    }
    // Every piece of the type and rank the records hold.
    int32_t RecordedPieces(std::string_view name, int32_t rank) const
    {
        int32_t pieces = 0;
        // Placed and free pieces both count, so placing, taking off and stacking must leave this
        // sum unchanged.
        for (const DataArtifact& record : World.Artifacts)
        {
            if (record.Id >= 0 && record.SettingsId == Type(name).ID && record.Rank == rank)
                pieces += record.Count;
        }
        return pieces;
    }
};

TEST_F(ArtifactManagerTest, CandidatesWeighWhatTheTownsUnitsAlreadyHold)
{
    Town& town = TownWithFarmCaptain();
    // This one Rake of rank 1 on the farm is what separates the 0.01 case from the 0.4 cases
    // below.
    ASSERT_TRUE(Inventory.Assign(Registered("Rake", 1), *town.Port, town.Port->Production(), 0));
    const SimPort* port = town.Port.get();
    // Type and rank must both match to count as held: Rake of rank 2 weighs 0.4, just like Hoe,
    // although a Rake of rank 1 is on the farm. Without a town there is nothing to compare with
    // and the weight is 0.2 for the farm and the stable type alike. A weight of 0 keeps Lamp out
    // of the draw.
    const struct
    {
        const char* name;
        const char* type;
        int32_t rank;
        const SimPort* town;
        float weight;
    } cases[] = {
        {"a farm type the farm lacks", "Hoe", 1, port, 0.4f},
        {"a farm type the farm holds at that rank", "Rake", 1, port, 0.01f},
        {"the same type at another rank", "Rake", 2, port, 0.4f},
        {"a farm type without a town", "Rake", 1, nullptr, 0.2f},
        {"a stable type without a town", "Whip", 1, nullptr, 0.2f},
        {"a dock type", "Anchor", 1, port, 0.9f},
        {"a type for every unit", "Lamp", 1, port, 0.0f},
    };
    for (const auto& test : cases)
        EXPECT_FLOAT_EQ(ArtifactManager::CandidateWeight(Type(test.type), test.rank, test.town), test.weight)
            << test.name;
}

TEST_F(ArtifactManagerTest, ThreeRegistrationsOfOneTypeAndRankMakeOneStack)
{
    // One piece each, of rank 2. The pieces join the inventory only through RegisterNewArtifact.
    IArtifact* first = Inventory.CreateArtifact(Type("Rake").ID, -1, 1, 2);
    IArtifact* second = Inventory.CreateArtifact(Type("Rake").ID, -1, 1, 2);
    IArtifact* third = Inventory.CreateArtifact(Type("Rake").ID, -1, 1, 2);
    // The first piece founds the stack and is returned itself; the later calls return that stack
    // instead of their argument, so a caller has to go on with the returned object.
    EXPECT_EQ(Inventory.RegisterNewArtifact(first), first);
    // A removed piece with a record of its own dies when a stack absorbs it.
    Inventory.SaveArtifact(*second);
    EXPECT_EQ(Inventory.RegisterNewArtifact(second), first);
    EXPECT_EQ(Inventory.RegisterNewArtifact(third), first);
    ASSERT_EQ(Inventory.AvailableArtifacts().size(), 1u);
    // 1 + 1 + 1 pieces end up in the first object, and the absorbed ones are left at 0.
    EXPECT_EQ(first->Count(), 3);
    EXPECT_EQ(second->Count(), 0);
    EXPECT_EQ(third->Count(), 0);
    // The second piece had its own record, so 2 here would mean that its record outlived it.
    EXPECT_EQ(LiveRecords(), 1);
    EXPECT_EQ(RecordedPieces("Rake", 2), 3);
    // Registering the stack again must not add its 3 pieces to itself.
    EXPECT_EQ(Inventory.RegisterNewArtifact(first), first) << "registered once";
    EXPECT_EQ(first->Count(), 3);
}

TEST_F(ArtifactManagerTest, PlacingFromAStackSplitsOffANewIdleArtifact)
{
    Town& town = TownWithFarmCaptain();
    // The two calls after this one grow the same stack to 3 pieces, so their results are not
    // needed.
    Artifact* stack = Registered("Rake", 2);
    Registered("Rake", 2);
    Registered("Rake", 2);
    // Started on the stack so that the checks below can tell whether the piece split off takes
    // over the booster's state; it must not.
    stack->Booster()->Activate();
    // Read before the placing, because the piece split off takes this id.
    const int32_t nextId = World.ArtifactInstanceId;

    ASSERT_TRUE(Inventory.Assign(stack, *town.Port, town.Port->Production(), 1));

    // One of the 3 pieces went to the farm, and the object of the stack stays in the inventory.
    EXPECT_EQ(stack->Count(), 2);
    auto* placed = static_cast<Artifact*>(town.Port->Production().GetArtifact(1));
    ASSERT_NE(placed, nullptr);
    EXPECT_NE(placed, stack);
    EXPECT_EQ(placed->ID(), nextId);
    EXPECT_EQ(placed->Count(), 1);
    EXPECT_FALSE(placed->Booster()->IsActive());
    EXPECT_FALSE(placed->Booster()->IsCooldownActive());
    EXPECT_EQ(placed->PortId(), town.Port->ID());
    EXPECT_EQ(placed->SlotIndex(), 1);
    EXPECT_EQ(placed->Assignment(), AssignmentType::Production);
    EXPECT_EQ(RecordedPieces("Rake", 2), 3) << "two free, one on the farm";
}

TEST_F(ArtifactManagerTest, TakingOneOffWhileAStackWaitsGrowsTheStack)
{
    Town& town = TownWithFarmCaptain();
    Artifact* single = Registered("Hoe", 0);
    // With a single piece there is nothing to split: the object itself moves to the farm and the
    // free list becomes empty.
    ASSERT_TRUE(Inventory.Assign(single, *town.Port, town.Port->Production(), 0));
    EXPECT_TRUE(Inventory.AvailableArtifacts().empty());
    // The placed Hoe is no longer free, so this registration founds a new stack of 1 instead of
    // growing the old object.
    Artifact* stack = Registered("Hoe", 0);
    ASSERT_TRUE(Inventory.Remove(single, town.Port->Production()));
    // 1 waiting and 1 taken off make 2. The object taken off drops to 0 and its record dies, which
    // leaves one live record.
    EXPECT_EQ(stack->Count(), 2);
    EXPECT_EQ(single->Count(), 0);
    EXPECT_EQ(town.Port->Production().GetArtifact(0), nullptr);
    EXPECT_EQ(LiveRecords(), 1);
    EXPECT_FALSE(Inventory.Remove(nullptr, town.Port->Production()));
}

// One reason to refuse an assignment. Each case breaks a single condition and meets the others, so
// a failing case points at the check concerned.
struct RefusalCase
{
    const char* name;
    bool registered;
    bool captain;
    int32_t slot;
    bool sameOnUnit;
};

// Uses WithParamInterface because the fixture already derives from testing::Test, which
// TestWithParam would bring in a second time.
class AssignRefusalTest : public ArtifactManagerTest, public testing::WithParamInterface<RefusalCase>
{
};

TEST_P(AssignRefusalTest, ARefusedAssignmentAnswersFalseAndChangesNothing)
{
    const RefusalCase& test = GetParam();
    Town& town = StartedTown(50);
    SimUnit& farm = town.Port->Production();
    if (test.captain)
    {
        ASSERT_TRUE(Hire(town, farm, "Farm2"));
    }
    if (test.sameOnUnit)
    {
        // The equal piece goes to slot 1 while the case asks for slot 0, so the refusal comes from
        // the type and rank and not from a slot in use.
        ASSERT_TRUE(Inventory.Assign(Registered("Rake", 3), *town.Port, farm, 1));
    }
    IArtifact* artifact = test.registered ? static_cast<IArtifact*>(Registered("Rake", 3))
                                          : Inventory.CreateArtifact(Type("Rake").ID, -1, 1, 3);
    // Counted after the preparation, so that only a change made by the two refused calls shows.
    const size_t free = Inventory.AvailableArtifacts().size();
    EXPECT_FALSE(Inventory.Assign(artifact, *town.Port, farm, test.slot));
    // The port's own entry has to refuse under the same conditions as the inventory.
    EXPECT_FALSE(town.Port->AssignArtifact(artifact, &farm, test.slot));
    EXPECT_EQ(Inventory.AvailableArtifacts().size(), free);
    // For the slots 2 and -1 this also requires GetArtifact to answer nullptr outside the
    // captain's slots.
    EXPECT_EQ(farm.GetArtifact(test.slot), nullptr);
}

// The captain has the slots 0 and 1, so 2 is the first one beyond them. The case names become
// parts of the test names, where gtest accepts no blanks.
INSTANTIATE_TEST_SUITE_P(Refusals, AssignRefusalTest,
                         testing::Values(RefusalCase{"NotRegistered", false, true, 0, false},
                                         RefusalCase{"NoCaptain", true, false, 0, false},
                                         RefusalCase{"BeyondTheCaptainsSlots", true, true, 2, false},
                                         RefusalCase{"NegativeSlot", true, true, -1, false},
                                         RefusalCase{"SameTypeAndRankOnTheUnit", true, true, 0, true}),
                         [](const testing::TestParamInfo<RefusalCase>& info)
                         { return std::string(info.param.name); });

TEST_F(ArtifactManagerTest, AnotherRankOfATypeOnTheUnitIsAccepted)
{
    Town& town = TownWithFarmCaptain();
    SimUnit& farm = town.Port->Production();
    ASSERT_TRUE(Inventory.Assign(Registered("Rake", 3), *town.Port, farm, 0));
    // The counterpart of the last refusal: the type is the same, but rank 4 differs from rank 3,
    // so both may serve on one unit.
    EXPECT_TRUE(Inventory.Assign(Registered("Rake", 4), *town.Port, farm, 1));
}

TEST_F(ArtifactManagerTest, MovingBetweenSlotsWhileAStackWaitsKeepsEveryPiece)
{
    Town& town = TownWithFarmCaptain();
    SimUnit& farm = town.Port->Production();
    // Two pieces in the stack: placing one leaves 1 behind and puts a new object on the farm.
    Artifact* stack = Registered("Rake", 1);
    Registered("Rake", 1);
    ASSERT_TRUE(Inventory.Assign(stack, *town.Port, farm, 0));
    auto* moved = static_cast<Artifact*>(farm.GetArtifact(0));
    ASSERT_NE(moved, stack);
    EXPECT_EQ(stack->Count(), 1);

    // The screen takes it off (the stack absorbs it) and hands the same object to the other slot.
    ASSERT_TRUE(Inventory.Remove(moved, farm));
    EXPECT_EQ(moved->Count(), 0);
    // The object handed over has no pieces left, yet the call must put a live one into slot 1. The
    // stack, back at 2 after the removal, splits into 1 + 1 again.
    ASSERT_TRUE(Inventory.Assign(moved, *town.Port, farm, 1));

    IArtifact* placed = farm.GetArtifact(1);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Count(), 1) << "never an absorbed object";
    EXPECT_EQ(stack->Count() + placed->Count(), 2);
    EXPECT_EQ(RecordedPieces("Rake", 1), 2);
    EXPECT_EQ(farm.GetArtifact(0), nullptr);
}

TEST_F(ArtifactManagerTest, AUniqueDrawOfMoreTypesThanThereAreMakesWhatItCan)
{
    std::vector<IArtifact*> made;
    // Three different types are asked for but only two fit the farm. The answer is then nullptr
    // although made holds two pieces, so a caller has to look at the list as well.
    EXPECT_EQ(Inventory.GenerateArtifacts(nullptr, false, AssignmentType::Production, 3, true, made, 2, 2),
              nullptr);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(made[0]->Settings(), made[1]->Settings());
    for (const IArtifact* artifact : made)
    {
        EXPECT_EQ(artifact->Rank(), 2);
        // Drawing only creates: the pieces are not in the inventory until someone registers them.
        EXPECT_FALSE(artifact->IsRegistered());
    }
    EXPECT_TRUE(Inventory.AvailableArtifacts().empty());
}

TEST_F(ArtifactManagerTest, TheRankBoundsAreHeldToTheRanksThatExist)
{
    // The ranks run from 0 to 6. A minimum of 8 is pulled down to 6 and one of -3 up to 0; with a
    // minimum of 3 and a maximum of 1 the minimum wins and gives 3.
    const struct
    {
        const char* name;
        int32_t min, max, rank;
    } cases[] = {
        {"above the highest", 8, -1, 6},
        {"below the lowest", -3, -1, 0},
        {"a maximum below the minimum", 3, 1, 3},
    };
    for (const auto& test : cases)
    {
        IArtifact* artifact =
            Inventory.GenerateArtifact(nullptr, false, AssignmentType::Dock, test.min, test.max);
        ASSERT_NE(artifact, nullptr) << test.name;
        EXPECT_EQ(artifact->Rank(), test.rank) << test.name;
        EXPECT_EQ(artifact->Settings(), &Type("Anchor")) << test.name;
    }
}

TEST_F(ArtifactManagerTest, TheFoundrysGiftIsThreeDifferentFirstRankArtifacts)
{
    std::vector<IArtifact*> gift;
    // Both rank bounds are 0, which leaves the type as the only thing drawn.
    EXPECT_NE(Inventory.GenerateArtifacts(nullptr, false, AssignmentType::All, 3, true, gift, 0, 0), nullptr);
    ASSERT_EQ(gift.size(), 3u);
    // A set of the settings pointers reaches 3 entries only when no type was drawn twice.
    std::set<const ArtifactSettings*> types;
    for (const IArtifact* artifact : gift)
    {
        types.insert(artifact->Settings());
        EXPECT_EQ(artifact->Rank(), 0);
        EXPECT_NE(artifact->Settings(), &Type("Lamp")) << "a type for every unit is never drawn";
    }
    EXPECT_EQ(types.size(), 3u);
}

TEST_F(ArtifactManagerTest, ASavedRunningBoosterRunsToItsExpiryAfterALoad)
{
    Town& first = TownWithFarmCaptain();
    ASSERT_TRUE(Inventory.Assign(Registered("Rake", 2), *first.Port, first.Port->Production(), 0));
    ASSERT_TRUE(first.Port->Production().ActivateManualBooster(0));
    // Taken before any time passes, to show later that the load restores this moment instead of
    // counting a new one.
    const Ostrel::Shared::DateTime expiry = first.Port->Production().GetArtifact(0)->Booster()->Expiration();
    Advance(40); // of its 100 s

    // A second manager on the same World has to rebuild the artifacts from the saved records.
    Ostrel::Game::ArtifactManager loaded(World);
    Town& again = Reloaded(first, loaded);
    SimUnit& farm = again.Port->Production();
    IArtifact* artifact = farm.GetArtifact(0);
    ASSERT_NE(artifact, nullptr);
    ASSERT_NE(artifact->Booster(), nullptr);
    EXPECT_TRUE(artifact->Booster()->IsActive());
    EXPECT_EQ(artifact->Booster()->Expiration(), expiry);
    EXPECT_GT(PortTest::Boost(farm), 1.0) << "applied again, without a new start";
    // 40 + 61 = 101 s is just past the 100 s of the booster. Had the load started it anew, 39 s
    // would be left and the booster would still be active.
    Advance(61);
    // The unit is updated at the new time before the checks, which expect the boost to be back at
    // exactly 1.
    farm.GameUpdate(1.0f, 1.0f);
    EXPECT_FALSE(artifact->Booster()->IsActive());
    EXPECT_DOUBLE_EQ(PortTest::Boost(farm), 1.0);
}

TEST_F(ArtifactManagerTest, ALoadPutsEveryArtifactBackWhereItWas)
{
    Town& first = TownWithFarmCaptain();
    // Placed before the others are registered, so this piece leaves the inventory and the next two
    // Rakes form a free stack of their own.
    ASSERT_TRUE(Inventory.Assign(Registered("Rake", 1), *first.Port, first.Port->Production(), 0));
    // A free stack of the very type and rank on the farm, and one of another.
    Registered("Rake", 1);
    Registered("Rake", 1);
    Registered("Hoe", 4);
    // A load must give the old artifacts their places back without using up new ids, so this
    // number has to be the same at the end.
    const int32_t nextId = World.ArtifactInstanceId;

    Ostrel::Game::ArtifactManager loaded(World);
    Town& again = Reloaded(first, loaded);

    IArtifact* placed = again.Port->Production().GetArtifact(0);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->IsSameTypeAndRank(&Type("Rake"), 1));
    EXPECT_EQ(placed->Count(), 1);
    // Two free stacks: one of 2 Rakes and one of a single Hoe.
    ASSERT_EQ(loaded.AvailableArtifacts().size(), 2u);
    int32_t free = 0;
    // Added up over the whole list, so the test does not depend on the order of the stacks.
    for (const IArtifact* stack : loaded.AvailableArtifacts())
        free += stack->IsSameTypeAndRank(&Type("Rake"), 1) ? stack->Count() : 0;
    EXPECT_EQ(free, 2) << "the loaded artifact is not taken from the free stack";
    // 1 on the farm and 2 free.
    EXPECT_EQ(RecordedPieces("Rake", 1), 3);
    EXPECT_EQ(World.ArtifactInstanceId, nextId);
}

TEST_F(ArtifactManagerTest, TwoFreeRecordsOfOneTypeAndRankFuseAndTheDeadOneGoes)
{
    DataArtifact a;
    a.SettingsId = Type("Whip").ID;
    a.Id = 4;
    // A port, assignment and slot of -1 describe a piece that is free.
    a.PortId = a.AssignmentIndex = a.Slot = -1;
    a.Count = 2;
    a.Rank = 3;
    DataArtifact b = a;
    b.Id = 5;
    b.Count = 1;
    DataArtifact dead = a;
    // Otherwise equal to the first record, so the id of -1 alone makes it dead. Its 2 pieces must
    // not be added.
    dead.Id = -1;
    // The dead record lies between the two live ones, so the fusion has to work across it.
    World.Artifacts = {a, dead, b};
    Inventory.GameInit();
    ASSERT_EQ(Inventory.AvailableArtifacts().size(), 1u);
    // 2 + 1 pieces. The first record, with id 4, takes the sum, and the records with the ids 5 and
    // -1 disappear.
    EXPECT_EQ(Inventory.AvailableArtifacts()[0]->Count(), 3);
    ASSERT_EQ(World.Artifacts.size(), 1u);
    EXPECT_EQ(World.Artifacts[0].Id, 4);
    EXPECT_EQ(World.Artifacts[0].Count, 3);
}

TEST_F(ArtifactManagerTest, ARecordOfATypeOrRankThatIsGoneIsKeptAndLeftOut)
{
    // The first record names a type that has no settings; the second has a known type but rank 9,
    // beyond the highest rank of 6.
    DataArtifact gone;
    gone.SettingsId = Ostrel::Shared::SettingsID("Artifact.Removed");
    gone.Id = 3;
    gone.PortId = gone.AssignmentIndex = gone.Slot = -1;
    gone.Count = 1;
    DataArtifact beyond = gone;
    beyond.SettingsId = Type("Rake").ID;
    beyond.Id = 4;
    beyond.Rank = 9;
    World.Artifacts = {gone, beyond};
    Inventory.GameInit();
    EXPECT_TRUE(Inventory.AvailableArtifacts().empty());
    // Neither becomes an artifact, but both records stay in the saved data with their values
    // unchanged.
    ASSERT_EQ(World.Artifacts.size(), 2u);
    EXPECT_EQ(World.Artifacts[0].SettingsId, gone.SettingsId);
    EXPECT_EQ(World.Artifacts[1].Rank, 9);
    EXPECT_EQ(m_Errors.Take().size(), 2u) << "one line for each";
    // Saving the others leaves them as they are.
    Registered("Hoe", 0);
    // The same indexes again: the record saved for the Hoe must neither replace nor move the two
    // that were left out.
    EXPECT_EQ(World.Artifacts[0].SettingsId, gone.SettingsId);
    EXPECT_EQ(World.Artifacts[1].Rank, 9);
}

} // namespace
} // namespace FeaturesTest
