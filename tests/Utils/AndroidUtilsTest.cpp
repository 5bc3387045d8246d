/*
 * Checks how the Android API level is obtained: the runtime's own number comes first, the
 * operating system text is parsed when that read fails, and -1 is the answer when neither gives a
 * level. The fixture installs a fake bridge before each test. The tests set its fields to choose
 * an answer or a failure, then use the captured log to prove which path ran.
 */
#include "Utils/AndroidUtils.h"

#include "FakeAndroidBridge.h"
#include "Shared/CapturedLog.h"
#include "engine/Core/Debug.h"
#include "engine/Platform/AndroidBridge.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{

using Engine::LogType;
using Ostrel::Shared::AndroidUtils;

class AndroidUtilsTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        // The fixture keeps its own pointer to the installed fake, so a test can still change the
        // answers after SetUp.
        Engine::AndroidBridge::Install(m_Bridge);
    }

    std::shared_ptr<TestSupport::FakeAndroidBridge> m_Bridge =
        std::make_shared<TestSupport::FakeAndroidBridge>();
    TestSupport::CapturedLog m_Log;
};

TEST_F(AndroidUtilsTest, ApiLevelIsReadFromTheRuntime)
{
    m_Bridge->Sdk = 33;
    EXPECT_EQ(AndroidUtils::GetAndroidSDKVersion(), 33);
    EXPECT_EQ(m_Log.Count(LogType::Info, "AndroidSDKVersion=33"), 1);
    EXPECT_EQ(m_Log.Count(LogType::Error, "Ex. during"), 0);
}

struct OsCase
{
    const char* Os;
    int32_t Expected;
};

TEST_F(AndroidUtilsTest, WithoutTheRuntimeTheLevelComesFromTheSystemText)
{
    // The parser wants upper-case API, then a dash or a space, then digits. It stops at the first
    // other character, so "API 7x" gives 7, while "API-" without digits gives -1.
    const OsCase cases[] = {
        {"Android OS 10 / API-29 (QKQ1.190910.002/V12.0.1.0)", 29},
        {"Android OS 10 / API-29", 29},
        {"Android OS 10", -1},
        {"Android OS / API-", -1},
        {"API 7x", 7},
        {"api-29", -1},
        {"API-99999999999", -1}, // does not fit an int32
        {"", -1},
    };
    m_Bridge->SdkIntFails = true;
    for (const OsCase& c : cases)
    {
        m_Bridge->Os = c.Os;
        EXPECT_EQ(AndroidUtils::GetAndroidSDKVersion(), c.Expected) << c.Os;
        EXPECT_EQ(AndroidUtils::ParseApiLevel(c.Os), c.Expected) << c.Os;
    }
    const int32_t calls = static_cast<int32_t>(std::size(cases));
    // Each case makes two calls but adds one error, so only GetAndroidSDKVersion logs the failed
    // read; ParseApiLevel just parses.
    EXPECT_EQ(m_Log.Count(LogType::Error, "Ex. during parsing android version var. 1"), calls);
    EXPECT_EQ(m_Log.Count(LogType::Exception, "no SDK_INT"), calls);
    // The first two cases both contain this text, hence 2.
    EXPECT_EQ(m_Log.Count(LogType::Info, "operatingSystem=Android OS 10 / API-29"), 2);
    EXPECT_EQ(m_Log.Count(LogType::Info, "AndroidSDKVersion=29"), 2);
}

TEST_F(AndroidUtilsTest, AFailingFallbackGivesMinusOne)
{
    m_Bridge->SdkIntFails = true;
    m_Bridge->OperatingSystemFails = true;
    EXPECT_EQ(AndroidUtils::GetAndroidSDKVersion(), -1);
    EXPECT_EQ(m_Log.Count(LogType::Error, "Ex. during parsing android version var. 2"), 1);
    EXPECT_EQ(m_Log.Count(LogType::Exception, "no description"), 1);
}

TEST_F(AndroidUtilsTest, ExitAndBackgroundGoThroughTheBridge)
{
    AndroidUtils::ForceExit(3);
    AndroidUtils::MoveToBack(0);
    // The fake records the status instead of ending the process, so the test can go on.
    EXPECT_EQ(m_Bridge->ExitStatuses(), std::vector<int32_t>{3});
    EXPECT_EQ(m_Bridge->MoveToBackCalls(), 1);
}

using AndroidUtilsDesktopTest = TestSupport::GlobalsFixture;

TEST_F(AndroidUtilsDesktopTest, TheDesktopHasNoApiLevel)
{
    EXPECT_EQ(AndroidUtils::GetAndroidSDKVersion(), -1);
}

} // namespace
