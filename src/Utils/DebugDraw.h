#pragma once

#include "Utils/Matrix4x4.h"
#include "engine/Core/Quaternion.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vector3.h"
#include "engine/Render/Color.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Ostrel
{

// For whom a debug shape is drawn, whether it is depth-tested, and how long it stays (seconds).
struct DebugDrawContext
{
    bool ForGame = false;
    bool ForEditor = false;
    bool DepthTest = false;
    float Duration = 0.0f;
};

// Immediate-mode line drawing of shapes in world space, for developers. Every shape computes its
// outline points and hands them to the output stage (Begin, Line, Quad, End, Text). There is no
// renderer behind it: the output stage records each batch, with the context current when it began,
// so that the shapes can be checked. Nothing in the game draws with it. Main thread only.
class DebugDraw
{
public:
    static constexpr int32_t MAX_BATCH_VERTICES = 768;
    static constexpr int32_t MODE_LINES = 1;
    static constexpr int32_t MODE_LINE_STRIP = 2;
    static constexpr int32_t MODE_QUADS = 7;
    static constexpr int32_t FLAG_DEPTH_TEST = 1;
    // Segments per full circle.
    static constexpr int32_t DETAILS_MIN = 12;
    static constexpr int32_t DETAILS_MID = 24;
    static constexpr int32_t DETAILS_MAX = 36;
    static constexpr int32_t MAX_CONTEXTS = 16;

    using Context = DebugDrawContext;

    // Not for the game, for the editor, depth test on, no duration.
    static constexpr Context DEFAULT_CONTEXT{false, true, true, 0.0f};

    // One recorded batch of the output stage.
    struct Batch
    {
        Engine::Color Color;
        int32_t Mode = MODE_LINES;
        DebugDraw::Context Context;
        std::vector<Engine::Vector3> Vertices;
    };

    struct TextEntry
    {
        Engine::Color Color;
        std::vector<std::string> Lines;
        Engine::Vector3 Position;
        // A world position, else a viewport position.
        bool InWorld = true;
        DebugDraw::Context Context;
    };

    static inline bool EnabledForGame = true;
    static inline bool EnabledForEditor = true;

    // The current context.
    static bool ForGame() { return m_Context.ForGame; }
    static void SetForGame(bool value) { m_Context.ForGame = value; }
    static bool ForEditor() { return m_Context.ForEditor; }
    static void SetForEditor(bool value) { m_Context.ForEditor = value; }
    static bool DepthTest() { return m_Context.DepthTest; }
    static void SetDepthTest(bool value) { m_Context.DepthTest = value; }
    static float Duration() { return m_Context.Duration; }
    static void SetDuration(float value) { m_Context.Duration = value; }
    // Saves the current context and makes the given one current; fails with InvalidOperationException
    // "Too many contexts in stack!" when the stack already holds more than MAX_CONTEXTS.
    static void PushContext(bool forGame, bool forEditor, bool depthTest, float duration);
    // Restores the last saved context; nothing on an empty stack.
    static void PopContext();

    // Output stage. A batch longer than MAX_BATCH_VERTICES is split (a line strip goes on from its
    // last point).
    static void Begin(Engine::Color color, int32_t mode);
    static void Line(Engine::Vector3 p0, Engine::Vector3 p1);
    static void Quad(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3);
    static void End();
    static void Text(Engine::Color color, std::vector<std::string> lines, Engine::Vector3 position,
                     bool inWorld = true);

    // What the output stage received, and a way to start over between tests.
    static const std::vector<Batch>& RecordedBatches() { return m_Batches; }
    static const std::vector<TextEntry>& RecordedTexts() { return m_Texts; }
    static void Reset();

    // Shapes. Axis-based shapes whose axis is shorter than 1e-6 are skipped.
    static void BoxMinMax(Engine::Color color, Engine::Vector3 min, Engine::Vector3 max, bool solid = false);
    static void Box(Engine::Color color, Engine::Vector3 size, Engine::Vector3 center, bool solid = false);
    static void Box(Engine::Color color, Engine::Vector3 size, Engine::Vector3 center,
                    Engine::Quaternion rotation, bool solid = false);
    static void Box(Engine::Color color, Engine::Vector3 size, const Matrix4x4& matrix, bool solid = false);
    static void BoxHalfExtents(Engine::Color color, Engine::Vector3 halfExtents, const Matrix4x4& matrix,
                               bool solid = false);
    static void Capsule(Engine::Color color, float radius, Engine::Vector3 bottom, Engine::Vector3 top);
    static void Capsule(Engine::Color color, float radius, float height, const Matrix4x4& matrix);
    static void Cone(Engine::Color color, float bottomRadius, float topRadius, Engine::Vector3 bottom,
                     Engine::Vector3 top);
    static void Cone(Engine::Color color, float bottomRadius, float topRadius, float height,
                     const Matrix4x4& matrix);
    static void Cylinder(Engine::Color color, float radius, Engine::Vector3 bottom, Engine::Vector3 top);
    static void Cylinder(Engine::Color color, float radius, float height, const Matrix4x4& matrix);
    // An arc of length radians from the angle start, around normal.
    static void CircleSegment(Engine::Color color, float radius, Engine::Vector3 center,
                              Engine::Vector3 normal, float start, float length);
    static void Diamond(Engine::Color color, float halfSize, Engine::Vector3 center);
    static void Diamond(Engine::Color color, float halfSize, const Matrix4x4& matrix);
    static void Ellipsoid(Engine::Color color, float radiusX, float radiusY, float radiusZ,
                          const Matrix4x4& matrix);
    static void Line(Engine::Color color, Engine::Vector3 p0, Engine::Vector3 p1);
    static void Line(Engine::Color color, Engine::Vector3 p0, Engine::Vector3 p1, const Matrix4x4& matrix);
    // A line with a head of headSize at p1 pointing away from p0.
    static void LineOriented(Engine::Color color, Engine::Vector3 p0, Engine::Vector3 p1,
                             float headSize = 0.1f);
    static void LineOriented(Engine::Color color, Engine::Vector3 p0, Engine::Vector3 p1,
                             const Matrix4x4& matrix, float headSize = 0.1f);
    // Pairs of points; an odd last point is left out.
    static void Lines(Engine::Color color, std::span<const Engine::Vector3> points);
    static void LinesStrip(Engine::Color color, std::span<const Engine::Vector3> points, bool looped);
    static void Star(Engine::Color color, float halfSize, Engine::Vector3 center);
    // The transform's right, up and forward axes, size long, in red, green and blue.
    static void CoordSystem(float size, const Engine::Transform& transform);

    // Internals, open for the shapes' tests.
    static int32_t GetDetailSteps(float radius);
    // Sets the full circle for radius; returns the number of segments.
    static int32_t SetDetails(float radius);
    // Sets an arc of range radians (limited to 0..2 pi) from start; returns the number of segments.
    static int32_t SetDetails(float radius, float start, float range);
    static float GetSin(int32_t step);
    static float GetCos(int32_t step);
    static void GetSinCos(int32_t step, float& sin, float& cos);
    static Engine::Vector3 MultiplyPoint(const Matrix4x4& matrix, float x, float y, float z);
    // b0 normalised, and two unit vectors perpendicular to it and to each other; (b1, b0, b2) is a
    // right-handed frame (b1 x b0 = b2).
    static void OrthonormalBasis(Engine::Vector3& b0, Engine::Vector3& b1, Engine::Vector3& b2);
    // The four channels, each * 255 truncated to a byte, packed into the bytes of a float (R first).
    static float EncodeColor(Engine::Color color);
    static Engine::Color DecodeColor(float encoded);
    // count in bits 0-7, mode in bits 8-15, flags in bits 16-23.
    static int32_t EncodeDesc(int32_t count, int32_t mode, int32_t flags);
    static int32_t DecodeCount(int32_t desc) { return desc & 0xFF; }
    static int32_t DecodeMode(int32_t desc) { return (desc >> 8) & 0xFF; }
    static int32_t DecodeFlags(int32_t desc) { return (desc >> 16) & 0xFF; }

    // The 6 corners of the diamond and the 8 of the unit cube (bottom face first).
    static const Engine::Vector3 DIAMOND_CORNER[6];
    static const Engine::Vector3 BOX_CORNER[8];

private:
    static void AddVertex(Engine::Vector3 vertex);
    static void DrawBox(Engine::Color color, const Matrix4x4& matrix, Engine::Vector3 size, bool solid);
    static void DrawDiamond(Engine::Color color, const Matrix4x4& matrix, float halfSize);

    static inline Context m_Context{};
    static inline std::vector<Context> m_ContextStack{};
    static inline float m_AngleStart = 0.0f;
    static inline float m_AngleStep = 0.0f;
    static inline std::vector<Batch> m_Batches{};
    static inline std::vector<TextEntry> m_Texts{};
    static inline bool m_InBatch = false;
};

} // namespace Ostrel
