/*
 * Checks float helpers, fast sine and cosine, and matrices built from an origin and three axes.
 * Results that must be exact are compared for equality. Approximations are held against the
 * standard library or the engine's quaternion within a tolerance.
 */
#include "Utils/MathF32.h"
#include "Utils/Matrix4x4.h"
#include "engine/Core/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

using Ostrel::MathF32;
using Ostrel::MathF32Approx;
using Ostrel::Matrix4x4;
using Ostrel::Matrix4x4Utils;

TEST(MathF32Test, ClampAndMax)
{
    EXPECT_EQ(MathF32::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(MathF32::Clamp(-5.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(MathF32::Clamp(0.25f, 0.0f, 1.0f), 0.25f);
    EXPECT_EQ(MathF32::Clamp(0.5f, 1.0f, 0.0f), 1.0f); // min wins when the bounds are swapped
    EXPECT_EQ(MathF32::Max(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(MathF32::Max(3.0f, 2.0f), 3.0f);
    EXPECT_EQ(MathF32::Max(1.0f, 7.0f, 4.0f), 7.0f);
    EXPECT_EQ(MathF32::Abs(-2.5f), 2.5f);
    EXPECT_EQ(MathF32::Ceil(1.25f), 2.0f);
    EXPECT_EQ(MathF32::Sqrt(9.0f), 3.0f);
}

TEST(MathF32Test, PowRoundsTheDoubleResult)
{
    EXPECT_EQ(MathF32::Pow(2.0f, 10.0f), 1024.0f);
    // The power is taken in double and rounded to float once; a float-only power could differ in
    // the last bit. The inputs are the floats widened, so the base is double(0.3f) and not 0.3.
    EXPECT_EQ(MathF32::Pow(0.3f, 2.7f), static_cast<float>(std::pow(double(0.3f), double(2.7f))));
}

TEST(MathF32ApproxTest, SineAndCosineStayCloseToTheLibrary)
{
    // Covers nearly eight full turns on each side of zero, which also tests how large angles are
    // reduced. Rounding that builds up in x does no harm, as both sides get the same x.
    for (float x = -50.0f; x <= 50.0f; x += 0.037f)
    {
        EXPECT_NEAR(MathF32Approx::Sin(x), std::sin(x), 2e-5f) << x;
        EXPECT_NEAR(MathF32Approx::Cos(x), std::cos(x), 2e-5f) << x;
        float s, c;
        MathF32Approx::SinCos(x, s, c);
        EXPECT_NEAR(s, std::sin(x), 2e-5f) << x;
        EXPECT_NEAR(c, std::cos(x), 2e-5f) << x;
    }
}

TEST(MathF32ApproxTest, NonFiniteAnglesGiveNaN)
{
    float s, c;
    MathF32Approx::SinCos(INFINITY, s, c);
    EXPECT_TRUE(std::isnan(s));
    EXPECT_TRUE(std::isnan(MathF32Approx::Sin(NAN)));
}

TEST(Matrix4x4UtilsTest, CreateAndSetOrigin)
{
    // The arguments are the origin and then the x, y and z axes. The point (1, 1, 1) gives their
    // plain sum: (1, 2, 3) + (0, 1, 0) + (-1, 0, 0) + (0, 0, 2) = (0, 3, 5).
    Matrix4x4 matrix = Matrix4x4Utils::Create({1, 2, 3}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 2});
    EXPECT_EQ(matrix.MultiplyPoint({1, 1, 1}), Engine::Vector3(0, 3, 5));
    EXPECT_EQ(matrix.m[3], (std::array<float, 4>{0, 0, 0, 1}));
    // Only the translation may change, so (1, 0, 0) still lands on the x axis given above, (0, 1,
    // 0).
    Matrix4x4Utils::SetOrigin(matrix, {0, 0, 0});
    EXPECT_EQ(matrix.MultiplyPoint({1, 0, 0}), Engine::Vector3(0, 1, 0));
}

TEST(Matrix4x4UtilsTest, EulerAnglesRotateAsTheEngineQuaternion)
{
    // SetEulerAngles takes radians, while the quaternion it is compared with takes degrees.
    const float toRadians = std::numbers::pi_v<float> / 180.0f;
    // Single axes reveal a wrong sign or axis; the mixed angles reveal a wrong order of rotations.
    const Engine::Vector3 angles[] = {{30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {-70, 135, 200}};
    const Engine::Vector3 probe{0.3f, -1.2f, 2.0f};
    for (const auto& a : angles)
    {
        // The origin is not zero so that the test also notices if setting the angles disturbs it.
        Matrix4x4 matrix = Matrix4x4Utils::Create({5, 6, 7}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
        Matrix4x4Utils::SetEulerAngles(matrix, a.x * toRadians, a.y * toRadians, a.z * toRadians);
        const Engine::Vector3 expected = Engine::Quaternion::Euler(a) * probe + Engine::Vector3(5, 6, 7);
        const Engine::Vector3 actual = matrix.MultiplyPoint(probe);
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << a.x << " " << a.y << " " << a.z;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
}

} // namespace
