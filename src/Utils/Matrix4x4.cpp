/*
 * Builds and edits affine matrices column by column through SetColumn, which leaves the bottom row
 * as it was.
 */
#include "Utils/Matrix4x4.h"

#include "Utils/MathF32.h"

namespace Ostrel
{

Matrix4x4 Matrix4x4Utils::Create(Engine::Vector3 origin, Engine::Vector3 axisX, Engine::Vector3 axisY,
                                 Engine::Vector3 axisZ)
{
    Matrix4x4 matrix;
    matrix.SetColumn(0, axisX);
    matrix.SetColumn(1, axisY);
    matrix.SetColumn(2, axisZ);
    matrix.SetColumn(3, origin);
    return matrix;
}

void Matrix4x4Utils::SetOrigin(Matrix4x4& matrix, Engine::Vector3 origin)
{
    matrix.SetColumn(3, origin);
}

// All three axis columns are overwritten, so any scale they held is lost, while the translation
// stays.
void Matrix4x4Utils::SetEulerAngles(Matrix4x4& matrix, float x, float y, float z)
{
    float sx, cx, sy, cy, sz, cz;
    MathF32Approx::SinCos(x, sx, cx);
    MathF32Approx::SinCos(y, sy, cy);
    MathF32Approx::SinCos(z, sz, cz);
    // Ry * Rx * Rz.
    matrix.SetColumn(0, {cy * cz + sy * sx * sz, cx * sz, -sy * cz + cy * sx * sz});
    matrix.SetColumn(1, {-cy * sz + sy * sx * cz, cx * cz, sy * sz + cy * sx * cz});
    // With y at 90 degrees and x at 0 this is about (1, 0, 0): +z turns to +x.
    matrix.SetColumn(2, {sy * cx, -sx, cy * cx});
}

} // namespace Ostrel
