/*
 * Sends a ship through its phases with chosen time steps and checks where it is, what it carries
 * and what the player is paid. Loading, the way out, the way back and the unloading follow each
 * other, and the payment comes at the end of the unloading. The fixture's pile supplies the cargo,
 * and the user's balances record each payment. A new ship stands still until it is resumed, either
 * live, coming in empty from the sea, or placed at random with cargo taken from the pile.
 */
#include "Simulation/Units/SimShip.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/UserBalances.h"
#include "UnitsTestSupport.h"
#include "engine/Core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using Ostrel::Game::DataShip;
using Ostrel::Game::E_Currency;
using Ostrel::Game::GameServices;
using Ostrel::Game::UserBalances;
using UnitsTest::MakeLevel;
using UnitsTest::TestPile;

namespace
{

// Load 4 s, travel 10 s (5 s out, 5 s back), unload 3 s, 100 cargo per trip.
class SimShipTest : public UnitsTest::UnitsFixture
{
protected:
    void SetUp() override
    {
        UnitsFixture::SetUp();
        MakeShip(E_Currency::Soft);
    }

    // Replaces the ship and its level data but keeps Pile and Record. The ship shares Level with
    // the fixture, so a value a test changes there afterwards still reaches it.
    void MakeShip(E_Currency currency)
    {
        Ship = std::make_unique<SimShip>(Pile, Record, 0, currency);
        Level = MakeLevel(4.0, 10.0, 3.0, LargeNumber(100));
        Ship->SetLevelData(Level, Level);
    }

    // A ship that has just left its dock with a full load.
    void SendOutFull()
    {
        Ship->ResumeShip(true);
        Ship->GameUpdate(5.0f, 5.0f); // home from the sea
        Ship->GameUpdate(0.0f, 0.0f); // empty: straight to waiting
        // A waiting ship starts by itself only with cargo in the pile and a captain on duty, so
        // both come before the update that begins the loading.
        Pile.Stored = LargeNumber(500);
        Ship->OnManagerActivation(true);
        Ship->GameUpdate(0.0f, 0.0f); // starts loading
        ASSERT_EQ(Ship->CurrentPhase(), SimWorkerPhase::Loading);
        Ship->RegularLoad(LargeNumber(100));
        Ship->SendShipWithCargo();
    }

    // The ship refers to Pile and Record, so they are declared first and outlive it.
    TestPile Pile;
    DataShip Record;
    std::shared_ptr<SimData> Level;
    std::unique_ptr<SimShip> Ship;
};

TEST_F(SimShipTest, CreatedStoppedAndNotUpdated)
{
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::Idle);
    Pile.Stored = LargeNumber(50);
    Ship->OnManagerActivation(true);
    Ship->GameUpdate(10.0f, 10.0f);
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::Idle);
}

TEST_F(SimShipTest, LiveResumeArrivesFromTheSeaEmptyAndWaits)
{
    Ship->ResumeShip(true);
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::TravelingBack);
    Ship->GameUpdate(4.5f, 4.5f);
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::TravelingBack);
    Ship->GameUpdate(0.5f, 0.5f);
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::Unloading);
    // An empty ship skips the 3 s of unloading, so 0.1 s is enough, and no entry for a payment of
    // zero is made.
    Ship->GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::WaitingForLoading);
    EXPECT_TRUE(User->Changes().empty());
    // Without a captain or a start by hand it keeps waiting, whatever the pile holds.
    Pile.Stored = LargeNumber(10);
    Ship->GameUpdate(1.0f, 1.0f);
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::WaitingForLoading);
    EXPECT_DOUBLE_EQ(Ship->PhaseRatio01(), 0.0);
}

