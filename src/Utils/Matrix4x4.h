#pragma once

#include "engine/Core/Vector3.h"

#include <array>
#include <cstddef>

namespace Ostrel
{

// A 4x4 float matrix acting on column vectors: m[row][column]; the first three columns are the
// axes, the fourth the origin (translation).
struct Matrix4x4
{
    std::array<std::array<float, 4>, 4> m{{{1.0f, 0.0f, 0.0f, 0.0f},
                                           {0.0f, 1.0f, 0.0f, 0.0f},
                                           {0.0f, 0.0f, 1.0f, 0.0f},
                                           {0.0f, 0.0f, 0.0f, 1.0f}}};

    static Matrix4x4 Identity() { return {}; }

    Engine::Vector3 GetColumn(size_t column) const { return {m[0][column], m[1][column], m[2][column]}; }
    void SetColumn(size_t column, Engine::Vector3 value)
    {
        m[0][column] = value.x;
        m[1][column] = value.y;
        m[2][column] = value.z;
    }
    // The point (x, y, z) transformed (affine part only).
    Engine::Vector3 MultiplyPoint(Engine::Vector3 p) const
    {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }

    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

// Building and changing matrices.
class Matrix4x4Utils
{
public:
    // Columns axisX, axisY, axisZ and origin; bottom row 0, 0, 0, 1.
    static Matrix4x4 Create(Engine::Vector3 origin, Engine::Vector3 axisX, Engine::Vector3 axisY,
                            Engine::Vector3 axisZ);
    // Replaces the translation column.
    static void SetOrigin(Matrix4x4& matrix, Engine::Vector3 origin);
    // Replaces the rotation part by the rotation about z, then x, then y (angles in radians), computed
    // with MathF32Approx::SinCos.
    static void SetEulerAngles(Matrix4x4& matrix, float x, float y, float z);
};

} // namespace Ostrel
