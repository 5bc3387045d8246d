// The expedition manager: generation by the map's and the towns' limits, the locked ones, sending,
// picking and ending, the reverse-order save and the load with its slot fallback, the reminders.
#include "ExpeditionsTestSupport.h"

#include "Simulation/Boosters/RewardKinds.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

namespace ExpeditionsTest
{
namespace
{

using State = E_ExpeditionState;

class ExpeditionManagerTest : public ExpeditionsFixture
{
};

TEST_F(ExpeditionManagerTest, TheMapLimitLeavesOneForATownWhenTwoAreOnTheMap)
{
    Candidates("Port.Test", {"Near", "Tiny"});
    Candidates("Port.Coal", {"Near", "Tiny"});
    TestTown& first = MakeTown("Port.Test", 3);
    TestTown& second = MakeTown("Port.Coal", 3);
    // The second town is held back so that the first surely gets its two expeditions before the
    // map's limit is shared.
    second.Available = false;
    Start();
    Run(2.1);
    ASSERT_EQ(Of(first).size(), 2u);
    second.Available = true;
    Run(2.1);
    // min(MaxAvailablePerTown 2, MaxOnMap 3 - 2).
    EXPECT_EQ(Of(second).size(), 1u);
    EXPECT_EQ(Manager->Count(), 3);
}

TEST_F(ExpeditionManagerTest, ATownMayGetALockedExpeditionTwoShipsShortButNeverThree)
{
    struct Case
    {
        int32_t Ships;
        int32_t Locked;
    };
    // Far needs 5 ships. With 3 the town is 5 - 3 = 2 short and gets a locked expedition; with 2
    // it is 3 short and gets none at all.
    for (const Case& c : {Case{3, 1}, Case{2, 0}})
    {
        // Both cases run in one fixture, and Start reads the saved records, so the towns and
        // expeditions of the first case must go before the second begins.
        TownList.clear();
        Records = {};
        Candidates("Port.Test", {"Far"});
        MakeTown("Port.Test", c.Ships);
        Start();
        Run(2.1);
        EXPECT_EQ(CountIn(State::Locked), c.Locked) << c.Ships << " ships";
        EXPECT_EQ(Manager->Count(), c.Locked) << c.Ships << " ships";
    }
}

TEST_F(ExpeditionManagerTest, OnlyOneLockedExpeditionOnTheWholeMap)
{
    Candidates("Port.Test", {"Far"});
    Candidates("Port.Coal", {"Farther"});
    MakeTown("Port.Test", 4);
    MakeTown("Port.Coal", 4);
    Start();
    Run(3.0);
    EXPECT_EQ(CountIn(State::Locked), 1);
    EXPECT_EQ(Manager->Count(), 1);
}

TEST_F(ExpeditionManagerTest, ALockedExpeditionOpensWhenTheFleetGrows)
{
    Candidates("Port.Test", {"Far"});
    TestTown& town = MakeTown("Port.Test", 4);
    Start();
    Run(2.1);
    ASSERT_EQ(CountIn(State::Locked), 1);
    // A locked expedition reports the fleet as its progress: 4 of the 5 ships needed is 0.8.
    EXPECT_FLOAT_EQ(Manager->At(0).Progress(), 0.8f);
    std::vector<State> changes;
    // Subscribed once the expedition is already locked, so the list holds just what the fifth ship
    // causes.
    Manager->OnStateChange().Subscribe([&](I_Expedition& e) { changes.push_back(e.State()); });
    town.Ships = 5;
    Run(0.6);
    EXPECT_EQ(changes, std::vector<State>{State::Available});
}

TEST_F(ExpeditionManagerTest, SendingDropsTheTownsOtherAndTheNextComesTwoSecondsAfterTheEnd)
{
    Candidates("Port.Test", {"Near", "Tiny"});
    TestTown& town = MakeTown("Port.Test", 3);
    Start();
    Run(2.1);
    ASSERT_EQ(Of(town).size(), 2u);
    // This reference is used long after the town's other expedition is removed, so the manager
    // must not move or rebuild the one that was sent.
    I_Expedition& sent = *Of(town)[0];
    int32_t dataChanges = 0;
    Manager->OnDataChange().Subscribe([&] { ++dataChanges; });
    ASSERT_TRUE(Manager->StartExpedition(sent));
    // Sending also drops the town's other expedition, yet listeners are told of a single change.
    EXPECT_EQ(dataChanges, 1);
    ASSERT_EQ(Of(town).size(), 1u);
    EXPECT_EQ(sent.State(), State::InProgress);
    EXPECT_EQ(Host.PermissionRequests, 1);
    // Nothing new while it runs, nor until 2 s after it ended.
    Run(sent.Settings().Duration + 1.0);
    ASSERT_EQ(sent.State(), State::Finished);
    EXPECT_EQ(Manager->Count(), 1);
    ASSERT_TRUE(Manager->EndExpedition(sent));
    // 1.9 seconds stay just under the wait of 2 seconds and the next 0.2 cross it, so the pair of
    // checks pins the delay from both sides.
    Run(1.9);
    EXPECT_EQ(Manager->Count(), 0);
    Run(0.2);
    EXPECT_EQ(Manager->Count(), 2);
}

TEST_F(ExpeditionManagerTest, OnlyAnAvailableExpeditionIsSent)
{
    Candidates("Port.Test", {"Far"});
    MakeTown("Port.Test", 4);
    Start();
    Run(2.1);
    ASSERT_EQ(Manager->At(0).State(), State::Locked);
    // A refused send must leave no trace: the state stays locked and the host gets no start event.
    EXPECT_FALSE(Manager->StartExpedition(Manager->At(0)));
    EXPECT_EQ(Manager->At(0).State(), State::Locked);
    EXPECT_TRUE(Host.Events.empty());
}

TEST_F(ExpeditionManagerTest, TheStartAndEndEventsAndTheReminderDelay)
{
    Candidates("Port.Test", {"Near"});
    MakeTown("Port.Test", 3);
    Start();
    Run(2.1);
    I_Expedition& expedition = Manager->At(0);
    ASSERT_TRUE(Manager->StartExpedition(expedition));
    EXPECT_EQ(Host.Events, std::vector<std::string>{"START Expedition.Near 600"});
    // 100 of the 600 seconds pass before the reminders are asked for, so the delay must be the
    // remaining 500 and not the full duration.
    Advance(100.0);
    Host.Schedule.Invoke();
    ASSERT_EQ(Host.Scheduled.size(), 1u);
    EXPECT_EQ(Host.Scheduled[0].ID, "Expeditions");
    EXPECT_EQ(Host.Scheduled[0].Category, MobileNotifications::ECategory::Expedition_Wreck);
    EXPECT_NEAR(Host.Scheduled[0].Seconds, 500.0, 1e-6);
    // 100 + 499 = 599 seconds, one short of the end. The 1.6 after it reach 600.6, which leaves
    // 0.6 for the state update to come round.
    Run(499.0);
    EXPECT_EQ(expedition.State(), State::InProgress);
    // The next state update after the end.
    Run(1.6);
    EXPECT_EQ(Host.Events.back(), "END Expedition.Near");
    EXPECT_EQ(expedition.State(), State::Finished);
}

TEST_F(ExpeditionManagerTest, PicksAreKeptOnceAndNotBeyondTheTotal)
{
    Candidates("Port.Test", {"Near"});
    MakeTown("Port.Test", 3);
    Start();
    Run(2.1);
    I_Expedition& expedition = Manager->At(0);
    // 3 normal + 0 exclusive + 2 ad picks; card 0 is picked already.
    EXPECT_FALSE(Manager->SelectExpeditionReward(expedition, 1));
    ASSERT_TRUE(Manager->StartExpedition(expedition));
    Run(601.0);
    ASSERT_EQ(expedition.State(), State::Finished);
    // Card 3 is taken once; the refusals are a repeated card, card 0 that was picked from the
    // start, and 16, just past the grid's cards 0 to 15.
    EXPECT_TRUE(Manager->SelectExpeditionReward(expedition, 3));
    EXPECT_FALSE(Manager->SelectExpeditionReward(expedition, 3));
    EXPECT_FALSE(Manager->SelectExpeditionReward(expedition, 0));
    EXPECT_FALSE(Manager->SelectExpeditionReward(expedition, 16));
    // Cards 0 and 3 already count towards the total of 5, so of these six tries 4, 5 and 6 are
    // kept and 7, 8 and 9 are refused.
    for (int32_t card = 4; card < 10; ++card)
        Manager->SelectExpeditionReward(expedition, card);
    EXPECT_EQ(expedition.RewardsSelected().size(), 5u);
    EXPECT_EQ(Records.Expeditions[0].RewardsSelected, (std::vector<int32_t>{0, 3, 4, 5, 6}));
}

TEST_F(ExpeditionManagerTest, EndingGrantsThePicksAndCountsTheTownsExpedition)
{
    Candidates("Port.Test", {"Near"});
    TestTown& town = MakeTown("Port.Test", 3);
    Start();
    Run(2.1);
    I_Expedition& expedition = Manager->At(0);
    // Ending is refused before the expedition has been sent and finished, so nothing is granted or
    // counted yet.
    EXPECT_FALSE(Manager->EndExpedition(expedition));
    Manager->StartExpedition(expedition);
    Run(601.0);
    // Card 0 (100 coins) and a x2 card picked: 200 coins.
    const auto& cards = Records.Expeditions[0].RewardsGenerated;
    // The values are indices into the reward pool, where 1 is the x2 card, while the position is
    // the card on the grid that a pick needs. The search starts after card 0, which is picked
    // already.
    const auto multiplier = std::find(cards.begin() + 1, cards.end(), 1);
    ASSERT_NE(multiplier, cards.end());
    Manager->SelectExpeditionReward(expedition, int32_t(multiplier - cards.begin()));
    // The balance is compared as a difference, so the coins the user already had do not matter:
    // 100 * 2 = 200.
    const LargeNumber before = User->Balance(E_Currency::Soft);
    ASSERT_TRUE(Manager->EndExpedition(expedition));
    EXPECT_EQ(User->Balance(E_Currency::Soft) - before, LargeNumber(200.0));
    EXPECT_EQ(Host.ClaimSources, std::vector<std::string>{"Expedition.Near"});
    EXPECT_EQ(Host.Stats[town.ID().ToString()].Expeditions.Value(), 1);
    EXPECT_EQ(Manager->Count(), 0);
    EXPECT_TRUE(Records.Expeditions.empty());
}

TEST_F(ExpeditionManagerTest, TheSaveIsInReverseOrderAndTheLoadRestoresTheOrder)
{
    Candidates("Port.Test", {"Near", "Tiny"});
    Candidates("Port.Coal", {"Tiny"});
    MakeTown("Port.Test", 3);
    MakeTown("Port.Coal", 3);
    Start();
    Run(3.0);
    ASSERT_EQ(Manager->Count(), 3);
    std::vector<std::string> order;
    // Tiny is a candidate of both towns, so the settings' id alone would not tell two expeditions
    // apart; the town's id is added.
    for (int32_t i = 0; i < 3; ++i)
        order.push_back(Manager->At(i).Settings().ID.ToString() +
                        Manager->At(i).PortSettings().ID.ToString());
    // With three records, expedition i is saved at 2 - i: the first on the list is the last in the
    // save.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(Records.Expeditions[size_t(2 - i)].SettingsID.ToString() +
                      Records.Expeditions[size_t(2 - i)].PortSettingsID.ToString(),
                  order[size_t(i)]);
    // The second start rebuilds the list from the records. If either the save or the load alone
    // stopped reversing, the order below would come out backwards.
    Start();
    ASSERT_EQ(Manager->Count(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(Manager->At(i).Settings().ID.ToString() + Manager->At(i).PortSettings().ID.ToString(),
                  order[size_t(i)]);
}

TEST_F(ExpeditionManagerTest, SentAndClosedLongerThanItsDurationItIsFinishedAtTheNextStart)
{
    Candidates("Port.Test", {"Near"});
    MakeTown("Port.Test", 3);
    Start();
    Run(2.1);
    Manager->StartExpedition(Manager->At(0));
    // The manager is destroyed before the clock moves, so no update can finish the expedition. The
    // next start has to find out from the saved start time that 3600 seconds exceed the 600 it
    // takes.
    Manager.reset();
    Advance(3600.0);
    Start();
    ASSERT_EQ(Manager->Count(), 1);
    EXPECT_EQ(Manager->At(0).State(), State::Finished);
    EXPECT_FLOAT_EQ(Manager->At(0).Progress(), 1.0f);
    EXPECT_FLOAT_EQ(Manager->At(0).RemainingTime(), 0.0f);
}

TEST_F(ExpeditionManagerTest, ALoadedExpeditionTakesTheHighestFreeSlotOrIsDroppedWithTheError)
{
    // No candidates, so every expedition counted below comes from the records and none is newly
    // generated.
    Candidates("Port.Test", {});
    MakeTown("Port.Test", 3);
    // Saved last first: slot 5 (gone), slot 0 (free), slot 0 again (taken), slot 1.
    Records.Expeditions = {Record("Near", "Port.Test", 1), Record("Near", "Port.Test", 0),
                           Record("Near", "Port.Test", 0), Record("Near", "Port.Test", 5)};
    TestSupport::LogRecorder log;
    // Two slots, 0 and 1. Read from the back, slot 5 does not exist and falls back to 1, the
    // highest free one; the first 0 gets its own slot. The other 0 and the 1 then find nothing
    // free and are dropped.
    Start(2);
    ASSERT_EQ(Manager->Count(), 2);
    EXPECT_EQ(Manager->At(0).Destination(), 1);
    EXPECT_EQ(Manager->At(1).Destination(), 0);
    // Two errors for the two dropped records. The expedition that was moved from slot 5 to slot 1
    // logs none.
    EXPECT_EQ(m_Errors.Take(), (std::vector<std::string>{std::string(ExpeditionManager::PLACE_ERROR),
                                                         std::string(ExpeditionManager::PLACE_ERROR)}));
}

TEST_F(ExpeditionManagerTest, BadSavedRecordsAreLoggedAndSkipped)
{
    MakeTown("Port.Test", 3);
    struct Case
    {
        const char* What;
        DataExpedition Record;
    };
    const Case cases[] = {
        {"unknown settings", Record("Gone", "Port.Test", 0)},
        {"unknown town", Record("Near", "Port.Nowhere", 0)},
        {"no cards", Record("Near", "Port.Test", 0, {})},
        {"a card beyond the pool", Record("Near", "Port.Test", 0, {0, 3})},
        {"a negative card", Record("Near", "Port.Test", 0, {0, -1})},
    };
    for (const Case& c : cases)
    {
        Records.Expeditions = {c.Record};
        // A new recorder for each case, so a line logged for an earlier record cannot satisfy the
        // check of a later one.
        TestSupport::LogRecorder log;
        Start();
        EXPECT_EQ(Manager->Count(), 0) << c.What;
        EXPECT_TRUE(log.Has("skipped")) << c.What;
    }
}

TEST_F(ExpeditionManagerTest, AnArtifactCardKeepsItsArtifactOverARestart)
{
    Candidates("Port.Test", {});
    MakeTown("Port.Test", 3);
    DataExpedition saved = Record("Near", "Port.Test", 0, {0, 2, 2, 1});
    // 700 seconds ago is more than the duration of 600, so the expedition is finished as soon as
    // it is loaded and its cards can be picked.
    saved.StartTime = Now.AddSeconds(-700.0);
    Records.Expeditions = {saved};
    Start();
    I_Expedition& expedition = Manager->At(0);
    ASSERT_EQ(expedition.State(), State::Finished);
    ASSERT_TRUE(Manager->SelectExpeditionReward(expedition, 2));
    // The cast is unchecked, so it may be used on cards 1 and 2 only, which the record above gives
    // the artifact's pool index 2.
    auto artifactOf = [](const GeneralReward* reward)
    { return static_cast<const RewardArtifact*>(reward)->Artifact(); };
    const IArtifact* first = artifactOf(expedition.RewardsGenerated()[1]);
    const IArtifact* second = artifactOf(expedition.RewardsGenerated()[2]);
    // The values are copied because the second start replaces the manager, after which the
    // pointers to the old artifacts must not be used.
    const std::pair shown{first->SettingsID().ToString(), first->Rank()};
    const int32_t firstId = first->ID();
    const int32_t secondId = second->ID();
    // Restoring must reuse the saved ids. If the load made new artifacts instead, this counter
    // would have moved on by the end.
    const int32_t nextId = World.ArtifactInstanceId;

    Start();
    I_Expedition& restored = Manager->At(0);
    const IArtifact* again = artifactOf(restored.RewardsGenerated()[1]);
    EXPECT_EQ((std::pair{again->SettingsID().ToString(), again->Rank()}), shown);
    EXPECT_EQ(again->ID(), firstId);
    EXPECT_EQ(artifactOf(restored.RewardsGenerated()[2])->ID(), secondId);
    EXPECT_EQ(restored.RewardsSelected().size(), 2u);
    // Compares pointers: the restored pick has to be the very reward on the grid, not an equal
    // copy of it.
    EXPECT_EQ(restored.RewardsSelected()[1], restored.RewardsGenerated()[2]);
    EXPECT_EQ(World.ArtifactInstanceId, nextId);
}

TEST_F(ExpeditionManagerTest, AGridThatEveryPickCouldEmptyIsLogged)
{
    TestSupport::LogRecorder log;
    // Near's largest level: 4 + 3 ad picks + the largest bonus 4 = 11 on 16 cards.
    EXPECT_TRUE(ExpeditionManager::CheckPicksAgainstGrid(ExpeditionOf("Near")));
    // 3 * 3 = 9 cards are fewer than the 11 possible picks, so the check has to fail and name both
    // numbers.
    Generic().Expeditions.RewardsGridSize = {3, 3};
    EXPECT_FALSE(ExpeditionManager::CheckPicksAgainstGrid(ExpeditionOf("Near")));
    EXPECT_TRUE(log.Has("Expedition.Near level 1 allows 11 picks on 9 cards"));
}

TEST_F(ExpeditionManagerTest, NothingRunsWhileTheFeatureIsLocked)
{
    Candidates("Port.Test", {"Tiny"});
    MakeTown("Port.Test", 3);
    Host.IsUnlocked = false;
    Start();
    // More than twice the 2 seconds a new expedition takes, so it is the feature's lock that keeps
    // the map empty.
    Run(5.0);
    EXPECT_EQ(Manager->Count(), 0);
    // The same manager goes on without another start, so the unlock has to be noticed during its
    // updates.
    Host.IsUnlocked = true;
    Run(2.1);
    EXPECT_EQ(Manager->Count(), 1);
}

} // namespace
} // namespace ExpeditionsTest
