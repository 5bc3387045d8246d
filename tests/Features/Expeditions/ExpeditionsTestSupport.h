/*
 * Lets a test drive a real ExpeditionManager on records, towns and a clock it controls. SetUp
 * writes the expedition settings and reloads them; the test then names candidates for its ports,
 * makes towns and may fill Records before Start builds the manager and takes it through its start
 * order. Run moves the clock and the manager together, and what the manager asks of the game ends
 * up in counters and lists on the host. Records, host and towns outlive the manager, so a second
 * Start works like a restart of the game over the same saved data.
 */
#pragma once

// The expedition manager's tests: the meta features' test towns and settings, expedition settings
// of their own, towns whose fleet the test sets, and a host over the test clock that records what
// the manager asks of the game.

#include "../FeaturesFixture.h"

#include "Features/Expeditions/ExpeditionHost.h"
#include "Features/Expeditions/ExpeditionManager.h"
#include "Simulation/Boosters/GeneralRewardHelper.h"
#include "Simulation/Boosters/RewardHost.h"
#include "Simulation/Data/DataExpeditions.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "engine/Core/Event.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ExpeditionsTest
{

using namespace Ostrel::Game;
using Ostrel::Shared::SettingsID;

// Near: 1 ship, 3 picks (4 from 4 ships), 2 ad picks, 10 minutes, a coin default, a x2 card, an
// artifact card. Far: 5 ships, one hour. Farther: 6 ships. Tiny: no ships needed, coins only.
inline constexpr std::string_view EXPEDITIONS = R"(
    {"$Type": "ExpeditionSettings", "m_Name": "Expedition.Near", "Name": 10160001, "Description": 10160101,
     "Duration": 600, "PushNotificationCategory": "Expedition_Wreck",
     "Levels": [{"ShipsInPort": 4, "NormalRewards": 4, "MaxRewardsForAds": 3},
                {"ShipsInPort": 1, "NormalRewards": 3, "MaxRewardsForAds": 2}],
     "Rewards": [{"Currency": {"m_Currency": "Soft", "m_Amount": 100}, "DefaultReward": true, "Probability": 1},
                 {"Multiplier": 2, "Probability": 1}, {"ArtifactLevel": 1, "Probability": 1}]},
    {"$Type": "ExpeditionSettings", "m_Name": "Expedition.Far", "Duration": 3600,
     "PushNotificationCategory": "Expedition_Pirates",
     "Levels": [{"ShipsInPort": 5, "NormalRewards": 2, "MaxRewardsForAds": 1}],
     "Rewards": [{"Currency": {"m_Currency": "Soft", "m_Amount": 10}, "DefaultReward": true}]},
    {"$Type": "ExpeditionSettings", "m_Name": "Expedition.Farther", "Duration": 7200,
     "Levels": [{"ShipsInPort": 6, "NormalRewards": 2, "MaxRewardsForAds": 1}],
     "Rewards": [{"Currency": {"m_Currency": "Soft", "m_Amount": 10}, "DefaultReward": true}]},
    {"$Type": "ExpeditionSettings", "m_Name": "Expedition.Tiny", "Duration": 60,
     "Levels": [{"ShipsInPort": 0, "NormalRewards": 2, "MaxRewardsForAds": 1}],
     "Rewards": [{"Currency": {"m_Currency": "Soft", "m_Amount": 5}, "DefaultReward": true}]})";

// A town whose fleet the test sets.
class TestTown final : public IExpeditionTown
{
public:
    TestTown(const PortSettings& settings, int32_t ships) : Ships(ships), m_Settings(&settings) {}

    // The ID is that of the port settings, so two towns made for the same port cannot be told
    // apart by it.
    const SettingsID& ID() const override { return m_Settings->ID; }
    const ::PortSettings* Settings() const override { return m_Settings; }
    ::SimPort* SimPort() const override { return nullptr; }
    bool IsAvailable() const override { return Available; }
    int32_t ShipsInService() const override { return Ships; }
    int32_t ExclusiveShips() const override { return Exclusive; }

    // Open to the test so that a fleet can grow or a town close while the manager runs; the
    // getters return the value of the moment.
    int32_t Ships;
    int32_t Exclusive = 0;
    bool Available = true;

private:
    const PortSettings* m_Settings;
};

