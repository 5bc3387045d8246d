/*
 * Drives a SimUnit through loading, buying levels, boosters, artifacts and captains against test
 * services and a clock the test moves. The fixture holds the setup, the upgrade and star rows, the
 * saved record and the town statistics; MakeUnit joins them into a loaded unit. A purchase or a
 * booster change first marks the unit dirty, and the next GameUpdate turns it into new level data,
 * so most tests act, update and then look. Rows and initial values have to be set before MakeUnit,
 * because the unit's level data are computed there.
 */
#include "Simulation/Units/SimUnit.h"

#include "SimFixture.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Data/DataObject.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/SimIdHelper.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Stats/Statistics.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Ostrel::Game;
using Ostrel::Shared::SettingsID;

namespace
{

// A unit of the production's formula that counts its reactions.
class TestUnit final : public SimUnit
{
public:
    using SimUnit::SimUnit;

    // Lets a test switch the price off for one unit after it was made.
    bool UpgradeForFree() const override { return Free; }
    void ManualActivation() override {}
    void ManualCargoBoost() override {}

    bool Free = false;
    int32_t Reactions = 0;

protected:
    // Fills both records in one go: the data of the level itself and those of the level after it,
    // which the base class keeps as current and next.
    void ComputeData(::SimData& current, ::SimData& next, int32_t level) override
    {
        current = SimUtils::ComputeProductionSimData(Settings(), level);
        next = SimUtils::ComputeProductionSimData(Settings(), level + 1);
    }
    void ApplyBooster(const Booster& booster, SimUnitData& data) override
    {
        booster.Apply(data, AssignmentType::Production);
    }
    // Counts the calls, so a test can tell one application of level data from several.
    void OnLevelDataChangedInternal(int32_t) override { ++Reactions; }
};

// A captain with a fixed number of slots. That number limits how many artifacts and manual
// boosters the unit can hold.
class TestCaptain final : public ICaptain
{
public:
    explicit TestCaptain(int32_t slots) : m_Slots(slots) {}
    int32_t Slots() const override { return m_Slots; }
    const Ostrel::Shared::SettingsID& SettingsID() const override { return m_ID; }

private:
    int32_t m_Slots;
    Ostrel::Shared::SettingsID m_ID{"Captain.Anna"};
};

class TestArtifact final : public IArtifact
{
public:
    // Settings and booster are borrowed pointers and may both be null; the test keeps what they
    // point to alive for as long as the artifact is in use.
    TestArtifact(const ArtifactSettings* settings, std::string id, int32_t rank, ::Booster* booster)
        : m_Settings(settings), m_ID(std::move(id)), m_Rank(rank), m_Booster(booster)
    {
    }
    const ArtifactSettings* Settings() const override { return m_Settings; }
    const Ostrel::Shared::SettingsID& SettingsID() const override { return m_ID; }
    int32_t Rank() const override { return m_Rank; }
    ::Booster* Booster() const override { return m_Booster; }
    bool IsSameTypeAndRank(const ArtifactSettings* settings, int32_t rank) const override
    {
        // A negative rank matches whatever rank the artifact has; otherwise the rank must be
        // equal. With rank 2, a search for -1 finds it and one for 3 does not.
        return settings == m_Settings && (rank < 0 || rank == m_Rank);
    }
    int32_t ID() const override { return 0; }
    int32_t Count() const override { return 1; }
    void AddCount(int32_t) override {}
    bool IsRegistered() const override { return true; }
    bool IsAssigned() const override { return false; }

private:
    const ArtifactSettings* m_Settings;
    Ostrel::Shared::SettingsID m_ID;
    int32_t m_Rank;
    ::Booster* m_Booster;
};

class SimUnitTest : public SimTests::SimFixture
{
protected:
    void SetUp() override
    {
        // The base class installs the balances, purchases, analytics and clock, so it runs before
        // the unit's own data are prepared.
        SimFixture::SetUp();
        m_Setup->InitValues->MaxLevel = 20;
        m_Setup->InitValues->ValuePerSec = LargeNumber(10);
        m_Setup->InitValues->Cost = Currency::Soft(LargeNumber(100));
        // One default row, which raises output and price by five percent a level: 100 at level 1,
        // 105 at level 2.
        m_Upgrades.push_back({});
        m_Record.Statistics = &m_Town;
        m_Record.LinkSave(&m_Saves);
        // SimUnit::OnPlayerHelp is called without a unit, so it has to reach the town's counters
        // through this global.
        GameServices::SetActiveTownStatistics(&m_Town);
        // Collects the artifacts handed over for saving, so a test can check which one it was.
        GameServices::SetArtifactSaver([this](IArtifact& artifact) { m_Saved.push_back(&artifact); });
    }

