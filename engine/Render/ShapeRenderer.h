#pragma once

#include "engine/Core/Vector2.h"
#include "engine/Render/Color.h"
#include "engine/Render/Renderer.h"

#include <array>

namespace Engine
{

enum class ShapeKind : int32_t
{
    Rectangle,
    RoundedRectangle,
    Circle, // an ellipse filling Size
    Triangle,
};

// Draws a flat shape at its object: a rectangle, a rounded rectangle or a circle of Size (world
// units) around the pivot, filled or as an outline of OutlineWidth; or a triangle through three
// local points, each with its own colour (times Color).
class ShapeRenderer : public Renderer
{
public:
    ShapeRenderer() = default;
    ShapeRenderer(ShapeKind kind, Vector2 size, Color color) : m_Kind(kind), m_Size(size), m_Color(color) {}
    ShapeRenderer(const ShapeRenderer&) = default;

    ShapeKind GetKind() const { return m_Kind; }
    void SetKind(ShapeKind kind) { m_Kind = kind; }
    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot) { m_Pivot = pivot; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float CornerRadius() const { return m_CornerRadius; }
    void SetCornerRadius(float radius) { m_CornerRadius = radius; }
    bool Filled() const { return m_Filled; }
    void SetFilled(bool filled) { m_Filled = filled; }
    float OutlineWidth() const { return m_OutlineWidth; }
    void SetOutlineWidth(float width) { m_OutlineWidth = width; }

    // The triangle's corners (local units) and their colours.
    void SetTriangle(std::array<Vector2, 3> points, std::array<Color, 3> colors);
    const std::array<Vector2, 3>& TrianglePoints() const { return m_Points; }

    bool GetLocalBounds(Rect& bounds) const override;
    void Draw(DrawContext& context) override;
    uint64_t ContentKey() const override;

private:
    Rect LocalRect() const;

    ShapeKind m_Kind = ShapeKind::Rectangle;
    Vector2 m_Size{1.0f, 1.0f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Color m_Color = Color::White();
    float m_CornerRadius = 0.1f;
    bool m_Filled = true;
    float m_OutlineWidth = 0.05f;
    std::array<Vector2, 3> m_Points{Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0.0f, 0.5f)};
    std::array<Color, 3> m_PointColors{Color::White(), Color::White(), Color::White()};
};

} // namespace Engine