// T/2 out, T/2 back, U unloading, and only then the payment.
TEST_F(SimShipTest, CycleOutBackUnloadThenPayment)
{
    SendOutFull();
    ASSERT_EQ(Ship->CurrentPhase(), SimWorkerPhase::TravelingToTarget);
    EXPECT_EQ(Ship->LastCargo(), LargeNumber(100));
    std::vector<SimWorkerPhase> phases;
    std::vector<size_t> payments;
    // 13 s is the whole trip. A phase that ends exactly on a second already shows the next one, so
    // second 5 reads TravelingBack and second 10 reads Unloading.
    for (int32_t second = 1; second <= 13; ++second)
    {
        Ship->GameUpdate(1.0f, 1.0f);
        phases.push_back(Ship->CurrentPhase());
        payments.push_back(User->Changes().size());
    }
    using P = SimWorkerPhase;
    const std::vector<SimWorkerPhase> expected = {
        P::TravelingToTarget, P::TravelingToTarget, P::TravelingToTarget, P::TravelingToTarget,
        P::TravelingBack,     P::TravelingBack,     P::TravelingBack,     P::TravelingBack,
        P::TravelingBack,     P::Unloading,         P::Unloading,         P::Unloading,
        P::WaitingForLoading};
    EXPECT_EQ(phases, expected);
    // The last entry is left out, as the payment falls into second 13.
    for (size_t i = 0; i + 1 < payments.size(); ++i)
        EXPECT_EQ(payments[i], 0u) << "paid before the unloading ended, second " << i + 1;
    ASSERT_EQ(User->Changes().size(), 1u);
    EXPECT_EQ(User->Balance(E_Currency::Soft), LargeNumber(100));
    EXPECT_TRUE(Ship->Cargo().IsZero());
    EXPECT_TRUE(Ship->LastCargo().IsZero());
}

// Name becomes the end of the test's name, so it has to be unique and may hold only letters,
// digits and underscores. Paid is the 100 cargo of a trip times Ratio, so 250 for 2.5.
struct PaymentCase
{
    const char* Name;
    E_Currency Currency;
    double Ratio;
    const char* Source;
    LargeNumber Paid;
};

class SimShipPaymentTest : public SimShipTest, public testing::WithParamInterface<PaymentCase>
{
};

TEST_P(SimShipPaymentTest, PaysCargoTimesRatioInTheTownCurrency)
{
    const PaymentCase& c = GetParam();
    MakeShip(c.Currency);
    // Has to follow MakeShip, which builds new level data and would discard a ratio set earlier.
    Level->CargoToMoneyRatio = c.Ratio;
    SendOutFull();
    // Of the 13 s the way out uses 5 and carries 8, the way back uses 5 and carries 3, and the
    // unloading uses these 3. One update ends one phase at most, so three are needed.
    Ship->GameUpdate(13.0f, 13.0f); // out
    Ship->GameUpdate(0.0f, 0.0f);   // back (the carried time)
    Ship->GameUpdate(0.0f, 0.0f);   // unloaded (the carried time)
    ASSERT_EQ(Ship->CurrentPhase(), SimWorkerPhase::WaitingForLoading);
    ASSERT_EQ(User->Changes().size(), 1u);
    const UserBalances::Change& change = User->Changes()[0];
    EXPECT_EQ(change.Amount.Type(), c.Currency);
    EXPECT_EQ(change.Amount.Amount(), c.Paid);
    EXPECT_EQ(change.Text, c.Source);
    EXPECT_FALSE(change.Removed);
}

INSTANTIATE_TEST_SUITE_P(
    Currencies, SimShipPaymentTest,
    testing::Values(PaymentCase{"Coins", E_Currency::Soft, 1.0, "", LargeNumber(100)},
                    PaymentCase{"CoinsAtRatio2_5", E_Currency::Soft, 2.5, "", LargeNumber(250)},
                    PaymentCase{"Coal", E_Currency::Coal, 1.0, "Ship Production", LargeNumber(100)}),
    [](const testing::TestParamInfo<PaymentCase>& info) { return std::string(info.param.Name); });

