#pragma once

#include "../UserTestSupport.h"

#include "User/Components/PlayerComponents.h"
#include "User/User.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Time.h"
#include "support/TempDir.h"

#include <filesystem>
#include <memory>

namespace UserTest
{

// The real save root over the shipped settings: a fresh data folder and preference store, and a
// manual clock of frames for every test.
class SaveRootFixture : public PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        Engine::Paths::SetDataDirOverride(m_Dir.Path());
        Engine::Prefs::Reset();
        Engine::Time::SetClock(m_Clock);
        Engine::Time::Reset();
        Ostrel::Game::User::ResetClassState();
    }
    void TearDown() override
    {
        Ostrel::Game::PlayerComponents::Uninstall();
        Ostrel::Game::User::ResetClassState();
        Engine::Time::SetClock(nullptr);
        Engine::Time::Reset();
        Engine::Prefs::Reset();
        Engine::Paths::Reset();
        PlayerFixture::TearDown();
    }
    // The next engine frame, seconds of real time after the last.
    void NextFrame(double seconds = 1.0 / 30.0)
    {
        m_Clock->Advance(seconds);
        Engine::Time::BeginFrame();
    }
    const std::filesystem::path& DataDir() const { return m_Dir.Path(); }

private:
    TestSupport::TempDir m_Dir{TestSupport::MemoryTempParent()};
    std::shared_ptr<Engine::ManualClock> m_Clock = std::make_shared<Engine::ManualClock>();
};

} // namespace UserTest
