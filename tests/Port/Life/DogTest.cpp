/*
 * Checks the dog's cycle of naps and waking actions, the bell that shortens a nap and the coins
 * paid for a tap on the awake dog. The tests put its animator into the sleeping state, press its
 * button and step the manual clock, then read animator parameters, paid coins and recorded
 * effects. A parameterised suite covers the reward formula without a scene. The last tests cover
 * the income on which the reward is based.
 */
#include "LifeFixture.h"

#include "Utils/AudioManager.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"

#include <gtest/gtest.h>

namespace LifeTest
{

using Ostrel::Game::Dog;

// The name becomes the suffix of the generated test's name, so it has to be unique and made of
// letters, digits or underscores.
struct AmountCase
{
    const char* name;
    double income;
    double coins;
};

class DogAmountTest : public ::testing::TestWithParam<AmountCase>
{
};

TEST_P(DogAmountTest, AHundredthOfASecondOfIncomeAtLeastOneCoin)
{
    // An income of 500 pays 500 / 100 = 5. An income of 50 would give 0.5 and 0 would give
    // nothing, and both are raised to 1.
    const LargeNumber amount = Dog::RewardAmount(LargeNumber(GetParam().income), Ostrel::Game::DogSetup());
    EXPECT_EQ(amount, LargeNumber(GetParam().coins)) << amount.ToDouble();
}

INSTANTIATE_TEST_SUITE_P(Dog, DogAmountTest,
                         ::testing::Values(AmountCase{"FiftyASecond", 50.0, 1.0},
                                           AmountCase{"FiveHundredASecond", 500.0, 5.0},
                                           AmountCase{"Nothing", 0.0, 1.0},
                                           AmountCase{"Large", 123400.0, 1234.0}),
                         [](const auto& info) { return std::string(info.param.name); });

class DogTest : public LifeFixture
{
protected:
    void SetUp() override
    {
        LifeFixture::SetUp();
        // Equal bounds leave the random nap length one value, 20 s, on which the exact numbers in
        // the tests below rest.
        Generic().DogsSetup.MinSleepTime = 20.0f;
        Generic().DogsSetup.MaxSleepTime = 20.0f;
        Frames(1);
        ASSERT_NE(TheDog, nullptr);
        Animator = TheDog->m_Animator;
    }

    void Sleep()
    {
        // Forces the state instead of waiting for the cycle to reach it. The short frame after it
        // lets the dog notice the state before the check.
        Animator->Play("Sleeping", 0);
        Frames(1, 0.05);
        ASSERT_TRUE(TheDog->IsSleeping());
    }
    void WaitForBell()
    {
        // The cap of 200 frames, 10 s of game time, turns a bell that never stops into a failure
        // instead of an endless loop.
        for (int i = 0; i < 200 && TheDog->BellRinging(); ++i)
            Frames(1, 0.05);
        ASSERT_FALSE(TheDog->BellRinging());
    }
    void WaitUntilAwake()
    {
        for (int i = 0; i < 1000 && TheDog->IsSleeping(); ++i)
            Frames(1, 0.1);
        ASSERT_FALSE(TheDog->IsSleeping());
        // One more frame after waking, so that a tap that follows does not fall in the very frame
        // in which the nap ended.
        Frames(1, 0.1);
    }
    float SleepTime() const { return Animator->GetFloat(Dog::SLEEP_TIME); }

