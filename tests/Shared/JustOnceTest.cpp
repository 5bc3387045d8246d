/*
 * Checks that a report is let through once per call site, where context, file, line and member
 * together make up the site. The record is static and shared by all callers until Reset clears it.
 */
#include "Shared/JustOnce.h"

#include "support/Globals.h"

#include <gtest/gtest.h>

using Ostrel::Unsorted::JustOnce;

namespace
{
class JustOnceTest : public TestSupport::GlobalsFixture
{
protected:
};

// Both calls of this helper share the one call site inside it, so the second is refused.
bool ReportFromHere()
{
    return JustOnce::ShouldReport();
}
} // namespace

TEST_F(JustOnceTest, EachCallSiteReportsOnce)
{
    const int context = 0;
    EXPECT_TRUE(JustOnce::ShouldReport(&context, "File.cs", 10, "Update"));
    EXPECT_FALSE(JustOnce::ShouldReport(&context, "File.cs", 10, "Update"));
    EXPECT_TRUE(JustOnce::ShouldReport(&context, "File.cs", 11, "Update"));
    EXPECT_TRUE(JustOnce::ShouldReport(&context, "Other.cs", 10, "Update"));
    EXPECT_TRUE(JustOnce::ShouldReport(&context, "File.cs", 10, "Start"));
    // Only the context differs from the first call, so it is part of the key.
    EXPECT_TRUE(JustOnce::ShouldReport(nullptr, "File.cs", 10, "Update"));
    // The call site of the source code itself.
    EXPECT_TRUE(ReportFromHere());
    EXPECT_FALSE(ReportFromHere());
    JustOnce::Reset();
    EXPECT_TRUE(JustOnce::ShouldReport(&context, "File.cs", 10, "Update"));
}

TEST_F(JustOnceTest, CheckRecordsOnlyFailures)
{
    EXPECT_TRUE(JustOnce::Check(true, nullptr, "File.cs", 5, "Run"));
    // A check that passed leaves its site unused, so a later report there still goes through.
    EXPECT_TRUE(JustOnce::ShouldReport(nullptr, "File.cs", 5, "Run"));
    EXPECT_FALSE(JustOnce::Check(false, nullptr, "File.cs", 6, "Run"));
    EXPECT_FALSE(JustOnce::ShouldReport(nullptr, "File.cs", 6, "Run"));
    EXPECT_FALSE(JustOnce::Check(false));
}