// The reward model of the tests: currency to the test balances, artifacts of the test inventory.
class TestRewardHost final : public IRewardHost
{
public:
    explicit TestRewardHost(IArtifactManager& artifacts) : m_Artifacts(&artifacts) {}
    IArtifactManager* Artifacts() const override { return m_Artifacts; }

private:
    IArtifactManager* m_Artifacts;
};

// Answers the manager from plain members and writes down its requests. Rewards are really created
// and claimed, through the reward host it owns, so balances and artifacts change as they would in
// play.
class TestHost final : public IExpeditionHost
{
public:
    TestHost(const Ostrel::Shared::DateTime& now, IArtifactManager& artifacts)
        : m_Now(&now), m_Rewards(artifacts)
    {
    }

    // Both clocks read the same time through a pointer, so moving the test clock is seen at once
    // and frame time never differs from real time.
    Ostrel::Shared::DateTime FrameUtcNow() const override { return *m_Now; }
    Ostrel::Shared::DateTime UtcNow() const override { return *m_Now; }
    int32_t RandomRange(int32_t min, int32_t max) override { return Engine::Random::Range(min, max); }
    float RandomRange(float min, float max) override { return Engine::Random::Range(min, max); }
    void RequestSave() override { ++Saves; }
    bool Unlocked() const override { return IsUnlocked; }
    std::unique_ptr<GeneralReward> CreateReward(const GeneralRewardDefinition& definition,
                                                ::SimPort* port) override
    {
        return GeneralReward::Create(definition, port, m_Rewards);
    }
    void Claim(const GeneralRewardHelper::RewardList& rewards, std::string_view source,
               ::SimPort* port) override
    {
        // Noted before the claim runs, one entry for each call and not for each reward.
        ClaimSources.emplace_back(source);
        GeneralRewardHelper::Claim(&rewards, source, {}, port, m_Rewards);
    }
    IArtifactManager* Artifacts() const override { return m_Rewards.Artifacts(); }
    ::Statistics* TownStatistics(const SettingsID& town) override { return &Stats[town.ToString()]; }
    void ExpeditionStarted(std::string_view id, double duration) override
    {
        // The duration is cut to whole seconds, so a start of 600.0 s is recorded with 600 at its
        // end.
        Events.push_back("START " + std::string(id) + " " + std::to_string(int(duration)));
    }
    void ExpeditionEnded(std::string_view id) override { Events.push_back("END " + std::string(id)); }
    void RequestNotificationPermissions() override { ++PermissionRequests; }
    int32_t SubscribeSchedule(std::function<void()> handler) override { return Schedule.Subscribe(handler); }
    void UnsubscribeSchedule(int32_t handle) override { Schedule.Unsubscribe(handle); }
    bool ScheduleNotification(std::string_view id, MobileNotifications::ECategory category,
                              Ostrel::Shared::TimeSpan delay) override
    {
        // Recorded in the order of the calls and always accepted; the delay is kept in seconds and
        // not as a point in time.
        Scheduled.push_back({std::string(id), category, delay.TotalSeconds()});
        return true;
    }

    struct Notification
    {
        std::string ID;
        MobileNotifications::ECategory Category;
        double Seconds;
    };

    bool IsUnlocked = true;
    int32_t Saves = 0;
    int32_t PermissionRequests = 0;
    std::vector<std::string> ClaimSources;
    std::vector<std::string> Events;
    std::vector<Notification> Scheduled;
    // An entry is made the first time a town is asked for, so TownStatistics never returns null.
    // Map entries do not move, so pointers handed out stay valid when further towns are added.
    std::map<std::string, ::Statistics> Stats;
    // Raising this event from a test runs the handlers subscribed through SubscribeSchedule.
    Engine::Event<> Schedule;

private:
    const Ostrel::Shared::DateTime* m_Now;
    TestRewardHost m_Rewards;
};

