// The reward model: which kind a definition makes, whether it is valid, what each card carries,
// and the fame scaling.
#include "RewardFixture.h"

#include "Simulation/Meta/BasicArtifactManager.h"

#include <gtest/gtest.h>
#include <string>
#include <typeinfo>

namespace RewardTest
{
namespace
{

// The tests go from a definition, through Make or a constructor, to a reward, and then read its
// kind, amounts, icon and text numbers. Nothing is claimed here, so only the host's rates, rank
// and artifact manager matter and its grant lists stay empty.
class GeneralRewardTest : public RewardFixture
{
};

// The name of the reward's kind, as the grant tells it apart.
std::string KindOf(const GeneralReward* reward)
{
    // Null is a normal result of Make for a definition that sets no usable kind, so it gets a name
    // of its own.
    if (reward == nullptr)
        return "none";
    if (dynamic_cast<const RewardMultiplier*>(reward))
        return "multiplier";
    if (dynamic_cast<const RewardArtifact*>(reward))
        return "artifact";
    if (dynamic_cast<const RewardBooster*>(reward))
        return "booster";
    // Both production kinds are asked for before the plain currency, so a reward that is also a
    // RewardCurrency is still named after its narrower kind.
    if (dynamic_cast<const RewardCurrencyPort*>(reward))
        return "port coins";
    if (dynamic_cast<const RewardCurrencyWorld*>(reward))
        return "world coins";
    if (dynamic_cast<const RewardCurrency*>(reward))
        return "currency";
    if (dynamic_cast<const RewardBlueprint*>(reward))
        return "blueprint";
    if (dynamic_cast<const RewardFame*>(reward))
        return "fame";
    // Reached by a kind that is not listed above. The dereferenced pointer gives the object's real
    // type, so the failed comparison names it.
    return typeid(*reward).name();
}

// The kind made and the validity are separate answers. A negative amount makes no reward and yet
// counts as valid, while parts without a ship make a blueprint and count as invalid, so neither
// can be worked out from the other.
struct CreationCase
{
    const char* name;
    GeneralRewardDefinition definition;
    const char* kind;
    bool valid;
};

// Lets a case fill in its definition inside the parameter list. It takes a plain function pointer,
// so only lambdas without captures fit.
GeneralRewardDefinition With(void (*set)(GeneralRewardDefinition&))
{
    GeneralRewardDefinition definition;
    set(definition);
    return definition;
}

class CreationTest : public GeneralRewardTest, public testing::WithParamInterface<CreationCase>
{
};

TEST_P(CreationTest, TheFirstKindSetWinsWhateverElseIsSet)
{
    const CreationCase& test = GetParam();
    const std::unique_ptr<GeneralReward> reward = Make(test.definition, Host);
    EXPECT_EQ(KindOf(reward.get()), test.kind);
    EXPECT_EQ(test.definition.IsValid(), test.valid);
}

// The first six cases set two kinds at once; the one named first in the case wins, and none of the
// six is valid. PortBeforeWorldCoins, for example, sets 60 and 30 seconds and gets port coins. The
// others set one kind, half of one, or nothing.
INSTANTIATE_TEST_SUITE_P(
    Definitions, CreationTest,
    testing::Values(
        CreationCase{"MultiplierBeforeFame",
                     With([](GeneralRewardDefinition& d) { d.Multiplier = 2, d.Fame = 5; }), "multiplier",
                     false},
        CreationCase{
            "BoosterBeforeProduction",
            With([](GeneralRewardDefinition& d)
                 { d.Booster = Ostrel::Shared::SettingsID("Booster.Time2"), d.PortProduction = 60.0f; }),
            "booster", false},
        CreationCase{
            "PortBeforeWorldCoins",
            With([](GeneralRewardDefinition& d) { d.PortProduction = 60.0f, d.WorldProduction = 30.0f; }),
            "port coins", false},
        CreationCase{"WorldCoinsBeforeCurrency",
                     With([](GeneralRewardDefinition& d)
                          { d.WorldProduction = 30.0f, d.Currency = Currency::Hard(LargeNumber(5)); }),
                     "world coins", false},
        CreationCase{"CurrencyBeforeBlueprint",
                     With(
                         [](GeneralRewardDefinition& d)
                         {
                             // A ship alone makes no blueprint, so the parts are set as well;
                             // without them the currency would have no rival here.
                             d.Currency = Currency::Hard(LargeNumber(5)),
                             d.BlueprintID = Ostrel::Shared::SettingsID("Ship.Gold"), d.BlueprintParts = 3;
                         }),
                     "currency", false},
        CreationCase{"BlueprintBeforeFame",
                     With(
                         [](GeneralRewardDefinition& d) {
                             d.BlueprintID = Ostrel::Shared::SettingsID("Ship.Gold"), d.BlueprintParts = 3,
                             d.Fame = 10;
                         }),
                     "blueprint", false},
        CreationCase{"AnInvalidCurrencyIsStillMade",
                     With([](GeneralRewardDefinition& d)
                          { d.Currency = Currency(E_Currency::Invalid, LargeNumber(5)); }),
                     "currency", false},
        CreationCase{"ANegativeAmountMakesNothing",
                     With([](GeneralRewardDefinition& d) { d.Currency = Currency::Hard(LargeNumber(-5)); }),
                     "none", true},
        CreationCase{
            "AShipWithoutPartsMakesNothing",
            With([](GeneralRewardDefinition& d) { d.BlueprintID = Ostrel::Shared::SettingsID("Ship.Gold"); }),
            "none", false},
        CreationCase{"PartsWithoutAShipAreNotValid",
                     With([](GeneralRewardDefinition& d) { d.BlueprintParts = 3; }), "blueprint", false},
        CreationCase{"OneFame", With([](GeneralRewardDefinition& d) { d.Fame = 10; }), "fame", true},
        CreationCase{"Nothing", GeneralRewardDefinition(), "none", false}),
    [](const testing::TestParamInfo<CreationCase>& info) { return std::string(info.param.name); });

// The reward fills in the missing ship without reporting an error. The fixture's SetUp writes
// settings for exactly this ship, and the icon is its big sprite, so the names and paths in both
// places have to match.
TEST_F(GeneralRewardTest, ABlueprintWithoutAShipIsTheDefaultShipWithItsPicture)
{
    GeneralRewardDefinition definition;
    definition.BlueprintParts = 3;
    const auto reward = Make(definition, Host);
    const auto* blueprint = dynamic_cast<const RewardBlueprint*>(reward.get());
    ASSERT_NE(blueprint, nullptr);
    EXPECT_EQ(blueprint->Blueprint().ToString(), "Ship.001_Exc_001");
    EXPECT_EQ(blueprint->Count(), 3);
    EXPECT_EQ(blueprint->Icon(), "Art/Ships/Exc_001");
    EXPECT_TRUE(m_Errors.Take().empty());
}

TEST_F(GeneralRewardTest, ProductionCoinsAreCoinsOfTheirTownOrNoneAndKeepTheirSeconds)
{
    GeneralRewardDefinition port;
    port.PortProduction = 60.0f;
    GeneralRewardDefinition world;
    world.WorldProduction = 30.0f;
    Town& town = AddTown("Port.Coal", 1);
    // The amounts are worked out at creation, so the rates have to be set before Make: 5 x 60 =
    // 300 for the town and 7 x 30 = 210 for the world.
    Host.PortRate = LargeNumber(5);
    Host.WorldRate = LargeNumber(7);

    const auto inTown = Make(port, Host, town.Port.get());
    const auto nowhere = Make(port, Host);
    const auto everywhere = Make(world, Host);
    const auto* coins = dynamic_cast<const RewardCurrencyPort*>(inTown.get());
    const auto* none = dynamic_cast<const RewardCurrencyPort*>(nowhere.get());
    const auto* best = dynamic_cast<const RewardCurrencyWorld*>(everywhere.get());
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(none, nullptr);
    ASSERT_NE(best, nullptr);
    // Coins even in a coal town.
    EXPECT_EQ(coins->Currency(), Currency::Soft(LargeNumber(300)));
    EXPECT_TRUE(none->Currency().Amount().IsZero());
    // The zero above comes from the missing town; the seconds are kept so that a refresh can size
    // the coins later.
    EXPECT_FLOAT_EQ(none->Multiplier(), 60.0f);
    EXPECT_EQ(best->Currency(), Currency::Soft(LargeNumber(210)));
    EXPECT_FLOAT_EQ(best->Multiplier(), 30.0f);
}

TEST_F(GeneralRewardTest, EachCardCarriesItsPictureAndTexts)
{
    Generic().IconRewardMultiplier = "Art/Icons/RewardMultiplier";
    Generic().IconRewardFame = "Art/Icons/Fame";
    Generic().m_HardCurrency = "Art/Icons/Gem";
    Generic().m_HardCurrencyName = 10030002;
    const auto multiplier = Make(Multiplier(2), Host);
    const auto gems = Make(Gems(5), Host);
    const auto fame = Make(Fame(10), Host);
    GeneralRewardDefinition boosterDefinition;
    boosterDefinition.Booster = Ostrel::Shared::SettingsID("Booster.Town2x");
    const auto booster = Make(boosterDefinition, Host);
    // The rows hold plain pointers into the unique_ptr variables above, which live until the end
    // of the test. The text columns expect -1 for some kinds and 0 for others, so the two are not
    // interchangeable.
    const struct
    {
        const char* name;
        const GeneralReward* reward;
        std::string icon;
        int32_t title;
        int32_t description;
    } cases[] = {
        {"multiplier", multiplier.get(), "Art/Icons/RewardMultiplier", -1, -1},
        {"gems", gems.get(), "Art/Icons/Gem", 10030002, 0},
        {"fame", fame.get(), "Art/Icons/Fame", 10041013, -1},
        {"booster", booster.get(), BoosterOf("Booster.Town2x").m_Sprites.m_Big, 0,
         BoosterOf("Booster.Town2x").EffectDescription},
    };
    for (const auto& test : cases)
    {
        ASSERT_NE(test.reward, nullptr) << test.name;
        EXPECT_EQ(test.reward->Icon(), test.icon) << test.name;
        EXPECT_EQ(test.reward->NameTextID(), test.title) << test.name;
        EXPECT_EQ(test.reward->DescriptionTextID(), test.description) << test.name;
    }
    const auto* made = dynamic_cast<const RewardBooster*>(booster.get());
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->Booster(), nullptr);
    EXPECT_FALSE(made->Booster()->IsActive()) << "a booster reward waits for its grant";
    EXPECT_EQ(made->Count(), 1);
}

TEST_F(GeneralRewardTest, AnArtifactRewardWithoutAnInventoryIsNoRewardAndSaysWhy)
{
    GeneralRewardDefinition definition;
    definition.ArtifactLevel = 1;
    // The host has a manager here, but a freshly made one. For a level 1 artifact Make then
    // returns null and reports exactly one error.
    BasicArtifactManager none;
    Host.ArtifactManager = &none;
    EXPECT_EQ(Make(definition, Host), nullptr);
    EXPECT_EQ(m_Errors.Take().size(), 1u);
}

struct FameCase
{
    const char* name;
    int32_t maxRank;
    float multiplier;
    int32_t rank;
    int32_t authored;
    int32_t shown;
};

class FameScalingTest : public GeneralRewardTest, public testing::WithParamInterface<FameCase>
{
};

TEST_P(FameScalingTest, FameGrowsWithTheRankInStepsOfFive)
{
    const FameCase& test = GetParam();
    Generic().PrestigeRewardMaxRank = test.maxRank;
    Generic().PrestigeRewardMaxRankMultiplier = test.multiplier;
    EXPECT_EQ(RewardFame::RecomputePublicValue(test.authored, test.rank), test.shown);
    // The constructor scales the value but keeps the authored number. Multiplying a reward works
    // on the authored one, which avoids scaling and rounding twice.
    const RewardFame fame(test.authored, test.rank);
    EXPECT_EQ(fame.Value(), test.shown);
    EXPECT_EQ(fame.InternalValue(), test.authored);
}

// The factor is 1 + (multiplier - 1) x rank / maxRank, and the result goes up to the next multiple
// of 5, with 1000 as the top. Rank 5 of 10 with 3 gives a factor of 2, so 7 becomes 14 and shows
// 15. Rank 0 counts as 1: 10 x 1.1 = 11 shows 15, where an unscaled 10 would have shown 10. Rank
// 40 is taken as 10, so 10 x 3 = 30, and 600 x 2 = 1200 is cut to 1000.
INSTANTIATE_TEST_SUITE_P(Ranks, FameScalingTest,
                         testing::Values(FameCase{"HalfwayDoublesSevenToFifteen", 10, 3.0f, 5, 7, 15},
                                         FameCase{"OneAtTheFirstRankIsFive", 10, 2.0f, 1, 1, 5},
                                         FameCase{"AtMostAThousand", 10, 2.0f, 10, 600, 1000},
                                         FameCase{"ARankBeyondTheMaximumCountsAsIt", 10, 3.0f, 40, 10, 30},
                                         FameCase{"RankZeroCountsAsTheFirst", 10, 2.0f, 0, 10, 15}),
                         [](const testing::TestParamInfo<FameCase>& info)
                         { return std::string(info.param.name); });

} // namespace
} // namespace RewardTest
