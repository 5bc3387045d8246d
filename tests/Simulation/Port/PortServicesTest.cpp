/*
 * Checks how a town's port passes captain, artifact and chest requests on to its managers, and how
 * an ad boost spreads over the production and the stable. The service tests put strict mocks
 * behind the port, so a call without an expectation fails a test just as a missing one does. The
 * mocks are wired in before a town is added, because adding it hands them to the port;
 * expectations on the captain and chest mocks can be set only after that. The ad boost tests run
 * on the plain fixture and read boosters and saved use counts instead.
 */
#include "Simulation/Port/PortTestSupport.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Services/ICaptainManager.h"
#include "Simulation/Services/IChestManager.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/Settings/ShipStorage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace
{

using Ostrel::Game::Currency;
using Ostrel::Game::E_Currency;
using Ostrel::Game::IArtifact;
using Ostrel::Game::ICaptain;
using Ostrel::Game::IChest;
using Ostrel::Game::IPortCaptain;
using Ostrel::Shared::SettingsID;
using PortTest::Boost;
using PortTest::Town;
using testing::_;
using testing::ElementsAre;
using testing::InSequence;
using testing::Return;
using testing::SaveArg;
using testing::StrictMock;

// A captain with a chosen slot count and unlock level. Its price is fixed at 50 soft money, which
// the purchase test tries with a balance of exactly 50 and of 49.
class FakeCaptain final : public IPortCaptain
{
public:
    FakeCaptain(int32_t slots, int32_t unlockLevel = 1) : m_Slots(slots), m_UnlockLevel(unlockLevel) {}

    int32_t Slots() const override { return m_Slots; }
    // Inside the class the name SettingsID means this method, so the type has to be spelled with
    // its namespace, here and for m_ID.
    const Ostrel::Shared::SettingsID& SettingsID() const override { return m_ID; }
    Currency Price() const override { return Currency::Soft(LargeNumber(50)); }
    int32_t UnlockLevel() const override { return m_UnlockLevel; }
    // Gives out the list itself, not a copy, so the port can empty it once the artifacts are
    // registered.
    std::vector<IArtifact*>& TmpArtifacts() override { return Offered; }
    int32_t Name() const override { return 0; }
    Ostrel::Game::Sprite CaptainSprite() const override { return {}; }
    Ostrel::Game::Sprite BackgroundSprite() const override { return {}; }

    std::vector<IArtifact*> Offered;

private:
    int32_t m_Slots;
    int32_t m_UnlockLevel;
    Ostrel::Shared::SettingsID m_ID{"Captain.Test"};
};

// Artifacts that differ by address alone: ID, rank and settings ID are the same for all of them,
// so the tests compare pointers. Booster() is null, so a fitted one brings the unit no booster.
class FakeArtifact final : public IArtifact
{
public:
    const ArtifactSettings* Settings() const override { return nullptr; }
    const Ostrel::Shared::SettingsID& SettingsID() const override { return m_ID; }
    int32_t Rank() const override { return 1; }
    ::Booster* Booster() const override { return nullptr; }
    bool IsSameTypeAndRank(const ArtifactSettings*, int32_t) const override { return false; }
    int32_t ID() const override { return 0; }
    int32_t Count() const override { return 1; }
    void AddCount(int32_t) override {}
    bool IsRegistered() const override { return true; }
    bool IsAssigned() const override { return false; }

private:
    Ostrel::Shared::SettingsID m_ID{"Artifact.Test"};
};

class MockCaptainManager : public Ostrel::Game::ICaptainManager
{
public:
    MOCK_METHOD(void, GameStart, (SimPort&), (override));
    // The third argument is the callback that carries the answer. Without an action the mock drops
    // it and the port hears nothing, so a test that needs an answer saves the callback or runs it.
    MOCK_METHOD(void, AssignCaptain, (SimUnit&, IPortCaptain&, OnFinished), (override));
    MOCK_METHOD(void, RemoveCaptain, (SimUnit&, ICaptain&), (override));
    MOCK_METHOD(const std::vector<IPortCaptain*>*, AvailableCaptains, (const SimUnit&), (const, override));
    MOCK_METHOD(const std::vector<IPortCaptain*>*, CaptainsToBuy, (const SimUnit&), (const, override));
};

class MockArtifactManager : public Ostrel::Game::IArtifactManager
{
public:
    MOCK_METHOD(void, RemoveAll, (SimUnit&), (override));
    MOCK_METHOD(IArtifact*, GenerateArtifacts,
                (SimPort*, bool, AssignmentType, int32_t, bool, std::vector<IArtifact*>&, int32_t, int32_t),
                (override));
    MOCK_METHOD(IArtifact*, GenerateArtifact, (SimPort*, bool, AssignmentType, int32_t, int32_t), (override));
    MOCK_METHOD(IArtifact*, CreateArtifact, (const Ostrel::Shared::SettingsID&, int32_t, int32_t, int32_t),
                (override));
    MOCK_METHOD(int32_t, GenerateInstanceId, (), (override));
    MOCK_METHOD(void, DestroyFreeArtifact, (IArtifact&), (override));
    // May return another object than it was given, when the new artifact joins an existing stack;
    // callers have to go on with the returned one.
    MOCK_METHOD(IArtifact*, RegisterNewArtifact, (IArtifact*), (override));
    MOCK_METHOD(bool, Assign, (IArtifact*, SimPort&, SimUnit&, int32_t), (override));
    MOCK_METHOD(bool, Remove, (IArtifact*, SimUnit&), (override));
    MOCK_METHOD(void, GameStart, (SimPort&), (override));
    MOCK_METHOD(void, SaveArtifact, (IArtifact&), (override));
    // gMock has no default value for a returned reference, so a test that lets this be called must
    // supply one with ReturnRef.
    MOCK_METHOD(const std::vector<IArtifact*>&, AvailableArtifacts, (), (const, override));
};

class MockChestManager : public Ostrel::Game::IChestManager
{
public:
    MOCK_METHOD(void, GameStart, (), (override));
    MOCK_METHOD(void, GameUpdate, (float), (override));
    MOCK_METHOD(void, UnlockChest, (ChestSettings::Rarity, bool), (override));
    MOCK_METHOD(void, ClaimChest, (IChest&, CurrencyClaim, SimPort&), (override));
    MOCK_METHOD(IChest*, GenerateNewRewardChest, (const ChestSettings&), (override));
    MOCK_METHOD(const std::vector<IChest*>&, AvailableChests, (), (const, override));
};

class FakeChest final : public IChest
{
public:
    const ChestSettings& Settings() const override { return m_Settings; }

private:
    ChestSettings m_Settings;
};

// A town whose captain and chest managers and artifact inventory are mocks.
class PortServicesTest : public PortTest::PortFixture
{
protected:
    void SetUp() override
    {
        PortFixture::SetUp();
        // The factories have to be in place before the first AddTown, since the tests use Captains
        // and Chests right after it.
        Ostrel::Game::MetaFeatures::SetCaptainManagerFactory(
            [this](PortSettings&, Ostrel::Game::DataTown&, int32_t)
            {
                auto manager = std::make_unique<StrictMock<MockCaptainManager>>();
                // The raw pointer is taken while the lambda still owns the mock; the return then
                // gives the ownership away. Another factory call overwrites it, so it points at
                // the mock of the newest town.
                Captains = manager.get();
                return manager;
            });
        Ostrel::Game::MetaFeatures::SetChestManagerFactory(
            [this](Ostrel::Game::DataTown&, SimPort&)
            {
                auto manager = std::make_unique<StrictMock<MockChestManager>>();
                Chests = manager.get();
                return manager;
            });
        // AddTown dereferences this pointer when it builds the port, so a town added earlier would
        // have kept the base fixture's inventory.
        ArtifactManager = &MockArtifacts;
    }

    // The unit with a captain of those slots and the artifacts in its slots (nullptr: empty).
    static void Equip(SimUnit& unit, FakeCaptain& captain, const std::vector<IArtifact*>& artifacts)
    {
        // Goes straight to the unit and not through the port, so the strict mocks see no call and
        // need no expectation for the set-up.
        unit.AssignCaptain(&captain);
        // The position in the list is the slot: {&a, nullptr, &b} fills slots 0 and 2 and leaves 1
        // empty.
        for (size_t slot = 0; slot < artifacts.size(); ++slot)
        {
            if (artifacts[slot] != nullptr)
                unit.AddArtifact(*artifacts[slot], int32_t(slot), false);
        }
    }

    // Outlives the ports that refer to it: the fixture's TearDown clears the towns before the
    // members of this class are destroyed.
    StrictMock<MockArtifactManager> MockArtifacts;
    // Not owned, and null until a town has been added; the same holds for Chests.
    MockCaptainManager* Captains = nullptr;
    MockChestManager* Chests = nullptr;
};

TEST_F(PortServicesTest, StartRunsTheManagersBeforeTheUnits)
{
    Town& town = AddTown();
    // Until the end of the scope the expectations form one sequence across all three mocks:
    // captains, then artifacts, then chests. Without it gMock would accept the calls in any order.
    InSequence order;
    EXPECT_CALL(*Captains, GameStart(testing::Ref(*town.Port)));
    EXPECT_CALL(MockArtifacts, GameStart(testing::Ref(*town.Port)));
    EXPECT_CALL(*Chests, GameStart());
    town.Port->GameStart();
}

// Follows a hire in two halves: the port asks the manager, and the test gives the answer later by
// hand. With 3 old slots and 1 new one, slot 0 still fits, and slots 2 and 1 are given back from
// the highest down.
TEST_F(PortServicesTest, ANewCaptainWithFewerSlotsTrimsArtifactsOnlyOnceAssigned)
{
    const struct
    {
        // What the captain manager answers; the port must pass it on to its caller unchanged.
        bool Assigned;
        std::vector<int32_t> Filled;  // slots holding an artifact
        std::vector<int32_t> Trimmed; // slots given back, in order
    } cases[] = {
        {true, {0, 1, 2}, {2, 1}},
        {true, {0, 2}, {2}},    // an empty slot is skipped
        {false, {0, 1, 2}, {}}, // a failed purchase leaves the artifacts in place
    };
    for (const auto& c : cases)
    {
        // A new town for each case brings a new unit and a new captain mock, so nothing fitted in
        // the case before can leak in.
        Town& town = AddTown();
        SimUnit& unit = *town.Port->Docks()[0];
        FakeCaptain old(3);
        FakeCaptain hired(1);
        FakeArtifact artifacts[3];
        std::vector<IArtifact*> slots(3, nullptr);
        for (int32_t slot : c.Filled)
            slots[size_t(slot)] = &artifacts[slot];
        Equip(unit, old, slots);
        Ostrel::Game::ICaptainManager::OnFinished answer;
        // SaveArg keeps a copy of the callback after the call has returned, which lets the test
        // look at the state between the request and the answer.
        EXPECT_CALL(*Captains, AssignCaptain(testing::Ref(unit), testing::Ref(hired), _))
            .WillOnce(SaveArg<2>(&answer));
        std::vector<IArtifact*> removed;
        // WillRepeatedly also accepts no call at all, as the refused case needs. Count and order
        // are checked through the removed list instead.
        EXPECT_CALL(MockArtifacts, Remove(_, testing::Ref(unit)))
            .WillRepeatedly(
                [&](IArtifact* artifact, SimUnit&)
                {
                    removed.push_back(artifact);
                    return true;
                });
        // A list rather than a flag, so that a callback run twice, or not at all, fails the check
        // too.
        std::vector<bool> finished;

        town.Port->AssignCaptain(&unit, &hired, [&](bool assigned) { finished.push_back(assigned); });
        EXPECT_TRUE(removed.empty()) << "nothing is trimmed before the answer";
        answer(c.Assigned);

        // Built from the slot numbers in the order of the table, so the comparison covers the
        // order of removal as well as the choice.
        std::vector<IArtifact*> expected;
        for (int32_t slot : c.Trimmed)
            expected.push_back(&artifacts[slot]);
        EXPECT_EQ(removed, expected);
        EXPECT_THAT(finished, ElementsAre(c.Assigned));
        // The action above refers to this pass's removed list, so the expectation is dropped
        // before that list goes out of scope.
        testing::Mock::VerifyAndClearExpectations(&MockArtifacts);
    }
}

// Each offered artifact is registered first, and whatever the inventory returns is put into the
// next slot, counting from 0. Assigning the offered pointer itself would be wrong for the second
// one, which has merged into the stack.
TEST_F(PortServicesTest, AHiredCaptainsOfferedArtifactsAreRegisteredIntoTheFirstSlots)
{
    Town& town = AddTown();
    SimUnit& unit = town.Port->Production();
    FakeCaptain hired(2);
    FakeArtifact first, second, stack;
    hired.Offered = {&first, &second};
    // Answers inside the call, so the registering and assigning are finished when the port's
    // AssignCaptain returns.
    EXPECT_CALL(*Captains, AssignCaptain(_, _, _))
        .WillOnce([](SimUnit&, IPortCaptain&, Ostrel::Game::ICaptainManager::OnFinished done)
                  { done(true); });
    {
        InSequence order;
        EXPECT_CALL(MockArtifacts, RegisterNewArtifact(&first)).WillOnce(Return(&first));
        EXPECT_CALL(MockArtifacts, Assign(&first, testing::Ref(*town.Port), testing::Ref(unit), 0))
            .WillOnce(Return(true));
        // The second joins a stack of its kind, which is what gets assigned.
        EXPECT_CALL(MockArtifacts, RegisterNewArtifact(&second)).WillOnce(Return(&stack));
        EXPECT_CALL(MockArtifacts, Assign(&stack, _, testing::Ref(unit), 1)).WillOnce(Return(true));
    }
    bool assigned = false;
    town.Port->AssignCaptain(&unit, &hired, [&](bool answer) { assigned = answer; });

    EXPECT_TRUE(assigned);
    // The port clears the captain's own list; entries left there would be registered a second time
    // at the next hire.
    EXPECT_TRUE(hired.Offered.empty());
}

// No expectations are set, so a request that reached one of the strict mocks would fail the test.
TEST_F(PortServicesTest, NullUnitsAndCaptainsAreRefused)
{
    Town& town = AddTown();
    FakeCaptain captain(1);
    FakeArtifact artifact;
    // Counts the answers that are false. The two calls with a callback must each give one; a
    // callback that is never run would leave the count short.
    int32_t refusals = 0;
    town.Port->AssignCaptain(nullptr, &captain, [&](bool assigned) { refusals += assigned ? 0 : 1; });
    town.Port->AssignCaptain(&town.Port->Stable(), nullptr,
                             [&](bool assigned) { refusals += assigned ? 0 : 1; });
    // With an empty callback the port has nobody to tell and must not try to call it.
    town.Port->AssignCaptain(nullptr, nullptr, {});
    EXPECT_EQ(refusals, 2);
    EXPECT_FALSE(town.Port->AssignArtifact(&artifact, nullptr, 0));
    EXPECT_FALSE(town.Port->RemoveArtifact(&artifact, nullptr));
    // The captain is a reference, so the unit is the one argument that can be null here.
    town.Port->RemoveCaptain(nullptr, captain);
}

// Runs both answers through, so a port that returned a constant would fail on one of the passes.
TEST_F(PortServicesTest, ArtifactOperationsAnswerWhatTheInventoryAnswered)
{
    Town& town = AddTown();
    SimUnit& unit = town.Port->Stable();
    FakeArtifact artifact, stack;
    for (bool answer : {true, false})
    {
        EXPECT_CALL(MockArtifacts, Assign(&artifact, _, testing::Ref(unit), 2)).WillOnce(Return(answer));
        EXPECT_EQ(town.Port->AssignArtifact(&artifact, &unit, 2), answer);
        EXPECT_CALL(MockArtifacts, Remove(&artifact, testing::Ref(unit))).WillOnce(Return(answer));
        EXPECT_EQ(town.Port->RemoveArtifact(&artifact, &unit), answer);
    }
    // RegisterArtifact takes the caller's pointer by reference and replaces it with the object the
    // inventory returns, here the stack.
    IArtifact* registered = &artifact;
    EXPECT_CALL(MockArtifacts, RegisterNewArtifact(&artifact)).WillOnce(Return(&stack));
    town.Port->RegisterArtifact(registered);
    EXPECT_EQ(registered, &stack);

    std::vector<IArtifact*> made;
    // Of the caller's numbers, 3 goes in once and 4 twice, as the last two arguments; the port
    // adds itself and the two flags. Ref(made) demands the caller's own vector, since results put
    // into a copy would be lost.
    EXPECT_CALL(MockArtifacts, GenerateArtifacts(town.Port.get(), false, AssignmentType::Dock, 3, true,
                                                 testing::Ref(made), 4, 4))
        .WillOnce(Return(&stack));
    EXPECT_EQ(town.Port->GenerateUnregisteredArtifacts(AssignmentType::Dock, 3, 4, made), &stack);
}

// The artifacts come off before the captain, and only if the captain passed in is the one sitting
// on the unit.
TEST_F(PortServicesTest, RemovingTheUnitsCaptainFirstTakesItsArtifactsOff)
{
    Town& town = AddTown();
    SimUnit& unit = town.Port->Production();
    FakeCaptain captain(2), other(2);
    unit.AssignCaptain(&captain);
    {
        InSequence order;
        EXPECT_CALL(MockArtifacts, RemoveAll(testing::Ref(unit)));
        EXPECT_CALL(*Captains, RemoveCaptain(testing::Ref(unit), testing::Ref(captain)));
    }
    town.Port->RemoveCaptain(&unit, captain);
    // Another unit's captain: the inventory is not touched.
    EXPECT_CALL(*Captains, RemoveCaptain(testing::Ref(unit), testing::Ref(other)));
    // RemoveAll was expected once and has been used up, so a second call to it would fail here.
    town.Port->RemoveCaptain(&unit, other);
}

// Before a promotion the town gives back what belongs to the player: the artifacts and captains of
// the production, the stable and every working dock, and the working docks' exclusive ships, which
// go back to the ship storage. Docks beyond the working ones and plain ships stay as they are.
TEST_F(PortServicesTest, PrepromoteReleasesCaptainsArtifactsAndExclusiveShips)
{
    // Installs the storage for the length of the test and uninstalls it in the destructor, which
    // also runs when an ASSERT leaves the test early; otherwise the ship builder would keep a
    // pointer to a dead object.
    struct InstalledStorage
    {
        InstalledStorage() { Ostrel::Game::ShipBuilder::InstallStorage(&Ships); }
        ~InstalledStorage() { Ostrel::Game::ShipBuilder::InstallStorage(nullptr); }
        Ostrel::Game::ShipStorage Ships;
    } installed;
    const Ostrel::Game::ShipStorage& storage = installed.Ships;
    // Fills in a ship's record with its own number and name, so that the stored ship can be traced
    // back to its dock.
    const auto ship = [](Ostrel::Game::DataShip& record, const char* kind, uint32_t uid, int32_t name)
    {
        record.ID = SettingsID(kind);
        record.UID = uid;
        record.NameID = name;
        record.HullID = SettingsID("Color.Red");
        record.SailsID = SettingsID("Color.White");
    };
    Town& town = AddTown("Port.Test", 1,
                         [&](Ostrel::Game::DataTown& data)
                         {
                             // Two working docks, one with an exclusive ship and one with a plain
                             // one. The third dock keeps its status and gets an exclusive ship as
                             // well, which shows that the status decides and not the ship alone.
                             data.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
                             data.Port.m_Docks[1]->Status = DockStatus::ACTIVE;
                             ship(data.Port.m_Docks[0]->Ship, "Ship.Gold", 7, 80000001);
                             ship(data.Port.m_Docks[1]->Ship, "Ship.Plain", 8, 80000002);
                             ship(data.Port.m_Docks[2]->Ship, "Ship.Ruby", 9, 80000003);
                         });
    SimPort& port = *town.Port;
    // The mocks are strict, so even the start calls, which this test does not study, need an
    // expectation.
    EXPECT_CALL(*Captains, GameStart(_));
    EXPECT_CALL(MockArtifacts, GameStart(_));
    EXPECT_CALL(*Chests, GameStart());
    port.GameStart();
    ASSERT_EQ(port.ActiveDocks(), 2);
    FakeCaptain farmer(1), carter(1), skipper(1), unused(1);
    FakeArtifact artifact;
    Equip(port.Production(), farmer, {&artifact});
    Equip(port.Stable(), carter, {});
    Equip(*port.Docks()[0], skipper, {&artifact});
    // No expectation names this captain, so an attempt to release it would fail the test.
    port.Docks()[2]->AssignCaptain(&unused);
    auto townBooster = BoosterManager::CreateBooster(BoosterOf("Booster.Town2x"));
    Boosters.ApplyPortBooster(port, *townBooster);
    // The booster's Value of 1.0 is added to the base factor: 1 + 1.0 = 2.0. Asserted first, so
    // the 1.0 checked at the end is known to be a change.
    ASSERT_DOUBLE_EQ(Boost(port.Production()), 2.0);
    {
        // Unit by unit in this order: production, stable, dock 0, dock 1, with a unit's artifacts
        // before its captain.
        InSequence order;
        EXPECT_CALL(MockArtifacts, RemoveAll(testing::Ref(port.Production())));
        EXPECT_CALL(*Captains, RemoveCaptain(testing::Ref(port.Production()), testing::Ref(farmer)));
        EXPECT_CALL(MockArtifacts, RemoveAll(testing::Ref(port.Stable())));
        EXPECT_CALL(*Captains, RemoveCaptain(testing::Ref(port.Stable()), testing::Ref(carter)));
        EXPECT_CALL(MockArtifacts, RemoveAll(testing::Ref(*port.Docks()[0])));
        EXPECT_CALL(*Captains, RemoveCaptain(testing::Ref(*port.Docks()[0]), testing::Ref(skipper)));
        // Dock 1 has no captain: its artifacts are still cleared, but no RemoveCaptain may follow.
        EXPECT_CALL(MockArtifacts, RemoveAll(testing::Ref(*port.Docks()[1])));
    }

    port.Prepromote();

    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(storage.OwnedShips().size(), 1u) << "only the working docks' exclusive ship";
    const Ostrel::Game::StorageShip& stored = storage.OwnedShips()[0];
    EXPECT_EQ(stored.IIID, ItemInstanceID(SettingsID("Ship.Gold"), 7));
    EXPECT_EQ(stored.NameID, 80000001);
    EXPECT_EQ(stored.HullID, SettingsID("Color.Red"));
    EXPECT_EQ(stored.SailsID, SettingsID("Color.White"));
    // Boost recomputes the level data before it reads it, so this is the factor now and not a
    // value left from before.
    EXPECT_DOUBLE_EQ(Boost(port.Production()), 1.0) << "the town's boosters are off the old units";
    ASSERT_EQ(Boosters.ActiveLocalBoosters().size(), 1u) << "and wait for the new ones";
}

// Both limits are inclusive. With 50 money the captain is refused while the unit is below level 5
// and allowed at level 5; with 49 it is refused again, although the level is still right.
TEST_F(PortServicesTest, ACaptainCanBeBoughtAtItsLevelWithEnoughMoney)
{
    Town& town = AddTown();
    SimUnit& unit = town.Port->Production();
    FakeCaptain captain(1, 5);
    User->SetBalance(E_Currency::Soft, LargeNumber(50));
    EXPECT_FALSE(town.Port->CanBuyCaptain(unit, captain));
    unit.SetLevel(5, false);
    EXPECT_TRUE(town.Port->CanBuyCaptain(unit, captain));
    User->SetBalance(E_Currency::Soft, LargeNumber(49));
    EXPECT_FALSE(town.Port->CanBuyCaptain(unit, captain));
    // CanBuyCaptain is a question: it may read the balance but must not book a payment.
    EXPECT_TRUE(User->Changes().empty());
}

TEST_F(PortServicesTest, ChestCallsGoToTheTownsChestManager)
{
    Town& town = AddTown();
    FakeChest chest;
    ChestSettings settings;
    EXPECT_CALL(*Chests, UnlockChest(ChestSettings::Rarity::EPIC, true));
    // The callback is matched with a wildcard, as function objects cannot be compared; the chest
    // and the port are checked by address.
    EXPECT_CALL(*Chests, ClaimChest(testing::Ref(chest), _, testing::Ref(*town.Port)));
    EXPECT_CALL(*Chests, GenerateNewRewardChest(testing::Ref(settings))).WillOnce(Return(&chest));
    town.Port->UnlockChest(ChestSettings::Rarity::EPIC, true);
    town.Port->ClaimChest(chest, [](int32_t, const Currency&) {});
    EXPECT_EQ(town.Port->CreateRewardChest(settings), &chest);
}

using AdBoostTest = PortTest::PortFixture;

// A single call from the stable's side serves both units, because both offers were open. Each unit
// gets its own booster and its own use count, hence two active boosters.
TEST_F(AdBoostTest, OneAdBoostsTheProductionAndTheStable)
{
    Town& town = AddTown();
    SimPort& port = *town.Port;
    ASSERT_TRUE(port.CanUseAdsLowProduction());
    ASSERT_TRUE(port.CanUseAdsLowStable());
    EXPECT_EQ(port.AdsFarmActiveBoost(), nullptr);

    port.AdsStableBoost();

    // Each ad booster has a Value of 1.0, so a unit's factor is 1 + 1.0 = 2.0; both boosters
    // landing on one unit would show up here.
    EXPECT_DOUBLE_EQ(Boost(port.Production()), 2.0);
    EXPECT_DOUBLE_EQ(Boost(port.Stable()), 2.0);
    EXPECT_EQ(Boosters.ActiveLocalBoosters().size(), 2u);
    // The counts live in the town's record, one for each unit, and rise even though the player
    // asked from one side only.
    EXPECT_EQ(town.Data.Production.AdLowProductionUseCount, 1);
    EXPECT_EQ(town.Data.Stable.AdLowProductionUseCount, 1);
    // The production's own ad booster runs, so the offer is not shown again.
    EXPECT_EQ(port.AdsFarmActiveBoost(), port.Production().AdsLowProductionBooster());
    EXPECT_EQ(port.AdsStableActiveBoost(), port.Stable().AdsLowProductionBooster());
    EXPECT_FALSE(port.CanUseAdsLowProduction());
    EXPECT_FALSE(port.CanUseAdsLowStable());
}

// The booster is applied directly and not through an ad, yet its placement makes it occupy the
// production's offer. The stable's offer stays open.
TEST_F(AdBoostTest, ARunningTownBoosterOfThePlacementCountsAsTheAdBoost)
{
    Town& town = AddTown();
    SimPort& port = *town.Port;
    auto booster = BoosterManager::CreateBooster(BoosterOf("Booster.AdProduction"));
    Boosters.ApplyPortBooster(port, *booster);

    // The expected object is the one in the manager's list, not the local booster passed to
    // ApplyPortBooster.
    EXPECT_EQ(port.AdsFarmActiveBoost(), Boosters.ActiveLocalBoosters()[0].get());
    EXPECT_EQ(port.AdsStableActiveBoost(), nullptr);
    EXPECT_FALSE(port.CanUseAdsLowProduction());
    // Only the stable is allowed: the ad boosts the stable alone.
    port.AdsProductionBoost();
    EXPECT_EQ(town.Data.Production.AdLowProductionUseCount, 0);
    EXPECT_EQ(town.Data.Stable.AdLowProductionUseCount, 1);
    // Still 2.0 and not 3.0: the production kept the booster it had and did not get a second one
    // from the ad.
    EXPECT_DOUBLE_EQ(Boost(port.Production()), 2.0);
    EXPECT_DOUBLE_EQ(Boost(port.Stable()), 2.0);
}

} // namespace
