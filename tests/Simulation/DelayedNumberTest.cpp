/*
 * Drives number displays through simulated frames and checks the text, scale and sounds that come
 * out. The fixture holds a label and a manual clock; each test builds its display on that label,
 * hands it values and lets Run pass the time in between. Because the clock moves just when Run
 * advances it, delays need no real waiting, and checks on both sides of a known moment pin down
 * when a count starts and ends.
 */
#include "Simulation/Numbers/DelayedNumber.h"
#include "Simulation/Numbers/DelayedNumberLong.h"

#include "Simulation/Numbers/LargeNumberDisplay.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Label.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A text element on a fresh engine, with frames driven by a manual clock.
class DelayedNumberTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        // The manual clock has to be in place before BeginFrame, so that the first frame already
        // takes its time from it.
        Engine::Time::SetClock(m_Clock);
        Engine::Time::BeginFrame();
        m_Label = Engine::GameObject::Create("Cash")->AddComponent<Engine::Label>();
    }

    // Runs frames of dt seconds for seconds in all.
    template <class Display>
    void Run(Display& display, float seconds, float dt = 0.1f)
    {
        // The 1e-4 keeps rounding in the summed float from adding a frame: 0.3 seconds at 0.1
        // updates at t = 0, 0.1 and 0.2, and the sum near 0.3 ends the loop.
        for (float t = 0; t < seconds - 1e-4f; t += dt)
        {
            m_Clock->Advance(dt);
            Engine::Time::BeginFrame();
            display.Update(dt);
        }
    }

    const std::string& Text() const { return m_Label->Text(); }
    float Scale() const { return m_Label->GetTransform().LocalScale().x; }

    std::shared_ptr<Engine::ManualClock> m_Clock = std::make_shared<Engine::ManualClock>();
    Engine::Label* m_Label = nullptr;
    std::vector<std::string> m_Played;
};

TEST_F(DelayedNumberTest, ASmallerNumberIsShownAtOnce)
{
    DelayedNumber display(m_Label, LargeNumber(80), 0.5f, true, "");
    EXPECT_EQ(Text(), "80");
    display.ShowNumber(LargeNumber(90));
    // 40 is below the visible 80, so it shows without a frame passing. It also replaces the count
    // to 90 that was still waiting, which the 2 seconds below would otherwise bring out.
    display.ShowNumber(LargeNumber(40));
    EXPECT_EQ(Text(), "40");
    Run(display, 2.0f);
    EXPECT_EQ(Text(), "40");
}

TEST_F(DelayedNumberTest, WithoutDelayALargerNumberIsShownAtOnce)
{
    DelayedNumber display(m_Label, LargeNumber(10), 0.0f, true, "");
    display.ShowNumber(LargeNumber(70));
    EXPECT_EQ(Text(), "70");
}

TEST_F(DelayedNumberTest, ALargerNumberCountsUpAfterTheDelayAndEndsExactly)
{
    DelayedNumber display(m_Label, LargeNumber::ZERO, 0.5f, true, "");
    display.ShowNumber(LargeNumber(1000));
    // Four frames stay inside the 0.5 second delay. Three more reach 0.7, with the count under
    // way, and eight more reach 1.5, where text and scale must be exact.
    Run(display, 0.4f);
    EXPECT_EQ(Text(), "0");
    Run(display, 0.3f);
    const int32_t partway = display.VisibleNumber().ToInteger();
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, 1000);
    EXPECT_GT(Scale(), 1.0f);
    Run(display, 0.8f);
    EXPECT_EQ(Text(), "1000");
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(DelayedNumberTest, TheDisplayNeverDropsToZeroByItself)
{
    DelayedNumber display(m_Label, LargeNumber(500), 0.5f, true, "");
    Run(display, 2.0f);
    EXPECT_EQ(Text(), "500");
}

TEST_F(DelayedNumberTest, ValueTexts)
{
    DelayedNumber gems(m_Label, LargeNumber(1500), 0.0f, true, "");
    EXPECT_EQ(gems.GetValueString(), "1500");
    DelayedNumber coins(m_Label, LargeNumber(99.7), 0.0f, false, "");
    EXPECT_EQ(coins.GetValueString(), "99");
    DelayedNumber many(m_Label, LargeNumber(1500), 0.0f, false, "");
    EXPECT_EQ(many.GetValueString(), LargeNumberDisplay::Text(LargeNumber(1500)));
    DelayedNumber huge(m_Label, LargeNumber(3, 5), 0.0f, true, "");
    EXPECT_EQ(huge.GetValueString(), LargeNumberDisplay::Text(LargeNumber(3, 5)));
}

TEST_F(DelayedNumberTest, ASoundTriggeredTwicePlaysOnceAfterTheDelay)
{
    DelayedNumber display(m_Label, LargeNumber(10), 0.5f, true, "Audio/Coins",
                          [this](std::string_view clip) { m_Played.emplace_back(clip); });
    Run(display, 1.0f); // the first delay after construction
    display.TriggerSound();
    display.TriggerSound();
    // 0.3 seconds lie within the delay and 0.8 past it; the last full second would reveal a second
    // play if both triggers were queued.
    Run(display, 0.3f);
    EXPECT_TRUE(m_Played.empty());
    Run(display, 0.5f);
    EXPECT_EQ(m_Played, std::vector<std::string>{"Audio/Coins"});
    Run(display, 1.0f);
    EXPECT_EQ(m_Played.size(), 1u);
}

TEST_F(DelayedNumberTest, ALongCountOfOneTakesTheShortTimeAndShowsTheNewValueAtOnce)
{
    DelayedNumberLong display(m_Label, 10, 0.0f, "");
    display.ShowNumber(10, true);
    EXPECT_EQ(Text(), "10");
    display.ShowNumber(11, false);
    Run(display, 0.05f, 0.05f);
    EXPECT_EQ(Text(), "11");
    // The scale is still raised at 0.15 seconds and back to 1 at 0.2, while the text reads 11 from
    // the first frame on.
    Run(display, 0.1f, 0.05f);
    EXPECT_GT(Scale(), 1.0f);
    Run(display, 0.05f, 0.05f);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(display.VisibleNumber(), 11);
}

TEST_F(DelayedNumberTest, ALongCountOfTenTakesTheLongTime)
{
    DelayedNumberLong display(m_Label, 10, 0.0f, "");
    display.ShowNumber(10, true);
    display.ShowNumber(20, false);
    // From 10 to 20 the count is still between both values at 0.5 seconds and finished at 0.6,
    // against 0.2 for a step of one.
    Run(display, 0.5f, 0.05f);
    EXPECT_GT(Scale(), 1.0f);
    EXPECT_LT(display.VisibleNumber(), 20);
    EXPECT_GT(display.VisibleNumber(), 10);
    Run(display, 0.1f, 0.05f);
    EXPECT_EQ(Text(), "20");
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(DelayedNumberTest, ALongCountWaitsForItsDelay)
{
    DelayedNumberLong display(m_Label, 5, 0.5f, "");
    display.ShowNumber(5, true);
    display.ShowNumber(9, false);
    Run(display, 0.4f);
    EXPECT_EQ(Text(), "5");
    Run(display, 1.0f);
    EXPECT_EQ(Text(), "9");
}

} // namespace
