/*
 * Turns shapes into line or quad vertices and records them in batches. A shape first gets a frame
 * that places its local coordinates in the world, then opens a batch with Begin, adds its points
 * through Line, Quad or AddVertex, and closes it with End. Round shapes also go through
 * SetDetails, which stores the start angle and step that GetSinCos reads, so it has to run before
 * the points of each circle or arc are computed. Batches, contexts and angles are static state
 * shared by all shapes.
 */
#include "Utils/DebugDraw.h"

#include "Shared/Exceptions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

namespace Ostrel
{
namespace
{

using Engine::Color;
using Engine::Vector3;

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
// Building a frame divides by the length of its axis, so an axis close to zero has to be turned
// away first.
constexpr float MIN_AXIS_LENGTH = 1e-6f;

Matrix4x4 Translation(Vector3 origin)
{
    return Matrix4x4Utils::Create(origin, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
}

// A frame whose local y axis runs along axis from origin (x and z complete an orthonormal basis).
Matrix4x4 AxisFrame(Vector3 origin, Vector3 axis)
{
    // OrthonormalBasis normalises b0 in place, so the frame's y axis has unit length and local
    // heights are world distances.
    Vector3 b0 = axis, b1, b2;
    DebugDraw::OrthonormalBasis(b0, b1, b2);
    return Matrix4x4Utils::Create(origin, b1, b0, b2);
}

// The frame from bottom to top and the distance between them; false when they (nearly) coincide.
bool FrameBetween(Vector3 bottom, Vector3 top, Matrix4x4& frame, float& height)
{
    height = (top - bottom).Magnitude();
    // On false only height has been written; frame must not be used.
    if (height < MIN_AXIS_LENGTH)
        return false;
    frame = AxisFrame(bottom, top - bottom);
    return true;
}

// The same frame moved down half a height, so that local y runs from 0 to height.
Matrix4x4 FromCentre(const Matrix4x4& matrix, float height)
{
    Matrix4x4 frame = matrix;
    // The offset goes through the matrix, so it follows its rotation and scale. With an unrotated,
    // unscaled matrix at the origin and height 2, the frame starts at y = -1 and local y 0 to 2
    // covers -1 to 1.
    Matrix4x4Utils::SetOrigin(frame, matrix.MultiplyPoint({0.0f, -0.5f * height, 0.0f}));
    return frame;
}

// Point of step i of the current details on a circle of radius r around local y at height y.
Vector3 RingPoint(const Matrix4x4& frame, int32_t step, float r, float y)
{
    // Uses the angles of the last SetDetails call. Step 0 lies on local x, and the angle grows
    // towards local z.
    float s, c;
    DebugDraw::GetSinCos(step, s, c);
    return frame.MultiplyPoint({c * r, y, s * r});
}

// A full circle around local y at height y, as line pairs.
void AddRing(const Matrix4x4& frame, float radius, float y)
{
    const int32_t segments = DebugDraw::SetDetails(radius);
    // The wrap to step 0 ends the last line on exactly the first point, which a sine and cosine of
    // a rounded full turn might miss.
    for (int32_t i = 0; i < segments; ++i)
        DebugDraw::Line(RingPoint(frame, i, radius, y), RingPoint(frame, (i + 1) % segments, radius, y));
}

// Four lines at quarter turns from the circle of r0 at y0 to the circle of r1 at y1.
void AddSides(const Matrix4x4& frame, float r0, float y0, float r1, float y1)
{
    // Resets the angles to a full circle, whatever was drawn before. Both ends use the same step
    // and thus the same angle, even when the radii differ.
    const int32_t segments = DebugDraw::SetDetails(std::max(r0, r1));
    for (int32_t quarter = 0; quarter < 4; ++quarter)
    {
        // The segment counts 12, 24 and 36 are multiples of 4, so the quarters fall on ring
        // points: 12 gives steps 0, 3, 6 and 9.
        const int32_t step = quarter * segments / 4;
        DebugDraw::Line(RingPoint(frame, step, r0, y0), RingPoint(frame, step, r1, y1));
    }
}

// A half circle of radius r centred at height y, bulging up (direction 1) or down (-1), in the
// local x-y plane (alongZ false) or z-y plane.
void AddCap(const Matrix4x4& frame, float r, float y, float direction, bool alongZ)
{
    // Half a turn takes half the segments of a full circle, 18 for a radius of 1. The sine is 0 at
    // both ends and 1 in the middle, so the arc starts and ends on the ring at height y and peaks
    // r away from it.
    const int32_t segments = DebugDraw::SetDetails(r, 0.0f, std::numbers::pi_v<float>);
    auto point = [&](int32_t step)
    {
        float s, c;
        DebugDraw::GetSinCos(step, s, c);
        return alongZ ? frame.MultiplyPoint({0.0f, y + direction * s * r, c * r})
                      : frame.MultiplyPoint({c * r, y + direction * s * r, 0.0f});
    };
    for (int32_t i = 0; i < segments; ++i)
        DebugDraw::Line(point(i), point(i + 1));
}

// The frame's origin is the centre of the r0 circle. The Add helpers only add line pairs, so the
// batch has to be open around all of them.
void DrawCone(Color color, const Matrix4x4& frame, float r0, float r1, float height)
{
    DebugDraw::Begin(color, DebugDraw::MODE_LINES);
    AddRing(frame, r0, 0.0f);
    AddRing(frame, r1, height);
    AddSides(frame, r0, 0.0f, r1, height);
    DebugDraw::End();
}

// A capsule whose tips are at local heights 0 and height.
void DrawCapsule(Color color, const Matrix4x4& frame, float radius, float height)
{
    // The rings sit one radius in from the tips: height 3 and radius 0.5 give 0.5 and 2.5.
    // Limiting both to half the height keeps low from passing high; height 1 and radius 1 put both
    // at 0.5, and the outline becomes a sphere.
    const float low = std::min(radius, 0.5f * height);
    const float high = std::max(height - radius, 0.5f * height);
    DebugDraw::Begin(color, DebugDraw::MODE_LINES);
    AddRing(frame, radius, low);
    AddRing(frame, radius, high);
    AddSides(frame, radius, low, radius, high);
    for (const bool alongZ : {false, true})
    {
        AddCap(frame, radius, low, -1.0f, alongZ);
        AddCap(frame, radius, high, 1.0f, alongZ);
    }
    DebugDraw::End();
}

// The ellipse (cos * a) * axisA + (sin * b) * axisB in local space, as line pairs.
void AddEllipse(const Matrix4x4& matrix, Vector3 axisA, float a, Vector3 axisB, float b)
{
    const int32_t segments = DebugDraw::SetDetails(std::max(a, b));
    auto point = [&](int32_t step)
    {
        float s, c;
        // The last line asks for step segments, which wraps to 0 and closes the outline on its
        // first point.
        DebugDraw::GetSinCos(step % segments, s, c);
        return matrix.MultiplyPoint(axisA * (c * a) + axisB * (s * b));
    };
    for (int32_t i = 0; i < segments; ++i)
        DebugDraw::Line(point(i), point(i + 1));
}

} // namespace

const Vector3 DebugDraw::DIAMOND_CORNER[6] = {{0.8f, 0.0f, 0.0f},  {-0.8f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f},
                                              {0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, 0.8f},  {0.0f, 0.0f, -0.8f}};

const Vector3 DebugDraw::BOX_CORNER[8] = {
    {-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f},
    {-0.5f, 0.5f, -0.5f},  {0.5f, 0.5f, -0.5f},  {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f},
};

// ---- context --------------------------------------------------------------------------------------

void DebugDraw::PushContext(bool forGame, bool forEditor, bool depthTest, float duration)
{
    // Checked before anything changes, so a refused push leaves the stack and the current context
    // as they were.
    if (static_cast<int32_t>(m_ContextStack.size()) > MAX_CONTEXTS)
        throw Shared::InvalidOperationException("Too many contexts in stack!");
    m_ContextStack.push_back(m_Context);
    m_Context = {forGame, forEditor, depthTest, duration};
}

void DebugDraw::PopContext()
{
    if (m_ContextStack.empty())
        return;
    m_Context = m_ContextStack.back();
    m_ContextStack.pop_back();
}

// ---- output stage ---------------------------------------------------------------------------------

void DebugDraw::Begin(Color color, int32_t mode)
{
    // The context is copied into the batch, so pushing, popping or setting it afterwards affects
    // later batches only.
    m_Batches.push_back({color, mode, m_Context, {}});
    m_InBatch = true;
}

void DebugDraw::AddVertex(Vector3 vertex)
{
    // Vertices outside Begin and End are dropped; without this test, back() could be called on an
    // empty list.
    if (!m_InBatch)
        return;
    // The limit of 768 is a multiple of 2 and 4, so a split never cuts through a line pair or a
    // quad.
    if (static_cast<int32_t>(m_Batches.back().Vertices.size()) == MAX_BATCH_VERTICES)
    {
        const Batch& full = m_Batches.back();
        // The continuation is built completely before push_back, which may reallocate the list and
        // leave full dangling. It takes the context of the batch it continues, not the current
        // one.
        Batch next{full.Color, full.Mode, full.Context, {}};
        // Repeating the last point keeps the strip connected: 769 points become a batch of 768 and
        // one of 2.
        if (full.Mode == MODE_LINE_STRIP)
            next.Vertices.push_back(full.Vertices.back());
        m_Batches.push_back(std::move(next));
    }
    m_Batches.back().Vertices.push_back(vertex);
}

void DebugDraw::Line(Vector3 p0, Vector3 p1)
{
    AddVertex(p0);
    AddVertex(p1);
}

void DebugDraw::Quad(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3)
{
    for (const Vector3& corner : {p0, p1, p2, p3})
        AddVertex(corner);
}

void DebugDraw::End()
{
    // A batch that got no vertices is removed, so a call such as Lines with a single point records
    // nothing. A second End does nothing, as m_InBatch is already false.
    if (m_InBatch && m_Batches.back().Vertices.empty())
        m_Batches.pop_back();
    m_InBatch = false;
}

void DebugDraw::Text(Color color, std::vector<std::string> lines, Vector3 position, bool inWorld)
{
    // Texts stand apart from the batches: they need no Begin and keep their own copy of the
    // context.
    m_Texts.push_back({color, std::move(lines), position, inWorld, m_Context});
}

void DebugDraw::Reset()
{
    // Also discards a batch still open, so vertices are ignored until the next Begin. The angle
    // state may stay, since SetDetails sets it anew for each circle or arc.
    m_Batches.clear();
    m_Texts.clear();
    m_ContextStack.clear();
    m_Context = {};
    m_InBatch = false;
    EnabledForGame = true;
    EnabledForEditor = true;
}

// ---- shapes ---------------------------------------------------------------------------------------

void DebugDraw::DrawBox(Color color, const Matrix4x4& matrix, Vector3 size, bool solid)
{
    Vector3 c[8];
    // The corners are half a unit from the centre, so scaling by size gives full edge lengths and
    // the matrix's origin is the centre of the box.
    for (int32_t i = 0; i < 8; ++i)
        c[i] = matrix.MultiplyPoint(Vector3::Scale(BOX_CORNER[i], size));
    if (solid)
    {
        Begin(color, MODE_QUADS);
        // The corner order keeps one winding for all six faces: with positive sizes and a matrix
        // that does not mirror, the cross product of a face's first two edges points outwards. The
        // top therefore runs 4, 7, 6, 5, against the order of the bottom.
        Quad(c[0], c[1], c[2], c[3]);
        Quad(c[4], c[7], c[6], c[5]);
        for (int32_t i = 0; i < 4; ++i)
            Quad(c[i], c[i + 4], c[(i + 1) % 4 + 4], c[(i + 1) % 4]);
        End();
        return;
    }
    Begin(color, MODE_LINES);
    // Each pass adds a bottom edge, the top edge above it and the upright at corner i, which makes
    // 12 lines; the modulo leads corner 3 back to 0.
    for (int32_t i = 0; i < 4; ++i)
    {
        Line(c[i], c[(i + 1) % 4]);
        Line(c[i + 4], c[(i + 1) % 4 + 4]);
        Line(c[i], c[i + 4]);
    }
    End();
}

void DebugDraw::BoxMinMax(Color color, Vector3 min, Vector3 max, bool solid)
{
    // For min (0, 0, 0) and max (2, 4, 6) the size is (2, 4, 6) and the centre (1, 2, 3).
    Box(color, max - min, (min + max) * 0.5f, solid);
}

void DebugDraw::Box(Color color, Vector3 size, Vector3 center, bool solid)
{
    DrawBox(color, Translation(center), size, solid);
}

void DebugDraw::Box(Color color, Vector3 size, Vector3 center, Engine::Quaternion rotation, bool solid)
{
    // The rotated unit axes become the axes of the frame, so size is measured along the box's own
    // directions.
    DrawBox(color,
            Matrix4x4Utils::Create(center, rotation * Vector3(1.0f, 0.0f, 0.0f),
                                   rotation * Vector3(0.0f, 1.0f, 0.0f),
                                   rotation * Vector3(0.0f, 0.0f, 1.0f)),
            size, solid);
}

void DebugDraw::Box(Color color, Vector3 size, const Matrix4x4& matrix, bool solid)
{
    DrawBox(color, matrix, size, solid);
}

void DebugDraw::BoxHalfExtents(Color color, Vector3 halfExtents, const Matrix4x4& matrix, bool solid)
{
    DrawBox(color, matrix, halfExtents * 2.0f, solid);
}

void DebugDraw::Capsule(Color color, float radius, Vector3 bottom, Vector3 top)
{
    Matrix4x4 frame;
    float height;
    // bottom and top are the tips, caps included, not the centres of the caps.
    if (FrameBetween(bottom, top, frame, height))
        DrawCapsule(color, frame, radius, height);
}

void DebugDraw::Capsule(Color color, float radius, float height, const Matrix4x4& matrix)
{
    // The matrix's origin is the middle of the capsule, while DrawCapsule measures from the lower
    // tip.
    DrawCapsule(color, FromCentre(matrix, height), radius, height);
}

void DebugDraw::Cone(Color color, float bottomRadius, float topRadius, Vector3 bottom, Vector3 top)
{
    Matrix4x4 frame;
    float height;
    if (FrameBetween(bottom, top, frame, height))
        DrawCone(color, frame, bottomRadius, topRadius, height);
}

void DebugDraw::Cone(Color color, float bottomRadius, float topRadius, float height, const Matrix4x4& matrix)
{
    DrawCone(color, FromCentre(matrix, height), bottomRadius, topRadius, height);
}

void DebugDraw::Cylinder(Color color, float radius, Vector3 bottom, Vector3 top)
{
    // Equal radii turn the cone's sloping sides into parallel ones; the check for a short axis
    // comes with the call.
    Cone(color, radius, radius, bottom, top);
}

void DebugDraw::Cylinder(Color color, float radius, float height, const Matrix4x4& matrix)
{
    Cone(color, radius, radius, height, matrix);
}

void DebugDraw::CircleSegment(Color color, float radius, Vector3 center, Vector3 normal, float start,
                              float length)
{
    // Segments are 0 for a length of zero or less. Nothing between here and the last RingPoint may
    // call SetDetails again, as it would replace the arc's angles.
    const int32_t segments = SetDetails(radius, start, length);
    if (segments == 0 || normal.Magnitude() < MIN_AXIS_LENGTH)
        return;
    const Matrix4x4 frame = AxisFrame(center, normal);
    Begin(color, MODE_LINE_STRIP);
    // An open strip needs one point more than it has segments, and the step is not wrapped. For a
    // normal along +y, angle 0 lies on +x and a quarter turn on +z.
    for (int32_t i = 0; i <= segments; ++i)
        AddVertex(RingPoint(frame, i, radius, 0.0f));
    End();
}

void DebugDraw::DrawDiamond(Color color, const Matrix4x4& matrix, float halfSize)
{
    Vector3 c[6];
    for (int32_t i = 0; i < 6; ++i)
        c[i] = matrix.MultiplyPoint(DIAMOND_CORNER[i] * halfSize);
    // The equator 0, 4, 1, 5 and the two tips 2 and 3.
    const int32_t equator[4] = {0, 4, 1, 5};
    Begin(color, MODE_LINES);
    for (int32_t i = 0; i < 4; ++i)
    {
        // Each pass draws one equator edge and joins its first corner to both tips, 12 lines in
        // all. Tips are halfSize from the centre, equator corners 0.8 of that.
        Line(c[equator[i]], c[equator[(i + 1) % 4]]);
        Line(c[2], c[equator[i]]);
        Line(c[3], c[equator[i]]);
    }
    End();
}

void DebugDraw::Diamond(Color color, float halfSize, Vector3 center)
{
    DrawDiamond(color, Translation(center), halfSize);
}

void DebugDraw::Diamond(Color color, float halfSize, const Matrix4x4& matrix)
{
    DrawDiamond(color, matrix, halfSize);
}

void DebugDraw::Ellipsoid(Color color, float radiusX, float radiusY, float radiusZ, const Matrix4x4& matrix)
{
    const Vector3 x{1.0f, 0.0f, 0.0f}, y{0.0f, 1.0f, 0.0f}, z{0.0f, 0.0f, 1.0f};
    Begin(color, MODE_LINES);
    // One outline for each pair of axes. AddEllipse sets the details anew each time, so outlines
    // in one batch can differ in segment count.
    AddEllipse(matrix, x, radiusX, y, radiusY);
    AddEllipse(matrix, y, radiusY, z, radiusZ);
    AddEllipse(matrix, x, radiusX, z, radiusZ);
    End();
}

void DebugDraw::Line(Color color, Vector3 p0, Vector3 p1)
{
    Begin(color, MODE_LINES);
    Line(p0, p1);
    End();
}

void DebugDraw::Line(Color color, Vector3 p0, Vector3 p1, const Matrix4x4& matrix)
{
    Line(color, matrix.MultiplyPoint(p0), matrix.MultiplyPoint(p1));
}

void DebugDraw::LineOriented(Color color, Vector3 p0, Vector3 p1, float headSize)
{
    const Vector3 direction = p1 - p0;
    if (Vector3::Dot(direction, direction) < MIN_AXIS_LENGTH)
        return;
    Vector3 b0 = direction, b1, b2;
    OrthonormalBasis(b0, b1, b2);
    // b0 has unit length by now, so headSize is a distance, independent of the line's length. The
    // four strokes run from p1 to points headSize back and half of that sideways.
    const Vector3 back = p1 - b0 * headSize;
    const float spread = 0.5f * headSize;
    Begin(color, MODE_LINES);
    Line(p0, p1);
    for (const Vector3& side : {b1 * spread, b1 * -spread, b2 * spread, b2 * -spread})
        Line(p1, back + side);
    End();
}

void DebugDraw::LineOriented(Color color, Vector3 p0, Vector3 p1, const Matrix4x4& matrix, float headSize)
{
    // Only the end points are transformed; headSize stays in world units even when the matrix
    // scales.
    LineOriented(color, matrix.MultiplyPoint(p0), matrix.MultiplyPoint(p1), headSize);
}

void DebugDraw::Lines(Color color, std::span<const Vector3> points)
{
    Begin(color, MODE_LINES);
    // Adding to i rather than subtracting from the unsigned size keeps the test correct for an
    // empty span.
    for (size_t i = 0; i + 1 < points.size(); i += 2)
        Line(points[i], points[i + 1]);
    End();
}

void DebugDraw::LinesStrip(Color color, std::span<const Vector3> points, bool looped)
{
    if (points.size() < 2)
        return;
    Begin(color, MODE_LINE_STRIP);
    for (const Vector3& point : points)
        AddVertex(point);
    // Ends the strip on its first point again, which adds the closing segment.
    if (looped)
        AddVertex(points.front());
    End();
}

void DebugDraw::Star(Color color, float halfSize, Vector3 center)
{
    Begin(color, MODE_LINES);
    for (const Vector3& axis :
         {Vector3(halfSize, 0.0f, 0.0f), Vector3(0.0f, halfSize, 0.0f), Vector3(0.0f, 0.0f, halfSize)})
        Line(center - axis, center + axis);
    End();
}

void DebugDraw::CoordSystem(float size, const Engine::Transform& transform)
{
    const Vector3 origin = transform.Position();
    // A batch has a single colour, so each axis is recorded as its own batch.
    Line(Color::Red(), origin, origin + transform.Right() * size);
    Line(Color::Green(), origin, origin + transform.Up() * size);
    Line(Color::Blue(), origin, origin + transform.Forward() * size);
}

// ---- internals ------------------------------------------------------------------------------------

int32_t DebugDraw::GetDetailSteps(float radius)
{
    // The limits belong to the finer level: a radius of 0.1 gives 24 segments and 0.5 gives 36.
    if (radius < 0.1f)
        return DETAILS_MIN;
    return radius < 0.5f ? DETAILS_MID : DETAILS_MAX;
}

int32_t DebugDraw::SetDetails(float radius)
{
    const int32_t segments = GetDetailSteps(radius);
    m_AngleStart = 0.0f;
    m_AngleStep = TWO_PI / static_cast<float>(segments);
    return segments;
}

int32_t DebugDraw::SetDetails(float radius, float start, float range)
{
    // A range that is negative or NaN fails the comparison and becomes 0.
    range = range > 0.0f ? std::min(range, TWO_PI) : 0.0f;
    // Rounding up gives even a tiny arc one segment. A quarter turn at radius 1 takes 0.25 * 36 =
    // 9 segments of 10 degrees; the step is then the range divided by that count, so the last
    // point meets the end of the arc.
    const auto segments =
        static_cast<int32_t>(std::ceil(range / TWO_PI * static_cast<float>(GetDetailSteps(radius))));
    m_AngleStart = start;
    m_AngleStep = segments > 0 ? range / static_cast<float>(segments) : 0.0f;
    return segments;
}

float DebugDraw::GetSin(int32_t step)
{
    return std::sin(m_AngleStart + m_AngleStep * static_cast<float>(step));
}

float DebugDraw::GetCos(int32_t step)
{
    return std::cos(m_AngleStart + m_AngleStep * static_cast<float>(step));
}

void DebugDraw::GetSinCos(int32_t step, float& sin, float& cos)
{
    sin = GetSin(step);
    cos = GetCos(step);
}

Vector3 DebugDraw::MultiplyPoint(const Matrix4x4& matrix, float x, float y, float z)
{
    return matrix.MultiplyPoint({x, y, z});
}

void DebugDraw::OrthonormalBasis(Vector3& b0, Vector3& b1, Vector3& b2)
{
    // The caller must rule out a zero vector, which would make all three results NaN.
    b0 = b0 / b0.Magnitude();
    // Start from the world axis least aligned with b0, so the cross product is well conditioned.
    const Vector3 helper = std::fabs(b0.x) < 0.9f ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 1.0f, 0.0f);
    // The cross product cannot come near zero: with b0.x below 0.9 in size its length is at least
    // about 0.43. b1 comes last because it needs b2, and as the product of two perpendicular unit
    // vectors it needs no division.
    b2 = Vector3::Cross(helper, b0);
    b2 = b2 / b2.Magnitude();
    b1 = Vector3::Cross(b0, b2);
}

float DebugDraw::EncodeColor(Color color)
{
    auto channel = [](float value)
    { return static_cast<uint32_t>(static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    const uint32_t bytes =
        channel(color.r) | channel(color.g) << 8 | channel(color.b) << 16 | channel(color.a) << 24;
    // The float only carries bits and must not be used as a number: opaque white, for example, is
    // a NaN and does not even compare equal to itself.
    return std::bit_cast<float>(bytes);
}

Color DebugDraw::DecodeColor(float encoded)
{
    // Truncation in EncodeColor makes the round trip inexact: 0.5 is stored as 127 and comes back
    // as about 0.498, while 0 and 1 return unchanged.
    const auto bytes = std::bit_cast<uint32_t>(encoded);
    auto channel = [&](int32_t shift)
    { return static_cast<float>((bytes >> shift) & 0xFF) * (1.0f / 255.0f); };
    return {channel(0), channel(8), channel(16), channel(24)};
}

int32_t DebugDraw::EncodeDesc(int32_t count, int32_t mode, int32_t flags)
{
    // The masks keep a large value from spilling into the next field. Count 4, mode 7 and flags 1
    // give 0x10704.
    return (count & 0xFF) | (mode & 0xFF) << 8 | (flags & 0xFF) << 16;
}

} // namespace Ostrel
