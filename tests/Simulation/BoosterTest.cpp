/*
 * Checks how a booster changes a unit's level records, how it prints its value and duration, and
 * how its active time and cooldown run. The tests that apply a booster build settings and a set of
 * raw and boosted records, call Apply, and compare the boosted side with numbers worked out by
 * hand. The timing tests activate a booster on the fixture's clock and move that clock with
 * Advance, so nothing waits in real time.
 */
#include "Simulation/Boosters/Booster.h"

#include "SimFixture.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/SimData.h"
#include "Utils/TextDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using Ostrel::Game::Currency;

namespace
{

class BoosterTest : public SimTests::SimFixture
{
protected:
    // A duration of -1 makes a permanent booster, which Apply uses without Activate; a positive
    // one has to be activated first. The timing tests count on the fixed cooldown of 30 seconds.
    BoosterSettings Settings(BoosterType type, double value, double duration = -1, float timeScale = -1)
    {
        BoosterSettings settings;
        settings.Type = type;
        settings.Value = value;
        settings.DurationInSeconds = duration;
        settings.CooldownInSeconds = 30;
        settings.TimeScale = timeScale;
        return settings;
    }

    // Raw times load 1, travel 2, unload 1, 10 per second; the boosted records are fresh copies.
    SimUnitData Levels()
    {
        SimUnitData data;
        for (auto* raw : {&data.RawCurrentLevelData, &data.RawNextLevelData})
        {
            *raw = std::make_shared<SimData>();
            (*raw)->LoadTime = 1;
            (*raw)->TravelTime = 2;
            (*raw)->UnloadTime = 1;
            (*raw)->Workers = 1;
            (*raw)->ValuePerSec = LargeNumber(10);
            (*raw)->NextLevelCost = Currency::Soft(LargeNumber(100));
        }
        // The levels travel for different times so that a test can tell which of them a result
        // came from. Set before the copies below, or the boosted next level would keep 2.
        data.RawNextLevelData->TravelTime = 4;
        data.CurrentLevelData = std::make_shared<SimData>(*data.RawCurrentLevelData);
        data.NextLevelData = std::make_shared<SimData>(*data.RawNextLevelData);
        return data;
    }
};

TEST_F(BoosterTest, SpeedBoostersShortenTheTimeByTheirStrength)
{
    struct Case
    {
        double Value;
        double TravelShare; // of the raw travel time
    };
    // From zero up the share is 1 / (1 + value), so 3 gives a quarter of the time. It stops at
    // 0.1, which is why 9 and 20 end alike. The slowing value -0.5 expects 4/3, not the 2 that the
    // same formula would give.
    const Case cases[] = {{1, 0.5}, {3, 0.25}, {9, 0.1}, {20, 0.1}, {-0.5, 4.0 / 3.0}, {0, 1.0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Value);
        const BoosterSettings settings = Settings(BoosterType::TravelSpeed_NoProductionBoost, c.Value);
        SimUnitData data = Levels();
        Booster(settings).Apply(data, AssignmentType::Dock);
        EXPECT_NEAR(data.CurrentLevelData->TravelTime, 2 * c.TravelShare, 1e-12);
        EXPECT_NEAR(data.NextLevelData->TravelTime, 4 * c.TravelShare, 1e-12);
        EXPECT_EQ(data.CurrentLevelData->ValuePerSec, LargeNumber(10));
    }
}

TEST_F(BoosterTest, ATravelBoosterRaisesTheOutputByTheTravelShare)
{
    const BoosterSettings settings = Settings(BoosterType::TravelSpeed, 1);
    SimUnitData data = Levels();
    Booster(settings).Apply(data, AssignmentType::Dock);
    EXPECT_EQ(data.CurrentLevelData->TravelTime, 1);
    // Travel takes 2 of the raw 4 seconds, a share of 0.5, so a value of 1 adds half the output:
    // 10 x (1 + 1 x 0.5) = 15.
    EXPECT_EQ(data.CurrentLevelData->ValuePerSec, LargeNumber(15));
    // The next level travels 4 of 6 seconds, and its own share would give about 16.7. Expecting 15
    // holds both levels to the current level's share.
    EXPECT_EQ(data.NextLevelData->ValuePerSec, LargeNumber(15));
    // Capacity recomputed from the boosted values: (1 + 1 + 1) x 15.
    EXPECT_EQ(data.CurrentLevelData->TotalCapacity, LargeNumber(45));
    EXPECT_EQ(data.RawCurrentLevelData->TravelTime, 2);
}

TEST_F(BoosterTest, ValueBoostersChangeOutputOrCost)
{
    SimUnitData capacity = Levels();
    Booster(Settings(BoosterType::Capacity, 0.5)).Apply(capacity, AssignmentType::Production);
    EXPECT_EQ(capacity.CurrentLevelData->ValuePerSec, LargeNumber(15));

    SimUnitData income = Levels();
    Booster(Settings(BoosterType::MoneyIncome, 1)).Apply(income, AssignmentType::All);
    EXPECT_EQ(income.NextLevelData->ValuePerSec, LargeNumber(20));

    SimUnitData cost = Levels();
    Booster(Settings(BoosterType::UpgradeCost, -0.25)).Apply(cost, AssignmentType::Dock);
    EXPECT_TRUE(cost.CurrentLevelData->NextLevelCost.Equals(Currency::Soft(LargeNumber(75))));
}

TEST_F(BoosterTest, FameAndInactiveBoostersChangeNothing)
{
    SimUnitData fame = Levels();
    Booster(Settings(BoosterType::Fame, 5)).Apply(fame, AssignmentType::Dock);
    EXPECT_EQ(fame.CurrentLevelData->ValuePerSec, LargeNumber(10));
    // Levels never sets the total capacity, so a zero here shows that Apply did not recompute it
    // either.
    EXPECT_TRUE(fame.CurrentLevelData->TotalCapacity.IsZero());

    SimUnitData timed = Levels();
    const BoosterSettings settings = Settings(BoosterType::MoneyIncome, 1, 60);
    Booster(settings).Apply(timed, AssignmentType::Dock); // never activated
    EXPECT_EQ(timed.CurrentLevelData->ValuePerSec, LargeNumber(10));
}

TEST_F(BoosterTest, ValueTexts)
{
    const BoosterSettings timeScale2 = Settings(BoosterType::Global_2x, 0.5, -1, 2.0f);
    const BoosterSettings timeScale25 = Settings(BoosterType::Global_25x, 0, -1, 2.5f);
    const BoosterSettings plain = Settings(BoosterType::MoneyIncome, 0.125);
    // A time scale of 2 prints as a factor with the value worked in: 2 x (1 + 0.5) = 3.
    EXPECT_EQ(Booster::ValueString(&timeScale2, false, 0), "x3");
    EXPECT_EQ(Booster::ValueString(&timeScale25, false, 0), "-0%");
    // Halves go to the even neighbour: 12.5 becomes 12 here and 13.5 becomes 14 below. The last
    // argument counts only when the flag before it is true, so this call takes 0.125 from the
    // settings and the next one takes 0.135.
    EXPECT_EQ(Booster::ValueString(&plain, false, 0), "+12%");
    EXPECT_EQ(Booster::ValueString(&plain, true, 0.135), "+14%");
    EXPECT_EQ(Booster::ValueString(-0.5), "-50%");
    EXPECT_EQ(Booster::ValueString(0.0), "-0%");
    EXPECT_EQ(Booster(timeScale2).ValueText(), "x3");
}

TEST_F(BoosterTest, DurationTextsCutToWholeMinutesAndSeconds)
{
    struct Case
    {
        double Seconds;
        const char* Text;
    };
    // Once there are hours the seconds are dropped, and a part of zero is left out: 3659 is 1 h 0
    // min 59 s and prints as 1 h, while 7170 loses its last 30 seconds. Zero and the permanent -1
    // give an empty text.
    const Case cases[] = {
        {45, "45 s"},         {59.6, "59 s"}, {60, "1 min"},        {90, "1 min 30 s"}, {3600, "1 h"},
        {5400, "1 h 30 min"}, {3659, "1 h"},  {7170, "1 h 59 min"}, {-1, ""},           {0, ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Seconds);
        const BoosterSettings settings = Settings(BoosterType::MoneyIncome, 1, c.Seconds);
        EXPECT_EQ(Booster(settings).GetDurationString(), c.Text);
    }
}

TEST_F(BoosterTest, TheNameCarriesTheDuration)
{
    constexpr int32_t NAME_ID = 99990001;
    Ostrel::Shared::TextDatabase::RegisterRuntimeTextRange(NAME_ID, NAME_ID,
                                                           [](int32_t, std::string& text)
                                                           {
                                                               text = "Double income for {0}";
                                                               return true;
                                                           });
    BoosterSettings settings = Settings(BoosterType::MoneyIncome, 1, 90);
    settings.Name = NAME_ID;
    EXPECT_EQ(Booster(settings).Name(), "Double income for 1 min 30 s");
    // The text table is shared between tests, so it is reset here. A failed EXPECT does not end
    // the test, so this line is still reached.
    Ostrel::Shared::TextDatabase::Reset();
}

TEST_F(BoosterTest, ActiveTimeThenCooldown)
{
    const BoosterSettings settings = Settings(BoosterType::MoneyIncome, 1, 60);
    Booster booster(settings);
    EXPECT_FALSE(booster.IsActive());
    EXPECT_TRUE(booster.CanBeActivated());
    booster.Activate();
    EXPECT_TRUE(booster.IsActive());
    EXPECT_FALSE(booster.CanBeActivated());
    EXPECT_EQ(booster.Expiration(), m_Now.AddSeconds(60));
    // The cooldown is counted from the end of the active time: 60 + 30 = 90 seconds after
    // activation.
    EXPECT_EQ(booster.Cooldown(), m_Now.AddSeconds(90));
    Advance(61);
    EXPECT_FALSE(booster.IsActive());
    EXPECT_TRUE(booster.IsCooldownActive());
    EXPECT_FALSE(booster.CanBeActivated());
    Advance(30);
    EXPECT_FALSE(booster.IsCooldownActive());
    EXPECT_TRUE(booster.CanBeActivated());
}

TEST_F(BoosterTest, StopEndsTheActiveTimeAndStartsTheCooldown)
{
    const BoosterSettings settings = Settings(BoosterType::MoneyIncome, 1, 60);
    Booster booster(settings);
    booster.Activate();
    booster.Stop();
    EXPECT_FALSE(booster.IsActive());
    EXPECT_EQ(booster.Expiration().Ticks(), 0);
    // Stopping starts the 30 seconds at once; left to run out, the cooldown would have ended at
    // 90.
    EXPECT_EQ(booster.Cooldown(), m_Now.AddSeconds(30));
}

TEST_F(BoosterTest, APermanentBoosterIsAlwaysActiveAndNeverActivatable)
{
    const BoosterSettings settings = Settings(BoosterType::MoneyIncome, 1, -1);
    const Booster booster(settings);
    EXPECT_TRUE(booster.IsPermanent());
    EXPECT_TRUE(booster.IsActive());
    EXPECT_FALSE(booster.CanBeActivated());
    EXPECT_FALSE(booster.IsCooldownActive());
}

TEST_F(BoosterTest, AHugeDurationEndsAtTheLastDate)
{
    // Adding this many seconds would run past the range of a date, so the end is held at the last
    // one instead of overflowing.
    const BoosterSettings settings = Settings(BoosterType::MoneyIncome, 1, 1e300);
    Booster booster(settings);
    booster.Activate();
    EXPECT_EQ(booster.Expiration(), Ostrel::Shared::DateTime::MaxValue);
    EXPECT_TRUE(booster.IsActive());
}

TEST_F(BoosterTest, AddingAnotherBoostersTime)
{
    const BoosterSettings shortSettings = Settings(BoosterType::MoneyIncome, 1, 10);
    const BoosterSettings longSettings = Settings(BoosterType::MoneyIncome, 1, 60);
    Booster active(shortSettings);
    active.Activate();
    Booster other(longSettings);
    other.Activate();
    active.AddOtherBoosterTime(&other);
    EXPECT_EQ(active.Expiration(), m_Now.AddSeconds(70));

    Booster expired(shortSettings);
    // This one was never activated, so it has no time to extend and takes over the other's end.
    // The null call after it changes nothing.
    expired.AddOtherBoosterTime(&other);
    EXPECT_EQ(expired.Expiration(), other.Expiration());
    expired.AddOtherBoosterTime(nullptr);
    EXPECT_EQ(expired.Expiration(), other.Expiration());
}

TEST_F(BoosterTest, EqualByTypeAndPlacement)
{
    const BoosterSettings a = Settings(BoosterType::MoneyIncome, 1);
    BoosterSettings b = Settings(BoosterType::MoneyIncome, 3);
    const BoosterSettings c = Settings(BoosterType::Capacity, 1);
    EXPECT_TRUE(Booster(a).IsEqual(b));
    EXPECT_FALSE(Booster(a).IsEqual(c));
    b.Placement = AssignmentType::Dock;
    EXPECT_FALSE(Booster(a).IsEqual(Booster(b)));
}

TEST_F(BoosterTest, AManualBoosterHasItsOwnValuesAndNoName)
{
    const BoosterSettings settings = Settings(BoosterType::MoneyIncome, 1, 60);
    const Booster manual(settings, "Art/Icons/Anchor", 0.25, 120, 600);
    EXPECT_TRUE(manual.IsManualBooster());
    EXPECT_EQ(manual.Value(), 0.25);
    EXPECT_EQ(manual.ValueText(), "+25%");
    EXPECT_EQ(manual.MaxDurationInSeconds(), 120);
    EXPECT_EQ(manual.MaxCooldownInSeconds(), 600);
    EXPECT_EQ(manual.Sprite(), "Art/Icons/Anchor");
    EXPECT_TRUE(manual.Name().empty());
}

} // namespace