    // Appends a star to the fixture's rows; the setup sees it at the next MakeUnit. A reward of 1
    // is a minor star, the rewards of 2 used here are big ones.
    void AddStar(int32_t level, int32_t reward)
    {
        StarBonus& star = m_Stars.emplace_back();
        star.LevelToAchieve = level;
        star.StarsReward = reward;
    }

    // A unit at level (saved and applied as when loading).
    std::unique_ptr<TestUnit> MakeUnit(int32_t level = 1)
    {
        // The rows are handed over anew for each unit, since adding to the vectors may have moved
        // their storage.
        m_Setup->UpgradeProgress = m_Upgrades;
        m_Setup->StarBonus = m_Stars;
        // The saved level must be in the record before GameInit, which reads it. The record is
        // shared by the units of a test, so a second MakeUnit also sets it back.
        m_Record.Level = level;
        auto unit = std::make_unique<TestUnit>(m_Setup, UNIT_ID, m_Record, 10);
        unit->GameInit();
        return unit;
    }

    // The price of going from this level to the next, computed without a unit. CostAt(2) is 100 x
    // 1.05 = 105.
    Currency CostAt(int32_t level) const
    {
        return SimUtils::ComputeProductionSimData(*m_Setup, level).NextLevelCost;
    }

    // A MoneyIncome booster of value 1 adds the whole base output once more, so the tests expect
    // 10 to become 20.
    BoosterSettings BoosterKind(BoosterType type, double value, double duration)
    {
        BoosterSettings settings;
        settings.Type = type;
        settings.Value = value;
        settings.DurationInSeconds = duration;
        settings.CooldownInSeconds = 30;
        return settings;
    }

