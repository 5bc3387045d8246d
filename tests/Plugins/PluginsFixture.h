/*
 * Gives each plug-in test an engine in a known state, with in-memory services and a clock that
 * moves when the test says so. SetUp resets the global state, then installs the fixture's clock,
 * analytics and crash reporter and runs one frame; Frame and Frames then advance the clock and run
 * the engine. TearDown resets again, so nothing a test installed reaches the next one. A derived
 * fixture calls the base SetUp before its own installs and the base TearDown after its own
 * clean-up.
 */
#pragma once

#include "Plugins/Ads/AdsManager.h"
#include "Plugins/Analytics/Analytics.h"
#include "Plugins/Mail/MailClient.h"
#include "Plugins/Notifications/MobileNotifications.h"
#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Plugins/RemoteConfig/RemoteConfig.h"

#include "Shared/DateTime.h"
#include "Simulation/Services/GameServices.h"
#include "Utils/ANRCrasher.h"
#include "Utils/CloudServices.h"
#include "Utils/TextDatabase.h"

#include "engine/Core/Application.h"
#include "engine/Core/Debug.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Time.h"
#include "engine/Platform/AdsService.h"
#include "engine/Platform/AndroidBridge.h"
#include "engine/Platform/ForcedCrash.h"
#include "engine/Platform/LocalNotifications.h"
#include "engine/Platform/MemoryAnalytics.h"
#include "engine/Platform/Network.h"
#include "engine/Platform/RemoteConfigService.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace PluginsTests
{

// A fresh engine per test, driven frame by frame with a manual clock, with the platform services
// in memory: analytics and crash reports recorded, the cloud services ready unless a test says
// otherwise, the test thread as the main thread.
class PluginsFixture : public ::testing::Test
{
protected:
    // The reset has to come before the installs, because it also resets the analytics and crash
    // reporter services that are installed here.
    void SetUp() override
    {
        ResetAll();
        Engine::MainThreadQueue::BindToCurrentThread();
        Engine::Time::SetClock(m_Clock);
        Engine::AnalyticsService::Install(m_Analytics);
        Engine::CrashReporter::Install(m_Crashes);
        // The provider reads m_Ready each time it is asked, so a test can change the readiness in
        // the middle of a run. It captures this fixture; the reset in TearDown comes while the
        // fixture is still alive.
        Ostrel::Game::Analytics::SetReadinessProvider([this] { return m_Ready; });
        Engine::Application::RunFrame(); // the first frame starts the clock
    }

    void TearDown() override
    {
        ResetAll();
        Engine::Time::SetClock(nullptr);
    }

    // Runs both before and after a test, so it must work on a fresh process as well as on one a
    // test has used. A plug-in or service with static state that tests touch needs a line here, or
    // its state leaks from test to test.
    static void ResetAll()
    {
        TestSupport::ResetGlobals();
        Ostrel::Game::AdsManager::Reset();
        Ostrel::Plugin::MailClient::Reset();
        Ostrel::Plugins::ANRCrasher::Done();
        Engine::ForcedCrash::Reset();
        Ostrel::Game::Analytics::Reset();
        Ostrel::Game::RemoteConfig::Reset();
        Ostrel::Game::OnlineStatus::Reset();
        Ostrel::MobileNotifications::Reset();
        Ostrel::Game::GameServices::Reset();
        Quillon::Plugins::CloudServices::Reset();
        Engine::Application::Reset();
        Engine::AnalyticsService::Reset();
        Engine::CrashReporter::Reset();
        Engine::RemoteConfigService::Reset();
        Engine::Network::Reset();
        Engine::LocalNotifications::Reset();
        Engine::AndroidBridge::Reset();
        Engine::AdsService::Reset();
        Engine::Debug::Reset();
        // Placed after Debug::Reset, so that the reset cannot undo it.
        Engine::Debug::SetConsoleOutput(false);
    }

    // Advances the clock by seconds, then runs one frame.
    void Frame(double seconds = 0.1)
    {
        // The clock moves before the frame, so code run by this frame already sees the new time.
        m_Clock->Advance(seconds);
        Engine::Application::RunFrame();
    }

    // Runs count separate frames and not one long one, so routines get a turn at every step:
    // Frames(151) is 15.1 s in 151 turns.
    void Frames(int32_t count, double seconds = 0.1)
    {
        for (int32_t i = 0; i < count; ++i)
            Frame(seconds);
    }

    std::vector<Engine::RecordedEvent> Events() const { return m_Analytics->Events(); }
    std::vector<Engine::RecordedEvent> EventsNamed(std::string_view name) const
    {
        return m_Analytics->EventsNamed(name);
    }

    // These objects are shared with the engine's services; the fixture keeps its own reference to
    // advance the clock and read the records.
    std::shared_ptr<Engine::ManualClock> m_Clock = std::make_shared<Engine::ManualClock>();
    std::shared_ptr<Engine::MemoryAnalytics> m_Analytics = std::make_shared<Engine::MemoryAnalytics>();
    std::shared_ptr<Engine::MemoryCrashReporter> m_Crashes = std::make_shared<Engine::MemoryCrashReporter>();
    bool m_Ready = true;
};

// The parameters of an event after the seven common ones, as "name=value" texts.
inline std::vector<std::string> OwnParameters(const Engine::RecordedEvent& event)
{
    std::vector<std::string> texts;
    // An event with seven parameters or fewer gives an empty list; one with nine gives the texts
    // of the parameters at index 7 and 8.
    for (size_t i = 7; i < event.Parameters.size(); ++i)
        texts.push_back(event.Parameters[i].Name + "=" + event.Parameters[i].ValueText());
    return texts;
}

} // namespace PluginsTests
