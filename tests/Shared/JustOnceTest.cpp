#include "Shared/JustOnce.h"
#include "Shared/Static.h"

#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

using Ostrel::Static;
using Ostrel::Unsorted::JustOnce;

namespace
{
class JustOnceTest : public TestSupport::GlobalsFixture
{
protected:
};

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
    EXPECT_TRUE(JustOnce::ShouldReport(nullptr, "File.cs", 5, "Run"));
    EXPECT_FALSE(JustOnce::Check(false, nullptr, "File.cs", 6, "Run"));
    EXPECT_FALSE(JustOnce::ShouldReport(nullptr, "File.cs", 6, "Run"));
    EXPECT_FALSE(JustOnce::Check(false));
}

TEST(Static, SafeDestroyClearsOnlyLiveReferences)
{
    Engine::Application::Reset();
    Engine::GameObject* object = Engine::GameObject::Create("Doomed");
    Engine::WeakRef<Engine::GameObject> copy(object);
    Static::SafeDestroy(object);
    EXPECT_EQ(object, nullptr);
    Static::SafeDestroy(object); // nothing left to destroy
    Engine::Application::RunFrame();
    EXPECT_FALSE(copy.IsAlive());
    Static::SafeDestroy(copy); // a dead reference stays as it is
    EXPECT_FALSE(copy.IsAlive());

    Engine::GameObject* kept = Engine::GameObject::Create("Kept");
    Engine::WeakRef<Engine::GameObject> live(kept);
    Static::SafeDestroy(live);
    EXPECT_FALSE(live);
    EXPECT_TRUE(kept->IsDestroying());
    Engine::Application::Reset();
}

TEST(Static, WarningIfOnlyAnswersTheCondition)
{
    EXPECT_TRUE(Static::WarningIf(true, "text"));
    EXPECT_FALSE(Static::WarningIf(false, "text", nullptr, "File.cs", 3, "Run"));
}