    static constexpr int32_t UNIT_ID = 4099; // the third dock of the first town
    std::shared_ptr<ProductionSetup> m_Setup = std::make_shared<ProductionSetup>();
    std::vector<UpgradeProgress> m_Upgrades;
    std::vector<StarBonus> m_Stars;
    ::Statistics m_World;
    ::Statistics m_Town{&m_World};
    DataObject m_Record;
    // Borrowed pointers to the tests' local artifacts.
    std::vector<IArtifact*> m_Saved;
};

// The unit is built without GameInit, so it has no level data and its prices are invalid. The
// balance of 1000 would cover the price of 100, which shows that the refusal does not come from a
// lack of money.
TEST_F(SimUnitTest, NothingCanBeBoughtBeforeTheLevelDataExist)
{
    SetBalance(E_Currency::Soft, 1000);
    m_Setup->UpgradeProgress = m_Upgrades;
    TestUnit unit(m_Setup, UNIT_ID, m_Record, 10);
    EXPECT_FALSE(unit.CanUpgrade());
    EXPECT_TRUE(unit.UpgradeCost().Equals(Currency::Invalid()));
    EXPECT_TRUE(unit.DoubleUpgradeCost().Equals(Currency::Invalid()));
    unit.Upgrade();
    // -1 means that no level is waiting.
    EXPECT_EQ(unit.RequestedLevel(), -1);
    EXPECT_EQ(Balance(E_Currency::Soft), LargeNumber(1000));
}

// Builds the unit by hand instead of through MakeUnit, because the subscription must exist before
// GameInit raises the event. Loading must not look like a level-up: no save request, no counted
// upgrade and no analytics event.
TEST_F(SimUnitTest, LoadingAppliesTheSavedLevelWithoutSavingOrCounting)
{
    int32_t raised = 0;
    m_Setup->UpgradeProgress = m_Upgrades;
    m_Record.Level = 5;
    TestUnit unit(m_Setup, UNIT_ID, m_Record, 10);
    unit.OnLevelDataChanged.Subscribe([&raised](int32_t level) { raised = level; });
    unit.GameInit();
    EXPECT_EQ(unit.Level(), 5);
    EXPECT_EQ(raised, 5);
    EXPECT_EQ(unit.Reactions, 1);
    EXPECT_EQ(m_Saves.Requests, 0);
    EXPECT_EQ(m_Town.Upgrades.Value(), 0);
    EXPECT_TRUE(m_Analytics->Events().empty());
}

// Money and level move at different times. Upgrade takes the price at once, 1000 - 100 = 900, and
// notes level 2 as requested; the update then raises the level, clears the request, writes the
// record, counts, saves and reports.
TEST_F(SimUnitTest, ABoughtLevelIsAppliedAtTheNextUpdate)
{
    SetBalance(E_Currency::Soft, 1000);
    auto unit = MakeUnit();
    unit->Upgrade();
    EXPECT_EQ(Balance(E_Currency::Soft), LargeNumber(900));
    EXPECT_EQ(unit->Level(), 1);
    EXPECT_EQ(unit->RequestedLevel(), 2);
    EXPECT_TRUE(unit->Dirty());
    ASSERT_EQ(m_User->Changes().size(), 1u);
    // The reason given for the payment carries the printed id of the unit, and 4099 prints as
    // DOCK.3.
    EXPECT_EQ(m_User->Changes()[0].Text, "Upgrade:DOCK.3");

    unit->GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(unit->Level(), 2);
    EXPECT_EQ(unit->RequestedLevel(), -1);
    EXPECT_EQ(m_Record.Level, 2);
    EXPECT_EQ(m_Town.Upgrades.Value(), 1);
    // The town was created with the world as its parent, so a count in the town arrives there too.
    EXPECT_EQ(m_World.Upgrades.Value(), 1);
    EXPECT_EQ(m_Saves.Requests, 1);
    ASSERT_EQ(m_Analytics->Events().size(), 1u);
    // The first text stays empty because the unit has no captain; with one it would hold the
    // captain's id.
    EXPECT_EQ(m_Analytics->Events()[0], (RecordingAnalytics::Event{"ObjectLevelUp", UNIT_ID, 2, "", "", 0}));
}

TEST_F(SimUnitTest, TheGlobalPriceModifierScalesThePrice)
{
    // Set before the unit is made, so that it is in place when the price is computed: 100 x 2 =
    // 200.
    GameServices::SetGlobalSoftPriceModifier(2.0);
    auto unit = MakeUnit();
    EXPECT_TRUE(unit->UpgradeCost().Equals(Currency::Soft(LargeNumber(200))));
}

TEST_F(SimUnitTest, TwoPurchasesBeforeTheUpdateNeverPayTwiceForOneLevel)
{
    SetBalance(E_Currency::Soft, 1000);
    auto unit = MakeUnit();
    unit->Upgrade();
    unit->Upgrade(); // refused before it pays: a bought level is waiting
    // A waiting level blocks the double purchase as well, and here it does not fall back to buying
    // one level.
    EXPECT_FALSE(unit->DoubleUpgrade());
    EXPECT_EQ(Balance(E_Currency::Soft), LargeNumber(900));
    unit->GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(unit->Level(), 2);
    unit->Upgrade(); // the next level may be bought again
    unit->GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(unit->Level(), 3);
    // The second level costs CostAt(2) = 105, which leaves 795.
    EXPECT_EQ(Balance(E_Currency::Soft), LargeNumber(900) - CostAt(2).Amount());
}

// A price in hard currency has to be confirmed, and AnswerLater leaves that question open. While
// it is open, a second Upgrade must not ask again; otherwise both answers would charge and the
// balance would end at 80 instead of 90.
TEST_F(SimUnitTest, TwoPurchasesWaitingForConfirmationPayOnce)
{
    m_Setup->InitValues->Cost = Currency::Hard(LargeNumber(10));
    SetBalance(E_Currency::Hard, 100);
    m_Purchases->AnswerLater = true;
    auto unit = MakeUnit();
    unit->Upgrade();
    unit->Upgrade();
    EXPECT_EQ(m_Purchases->ConfirmRequests.size(), 1u);
    m_Purchases->AnswerPending();
    EXPECT_EQ(Balance(E_Currency::Hard), LargeNumber(90));
    unit->GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(unit->Level(), 2);
}

// Covers two ways to fail: too little money (50 against a price of 100) and a declined
// confirmation. Both must leave no requested level behind, and the decline must also end the
// waiting state, or the unit could not be upgraded again.
TEST_F(SimUnitTest, AFailedPurchaseChangesNothing)
{
    SetBalance(E_Currency::Soft, 50);
    auto unit = MakeUnit();
    EXPECT_FALSE(unit->CanUpgrade());
    unit->Upgrade();
    EXPECT_EQ(unit->RequestedLevel(), -1);
    EXPECT_FALSE(unit->Dirty());

    // Changes the price for the unit made below; the first unit already has its level data.
    m_Setup->InitValues->Cost = Currency::Hard(LargeNumber(10));
    SetBalance(E_Currency::Hard, 100);
    m_Purchases->Confirm = false;
    auto gemUnit = MakeUnit();
    gemUnit->Upgrade();
    EXPECT_EQ(gemUnit->RequestedLevel(), -1);
    m_Purchases->Confirm = true;
    gemUnit->Upgrade(); // the declined purchase no longer waits
    EXPECT_EQ(gemUnit->RequestedLevel(), 2);
}

TEST_F(SimUnitTest, AFreeLevelCostsNothing)
{
    auto unit = MakeUnit();
    unit->Free = true;
    EXPECT_TRUE(unit->CanUpgrade());
    unit->Upgrade();
    unit->GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(unit->Level(), 2);
    // A free level skips the payment altogether, so there is not even a balance change of zero.
    EXPECT_TRUE(m_User->Changes().empty());
}

// The unit is destroyed while its purchase still waits for an answer. The answer is delivered and
// the purchase service takes the 10, but the callback must not touch the destroyed unit.
TEST_F(SimUnitTest, AnAnswerAfterTheUnitIsGoneIsIgnored)
{
    m_Setup->InitValues->Cost = Currency::Hard(LargeNumber(10));
    SetBalance(E_Currency::Hard, 100);
    m_Purchases->AnswerLater = true;
    auto unit = MakeUnit();
    unit->Upgrade();
    unit.reset();
    EXPECT_EQ(m_Purchases->AnswerPending(), 1u);
    EXPECT_EQ(Balance(E_Currency::Hard), LargeNumber(90));
}

// One starting position for DoubleUpgrade. Started is the expected answer, LevelAfter the level
// after one update; where Started is false, one level is bought instead, so LevelAfter is Level +
// 1.
struct DoubleCase
{
    const char* Name;
    int32_t Level;
    std::vector<std::pair<int32_t, int32_t>> Stars; // level, stars rewarded
    double Balance;
    bool Started;
    int32_t LevelAfter;
};

// Two levels are bought together only if both stay below the maximum and meet no star, a big star
// lies further up and the money covers both. From level 5 with a big star at 15 the unit reaches
// 7; with a star at 6 or 7 it stops at 6. With 150 the price of 121.55 for level 6 is covered, but
// not the 249.18 for both levels.
TEST_F(SimUnitTest, DoubleUpgradeNeverSkipsAStar)
{
    const DoubleCase cases[] = {
        {"near the maximum", 19, {{30, 2}}, 1e9, false, 20},
        {"minor star two up", 5, {{7, 1}, {15, 2}}, 1e9, false, 6},
        {"minor star one up", 5, {{6, 1}, {15, 2}}, 1e9, false, 6},
        {"big star two up", 5, {{7, 2}}, 1e9, false, 6},
        {"no big star left", 5, {{3, 2}}, 1e9, false, 6},
        {"free way to a far big star", 5, {{3, 1}, {15, 2}}, 1e9, true, 7},
        {"money for one level only", 5, {{15, 2}}, 150, false, 6},
    };
    for (const DoubleCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The stars belong to one case; without this the next case would also see those of the
        // earlier ones.
        m_Stars.clear();
        for (auto [level, reward] : c.Stars)
            AddStar(level, reward);
        SetBalance(E_Currency::Soft, c.Balance);
        auto unit = MakeUnit(c.Level);
        // Read before the purchase, because the update moves the unit on to the prices of its new
        // level.
        const LargeNumber expectedCost =
            c.Started ? unit->DoubleUpgradeCost().Amount() : unit->UpgradeCost().Amount();
        EXPECT_EQ(unit->DoubleUpgrade(), c.Started);
        unit->GameUpdate(0.1f, 0.1f);
        EXPECT_EQ(unit->Level(), c.LevelAfter);
        EXPECT_EQ(Balance(E_Currency::Soft), LargeNumber(c.Balance) - expectedCost);
    }
}

// The answer is true only when the two levels were bought within the call.
TEST_F(SimUnitTest, DoubleUpgradeAnswersTrueOnlyForACompletedPurchase)
{
    // Answer is what the call returns, LevelAfterTheAnswer the level once a late answer has come
    // in. They differ for a purchase confirmed later: the call returns false and the unit still
    // reaches 7.
    const struct
    {
        const char* Name;
        bool Confirm;
        bool AnswerLater;
        bool Answer;
        int32_t LevelAfterTheAnswer;
    } cases[] = {
        {"confirmed at once", true, false, true, 7},
        {"declined at once", false, false, false, 5},
        {"waiting, then confirmed", true, true, false, 7},
        {"waiting, then declined", false, true, false, 5},
    };
    // A big star far above level 5 keeps the way free for two levels, so the result depends on the
    // confirmation alone.
    AddStar(15, 2);
    m_Setup->InitValues->Cost = Currency::Hard(LargeNumber(10));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Filled up for each case, since a confirmed case has paid.
        SetBalance(E_Currency::Hard, 1e6);
        m_Purchases->Confirm = c.Confirm;
        m_Purchases->AnswerLater = c.AnswerLater;
        auto unit = MakeUnit(5);
        EXPECT_EQ(unit->DoubleUpgrade(), c.Answer);
        m_Purchases->AnswerPending();
        unit->GameUpdate(0.1f, 0.1f);
        // A declined double purchase stays at 5: unlike a star in the way, it does not fall back
        // to a single level.
        EXPECT_EQ(unit->Level(), c.LevelAfterTheAnswer);
    }
}

