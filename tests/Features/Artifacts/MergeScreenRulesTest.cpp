/*
 * Checks the rules behind the merge screen without building the screen: sorting free stacks into
 * one bucket per rank, moving the selected rank, and pricing missing coal in gems. Fill has to run
 * first, because the buckets, counts and selection are derived from the list it is given. The
 * pricing is a static function that depends on its arguments alone.
 */
#include "Features/FeaturesFixture.h"

#include "Features/Artifacts/MergeScreenRules.h"

#include <gtest/gtest.h>

namespace FeaturesTest
{
namespace
{

class MergeScreenRulesTest : public FeaturesFixture
{
protected:
    // A free stack of count pieces of the type and rank.
    IArtifact* Stack(std::string_view name, int32_t rank, int32_t count)
    {
        IArtifact* stack = nullptr;
        for (int32_t i = 0; i < count; ++i)
            stack = Registered(name, rank);
        return stack;
    }

    MergeScreenRules Rules;
};

// Five Anchors give three entries, as many as one merge can use, while the count still says 5 + 1
// = 6.
TEST_F(MergeScreenRulesTest, AStackFillsItsBucketAtMostThreeTimesAndCountsEveryPiece)
{
    IArtifact* five = Stack("Anchor", 2, 5);
    IArtifact* one = Stack("Rake", 2, 1);
    EXPECT_EQ(Rules.Fill(Inventory.AvailableArtifacts()), 1);
    EXPECT_EQ(Rules.Bucket(2), (std::vector<IArtifact*>{five, five, five, one}));
    EXPECT_EQ(Rules.Count(2), 6);
    EXPECT_EQ(Rules.CurrentRank(), 2);
    EXPECT_EQ(Rules.MaxItemRank(), 2);
}

// Ranks 1 and 3 count as filled, so Fill returns 2; the three pieces of rank 6 do not count, as
// that rank cannot be merged further.
TEST_F(MergeScreenRulesTest, TheSelectionLandsOnARankWithPiecesAndStepsOverEmptyOnes)
{
    Stack("Anchor", 1, 3);
    Stack("Hoe", 3, 1);
    Stack("Whip", 6, 3);
    Rules.SetCurrentRank(4);
    EXPECT_EQ(Rules.Fill(Inventory.AvailableArtifacts()), 2);
    EXPECT_EQ(Rules.CurrentRank(), 1);
    // Steps over the empty rank 2. The next step right wraps from 3 to 1, and a step left wraps
    // back to 3.
    Rules.StepRight();
    EXPECT_EQ(Rules.CurrentRank(), 3);
    // Seen from rank 3, rank 1 has the three pieces a merge needs.
    EXPECT_TRUE(Rules.OtherRankMergeable());
    Rules.StepRight();
    EXPECT_EQ(Rules.CurrentRank(), 1);
    Rules.StepLeft();
    EXPECT_EQ(Rules.CurrentRank(), 3);
    // A rank outside the range falls back to 0, even though rank 0 holds nothing.
    Rules.SetCurrentRank(9);
    EXPECT_EQ(Rules.CurrentRank(), 0);
}

// The missing coal is turned into production seconds, and those into gems. With the shipped values
// 1800 s cost 1800 / 300 + 1 = 7. For 86400 s the first 3600 s cost 12 and the other 82800 s cost
// 138, which makes 151 with the extra one. One second more passes the limit and gives -1, meaning
// no price.
TEST_F(MergeScreenRulesTest, MissingCoalIsPricedByTheTimeToProduceIt)
{
    GenericSettings code;
    GenericSettings shipped;
    shipped.SecsPer1HardCurrency_CoalMissing_2 = 300.0;
    shipped.SecsPerCoalMissing_2_TimeLimit = 3600.0;
    shipped.SecsPer1HardCurrency_CoalMissing_3 = 600.0;
    shipped.MaxCoalMissingSeconds = 86400.0;
    struct Case
    {
        const GenericSettings* settings;
        double missingSeconds;
        double gems;
    };
    for (const Case& c :
         {Case{&code, 120.0, 1.0}, Case{&code, 600.0, 3.0}, Case{&code, 1800.0, 13.0}, Case{&code, 2e9, -1.0},
          Case{&shipped, 1800.0, 7.0}, Case{&shipped, 86400.0, 151.0}, Case{&shipped, 86401.0, -1.0}})
    {
        // Starts as invalid so that the check below proves the call filled it in, also when there
        // is no price.
        Currency missing = Currency::Invalid();
        // 1 coal a second, and 50 coal owned.
        const Currency price = MergeScreenRules::PriceForMissingCoal(
            Currency::Coal(c.missingSeconds + 50.0), LargeNumber(50), LargeNumber(1), *c.settings, missing);
        EXPECT_EQ(price, Currency::Hard(c.gems)) << c.missingSeconds;
        EXPECT_EQ(missing, Currency::Coal(c.missingSeconds)) << c.missingSeconds;
    }
    Currency missing = Currency::Invalid();
    // Owning more than the cost gives zero for both results, not a negative amount.
    EXPECT_EQ(MergeScreenRules::PriceForMissingCoal(Currency::Coal(40), LargeNumber(50), LargeNumber(1), code,
                                                    missing),
              Currency::Hard(0));
    EXPECT_EQ(missing, Currency::Coal(0));
    EXPECT_EQ(MergeScreenRules::PriceForMissingCoal(Currency::Soft(400), LargeNumber(50), LargeNumber(1),
                                                    code, missing),
              Currency::Hard(0));
    // Without coal production the missing amount counts as seconds.
    EXPECT_EQ(MergeScreenRules::PriceForMissingCoal(Currency::Coal(650), LargeNumber(50), LargeNumber(0),
                                                    code, missing),
              Currency::Hard(3));
}

} // namespace
} // namespace FeaturesTest