class ExpeditionsFixture : public FeaturesTest::FeaturesFixture
{
protected:
    void SetUp() override
    {
        FeaturesFixture::SetUp();
        WriteCollection("Settings/Settings_Expedition", EXPEDITIONS);
        // Drops the settings loaded so far, so that the Instance call below loads them again with
        // the collection just written.
        GameSettings::Reset();
        ASSERT_NE(GameSettings::Instance(), nullptr);
        Generic().Expeditions = {};
        // Pairs of ships and bonus picks in rising order. Four exclusive ships reach the row for 3
        // and earn 2.
        Generic().Expeditions.ExclusiveShipsBonuses = {{0, 0}, {1, 1}, {3, 2}, {5, 3}, {10, 4}};
        // Empties the errors gathered up to here, so a test sees only those it causes itself.
        m_Errors.Take();
    }
    void TearDown() override
    {
        // The manager goes before the base teardown, while the settings and the host it uses are
        // still there.
        Manager.reset();
        FeaturesFixture::TearDown();
    }

    static void Candidates(std::string_view port, std::vector<std::string> ids)
    {
        // Replaces the port's list instead of adding to it; an empty list leaves the port without
        // candidates. The ids come without their prefix, as in Near.
        Settings(port).m_Expeditions.clear();
        for (const std::string& id : ids)
            Settings(port).m_Expeditions.emplace_back("Expedition." + id);
    }
    static const ExpeditionSettings& ExpeditionOf(std::string_view id)
    {
        return *GameSettings::Instance()->Expeditions->Get(SettingsID("Expedition." + std::string(id)));
    }
    TestTown& MakeTown(std::string_view port, int32_t ships)
    {
        // The towns are held by pointer, so the returned reference stays good when more are made.
        // Towns have to exist before Start, which passes on those in the list at that time.
        return *TownList.emplace_back(std::make_unique<TestTown>(Settings(port), ships));
    }
    // A new manager over the records, its towns with slots each, started.
    ExpeditionManager& Start(int32_t slots = 3)
    {
        // Destroys the old manager before the new one is built. The assignment alone would build
        // the new one first, and for a moment two managers would share the records and the host.
        Manager.reset();
        Manager = std::make_unique<ExpeditionManager>(Records, Host);
        std::vector<IExpeditionTown*> towns;
        for (const auto& town : TownList)
            towns.push_back(town.get());
        // The towns are known before any expeditions are registered for them, and the game starts
        // only after each has its slots.
        Manager->GameInit(towns);
        for (const auto& town : TownList)
            Manager->RegisterTownExpeditions(town->ID(), slots);
        Manager->GameStart();
        return *Manager;
    }
    // Frames of 0.1 s for the seconds given, the clock moving along.
    void Run(double seconds)
    {
        // The half rounds to the nearest frame, so a product just below a whole number loses none:
        // 60 s give 600 frames, 0.25 s give 3.
        for (int32_t i = 0; i < int32_t(seconds * 10.0 + 0.5); ++i)
        {
            // The clock moves first, so each update already sees the time at the end of its frame.
            Advance(0.1);
            Manager->GameUpdate(0.1f);
        }
    }
    std::vector<I_Expedition*> Of(const TestTown& town) const
    {
        // Keeps the manager's order. The pointers lead into the manager and are dead after the
        // next Start.
        std::vector<I_Expedition*> found;
        for (int32_t i = 0; i < Manager->Count(); ++i)
        {
            if (Manager->At(i).PortSettings().ID == town.ID())
                found.push_back(&Manager->At(i));
        }
        return found;
    }
    int32_t CountIn(E_ExpeditionState state) const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < Manager->Count(); ++i)
            count += Manager->At(i).State() == state ? 1 : 0;
        return count;
    }
    // A saved record of the settings for the town.
    static DataExpedition Record(std::string_view settings, std::string_view town, int32_t destination,
                                 std::vector<int32_t> generated = {0, 1, 0, 2})
    {
        DataExpedition record;
        record.SettingsID = SettingsID("Expedition." + std::string(settings));
        // The town is given by its full ID, while the expedition's prefix is added here.
        record.PortSettingsID = SettingsID(std::string(town));
        record.Destination = destination;
        // Later than any time the test clock shows. A test of an expedition already under way sets
        // its own start time.
        record.StartTime = Ostrel::Shared::DateTime::MaxValue;
        record.RewardsGenerated = std::move(generated);
        record.RewardsSelected = {0};
        return record;
    }

    DataExpeditions Records;
    // Bound to the fixture's clock and inventory, and declared before the manager so that it is
    // destroyed after it.
    TestHost Host{Now, Inventory};
    std::vector<std::unique_ptr<TestTown>> TownList;
    std::unique_ptr<ExpeditionManager> Manager;
};

} // namespace ExpeditionsTest