// The star at 15 and the large balance would allow two levels from 5, so the refusals come from
// the waiting level and from the absent level data. The final balance shows that exactly one level
// was paid for.
TEST_F(SimUnitTest, DoubleUpgradeIsRefusedWhereverASingleUpgradeIs)
{
    AddStar(15, 2);
    SetBalance(E_Currency::Soft, 1e9);
    auto unit = MakeUnit(5);
    unit->Free = false;
    unit->Upgrade(); // a bought level waits for the update
    EXPECT_FALSE(unit->DoubleUpgrade());
    unit->GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(unit->Level(), 6);

    TestUnit bare(m_Setup, UNIT_ID, m_Record, 10); // no level data before GameInit
    EXPECT_FALSE(bare.CanUpgrade());
    EXPECT_FALSE(bare.DoubleUpgrade());
    EXPECT_EQ(bare.RequestedLevel(), -1);
    EXPECT_EQ(Balance(E_Currency::Soft), LargeNumber(1e9) - CostAt(5).Amount());
}

// The two prices are those at level 4 and at level 5, about 115.76 + 121.55 = 237.31, and not
// twice the current one.
TEST_F(SimUnitTest, TheDoublePriceIsTheSumOfTheTwoSinglePrices)
{
    auto unit = MakeUnit(4);
    EXPECT_TRUE(unit->DoubleUpgradeCost().Equals(CostAt(4) + CostAt(5)));
}

