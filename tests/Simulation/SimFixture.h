#pragma once

#include "Shared/DateTime.h"
#include "Simulation/Numbers/LargeNumberDisplay.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/RecordingAnalytics.h"
#include "Simulation/Services/ScriptedPurchaseServices.h"
#include "Simulation/Services/UserBalances.h"
#include "Simulation/Units/SimUnit.h"
#include "Utils/CachedDateTime.h"
#include "support/CountingSaveRequest.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <memory>

namespace SimTests
{

// Fresh services per test: plain player data, scripted purchase screens, a recording analytics
// sender, and a UTC clock that stands still until the test moves it.
class SimFixture : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Ostrel::Game::GameServices::SetUser(m_User);
        Ostrel::Game::GameServices::SetPurchases(m_Purchases);
        Ostrel::Game::GameServices::SetAnalytics(m_Analytics);
        Ostrel::Shared::DateTime::SetUtcNowSource([this] { return m_Now; });
        CachedDateTime::Reset();
    }

    // Moves the clock by seconds (the per-frame cached clock follows at once).
    void Advance(double seconds)
    {
        m_Now = m_Now.AddSeconds(seconds);
        CachedDateTime::Reset();
    }

    LargeNumber Balance(Ostrel::Game::E_Currency kind) const { return m_User->Balance(kind); }
    void SetBalance(Ostrel::Game::E_Currency kind, double amount)
    {
        m_User->SetBalance(kind, LargeNumber(amount));
    }

    std::shared_ptr<Ostrel::Game::UserBalances> m_User = std::make_shared<Ostrel::Game::UserBalances>();
    std::shared_ptr<Ostrel::Game::ScriptedPurchaseServices> m_Purchases =
        std::make_shared<Ostrel::Game::ScriptedPurchaseServices>();
    std::shared_ptr<Ostrel::Game::RecordingAnalytics> m_Analytics =
        std::make_shared<Ostrel::Game::RecordingAnalytics>();
    // The save root of the test's records.
    TestSupport::CountingSaveRequest m_Saves;
    Ostrel::Shared::DateTime m_Now{2024, 5, 1, 12, 0, 0, Ostrel::Shared::DateTimeKind::Utc};
};

} // namespace SimTests
