#include "DockTestSupport.h"
#include "Simulation/Data/DataProduction.h"
#include "Simulation/Data/DataStable.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "engine/Core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using Ostrel::Game::DataDock;
using Ostrel::Game::DataProduction;
using Ostrel::Game::DataStable;
using Ostrel::Game::E_Currency;
using Ostrel::Game::GameServices;
using Status = DockStatus;

namespace
{

// The production as the stable's provider, counting what it hands over (a negative request puts
// cargo back and counts negative).
class CountingProvider final : public ICargoProvider
{
public:
    explicit CountingProvider(SimProduction& production) : m_Production(production) {}
    LargeNumber StoredCargo() const override { return m_Production.StoredCargo(); }
    LargeNumber ProvideCargo(const LargeNumber& requestedCargo) override
    {
        const LargeNumber given = m_Production.ProvideCargo(requestedCargo);
        Given += given;
        return given;
    }

    LargeNumber Given;

private:
    SimProduction& m_Production;
};

// A whole town's chain over its saved records, driven as the port drives it: production, stable,
// then the docks, the last one off screen (every fifth frame with the summed time).
class Town
{
public:
    static constexpr size_t DOCKS = 3;

    Town(DataProduction& production, DataStable& stable, std::vector<std::unique_ptr<DataDock>>& docks)
        : FarmSetup(UnitsTest::MakeSetup(UnitsTest::MakeInit(10.0, 1.0, 2.0, 1.0, 3))),
          StableSetup(UnitsTest::MakeSetup(UnitsTest::MakeInit(12.0, 2.0, 4.0, 2.0, 1))),
          DockSetup(
              UnitsTest::MakeSetup(UnitsTest::MakeInit(5.0, 10.0, 4.0, 2.0, 3), {}, UnitsTest::DOCK_STAGES))
    {
        Production = std::make_unique<SimProduction>(FarmSetup, 4608, production, 10);
        Stable = std::make_unique<SimStable>(StableSetup, 4352, stable, 10);
        for (size_t i = 0; i < DOCKS; ++i)
            Docks.push_back(std::make_unique<SimDock>(i == 0 ? nullptr : Docks.back().get(), DockSetup,
                                                      4096 + int32_t(i) + 1, *docks[i], E_Currency::Soft, 10,
                                                      2, false));
        Provider = std::make_unique<CountingProvider>(*Production);
        Production->GameInit();
        for (auto& dock : Docks)
        {
            dock->GameInit();
            if (dock->IsActiveOrRebuilding())
                Stable->AddNewDock(*dock);
        }
        Stable->SetCargoProvider(Provider.get());
        Stable->GameInit();
        Production->GameStart();
        Stable->GameStart();
        for (auto& dock : Docks)
            dock->GameStart();
        Production->SetUnitAutomated(true);
        Stable->SetUnitAutomated(true);
        for (auto& dock : Docks)
            dock->SetUnitAutomated(true);
    }
    ~Town()
    {
        Production->GameDeinit();
        Stable->SetCargoProvider(nullptr);
        Stable->GameDeinit();
        for (auto& dock : Docks)
            dock->GameDeinit();
    }

    void Frame(int64_t frame, float deltaTime)
    {
        Production->GameUpdate(deltaTime, deltaTime);
        Stable->GameUpdate(deltaTime, deltaTime);
        for (size_t i = 0; i + 1 < DOCKS; ++i)
            Docks[i]->GameUpdate(deltaTime, deltaTime);
        m_OffscreenTime += deltaTime;
        if (frame % 5 == 0)
        {
            Docks.back()->GameUpdate(m_OffscreenTime, m_OffscreenTime);
            m_OffscreenTime = 0.0f;
        }
        // The player taps now and then.
        if (frame % 97 == 0)
            Production->ManualCargoBoost();
        if (frame % 89 == 0)
            Stable->ManualCargoBoost();
        if (frame % 83 == 0)
            Docks[1]->ManualCargoBoost();
    }