TEST_F(SimShipTest, LongUpdateChangesOnePhaseAndCarriesTheRest)
{
    SendOutFull();
    Ship->GameUpdate(12.0f, 12.0f);
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::TravelingBack);
    // The 7 s left over are not yet counted: right after the change the full 5 s of the way back
    // still remain.
    EXPECT_DOUBLE_EQ(Ship->PhaseRemainingTime(), 5.0);
    Ship->GameUpdate(0.0f, 0.0f); // 7 s carried: back after 5, 2 s into the unloading
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::Unloading);
    Ship->GameUpdate(0.0f, 0.0f);
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::Unloading);
    EXPECT_DOUBLE_EQ(Ship->PhaseRemainingTime(), 1.0);
    EXPECT_TRUE(User->Changes().empty());
}

TEST_F(SimShipTest, RefusedManualStartShowsForExactlyOneUpdate)
{
    Ship->ResumeShip(true);
    Ship->GameUpdate(5.0f, 5.0f);
    Ship->GameUpdate(0.0f, 0.0f);
    ASSERT_EQ(Ship->CurrentPhase(), SimWorkerPhase::WaitingForLoading);
    // With an empty pile the start is refused, but the flag rises only in the next update and
    // falls in the one after, so whoever reads it once per update sees the refusal once.
    Ship->OnManualActivation();
    EXPECT_FALSE(Ship->ManualActivationFailed);
    Ship->GameUpdate(0.1f, 0.1f);
    EXPECT_TRUE(Ship->ManualActivationFailed);
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::WaitingForLoading);
    Ship->GameUpdate(0.1f, 0.1f);
    EXPECT_FALSE(Ship->ManualActivationFailed);

    Pile.Stored = LargeNumber(1);
    // A single unit in the pile is enough, and the loading starts inside the call without waiting
    // for an update.
    Ship->OnManualActivation();
    EXPECT_TRUE(Ship->IsManuallyActive);
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::Loading);
}

TEST_F(SimShipTest, CargoIsHeldBetweenZeroAndCapacity)
{
    Ship->SetCargo(LargeNumber(150));
    EXPECT_EQ(Ship->Cargo(), LargeNumber(100));
    EXPECT_TRUE(Ship->IsFullyLoaded());
    Ship->SetCargo(LargeNumber(-5));
    EXPECT_TRUE(Ship->Cargo().IsZero());
    SimShip bare(Pile, Record, 0, E_Currency::Soft);
    bare.SetCargo(LargeNumber(5));
    EXPECT_TRUE(bare.Cargo().IsZero()) << "no level data, no room";
}

TEST_F(SimShipTest, LoadingRunsPastItsTimeUntilSentAndTapsMoveItForward)
{
    Pile.Stored = LargeNumber(10);
    Ship->ResumeShip(true);
    Ship->GameUpdate(5.0f, 5.0f);
    Ship->GameUpdate(0.0f, 0.0f);
    Ship->OnManualActivation();
    Ship->ManuallyLoad(LargeNumber(10), 0.25); // a quarter of the 4 s loading
    EXPECT_EQ(Ship->Cargo(), LargeNumber(10));
    EXPECT_DOUBLE_EQ(Ship->PhaseRemainingTime(), 3.0);
    // 1 s from the tap and 3.5 s make 4.5 s of a 4 s loading. The ship does not leave by itself:
    // it stays in Loading with its ratio held at 1 until it is sent.
    Ship->GameUpdate(3.5f, 3.5f);
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::Loading);
    EXPECT_TRUE(Ship->LoadingTimeExceeded());
    EXPECT_DOUBLE_EQ(Ship->PhaseRatio01(), 1.0);
    Ship->SendShipWithCargo();
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::TravelingToTarget);
    EXPECT_FALSE(Ship->IsManuallyActive);
    Ship->SendShipWithCargo(); // not loading: nothing
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::TravelingToTarget);
}