// Going from 10 to 12 counts two upgrades and the star at 11, although the unit never stops at
// level 11.
TEST_F(SimUnitTest, LevelsAndStarsGainedAreCounted)
{
    AddStar(11, 2);
    auto unit = MakeUnit(10);
    unit->SetLevel(12, true);
    EXPECT_EQ(m_Town.Upgrades.Value(), 2);
    EXPECT_EQ(m_Town.Stars.Value(), 1);
    EXPECT_EQ(m_World.Stars.Value(), 1);
    EXPECT_EQ(unit->ActiveStars(), 1);
}

// Adding and removing a booster only marks the unit dirty; the output goes from 10 to 20 and back
// at the updates. The raw record keeps the value without boosters, so repeated recomputations do
// not add up.
TEST_F(SimUnitTest, ABoosterTakesEffectAtTheNextUpdateAndLeavesTheSameWay)
{
    const BoosterSettings settings = BoosterKind(BoosterType::MoneyIncome, 1, -1);
    Booster booster(settings);
    auto unit = MakeUnit();
    unit->AddBooster(booster, 0, false);
    EXPECT_TRUE(unit->Dirty());
    EXPECT_EQ(unit->SimData().CurrentLevelData->ValuePerSec, LargeNumber(10));
    // Holds on to the record across the update, to show that recomputing makes a new one instead
    // of writing into the old.
    const auto before = unit->SimData().CurrentLevelData;
    unit->GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(unit->SimData().CurrentLevelData->ValuePerSec, LargeNumber(20));
    EXPECT_EQ(unit->SimData().RawCurrentLevelData->ValuePerSec, LargeNumber(10));
    EXPECT_EQ(before->ValuePerSec, LargeNumber(10)); // an earlier record stays as it was
    EXPECT_EQ(unit->Level(), 1);
    unit->RemoveBooster(booster);
    unit->GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(unit->SimData().CurrentLevelData->ValuePerSec, LargeNumber(10));
}

