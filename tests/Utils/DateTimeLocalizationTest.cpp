/*
 * Tests how a number of seconds becomes localized text. The duration is split into days, hours,
 * minutes and seconds, a pattern is picked by the largest unit and by which smaller parts are
 * kept, and the numbers are filled in. The patterns come from a text table that the fixture writes
 * to a temporary directory.
 */
#include "Utils/DateTimeLocalization.h"

#include "Utils/TextDatabase.h"
#include "engine/Core/Resources.h"
#include "support/Globals.h"
#include "support/TempDir.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

namespace
{

using Ostrel::Shared::DateTimeLocalization;
using Ostrel::Shared::TextDatabase;

// A text table whose duration patterns name their id, so each result shows which pattern was
// chosen and with which numbers.
class DateTimeLocalizationTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        std::filesystem::create_directories(m_Data.Path() / "Texts");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the table is read.
        std::ofstream(m_Data.Path() / "Texts" / "Durations.eng.txt") << "99999100 100:{0},{1},{2}\n"
                                                                        "99999101 101:{0},{1}\n"
                                                                        "99999102 102:{0}\n"
                                                                        "99999110 110:{0},{1},{2}\n"
                                                                        "99999111 111:{0},{1}\n"
                                                                        "99999112 112:{0}\n"
                                                                        "99999120 120:{0},{1}\n"
                                                                        "99999121 121:{0}\n"
                                                                        "99999130 130:{0}\n";
        Engine::Resources::SetDataDir(m_Data.Path());
        // Drops any table loaded earlier, so that lookups use the new data directory.
        TextDatabase::Reset();
    }

    TestSupport::TempDir m_Data;
};

TEST_F(DateTimeLocalizationTest, ChoosesThePatternByScale)
{
    struct Case
    {
        int32_t Seconds;
        bool Shorter;
        const char* Expected;
    };
    // Seconds are left out once there are days: 86459 is one day and 59 seconds but gives "102:1".
    // The shorter form keeps at most two units and drops a zero second one, so 3601 gives "112:1"
    // instead of "110:1,0,1". Values below zero use the seconds pattern with the remainder of 60:
    // -65 gives -5, and the smallest int32 gives -8.
    const Case cases[] = {
        {59, false, "130:59"},
        {60, false, "121:1"},
        {61, true, "120:1,1"},
        {61, false, "120:1,1"},
        {3599, false, "120:59,59"},
        {3600, false, "112:1"},
        {3661, false, "110:1,1,1"},
        {3661, true, "111:1,1"},
        {3601, false, "110:1,0,1"},
        {3601, true, "112:1"},
        {86400, false, "102:1"},
        {90060, false, "100:1,1,1"},
        {90060, true, "101:1,1"},
        {86700, false, "100:1,0,5"},
        {86700, true, "102:1"},
        {86459, false, "102:1"},
        {0, false, "130:0"},
        {-65, false, "130:-5"},
        {-59, true, "130:-59"},
        {-3600, false, "130:0"},
        {std::numeric_limits<int32_t>::min(), false, "130:-8"},
        {std::numeric_limits<int32_t>::max(), false, "100:24855,3,14"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeLocalization::ToTimeString(c.Seconds, c.Shorter), c.Expected) << c.Seconds;
}

TEST_F(DateTimeLocalizationTest, DoubleSecondsTruncateAndSaturate)
{
    struct Case
    {
        double Seconds;
        const char* Expected;
    };
    // Fractions are cut towards zero before the split, so -65.7 becomes -65 and shows -5. Values
    // outside int32 are held at its limits, which gives infinity the same text as 2147483647:
    // 24855 days, 3 hours, 14 minutes. NaN counts as 0.
    const Case cases[] = {
        {59.9, "130:59"},
        {60.99, "121:1"},
        {-0.5, "130:0"},
        {-65.7, "130:-5"},
        {-3600.0, "130:0"},
        {std::nan(""), "130:0"},
        {-std::numeric_limits<double>::infinity(), "130:-8"},
        {std::numeric_limits<double>::infinity(), "100:24855,3,14"},
        {1e300, "100:24855,3,14"},
        {2147483647.9, "100:24855,3,14"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeLocalization::ToTimeString(c.Seconds), c.Expected) << c.Seconds;
}

TEST_F(DateTimeLocalizationTest, MissingOrBrokenPatternGivesEmptyText)
{
    // Opening the file again replaces its content, leaving only the seconds pattern, which asks
    // for an argument that does not exist.
    std::ofstream(m_Data.Path() / "Texts" / "Durations.eng.txt") << "99999130 {5} left\n";
    TextDatabase::Reset();
    EXPECT_EQ(DateTimeLocalization::ToTimeString(10), "");
    // 100 seconds is 1 minute and 40 seconds, which needs pattern 99999120, now absent from the
    // table.
    EXPECT_EQ(DateTimeLocalization::ToTimeString(100), "");
}

} // namespace
