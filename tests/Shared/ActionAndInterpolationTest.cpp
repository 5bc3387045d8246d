/*
 * Checks that SafeInvoke keeps a failing callback from reaching its caller, and that the
 * interpolation curves hit values worked out by hand. The callback test listens to the log sink
 * through CapturedLog, since the log is where a swallowed error shows up.
 */
#include "CapturedLog.h"
#include "Shared/ActionExtension.h"
#include "Shared/Interpolation.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace
{

using Ostrel::Shared::Interpolation;

TEST(ActionExtensionTest, SafeInvokePassesArgumentsAndSwallowsErrorsAfterLoggingThem)
{
    TestSupport::CapturedLog log;
    int32_t sum = 0;
    ActionExtension::SafeInvoke(
        std::function<void(int32_t, int32_t)>([&](int32_t a, int32_t b) { sum = a + b; }), 2, 3);
    EXPECT_EQ(sum, 5);

    ActionExtension::SafeInvoke(std::function<void()>([] { throw std::runtime_error("callback broke"); }));
    // Reaching this line already shows that the exception did not escape.
    EXPECT_EQ(log.Count(Ostrel::Shared::LogType::Exception, "callback broke"), 1);

    ActionExtension::SafeInvoke(std::function<void(int32_t)>(), 1); // an empty callback does nothing
    // Still the one line from the exception, so neither the successful call nor the empty callback
    // logged anything.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(InterpolationTest, SmoothStep)
{
    EXPECT_EQ(Interpolation::SmoothStep(0.0f), 0.0f);
    EXPECT_EQ(Interpolation::SmoothStep(0.5f), 0.5f);
    EXPECT_EQ(Interpolation::SmoothStep(1.0f), 1.0f);
    // From 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Interpolation::SmoothStep(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Interpolation::SmoothStep(2.0f), -4.0f); // t is not clamped
}

TEST(InterpolationTest, SigmoidPassesThroughItsTurningPoint)
{
    // At x = p the lower branch x^k / p^(k-1) reduces to p for any k, so the steepness s must not
    // matter here.
    for (const float p : {0.1f, 0.3f, 0.5f, 0.9f})
        for (const float s : {-1.0f, 0.0f, 0.5f, 0.9f})
            EXPECT_NEAR(Interpolation::Sigmoid(p, s, p), p, 1e-6f) << "p " << p << " s " << s;
}

TEST(InterpolationTest, SigmoidFollowsBothBranches)
{
    // s = 0.5 gives k = 3.
    EXPECT_FLOAT_EQ(Interpolation::Sigmoid(0.25f, 0.5f, 0.5f), 0.0625f); // 0.25^3 / 0.5^2
    EXPECT_FLOAT_EQ(Interpolation::Sigmoid(0.75f, 0.5f, 0.5f), 0.9375f); // 1 - 0.25^3 / 0.5^2
    EXPECT_EQ(Interpolation::Sigmoid(0.0f, 0.5f, 0.5f), 0.0f);
    EXPECT_EQ(Interpolation::Sigmoid(1.0f, 0.5f, 0.5f), 1.0f);
}

} // namespace