// The captain's slots decide how many manual boosters fit. Without a captain the booster is
// dropped silently; with two slots the list has two entries, and a slot beyond them is held to the
// last. Activating an empty slot or an index outside the list answers false.
TEST_F(SimUnitTest, ManualBoostersNeedACaptainsSlot)
{
    const BoosterSettings settings = BoosterKind(BoosterType::MoneyIncome, 1, 60);
    Booster manual(settings, "", 1.0, 60, 30);
    auto unit = MakeUnit();
    unit->AddBooster(manual, 0, true);
    EXPECT_TRUE(unit->ManualBoosters().empty());
    EXPECT_FALSE(unit->ActivateManualBooster(0));

    TestCaptain captain(2);
    unit->AssignCaptain(&captain);
    EXPECT_TRUE(unit->IsAutomated());
    unit->AddBooster(manual, 5, true); // held to the last slot
    ASSERT_EQ(unit->ManualBoosters().size(), 2u);
    EXPECT_EQ(unit->ManualBoosters()[1], &manual);
    EXPECT_FALSE(unit->ActivateManualBooster(0));
    EXPECT_FALSE(unit->ActivateManualBooster(2));
    EXPECT_FALSE(unit->ActivateManualBooster(-1));
}

// Two times play together here. Expiry and cooldown follow the clock moved by Advance, while the
// sweep for expired boosters follows the frame times given to GameUpdate. So 61 seconds on the
// clock do not end the effect by themselves; enough frame time has to add up first.
TEST_F(SimUnitTest, AnActivatedManualBoosterAppliesUntilTheSweepAfterItsEnd)
{
    const BoosterSettings settings = BoosterKind(BoosterType::MoneyIncome, 1, 60);
    Booster manual(settings, "", 1.0, 60, 30);
    TestArtifact artifact(nullptr, "Artifact.Anchor", 1, &manual);
    TestCaptain captain(1);
    auto unit = MakeUnit();
    unit->AssignCaptain(&captain);
    // The artifact carries the same booster, so activating the booster counts and saves this
    // artifact.
    unit->AddArtifact(artifact, 0, false);
    unit->AddBooster(manual, 0, true);
    EXPECT_TRUE(unit->ActivateManualBooster(0));
    EXPECT_FALSE(unit->ActivateManualBooster(0)); // already active
    EXPECT_EQ(m_Town.ArtifactsActivated.Value(), 1);
    ASSERT_EQ(m_Saved.size(), 1u);
    EXPECT_EQ(m_Saved[0], &artifact);
    unit->GameUpdate(0.1f, 0.1f); // sweeps (nothing expired), then applies
    EXPECT_EQ(unit->SimData().CurrentLevelData->ValuePerSec, LargeNumber(20));

    Advance(61);
    unit->GameUpdate(0.3f, 0.3f); // no sweep yet: still applied
    EXPECT_EQ(unit->SimData().CurrentLevelData->ValuePerSec, LargeNumber(20));
    unit->GameUpdate(0.3f, 0.3f);
    unit->GameUpdate(0.1f, 0.1f); // the sweep removes it, the recomputation follows
    EXPECT_EQ(unit->SimData().CurrentLevelData->ValuePerSec, LargeNumber(10));
    EXPECT_FALSE(unit->ActivateManualBooster(0)); // the cooldown runs
    // The clock is now at 92 seconds, past the 60 of the effect and the 30 of the cooldown.
    Advance(31);
    EXPECT_TRUE(unit->ActivateManualBooster(0));
}

