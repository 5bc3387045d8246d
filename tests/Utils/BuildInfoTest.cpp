/*
 * Checks the build record: its lazy single load, the line logged when it loads, the layout of the
 * full report and the failure when no record exists. Tests replace the loader with one that
 * returns a fixed record and counts its calls, while a log subscription collects every line. The
 * compiled record is used only where no loader is installed.
 */
#include "Utils/BuildInfo.h"

#include "Shared/Exceptions.h"
#include "engine/Core/Debug.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Ostrel::Shared::BuildInfo;
using Ostrel::Shared::VersionInfo;

// Counts loads and captures the log lines, and restores the compiled record afterwards.
class BuildInfoTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        // The callback captures this fixture, so it must be unsubscribed before the fixture is
        // destroyed; TearDown does that.
        m_Hook = Engine::Debug::Subscribe([this](Engine::LogType, std::string_view line)
                                          { m_Lines.emplace_back(line); });
    }
    void TearDown() override
    {
        Engine::Debug::Unsubscribe(m_Hook);
        GlobalsFixture::TearDown();
    }
    void InstallRecord(VersionInfo version, int32_t revision)
    {
        // Version and revision are captured by value because the loader runs later, at the first
        // read, when the arguments of InstallRecord are gone.
        BuildInfo::SetLoader(
            [this, version, revision]
            {
                ++m_Loads;
                return std::make_unique<BuildInfo>(BuildInfo::DateInfo{2024, 5, 17, 8, 30, 5}, version,
                                                   revision, BuildInfo::Phase::Release,
                                                   BuildInfo::TextureTarget::ASTC, "MARIGOLD_DESKTOP");
            });
    }

    int32_t m_Hook = 0;
    int32_t m_Loads = 0;
    std::vector<std::string> m_Lines;
};

TEST_F(BuildInfoTest, CompiledRecordCarriesTheProjectVersion)
{
    const VersionInfo version = BuildInfo::Version();
    // Only bounds are checked, since the compiled values change from build to build.
    EXPECT_GE(version, VersionInfo(0, 1, 0));
    EXPECT_GE(BuildInfo::Revision(), 0);
    const BuildInfo::DateInfo& date = BuildInfo::GetInstance()->Date();
    EXPECT_GE(date.Year, 2024);
    EXPECT_TRUE(date.Month >= 1 && date.Month <= 12);
}

TEST_F(BuildInfoTest, LoadsOnceAndReportsOnce)
{
    InstallRecord({1, 4, 2}, 815);
    EXPECT_EQ(BuildInfo::Version(), VersionInfo(1, 4, 2));
    EXPECT_EQ(BuildInfo::Revision(), 815);
    EXPECT_EQ(BuildInfo::Version(), VersionInfo(1, 4, 2));
    // Three reads share one load, and the single log line belongs to that load rather than to the
    // reads.
    EXPECT_EQ(m_Loads, 1);
    ASSERT_EQ(m_Lines.size(), 1u);
    EXPECT_NE(m_Lines[0].find("1.4.2.815 Release"), std::string::npos);
}

TEST_F(BuildInfoTest, ReportHas34LinesWithPaddedLabels)
{
    InstallRecord({1, 4, 2}, 815);
    const std::string report = BuildInfo::GetInstance()->Report();
    std::vector<std::string> lines;
    std::istringstream stream(report);
    // Reading by getline keeps blank lines as empty strings, and a final line break adds no extra
    // entry, so the indexes below match the report's lines.
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines.front(), std::string(77, '-'));
    EXPECT_EQ(lines.back(), std::string(77, '-'));
    // Labels are padded to 39 columns, so the separator ": " starts at index 39 on each labelled
    // line.
    EXPECT_EQ(lines[1], "Script Define Symbols                  : MARIGOLD_DESKTOP");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "BuildInfo.Signature                    : 1.4.2.815 Release");
    // The date is written month first, with two digits for month, day and time parts: 2024, 5, 17
    // becomes 05/17/2024.
    EXPECT_EQ(lines[4], "BuildInfo.Date                         : 05/17/2024 08:30:05");
    EXPECT_EQ(lines[5], "BuildInfo.TextureTarget                : ASTC");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[21], "");
    // These are lines beside the blank and ruled lines, at the edges of the two remaining blocks,
    // so a shifted or missing line shows up here.
    for (size_t i : {7u, 20u, 22u, 32u})
        EXPECT_EQ(lines[i].substr(39, 2), ": ") << lines[i];
}

TEST_F(BuildInfoTest, MissingRecordFailsTheReads)
{
    // A loader may return null. GetInstance then passes the null on, whereas Version and Revision
    // throw, and nothing is logged.
    BuildInfo::SetLoader([] { return std::unique_ptr<BuildInfo>(); });
    EXPECT_EQ(BuildInfo::GetInstance(), nullptr);
    EXPECT_THROW(BuildInfo::Version(), Ostrel::Shared::InvalidOperationException);
    EXPECT_THROW(BuildInfo::Revision(), Ostrel::Shared::InvalidOperationException);
    EXPECT_TRUE(m_Lines.empty());
}

} // namespace
