#pragma once

#include "Shared/DateTime.h"
#include "Shared/Storage/MemoryStorage.h"
#include "Simulation/Numbers/ErrorLog.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/RecordingAnalytics.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/UserData.h"
#include "User/RewardService.h"
#include "User/Save/UserCloud.h"
#include "User/Save/UserComponentIO.h"
#include "Utils/CachedDateTime.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace UserTest
{

// Fresh services per test over the shipped settings: a recording analytics sender, an offline
// cloud, the plain reward model, no save root, the economy's active counters in Active, and a
// clock that stands still until the test moves it. Settings changed by a test are reloaded after
// it.
class PlayerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Ostrel::Game::GameServices::Reset();
        Ostrel::Game::GameServices::SetAnalytics(Analytics);
        Ostrel::Game::GameServices::SetActiveTownStatistics(&Active);
        Ostrel::Game::UserComponentIO::Reset();
        Ostrel::Game::UserCloud::Set(Cloud);
        Ostrel::Game::RewardService::Reset();
        Ostrel::Game::UserData::SetAvailableTowns({});
        Ostrel::Shared::DateTime::SetUtcNowSource([this] { return m_UtcNow; });
        CachedDateTime::Reset();
        ASSERT_NE(Ostrel::Game::GameSettings::Instance(), nullptr);
    }

    void TearDown() override
    {
        Ostrel::Game::GameServices::Reset();
        Ostrel::Game::UserComponentIO::Reset();
        Ostrel::Game::UserCloud::Reset();
        Ostrel::Game::RewardService::Reset();
        Ostrel::Game::UserData::SetAvailableTowns({});
        Ostrel::Shared::DateTime::SetUtcNowSource({});
        CachedDateTime::Reset();
        Ostrel::Game::ShipBuilder::Reset();
        Ostrel::Game::GameSettings::Reset();
    }

    static Ostrel::Game::GenericSettings& Generic()
    {
        return *Ostrel::Game::GameSettings::Instance()->Generic;
    }

    // The clock at that local time.
    void SetLocalNow(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second)
    {
        m_UtcNow = Ostrel::Shared::DateTime(year, month, day, hour, minute, second,
                                            Ostrel::Shared::DateTimeKind::Local)
                       .ToUniversalTime();
        CachedDateTime::Reset();
    }
    // Moves the clock by seconds (the per-frame cached clock follows at once).
    void Advance(double seconds)
    {
        m_UtcNow = m_UtcNow.AddSeconds(seconds);
        CachedDateTime::Reset();
    }
    static Ostrel::Shared::DateTime LocalNow() { return CachedDateTime::Now(); }

    std::shared_ptr<Ostrel::Game::RecordingAnalytics> Analytics =
        std::make_shared<Ostrel::Game::RecordingAnalytics>();
    std::shared_ptr<Ostrel::Game::LocalUserCloud> Cloud = std::make_shared<Ostrel::Game::LocalUserCloud>();
    // The error lines logged during the test.
    NumbersTest::ErrorLog Errors;
    // The economy's active counters, under Whole.
    Statistics Whole;
    Statistics Active{&Whole};

private:
    Ostrel::Shared::DateTime m_UtcNow{2024, 5, 1, 10, 0, 0, Ostrel::Shared::DateTimeKind::Utc};
};

} // namespace UserTest
