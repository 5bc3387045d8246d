/*
 * Tests the per-frame clock cache and the Monday arithmetic. The cache tests use a time source
 * that moves with each reading, so an extra reading changes the result and is noticed. The date
 * tests mostly use fixed days, and one compares results taken from the live clock with each other.
 */
#include "Shared/DateTimeUtils.h"
#include "Utils/CachedDateTime.h"

#include "engine/Core/Time.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

using namespace Ostrel::Shared;

namespace
{
// A UTC clock that moves one second on every reading.
class CachedClock : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        // The source advances m_Next before returning it, so the first reading is 12:00:01 and
        // m_Next always equals the latest reading.
        DateTime::SetUtcNowSource([this] { return m_Next = m_Next.AddSeconds(1); });
    }

    DateTime m_Next = DateTime(2024, 6, 3, 12, 0, 0, DateTimeKind::Utc);
};
} // namespace

TEST_F(CachedClock, OneReadingPerFrame)
{
    Engine::Time::BeginFrame();
    const DateTime first = CachedDateTime::UtcNow();
    EXPECT_EQ(CachedDateTime::UtcNow(), first);
    EXPECT_EQ(first.Kind(), DateTimeKind::Utc);
    // The expected value is built without a kind, yet it equals the UTC reading; that is why the
    // kind is checked separately.
    EXPECT_EQ(first, DateTime(2024, 6, 3, 12, 0, 1));

    // A new frame makes the cached value stale, so the next call reads the source once more, one
    // second later.
    Engine::Time::BeginFrame();
    const DateTime second = CachedDateTime::UtcNow();
    EXPECT_EQ(second - first, TimeSpan(0, 0, 1));
    EXPECT_EQ(CachedDateTime::UtcNow(), second);
}

TEST_F(CachedClock, LocalAndUtcAreCachedIndependently)
{
    Engine::Time::BeginFrame();
    const DateTime utc = CachedDateTime::UtcNow();
    const DateTime local = CachedDateTime::Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utc.AddSeconds(1)); // its own reading, a second later
    EXPECT_EQ(CachedDateTime::Now(), local);
    EXPECT_EQ(CachedDateTime::UtcNow(), utc);
    // A frame that asks only for UTC does not read local time.
    Engine::Time::BeginFrame();
    CachedDateTime::UtcNow();
    // The earlier frame took two readings, at utc and utc + 1 second. This one adds a single
    // reading, so m_Next is at + 2; a hidden local reading would have made it + 3.
    EXPECT_EQ(m_Next, utc.AddSeconds(2));
}

TEST(DateTimeUtils, DaysAroundMonday)
{
    struct WeekdayCase
    {
        DayOfWeek Day;
        int32_t ToNextMonday;
    };
    // The result runs from 1 to 7 and is never 0: on a Monday the next Monday is a full week away.
    const WeekdayCase cases[] = {
        {DayOfWeek::Monday, 7}, {DayOfWeek::Tuesday, 6},  {DayOfWeek::Wednesday, 5}, {DayOfWeek::Thursday, 4},
        {DayOfWeek::Friday, 3}, {DayOfWeek::Saturday, 2}, {DayOfWeek::Sunday, 1},
    };
    for (const WeekdayCase& c : cases)
        EXPECT_EQ(DateTimeUtils::DaysToNextMonday(c.Day), c.ToNextMonday) << static_cast<int32_t>(c.Day);
}

TEST(DateTimeUtils, MondayBoundaries)
{
    const DateTime monday(2024, 6, 3, 15, 30, 0, DateTimeKind::Local);
    // A Monday is its own last Monday. The time of day is dropped, so 15:30 on June 3 gives
    // midnight of June 3.
    EXPECT_EQ(DateTimeUtils::LastMonday(monday), DateTime(2024, 6, 3));
    EXPECT_EQ(DateTimeUtils::NextMonday(monday), DateTime(2024, 6, 10));
    // The last second of Sunday still belongs to the week that began on June 3.
    const DateTime sunday(2024, 6, 9, 23, 59, 59, DateTimeKind::Local);
    EXPECT_EQ(DateTimeUtils::LastMonday(sunday), DateTime(2024, 6, 3));
    EXPECT_EQ(DateTimeUtils::NextMonday(sunday), DateTime(2024, 6, 10));
    EXPECT_EQ(DateTimeUtils::LastMonday(sunday).Kind(), DateTimeKind::Local);
    const DateTime tuesdayAcrossMonths(2024, 10, 1, 8, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(DateTimeUtils::LastMonday(tuesdayAcrossMonths), DateTime(2024, 9, 30));
    EXPECT_EQ(DateTimeUtils::NextMonday(tuesdayAcrossMonths), DateTime(2024, 10, 7));
}

TEST(DateTimeUtils, LiveClockAgreesWithItself)
{
    const int32_t toMonday = DateTimeUtils::DaysToNextMonday();
    EXPECT_GE(toMonday, 1);
    EXPECT_LE(toMonday, 7);
    EXPECT_EQ((DateTimeUtils::NextMonday() - DateTimeUtils::LastMonday()).Days(), 7);
    EXPECT_EQ(DateTimeUtils::NextMonday().DayOfWeek(), DayOfWeek::Monday);
    // The two distances add up to a week: on a Wednesday they are 5 and 2.
    EXPECT_EQ(DateTimeUtils::DaysFromLastMonday(), 7 - toMonday);
}
