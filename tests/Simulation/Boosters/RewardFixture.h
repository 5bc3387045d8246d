/*
 * Lets the reward tests watch what a claim grants without a running game. SetUp puts the settings
 * in place and installs a recorder for analytics events. A test then sets the public rates, rank
 * and flags on Host, builds rewards with Make or the small definition builders, and passes Host to
 * the code it checks. Afterwards it reads the lists on Host and the recorded events.
 */
#pragma once

// The reward model's tests: test towns (PortFixture), a ship for blueprints, and a host that sizes
// production coins on rates the test sets and writes down every grant.

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Boosters/GeneralRewardHelper.h"
#include "Simulation/Boosters/RewardHost.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Port/PortTestSupport.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/RecordingAnalytics.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RewardTest
{

using namespace Ostrel::Game;
using PortTest::Town;

class RecordingHost final : public IRewardHost
{
public:
    LargeNumber PortProductionPerSec(const SimPort* port) const override
    {
        // No town means no production, and through this line coins sized without a port come out
        // as zero.
        return port != nullptr ? PortRate : LargeNumber::ZERO;
    }
    LargeNumber WorldProductionPerSec() const override { return WorldRate; }
    int32_t PrestigeRank() const override { return Rank; }
    IArtifactManager* Artifacts() const override { return ArtifactManager; }
    void AddCurrency(const Currency& currency, std::string_view) override { Credited.push_back(currency); }
    bool ApplyGlobalBooster(::Booster& booster) override
    {
        // The refusal comes before the record, so Boosted holds accepted boosters only.
        if (NoBoosters)
            return false;
        Boosted.push_back(booster.SettingsID().ToString());
        return true;
    }
    bool AddBlueprint(const Ostrel::Shared::SettingsID& ship, int32_t count) override
    {
        Blueprints.emplace_back(ship.ToString(), count);
        return true;
    }
    void AddPrestige(int64_t value, std::string_view) override { Prestige.push_back(value); }

    // The two rates differ so that a mix-up of town and world production shows: 10 seconds give 50
    // or 70.
    LargeNumber PortRate = LargeNumber(5);
    LargeNumber WorldRate = LargeNumber(7);
    int32_t Rank = 1;
    // Not owned, and null until a test points it at a manager of its own.
    IArtifactManager* ArtifactManager = nullptr;
    bool NoBoosters = false;

    // One list for each kind of grant, in the order of the calls; the order between kinds is not
    // kept.
    std::vector<Currency> Credited;
    std::vector<std::string> Boosted;
    std::vector<std::pair<std::string, int32_t>> Blueprints;
    std::vector<int64_t> Prestige;
};

// An artifact whose count the reward changes; the artifact inventory of these tests registers it.
class CountedArtifact final : public IArtifact
{
public:
    const ArtifactSettings* Settings() const override { return nullptr; }
    const Ostrel::Shared::SettingsID& SettingsID() const override { return m_ID; }
    int32_t Rank() const override { return 0; }
    ::Booster* Booster() const override { return nullptr; }
    bool IsSameTypeAndRank(const ArtifactSettings*, int32_t) const override { return false; }
    int32_t ID() const override { return 1; }
    int32_t Count() const override { return Pieces; }
    // The count does not fall below zero: 3 pieces and a change of -5 leave 0.
    void AddCount(int32_t count) override { Pieces = std::max(0, Pieces + count); }
    bool IsRegistered() const override { return false; }
    bool IsAssigned() const override { return false; }

    int32_t Pieces = 1;

private:
    Ostrel::Shared::SettingsID m_ID{"Artifact.Counted"};
};

class RewardFixture : public PortTest::PortFixture
{
protected:
    void SetUp() override
    {
        PortFixture::SetUp();
        // The added text starts with a comma because it continues the entries already in SHIPS.
        WriteCollection("Settings/Settings_Ship",
                        std::string(PortTest::SHIPS) +
                            R"(, {"$Type": "ShipSettings", "m_Name": "Ship.001_Exc_001",
                                  "m_Sprites": {"m_Big": "Art/Ships/Exc_001"}})");
        // Reset follows the write so that the next Instance call loads the new ship. The fatal
        // check ends the setup here if there are no settings to work with.
        GameSettings::Reset();
        ASSERT_NE(GameSettings::Instance(), nullptr);
        GameServices::SetAnalytics(Analytics);
        // Drops errors reported during setup, so that the error counts in the tests hold only
        // their own.
        m_Errors.Take();
    }

    static std::unique_ptr<GeneralReward> Make(const GeneralRewardDefinition& definition,
                                               const IRewardHost& host, SimPort* port = nullptr)
    {
        return GeneralReward::Create(definition, port, host);
    }
    static GeneralRewardDefinition Gems(double amount)
    {
        GeneralRewardDefinition definition;
        definition.Currency = Currency::Hard(LargeNumber(amount));
        return definition;
    }
    static GeneralRewardDefinition Multiplier(int32_t value)
    {
        GeneralRewardDefinition definition;
        definition.Multiplier = value;
        return definition;
    }
    static GeneralRewardDefinition Fame(int32_t value)
    {
        GeneralRewardDefinition definition;
        definition.Fame = value;
        return definition;
    }

    // The test framework builds a new fixture object for each test, so the recorder starts without
    // events from the test before.
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    RecordingHost Host;
};

} // namespace RewardTest
