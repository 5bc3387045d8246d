/*
 * Builds, blends and decomposes rotations, taking and giving degrees while the trigonometry runs
 * in radians. Euler multiplies three AngleAxis results, and EulerAngles reads its angles from
 * matrix entries of that same product, so a change of order in one must be matched in the other.
 */
#include "engine/Core/Quaternion.h"

#include <cmath>
#include <numbers>

namespace Engine
{

namespace
{
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float degrees)
{
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330, while 750 becomes 30.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    const float length = axis.Magnitude();
    if (length == 0.0f)
        return Identity();
    const float half = degrees * kDegToRad * 0.5f;
    // Dividing by the length here lets callers pass an axis of any non-zero length.
    const Vector3 unit = axis * (std::sin(half) / length);
    return {unit.x, unit.y, unit.z, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees)
{
    // The rightmost factor acts on a vector first.
    return AngleAxis(yDegrees, {0.0f, 1.0f, 0.0f}) * AngleAxis(xDegrees, {1.0f, 0.0f, 0.0f}) *
           AngleAxis(zDegrees, {0.0f, 0.0f, 1.0f});
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float cosAngle = Dot(a, b);
    if (cosAngle < 0.0f) // the same rotation the short way round
    {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosAngle = -cosAngle;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Below about 1.8 degrees between the quaternions, sinAngle is too close to zero to divide by,
    // so the linear weights stand. This also keeps a dot product rounded above 1 away from acos.
    if (cosAngle < 0.9995f)
    {
        const float angle = std::acos(cosAngle);
        const float sinAngle = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / sinAngle;
        wb = std::sin(t * angle) / sinAngle;
    }
    Quaternion q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
    // Linear weights cut across the arc and leave q slightly short of unit length.
    const float length = std::sqrt(Dot(q, q));
    if (length > 0.0f)
        q = {q.x / length, q.y / length, q.z / length, q.w / length};
    return q;
}

// Inverse of Euler: the rotation matrix is Ry * Rx * Rz.
Vector3 Quaternion::EulerAngles() const
{
    const float m02 = 2.0f * (x * z + w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float m12 = 2.0f * (y * z - w * x);
    // cos(x) from the other two entries of its column keeps precision near +-90 degrees.
    const float cosX = std::sqrt(m02 * m02 + m22 * m22);
    // cosX is never negative, so x comes out within -90 to 90 before wrapping: Euler(100, 0, 0)
    // reads back as (80, 180, 180), the same rotation.
    const float angleX = std::atan2(-m12, cosX);
    float angleY = 0.0f;
    float angleZ = 0.0f;
    if (cosX > 1e-6f)
    {
        angleY = std::atan2(m02, m22);
        angleZ = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    else // gimbal lock: y and z turn about the same axis; z is taken as 0
    {
        angleY = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    return {Wrap360(angleX * kRadToDeg), Wrap360(angleY * kRadToDeg), Wrap360(angleZ * kRadToDeg)};
}

} // namespace Engine
