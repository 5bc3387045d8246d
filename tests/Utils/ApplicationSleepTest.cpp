/*
 * Drives the idle timer that lets the screen sleep after 120 seconds without a touch. A manual
 * clock replaces real time, and each simulated frame advances it and then runs the application
 * once, so minutes of idling pass at once. The tests watch the global screen timeout, the
 * component's own timer and the single registered instance.
 */
#include "Utils/ApplicationSleep.h"

#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

using Engine::Screen;
using Engine::Time;

class ApplicationSleepTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Time::SetClock(m_Clock);
        // The limit must be at least the one-second step used by Seconds, otherwise each frame
        // would count for less than a second.
        Time::SetMaximumDeltaTime(1.0f);
        m_Sleep = Engine::GameObject::Create("Sleep")->AddComponent<ApplicationSleep>();
        Frame(0.0); // the first frame has no delta
    }

    void Frame(double seconds)
    {
        // The clock moves before the frame runs, so that frame already sees the new delta.
        m_Clock->Advance(seconds);
        Engine::Application::RunFrame();
    }
    // Seconds of one-second frames.
    void Seconds(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            Frame(1.0);
    }

    std::shared_ptr<Engine::ManualClock> m_Clock = std::make_shared<Engine::ManualClock>();
    ApplicationSleep* m_Sleep = nullptr;
};

TEST_F(ApplicationSleepTest, TheScreenMaySleepAfterTwoIdleMinutesUntilTheNextTouch)
{
    Screen::SetSleepTimeout(Screen::NeverSleep);
    Seconds(119);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    // The 120th second is the one that ends the wait; 119 are still too few.
    Seconds(1);
    EXPECT_EQ(Screen::SleepTimeout(), 0);
    EXPECT_TRUE(m_Sleep->WaitingForSleep());

    Screen::SetSleepTimeout(Screen::SystemSetting); // it is set once, not every frame
    Seconds(5);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::SystemSetting);

    m_Sleep->OnTouch();
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    Seconds(119);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    Seconds(1);
    EXPECT_EQ(Screen::SleepTimeout(), 0);
}

TEST_F(ApplicationSleepTest, TouchesAndFocusChangesRestartTheIdleTime)
{
    Seconds(100);
    m_Sleep->OnTouch();
    Seconds(100);
    m_Sleep->Reset();
    Seconds(100);
    // Losing focus restarts the countdown as well. Each stretch lasts only 100 seconds, so 400
    // seconds pass without reaching the limit, and the timer ends at 120 - 100 = 20.
    Engine::Application::SetFocused(false);
    Seconds(100);
    EXPECT_FALSE(m_Sleep->WaitingForSleep());
    EXPECT_FLOAT_EQ(m_Sleep->Timer(), 20.0f);
}

TEST_F(ApplicationSleepTest, IdleTimeIsScaledGameTime)
{
    Time::SetTimeScale(0.5f);
    // At half speed 200 seconds count as 100. The next 40 add 20 and reach the limit of 120.
    Seconds(200);
    EXPECT_FALSE(m_Sleep->WaitingForSleep());
    Seconds(40);
    EXPECT_TRUE(m_Sleep->WaitingForSleep());
}

TEST_F(ApplicationSleepTest, OnlyOneIsRegistered)
{
    EXPECT_EQ(ApplicationSleep::Instance(), m_Sleep);
    Engine::GameObject* second = Engine::GameObject::Create("Second");
    second->AddComponent<ApplicationSleep>();
    // A frame of zero length lets the duplicate go without adding idle time.
    Frame(0.0);
    EXPECT_EQ(second->GetComponent<ApplicationSleep>(), nullptr); // the component removed itself
    EXPECT_NE(Engine::GameObject::Find("Second"), nullptr);       // not its object
    EXPECT_EQ(ApplicationSleep::Instance(), m_Sleep);

    // Destroying the registered component must clear the instance, or Instance would return a
    // dangling pointer.
    Engine::Object::DestroyImmediate(m_Sleep);
    EXPECT_EQ(ApplicationSleep::Instance(), nullptr);
}

} // namespace
