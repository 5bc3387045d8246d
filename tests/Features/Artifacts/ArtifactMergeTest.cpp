/*
 * Drives the foundry through a merge's whole life: a bucket is prepared, paid for and started, its
 * time runs out or is cut short, and the result is claimed. A preparation draws the result and its
 * price from the injected random value, and a started merge is mirrored in World.ArtifactsMerge,
 * from which a second foundry can pick it up again. The tests steer this with two inputs, Value
 * and the clock Now, both read through callbacks, so they must be set before the call that uses
 * them. Results are checked on the foundry's own lists as well as on the saved world and the count
 * of save requests.
 */
#include "Features/FeaturesFixture.h"

#include "Simulation/Data/DataWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace FeaturesTest
{
namespace
{

// The foundry over the test types (Anchor serves docks, Rake and Hoe farms, Whip the stable), with
// a merge table of two rows (100..200 coal in 600 s, then 300..500 coal in 1200 s), a random value
// the test sets and the test's clock.
class ArtifactMergeTest : public FeaturesFixture
{
protected:
    void SetUp() override
    {
        FeaturesFixture::SetUp();
        // The foundry member is built before SetUp runs, so it has to read this table when it
        // prepares a merge, not in its constructor.
        GenericSettings::ItemMerge setup;
        setup.MergeData.push_back({Currency::Coal(100), Currency::Coal(200), 600.0});
        setup.MergeData.push_back({Currency::Coal(300), Currency::Coal(500), 1200.0});
        Generic().ItemMergeSetup = setup;
        World.SaveRequest = &Saves;
        // ArtifactManager names a variable here, which is why the member below spells its type
        // with the full namespace.
        ArtifactManager = &Foundry;
    }

    // Three pieces of a rank in one free stack, as the merge screen passes a bucket.
    std::vector<IArtifact*> Bucket(std::string_view name, int32_t rank)
    {
        IArtifact* stack = nullptr;
        // Equal free pieces join one stack, so the last pointer returned stands for all pieces
        // registered so far, including those of earlier calls.
        for (int i = 0; i < 3; ++i)
            stack = Foundry.RegisterNewArtifact(Foundry.CreateArtifact(Type(name).ID, -1, 1, rank));
        // One entry stands for one piece, hence the same pointer three times.
        return {stack, stack, stack};
    }
    // A prepared merge of the bucket at the random value, started with coal enough; the running
    // merge.
    ArtifactMergeOperation* Start(const std::vector<IArtifact*>& bucket, float v = 0.5f)
    {
        // Kind and price are drawn inside PrepareMerge, so the value must be in place first.
        Value = v;
        ArtifactMergeOperation* prepared = Foundry.PrepareMerge(bucket);
        if (prepared == nullptr)
            return nullptr;
        // Adds exactly the drawn price, for example 150 coal at 0.5, so a purse that was empty is
        // empty again after the start.
        User->AddCurrency(prepared->Cost(), "Test");
        ArtifactMergeOperation* running = nullptr;
        // The callback writes to a local that is returned on the next line, so this relies on
        // DoMerge answering before it returns. If it does not answer, the result stays null.
        Foundry.DoMerge(prepared, [&running](bool, ArtifactMergeOperation* op) { running = op; });
        return running;
    }
    double Coal() const { return User->Balance(E_Currency::Coal).ToDouble(); }

    float Value = 0.5f;
    // Both lambdas read the fixture's members at the time of the call, so a test can change Value
    // or advance the clock while the foundry is alive.
    Ostrel::Game::ArtifactManager Foundry{
        World, ArtifactMerge::Sources{[this] { return Now; }, [this] { return Value; }}};
};

// One draw settles both answers. In the row 100..200 the price is 100 + 100 * v, so 0.92 costs 192
// and 0.97 costs 197, while the same values move the result from docks to production and to the
// stable. Three Rakes can therefore become a piece of another kind, one rank higher.
TEST_F(ArtifactMergeTest, TheRandomValueDecidesKindAndPriceTogether)
{
    struct Case
    {
        float v;
        AssignmentType kind;
        double cost;
    };
    for (const Case& c :
         {Case{0.5f, AssignmentType::Dock, 150.0}, Case{0.92f, AssignmentType::Production, 192.0},
          Case{0.97f, AssignmentType::Stable, 197.0}})
    {
        Value = c.v;
        ArtifactMergeOperation* op = Foundry.PrepareMerge(Bucket("Rake", 0));
        ASSERT_NE(op, nullptr);
        ASSERT_NE(op->Artifact(), nullptr);
        EXPECT_EQ(op->Artifact()->Settings()->Assignment, c.kind) << c.v;
        EXPECT_EQ(op->Artifact()->Rank(), 1);
        // The result exists for the screen to show, but joins the inventory at the claim.
        EXPECT_FALSE(op->Artifact()->IsRegistered());
        EXPECT_EQ(op->Cost().Type(), E_Currency::Coal);
        EXPECT_NEAR(op->Cost().Amount().ToDouble(), c.cost, 0.01) << c.v;
        // The upper end of the row, whatever the draw was.
        EXPECT_EQ(op->MaxCost(), Currency::Coal(200));
        // Gives the operation back before the next pass prepares another one.
        op->Invalidate();
    }
}

// Rank 5 lies past the two rows, so the second row (300..500 coal, 1200 s) applies and the result
// has rank 6.
TEST_F(ArtifactMergeTest, RanksBeyondTheTableUseItsLastRowAndTheTopRankIsSix)
{
    ArtifactMergeOperation* op = Foundry.PrepareMerge(Bucket("Anchor", 5));
    ASSERT_NE(op, nullptr);
    ASSERT_NE(op->Artifact(), nullptr);
    EXPECT_EQ(op->Artifact()->Rank(), 6);
    EXPECT_EQ(op->MaxCost(), Currency::Coal(500));
    ArtifactMergeOperation* running = Start(Bucket("Anchor", 5));
    ASSERT_NE(running, nullptr);
    // A merge runs one second less than its row says: 1200 - 1 = 1199.
    EXPECT_DOUBLE_EQ(running->MaxDuration(), 1199.0);
    EXPECT_NEAR(running->RemainingTime(), 1199.0, 1e-6);
}

// The bucket was the whole stack, so both the foundry's list and the saved artifacts end up empty.
// The 150 coal added by Start are spent again.
TEST_F(ArtifactMergeTest, AStartedMergeConsumesTheStackPaysAndIsSaved)
{
    const std::vector<IArtifact*> bucket = Bucket("Anchor", 0);
    const int32_t savesBefore = Saves.Requests;
    ArtifactMergeOperation* running = Start(bucket);
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(Foundry.AvailableArtifacts().empty());
    EXPECT_TRUE(World.Artifacts.empty());
    EXPECT_DOUBLE_EQ(Coal(), 0.0);
    ASSERT_EQ(World.ArtifactsMerge.size(), 1u);
    // The saved record carries the result's ID, not that of a consumed piece. Its
    // BoosterExpiration holds the end of the merge, 600 - 1 = 599 s from now.
    EXPECT_EQ(World.ArtifactsMerge[0].Id, running->Artifact()->ID());
    EXPECT_EQ(World.ArtifactsMerge[0].PortId, -1);
    EXPECT_EQ(World.ArtifactsMerge[0].BoosterExpiration, Now.AddSeconds(599.0));
    EXPECT_GT(Saves.Requests, savesBefore);
    EXPECT_FALSE(running->MergeCompleted());
}

// The returned bool and the callback say different things: DoMerge returns true because the
// request was taken up, while the callback reports false because the 150 coal are missing. The
// three pieces must survive that.
TEST_F(ArtifactMergeTest, WithoutCoalNothingIsConsumed)
{
    Value = 0.5f;
    ArtifactMergeOperation* prepared = Foundry.PrepareMerge(Bucket("Anchor", 0));
    bool answered = false;
    bool started = true;
    EXPECT_TRUE(Foundry.DoMerge(prepared,
                                [&](bool ok, ArtifactMergeOperation*)
                                {
                                    answered = true;
                                    started = ok;
                                }));
    EXPECT_TRUE(answered);
    EXPECT_FALSE(started);
    ASSERT_EQ(Foundry.AvailableArtifacts().size(), 1u);
    EXPECT_EQ(Foundry.AvailableArtifacts()[0]->Count(), 3);
    EXPECT_TRUE(Foundry.MergeInProgress().empty());
}

TEST_F(ArtifactMergeTest, MaxSlotsBlocksAFourthMergeUntilAClaim)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(Start(Bucket("Anchor", 0)), nullptr);
    // All three merges are over after 599 s, yet they keep their slots until they are claimed.
    Advance(600.0);
    ArtifactMergeOperation* fourth = Foundry.PrepareMerge(Bucket("Anchor", 0));
    ASSERT_NE(fourth, nullptr);
    EXPECT_FALSE(Foundry.CanMerge(fourth));
    // With the slots full the call itself returns false, unlike a lack of coal, which is reported
    // through the callback.
    EXPECT_FALSE(Foundry.DoMerge(fourth, {}));
    // Naming a single artifact claims that merge alone, so two of the three stay and one slot is
    // free.
    std::vector<IArtifact*> claim{Foundry.MergeInProgress()[0]->Artifact()};
    Foundry.ClaimAllMergedItems(&claim);
    EXPECT_EQ(Foundry.MergeInProgress().size(), 2u);
    EXPECT_TRUE(Foundry.CanMerge(fourth));
}

// Finishing moves the end to one second before now, so the remaining time is -1 and the merge
// counts as completed. The saved expiration must move too, or a restart would bring back the old
// end time.
TEST_F(ArtifactMergeTest, AFastFinishIsSavedAtOnce)
{
    ArtifactMergeOperation* running = Start(Bucket("Anchor", 0));
    ASSERT_NE(running, nullptr);
    const int32_t savesBefore = Saves.Requests;
    Foundry.FinishAnyMergeInProgress();
    EXPECT_TRUE(running->MergeCompleted());
    EXPECT_NEAR(running->RemainingTime(), -1.0, 1e-6);
    ASSERT_EQ(World.ArtifactsMerge.size(), 1u);
    EXPECT_EQ(World.ArtifactsMerge[0].BoosterExpiration, Now.AddSeconds(-1.0));
    EXPECT_GT(Saves.Requests, savesBefore);
}

// Claiming too early leaves the merge in place and logs an error. Once it is over, claiming twice
// must still yield a single piece.
TEST_F(ArtifactMergeTest, AClaimRefusesARunningMergeAndRegistersACompletedOneOnce)
{
    ArtifactMergeOperation* running = Start(Bucket("Anchor", 0));
    ASSERT_NE(running, nullptr);
    std::vector<IArtifact*> claim{running->Artifact()};
    // Taken before the claim, which ends the operation; the same artifact object must then turn up
    // in the inventory.
    IArtifact* result = running->Artifact();
    Foundry.ClaimAllMergedItems(&claim);
    EXPECT_EQ(Foundry.MergeInProgress().size(), 1u);
    EXPECT_TRUE(Foundry.AvailableArtifacts().empty());
    EXPECT_FALSE(m_Errors.Take().empty());

    Advance(600.0);
    Foundry.ClaimAllMergedItems(&claim);
    Foundry.ClaimAllMergedItems(&claim);
    EXPECT_TRUE(Foundry.MergeInProgress().empty());
    ASSERT_EQ(Foundry.AvailableArtifacts().size(), 1u);
    EXPECT_EQ(Foundry.AvailableArtifacts()[0], result);
    EXPECT_EQ(result->Count(), 1);
    EXPECT_TRUE(World.ArtifactsMerge.empty());
    EXPECT_EQ(World.Artifacts.size(), 1u);
}

TEST_F(ArtifactMergeTest, ANewPreparationDrawsANewResultPriceAndId)
{
    const std::vector<IArtifact*> bucket = Bucket("Anchor", 0);
    Value = 0.1f;
    ArtifactMergeOperation* first = Foundry.PrepareMerge(bucket);
    // ID and cost are copied out because the operation is reused below, after which first would
    // show the second draw's values.
    const int32_t firstId = first->Artifact()->ID();
    const double firstCost = first->Cost().Amount().ToDouble();
    first->Invalidate();
    Value = 0.96f;
    ArtifactMergeOperation* second = Foundry.PrepareMerge(bucket);
    EXPECT_NE(second->Artifact()->ID(), firstId);
    EXPECT_NE(second->Cost().Amount().ToDouble(), firstCost);
    EXPECT_EQ(second->Artifact()->Settings()->Assignment, AssignmentType::Stable);
    // The invalidated one went back to the pool and was taken again.
    EXPECT_EQ(first, second);
}

// A second foundry over the same world stands for the restarted game. It resumes the merge it can
// load and leaves the record with unknown settings in the save instead of dropping it.
TEST_F(ArtifactMergeTest, ARestartKeepsRunningMergesAndTheUnloadableOnes)
{
    ArtifactMergeOperation* running = Start(Bucket("Anchor", 0));
    ASSERT_NE(running, nullptr);
    const int32_t id = running->Artifact()->ID();
    DataArtifact unknown = World.ArtifactsMerge[0];
    unknown.SettingsId = Ostrel::Shared::SettingsID("Artifact.Gone");
    unknown.Id = 999;
    World.ArtifactsMerge.push_back(unknown);

    Ostrel::Game::ArtifactManager restarted{
        World, ArtifactMerge::Sources{[this] { return Now; }, [] { return 0.5f; }}};
    restarted.GameInit();
    Town& town = StartedTown(20);
    restarted.GameStart(*town.Port);
    ASSERT_EQ(restarted.MergeInProgress().size(), 1u);
    EXPECT_EQ(restarted.MergeInProgress()[0]->Artifact()->ID(), id);
    // The clock has not moved since the start, so the saved end time gives back the full 599 s.
    EXPECT_NEAR(restarted.MergeInProgress()[0]->RemainingTime(), 599.0, 1e-6);
    EXPECT_FALSE(m_Errors.Take().empty());
    Advance(600.0);
    // A null list claims all completed merges.
    restarted.ClaimAllMergedItems(nullptr);
    ASSERT_EQ(World.ArtifactsMerge.size(), 1u);
    EXPECT_EQ(World.ArtifactsMerge[0].Id, 999);
    EXPECT_EQ(restarted.AvailableArtifacts().size(), 1u);
}

// With no row there is no price or duration to draw from, so the result is null, an error is
// logged and the stack keeps its three pieces.
TEST_F(ArtifactMergeTest, AMergeTableWithoutRowsPreparesNothing)
{
    Generic().ItemMergeSetup = GenericSettings::ItemMerge{};
    EXPECT_EQ(Foundry.PrepareMerge(Bucket("Anchor", 0)), nullptr);
    EXPECT_FALSE(m_Errors.Take().empty());
    EXPECT_EQ(Foundry.AvailableArtifacts()[0]->Count(), 3);
    EXPECT_EQ(Foundry.PrepareMerge(std::vector<IArtifact*>(2, Foundry.AvailableArtifacts()[0])), nullptr);
}

} // namespace
} // namespace FeaturesTest