    Engine::Animator* Animator = nullptr;
};

TEST_F(DogTest, ThreeRingsOnATwentySecondNapLeaveFiveSeconds)
{
    Sleep();
    EXPECT_FLOAT_EQ(SleepTime(), 20.0f);
    for (int ring = 1; ring <= 3; ++ring)
    {
        TheDog->m_Button->Press();
        EXPECT_TRUE(TheDog->BellRinging());
        // The parameter holds the length of the nap, not a countdown: frames pass while the bell
        // rings, yet the value changes only by 5 per ring, to 15, 10 and 5.
        EXPECT_FLOAT_EQ(SleepTime(), 20.0f - 5.0f * float(ring));
        // While it rings, a tap does nothing (the button is off, and the bell is shown).
        TheDog->OnTap();
        // The tap went straight to OnTap, past the button, so the dog itself has to ignore it
        // while the bell rings.
        EXPECT_FLOAT_EQ(SleepTime(), 20.0f - 5.0f * float(ring));
        if (ring < 3)
            WaitForBell();
    }
    EXPECT_FLOAT_EQ(SleepTime(), 5.0f);
    EXPECT_TRUE(Coins().empty()) << "the sleeping dog pays nothing";
}

TEST_F(DogTest, TheBellIsHeardInTheGamesSoundGroupWhileItRings)
{
    // The group is added before the press so that the bell can be routed to it; its index is
    // compared with the playing source below.
    const int32_t sounds = Engine::AudioMixer::AddGroup(Ostrel::Game::AudioManager::SOUNDS_GROUP,
                                                        Ostrel::Game::AudioManager::SOUNDS_PARAMETER);
    Sleep();
    auto* bell = TheDog->m_Bell->GetComponent<Engine::AudioSource>();
    ASSERT_NE(bell, nullptr);
    ASSERT_NE(bell->Clip(), nullptr);
    EXPECT_NEAR(bell->Clip()->Length(), 1.2f, 0.01f);
    EXPECT_FALSE(bell->IsPlaying());
    TheDog->m_Button->Press();
    EXPECT_TRUE(bell->IsPlaying());
    EXPECT_EQ(bell->OutputGroup(), sounds);
    WaitForBell();
    EXPECT_FALSE(bell->IsPlaying()) << "the bell is put away once its sound and notes have ended";
    Engine::AudioMixer::Reset();
}

TEST_F(DogTest, ANapLastsItsSleepTimeThenTheDogRunsThreeToFiveActions)
{
    Sleep();
    double slept = 0.0;
    while (TheDog->IsSleeping() && slept < 60.0)
    {
        Frames(1, 0.1);
        slept += 0.1;
    }
    // The tolerance covers two of the 0.1 s frames. The 0.05 s frame run by Sleep is not part of
    // the count.
    EXPECT_NEAR(slept, 20.0, 0.25);
    int32_t actions = 0;
    std::string last = Animator->CurrentStateName(0);
    // At most 300 s of game time; a dog that never lies down again fails the check after the loop.
    for (int i = 0; i < 3000 && !TheDog->IsSleeping(); ++i)
    {
        Frames(1, 0.1);
        const std::string& now = Animator->CurrentStateName(0);
        // Counts entries into a state, not frames: a state that lasts many frames differs from the
        // last one just once. The rfind from position 0 tests for the prefix.
        if (now != last && now.rfind("Idle_", 0) == 0)
            ++actions;
        last = now;
    }
    EXPECT_TRUE(TheDog->IsSleeping()) << "the cycle ends in a nap";
    EXPECT_GE(actions, 3);
    EXPECT_LE(actions, 5);
}

TEST_F(DogTest, TheAwakeDogPaysOncePerWakingCycleAfterHalfASecond)
{
    Sleep();
    WaitUntilAwake();
    const double coinsBefore = double(Coins().size());
    TheDog->m_Button->Press();
    EXPECT_EQ(Animator->GetInteger(Dog::ACTION), Dog::REWARD_ACTION);
    // 0.4 s after the tap nothing may be paid yet, and at 0.7 s the reward must be there. The half
    // second lies between the two, clear of a frame's edge.
    Frames(4, 0.1);
    EXPECT_EQ(double(Coins().size()), coinsBefore) << "not before the delay";
    Frames(3, 0.1);
    ASSERT_EQ(Coins().size(), 1u);
    const LargeNumber expected =
        Dog::RewardAmount(Town->Port->GetTotalProductionPerSecNoBoosters(), Ostrel::Game::DogSetup());
    EXPECT_DOUBLE_EQ(Coins()[0].first, expected.ToDouble());
    EXPECT_EQ(Coins()[0].second, "Port.Big.Dog");
    EXPECT_EQ(TheDog->RewardSource(), "Port.Big.Dog");
    EXPECT_EQ(CashOuts(), 1);
    ASSERT_EQ(Bursts.size(), 1u);
    EXPECT_EQ(Bursts[0].Count, 3);
    EXPECT_FLOAT_EQ(Bursts[0].Scale, 0.5f);
    ASSERT_EQ(Texts.size(), 1u);
    const Engine::Vector3 from = TheDog->m_RewardPos->Position();
    EXPECT_FLOAT_EQ(Texts[0].Position.x, from.x + 70.0f);
    EXPECT_FLOAT_EQ(Texts[0].Position.y, from.y + 10.0f);
    EXPECT_TRUE(TheDog->m_Button->Interactable);

    // A second tap in the same waking cycle pays nothing.
    TheDog->m_Button->Press();
    // A full second, longer than the 0.7 s in which the first reward arrived, so a late second
    // payment would show.
    Frames(10, 0.1);
    EXPECT_EQ(Coins().size(), 1u);
    // The next nap re-arms the reward.
    Sleep();
    // The flag that blocks a second reward has to be cleared by the nap itself; nothing in the
    // test resets it.
    EXPECT_FALSE(Animator->GetBool(Dog::REWARD_TAKEN));
    WaitUntilAwake();
    TheDog->m_Button->Press();
    Frames(7, 0.1);
    EXPECT_EQ(Coins().size(), 2u);
}

TEST_F(DogTest, ACoalTownPaysFromTheWholeGamesCoinProduction)
{
    PortTest::Town& coal = AddTown("Port.Coal", 2);
    // A figure set on the host and not derived from the town, so 4000 can only come from there.
    // The reward is then 4000 / 100 = 40.
    Host->Production = [] { return LargeNumber(4000); };
    EXPECT_EQ(Ostrel::Game::AmbientRewardBase(*Host, *coal.Port), LargeNumber(4000));
    EXPECT_EQ(Dog::RewardAmount(Ostrel::Game::AmbientRewardBase(*Host, *coal.Port), Ostrel::Game::DogSetup()),
              LargeNumber(40));
    // A coin town keeps its own income.
    EXPECT_EQ(Ostrel::Game::AmbientRewardBase(*Host, *Town->Port),
              Town->Port->GetTotalProductionPerSecNoBoosters());
}

TEST_F(DogTest, ATownWhoseIncomeShowsAsZeroUsesDockZero)
{
    PortTest::Town& idle = AddTown("Port.Test", 2);
    // Secures the premise: with an income above zero the fallback to dock 0 would not be reached.
    ASSERT_TRUE(idle.Port->GetTotalProductionPerSecNoBoosters().IsZeroAsString()) << "no dock is open";
    EXPECT_EQ(Ostrel::Game::AmbientRewardBase(*Host, *idle.Port),
              idle.Port->GetDock0ProductionPerSecNoBoosters());
}

} // namespace LifeTest
