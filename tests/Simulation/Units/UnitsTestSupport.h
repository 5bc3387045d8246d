#pragma once

#include "Shared/DateTime.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/UserBalances.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/ProductionSetup.h"
#include "Simulation/Settings/SettingsTestData.h"
#include "Simulation/SimData.h"
#include "Simulation/Units/ICargoProvider.h"
#include "Simulation/Units/SimUnit.h"
#include "Utils/CachedDateTime.h"
#include "support/CountingSaveRequest.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace UnitsTest
{

// A plain cargo pile standing in for a dock or the production.
class TestPile final : public ICargoProvider
{
public:
    LargeNumber StoredCargo() const override { return Stored; }
    LargeNumber ProvideCargo(const LargeNumber& requestedCargo) override
    {
        const LargeNumber take = Stored < requestedCargo ? Stored : requestedCargo;
        Stored -= take;
        return take;
    }

    LargeNumber Stored;
};

// A level record with the given times and capacity (total and per worker).
inline std::shared_ptr<SimData> MakeLevel(double load, double travel, double unload,
                                          const LargeNumber& capacity, int32_t workers = 1)
{
    auto data = std::make_shared<SimData>();
    data->LoadTime = load;
    data->TravelTime = travel;
    data->UnloadTime = unload;
    data->TotalCapacity = capacity;
    data->Workers = workers;
    data->PerWorkerCapacity = capacity / LargeNumber(workers);
    return data;
}

// The level-1 values of a unit: output per second, times, workers; a price of 10 coins.
inline ProductionInitValue MakeInit(double valuePerSec, double load, double travel, double unload,
                                    int32_t workers)
{
    ProductionInitValue init;
    init.ValuePerSec = LargeNumber(valuePerSec);
    init.LoadTime = load;
    init.TravelTime = travel;
    init.UnloadTime = unload;
    init.Workers = workers;
    init.Cost = Ostrel::Game::Currency::Soft(LargeNumber(10));
    return init;
}

// A setup on a flat upgrade curve (every level has the initial output), with optional star and
// stage rows that the caller keeps alive.
inline std::shared_ptr<ProductionSetup> MakeSetup(const ProductionInitValue& init,
                                                  std::span<const StarBonus> stars = {},
                                                  std::span<const StageSetup> stages = {})
{
    static const std::vector<UpgradeProgress> flat = {UpgradeProgress{1, 1.0, 1.0}};
    auto setup = std::make_shared<ProductionSetup>();
    *setup->InitValues = init;
    setup->UpgradeProgress = flat;
    setup->StarBonus = stars;
    setup->StageSetups = stages;
    return setup;
}

// A UTC clock that stands still until the test moves it; the per-frame cached clock follows at
// once.
class TestClock
{
public:
    TestClock() = default;
    // Makes the clock the UTC source (the fixture's SetUp calls it after the globals reset).
    void Install()
    {
        Ostrel::Shared::DateTime::SetUtcNowSource([this] { return Now; });
        CachedDateTime::Reset();
    }
    ~TestClock()
    {
        Ostrel::Shared::DateTime::SetUtcNowSource({});
        CachedDateTime::Reset();
    }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void Advance(double seconds)
    {
        Now = Now.AddSeconds(seconds);
        CachedDateTime::Reset();
    }

    Ostrel::Shared::DateTime Now{2024, 3, 10, 12, 0, 0, Ostrel::Shared::DateTimeKind::Utc};
};

// Settings from a fresh data folder (generic settings at their code defaults), fresh services with
// a plain balance store, and no help taps counted.
class UnitsFixture : public SettingsTest::SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        User = std::make_shared<Ostrel::Game::UserBalances>();
        Ostrel::Game::GameServices::SetUser(User);
    }

    // The generic settings the units read (the test may change them).
    static Ostrel::Game::GenericSettings& Generic()
    {
        return *Ostrel::Game::GameSettings::Instance()->Generic;
    }

    std::shared_ptr<Ostrel::Game::UserBalances> User;
    // The save root of the units' records.
    TestSupport::CountingSaveRequest Saves;
};

} // namespace UnitsTest