TEST_F(SimShipTest, ADamagedShipRepairsAndKeepsItsCargoUnpaid)
{
    Generic().RepairShipDuration = 6.0;
    SendOutFull();
    Ship->ShipIsDamaged = true;
    // Out and back take 5 s each. At the dock the damage flag leads to Repair instead of
    // Unloading, and as the payment belongs to the unloading, the 100 stay aboard.
    Ship->GameUpdate(5.0f, 5.0f);
    Ship->GameUpdate(5.0f, 5.0f);
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::Repair);
    EXPECT_DOUBLE_EQ(Ship->PhaseRemainingTime(), 6.0);
    Ship->GameUpdate(6.0f, 6.0f);
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::WaitingForLoading);
    EXPECT_FALSE(Ship->ShipIsDamaged);
    EXPECT_EQ(Ship->Cargo(), LargeNumber(100));
    EXPECT_TRUE(User->Changes().empty());
}

TEST_F(SimShipTest, StopEmptiesTheShip)
{
    SendOutFull();
    Ship->StopShip();
    EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::Idle);
    EXPECT_TRUE(Ship->Cargo().IsZero());
    // Longer than a whole trip of 13 s, so a ship still under way would have been paid.
    Ship->GameUpdate(100.0f, 100.0f);
    EXPECT_TRUE(User->Changes().empty());
}

// Placement at load draws r, v and (only for r = 2 with a pile larger than a shipload) b, and never
// puts cargo aboard that the pile did not give.
TEST_F(SimShipTest, PlacementAtLoadTakesItsCargoFromThePile)
{
    std::set<int32_t> seen;
    for (uint64_t seed = 1; seed <= 60; ++seed)
    {
        // Predicts the draws with the same calls in the same order as the placement, then takes
        // one value more. If ResumeShip draws too many or too few, the value after it differs from
        // next.
        Engine::Random::InitState(seed);
        const int32_t r = Engine::Random::Range(0, 3);
        const float v = Engine::Random::Value();
        // Never above 0.95, so a ship placed in Loading is not yet full: a draw of 0.5 gives
        // 0.475, which is 47.5 cargo and 4 - 1.9 = 2.1 s to go.
        const float b = r == 2 ? Engine::Random::Value() * 0.95f : 0.0f;
        const float next = Engine::Random::Value();
        seen.insert(r);

        // Refilled for each seed, as the placement takes from it. 250 is more than one shipload,
        // so the draw for b takes place.
        Pile.Stored = LargeNumber(250);
        MakeShip(E_Currency::Soft);
        // Seeded again after MakeShip, so that the sequence starts with ResumeShip.
        Engine::Random::InitState(seed);
        Ship->ResumeShip(false);
        EXPECT_EQ(Engine::Random::Value(), next) << "draw order, seed " << seed;
        EXPECT_EQ(Ship->Cargo() + Pile.Stored, LargeNumber(250)) << "seed " << seed;
        Ship->GameUpdate(0.0f, 0.0f);
        switch (r)
        {
        case 0:
            EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::TravelingToTarget);
            EXPECT_EQ(Ship->Cargo(), LargeNumber(100));
            // v is the part of the way out already done: 0.4 leaves 5 - 2 = 3 s.
            EXPECT_NEAR(Ship->PhaseRemainingTime(), 5.0 - 5.0 * v, 1e-9);
            break;
        case 1:
            EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::TravelingBack);
            EXPECT_TRUE(Ship->Cargo().IsZero());
            break;
        default:
            EXPECT_EQ(Ship->CurrentPhase(), SimWorkerPhase::Loading);
            EXPECT_EQ(Ship->Cargo(), LargeNumber(100) * LargeNumber(b));
            EXPECT_NEAR(Ship->PhaseRemainingTime(), 4.0 - 4.0 * b, 1e-6);
            break;
        }
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SimShipTest, PlacementWithAnEmptyPileCarriesNothing)
{
    for (uint64_t seed = 1; seed <= 30; ++seed)
    {
        Pile.Stored = LargeNumber::ZERO;
        MakeShip(E_Currency::Soft);
        Engine::Random::InitState(seed);
        Ship->ResumeShip(false);
        EXPECT_TRUE(Ship->Cargo().IsZero()) << "seed " << seed;
        // With nothing to load a ship is not placed in Loading, whatever was drawn.
        EXPECT_NE(Ship->CurrentPhase(), SimWorkerPhase::Loading);
    }
}

} // namespace