// The last argument of AddBooster decides about a booster that is already running: true, a new
// assignment, stops it; false, a restored one, lets it run on and apply. An output of 20 shows
// that just one of the two counts.
TEST_F(SimUnitTest, AnActiveManualBoosterIsStoppedWhenAssignedAndAppliedWhenRestored)
{
    const BoosterSettings settings = BoosterKind(BoosterType::MoneyIncome, 1, 60);
    Booster assigned(settings, "", 1.0, 60, 30);
    Booster restored(settings, "", 1.0, 60, 30);
    assigned.Activate();
    restored.Activate();
    TestCaptain captain(2);
    auto unit = MakeUnit();
    unit->AssignCaptain(&captain);
    unit->AddBooster(assigned, 0, true);
    EXPECT_FALSE(assigned.IsActive());
    unit->AddBooster(restored, 1, false);
    unit->GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(unit->SimData().CurrentLevelData->ValuePerSec, LargeNumber(20));
    unit->RemoveBooster(restored);
    // Removing empties the slot and keeps the list's length, so the other slots keep their
    // indices.
    EXPECT_EQ(unit->ManualBoosters()[1], nullptr);
    unit->GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(unit->SimData().CurrentLevelData->ValuePerSec, LargeNumber(10));
}

// An artifact is reported when it takes a slot and when it leaves one. Adding it without a captain
// and removing one that was not assigned leave no event, so exactly two remain.
TEST_F(SimUnitTest, ArtifactsAreReportedOnlyWhenTheyComeAndGo)
{
    const BoosterSettings settings = BoosterKind(BoosterType::MoneyIncome, 1, 60);
    Booster manual(settings, "", 1.0, 60, 30);
    const_cast<BoosterSettings&>(manual.Settings()).m_Name = "Booster.Anchor";
    const_cast<BoosterSettings&>(manual.Settings()).OnEnable();
    ArtifactSettings anchor;
    ArtifactSettings compass;
    TestArtifact artifact(&anchor, "Artifact.Anchor", 2, &manual);
    TestArtifact stranger(&compass, "Artifact.Compass", 1, nullptr);
    TestCaptain captain(2);
    auto unit = MakeUnit(3);
    unit->AddArtifact(artifact, 0, true);
    EXPECT_EQ(unit->GetArtifact(0), nullptr); // no captain, no slot
    unit->AssignCaptain(&captain);
    unit->AddArtifact(artifact, 1, true);
    EXPECT_EQ(unit->GetArtifact(1), &artifact);
    EXPECT_EQ(unit->GetArtifact(0), nullptr);
    EXPECT_EQ(unit->GetArtifact(2), nullptr);
    EXPECT_EQ(unit->FindArtifactSlot(&anchor, -1), 1);
    EXPECT_EQ(unit->FindArtifactSlot(&anchor, 3), -1);
    EXPECT_EQ(unit->FindArtifactSlot(artifact, false), 1);
    EXPECT_EQ(unit->FindArtifactSlot(&compass, -1), -1);

    unit->RemoveArtifact(stranger, true); // not there: nothing to report
    unit->RemoveArtifact(artifact, true);
    EXPECT_EQ(unit->GetArtifact(1), nullptr);
    // Each event holds the unit's id and level, the artifact's id, the name of its booster and its
    // rank.
    const std::vector<RecordingAnalytics::Event> expected = {
        {"ItemAssigned", UNIT_ID, 3, "Artifact.Anchor", "Booster.Anchor", 2},
        {"ItemUnassigned", UNIT_ID, 3, "Artifact.Anchor", "Booster.Anchor", 2},
    };
    EXPECT_EQ(m_Analytics->Events(), expected);
}