    // Cargo in the waggons, the docks' hands and the ships: what a restart loses.
    LargeNumber Moving() const
    {
        LargeNumber sum;
        for (const SimStable::ISimWaggon* waggon : Stable->SimWaggons())
            sum += waggon->Cargo();
        for (const auto& dock : Docks)
            sum += dock->SilentWorkerCargo() + dock->ActiveShip().Cargo();
        return sum;
    }
    LargeNumber Piles() const
    {
        LargeNumber sum;
        for (const auto& dock : Docks)
            sum += dock->StoredCargo();
        return sum;
    }

    std::shared_ptr<ProductionSetup> FarmSetup;
    std::shared_ptr<ProductionSetup> StableSetup;
    std::shared_ptr<ProductionSetup> DockSetup;
    std::unique_ptr<SimProduction> Production;
    std::unique_ptr<SimStable> Stable;
    std::vector<std::unique_ptr<SimDock>> Docks;
    std::unique_ptr<CountingProvider> Provider;

private:
    float m_OffscreenTime = 0.0f;
};

class SimConservationTest : public UnitsTest::UnitsFixture
{
protected:
    void SetUp() override
    {
        UnitsFixture::SetUp();
        Clock.Install();
        GameServices::Unlocks().SetWaggonUnlocked(true);
        Engine::Random::InitState(2024);
        for (size_t i = 0; i < Town::DOCKS; ++i)
        {
            DockRecords.push_back(std::make_unique<DataDock>());
            DockRecords.back()->Status = Status::ACTIVE;
        }
    }

    // The production's store plus everything it has handed to the stable: all cargo it made.
    static LargeNumber Made(const Town& town, const LargeNumber& givenBefore)
    {
        return town.Production->StoredCargo() + givenBefore + town.Provider->Given;
    }
    // Where the cargo is: piles, waggons, hands, ships and paid out (one coin per cargo).
    LargeNumber Accounted(const Town& town) const
    {
        return town.Production->StoredCargo() + town.Piles() + town.Moving() +
               User->Balance(E_Currency::Soft);
    }

    static void ExpectSame(const LargeNumber& a, const LargeNumber& b, const char* what)
    {
        const double scale = std::max(1.0, std::fabs(a.ToDouble()));
        EXPECT_NEAR(a.ToDouble(), b.ToDouble(), scale * 1e-10) << what;
    }

    UnitsTest::TestClock Clock;
    DataProduction ProductionRecord;
    DataStable StableRecord;
    std::vector<std::unique_ptr<DataDock>> DockRecords;
};

// An hour of a working town with taps and an off-screen dock, a restart in the middle: cargo is
// only made by the production (its workers and taps), only moved by the rest, and only paid out by
// the ships. The restart loses what was moving and creates nothing.
TEST_F(SimConservationTest, CargoMadeEqualsCargoHeldPlusCargoPaid)
{
    LargeNumber madeBeforeRestart;
    LargeNumber lost;
    auto town = std::make_unique<Town>(ProductionRecord, StableRecord, DockRecords);
    int64_t frame = 0;
    for (int32_t half = 0; half < 2; ++half)
    {
        for (int32_t i = 0; i < 36000; ++i, ++frame)
        {
            const float deltaTime = frame % 500 == 0 ? 0.7f : 0.05f;
            Clock.Advance(deltaTime);
            town->Frame(frame, deltaTime);
        }
        ExpectSame(Made(*town, madeBeforeRestart), Accounted(*town) + lost, "after the run");
        if (half == 1)
            break;

        // Restart: the records keep the piles and the production's store, nothing else.
        const LargeNumber savedPiles = town->Piles() + town->Production->StoredCargo();
        const LargeNumber balance = User->Balance(E_Currency::Soft);
        lost += town->Moving();
        madeBeforeRestart += town->Provider->Given;
        town.reset();
        town = std::make_unique<Town>(ProductionRecord, StableRecord, DockRecords);
        ExpectSame(town->Piles() + town->Production->StoredCargo() + town->Moving(), savedPiles,
                   "a restart holds what was saved");
        EXPECT_EQ(User->Balance(E_Currency::Soft), balance);
    }
    EXPECT_GT(User->Balance(E_Currency::Soft).ToDouble(), 10000.0) << "the chain ran";
    EXPECT_LT(lost.ToDouble(), 1000.0);
}

} // namespace
