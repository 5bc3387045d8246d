/*
 * Measures, keys and draws one flat shape chosen by its kind. Bounds and drawing share one
 * pivot-based rectangle, except for a triangle, which uses its own points and ignores size and
 * pivot. Whatever changes the drawing must also enter the content key, or a picture kept under the
 * old key would still match.
 */
#include "engine/Render/ShapeRenderer.h"

#include "engine/Render/DrawContext.h"

#include <algorithm>

namespace Engine
{

void ShapeRenderer::SetTriangle(std::array<Vector2, 3> points, std::array<Color, 3> colors)
{
    m_Kind = ShapeKind::Triangle;
    m_Points = points;
    m_PointColors = colors;
}

Rect ShapeRenderer::LocalRect() const
{
    // The pivot is a fraction of the size and lands on the local origin: size (2, 1) with pivot
    // (0.5, 0) gives x -1, y 0, width 2, height 1.
    return {-m_Pivot.x * m_Size.x, -m_Pivot.y * m_Size.y, m_Size.x, m_Size.y};
}

bool ShapeRenderer::GetLocalBounds(Rect& bounds) const
{
    if (m_Kind == ShapeKind::Triangle)
    {
        // The initializer-list form of minmax returns values, not references, so the results
        // outlive the temporary list.
        const auto [minX, maxX] = std::minmax({m_Points[0].x, m_Points[1].x, m_Points[2].x});
        const auto [minY, maxY] = std::minmax({m_Points[0].y, m_Points[1].y, m_Points[2].y});
        bounds = {minX, minY, maxX - minX, maxY - minY};
        return true;
    }
    bounds = LocalRect();
    // A zero or negative size draws nothing; bounds has been written even then.
    return m_Size.x > 0.0f && m_Size.y > 0.0f;
}

uint64_t ShapeRenderer::ContentKey() const
{
    ContentHash hash;
    hash.Add(m_Kind)
        .Add(m_Size)
        .Add(m_Pivot)
        .Add(m_Color)
        .Add(m_CornerRadius)
        .Add(m_Filled)
        .Add(m_OutlineWidth);
    // The other kinds never read the points or their colours, so changing those leaves their key
    // alone.
    if (m_Kind == ShapeKind::Triangle)
        hash.Add(m_Points).Add(m_PointColors);
    return hash.Add(SortingOrder()).Value();
}

void ShapeRenderer::Draw(DrawContext& context)
{
    const Rect rect = LocalRect();
    switch (m_Kind)
    {
    case ShapeKind::Rectangle:
        if (m_Filled)
            context.FillRect(rect, m_Color);
        else
            context.StrokeRect(rect, m_OutlineWidth, m_Color);
        break;
    case ShapeKind::RoundedRectangle:
        if (m_Filled)
            context.FillRoundedRect(rect, m_CornerRadius, m_Color);
        else
            context.StrokeRoundedRect(rect, m_CornerRadius, m_OutlineWidth, m_Color);
        break;
    case ShapeKind::Circle:
        if (m_Filled)
            context.FillEllipse(rect, m_Color);
        else
            context.StrokeEllipse(rect, m_OutlineWidth, m_Color);
        break;
    case ShapeKind::Triangle:
    {
        const Vertex2D vertices[3] = {{m_Points[0], m_PointColors[0], {}},
                                      {m_Points[1], m_PointColors[1], {}},
                                      {m_Points[2], m_PointColors[2], {}}};
        context.DrawTriangles(vertices, m_Color);
        break;
    }
    }
}

} // namespace Engine