// Without a captain there are no slots left and the automation stops. The level-up is reported
// with the captain assigned at that time.
TEST_F(SimUnitTest, TheCaptainNamesTheLevelUpAndRemovingItStopsTheAutomation)
{
    TestCaptain captain(1);
    auto unit = MakeUnit();
    unit->AssignCaptain(&captain);
    EXPECT_EQ(unit->ArtifactSlots(), 1);
    unit->SetLevel(2, true);
    ASSERT_EQ(m_Analytics->Events().size(), 1u);
    EXPECT_EQ(m_Analytics->Events()[0].Text1, "Captain.Anna");
    unit->RemoveCaptain();
    EXPECT_FALSE(unit->IsAutomated());
    EXPECT_EQ(unit->Captain(), nullptr);
    EXPECT_EQ(unit->ArtifactSlots(), 0);
}

// Fractions add up across calls: 0.4 + 0.4 = 0.8 counts nothing, 1.2 counts one and leaves 0.2.
// The remainder belongs to no unit, so the expected counts need it to start at zero.
TEST_F(SimUnitTest, PlayerHelpCountsOneWholeTapAtATime)
{
    SimUnit::OnPlayerHelp(0.4);
    SimUnit::OnPlayerHelp(0.4);
    EXPECT_EQ(m_Town.WorkersHelpOut.Value(), 0);
    SimUnit::OnPlayerHelp(0.4);
    EXPECT_EQ(m_Town.WorkersHelpOut.Value(), 1);
    SimUnit::OnPlayerHelp(2.5); // 2.7 in all: still one count for this call
    EXPECT_EQ(m_Town.WorkersHelpOut.Value(), 2);
}

} // namespace
