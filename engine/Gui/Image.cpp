/*
 * Draws a sprite or a plain colour into the object's rectangle. Draw drops what would not be seen,
 * asks DrawnRect where the picture lies and then picks one of the drawing calls by type; partial
 * fills go to DrawFilled, which builds a triangle fan. The sizing methods share the conversion
 * from sprite pixels to canvas units.
 */
#include "engine/Gui/Image.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Render/DrawContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine
{

namespace
{
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

const Palette* PaletteOf(const Sprite& sprite)
{
    // A palette is handed on only when the sprite is recolourable and also has a default one;
    // otherwise the result is null.
    const std::optional<Palette>& palette = sprite.DefaultPalette();
    return sprite.IsRecolourable() && palette ? &*palette : nullptr;
}

// Wraps an angle into [0, 2 pi).
float Wrap(float radians)
{
    // fmod keeps the sign of its input, so a negative rest is moved up by one turn: -90 degrees
    // becomes 270.
    const float wrapped = std::fmod(radians, kTau);
    return wrapped < 0.0f ? wrapped + kTau : wrapped;
}
} // namespace

void Image::Awake()
{
    // Done before the base class wakes, so the RectTransform is already there for it.
    RectTransform::Ensure(GetGameObject());
    Graphic::Awake();
}

void Image::SetSpritePath(std::string_view resourcePath)
{
    m_Sprite = resourcePath.empty() ? nullptr : Sprite::Load(resourcePath);
}

void Image::SetFillAmount(float amount)
{
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
}

float Image::CanvasPixelsPerUnit() const
{
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->CanvasPixelsPerUnit() : 100.0f;
}

float Image::PreferredSize(int32_t axis) const
{
    const Sprite* sprite = ActiveSprite().get();
    if (sprite == nullptr || sprite->PixelsPerUnit() <= 0.0f)
        return 0.0f;
    const float pixels = axis == 0 ? sprite->PixelSize().x : sprite->PixelSize().y;
    // A sprite 64 pixels wide at 32 pixels per unit, on a canvas with 100 per unit, gives 64 * 100
    // / 32 = 200.
    return pixels * CanvasPixelsPerUnit() / sprite->PixelsPerUnit();
}

void Image::SetNativeSize()
{
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !ActiveSprite())
        return;
    // Both anchors are brought to the lower one first, so the rectangle is no longer stretched
    // between two anchors when its size is set.
    rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
    rect->SetSizeDelta({PreferredSize(0), PreferredSize(1)});
}

// Shrinks one side to the sprite's aspect and shares out the spare room by the pivot. A square
// sprite in a 200 by 100 rectangle gets a width of 100, and with pivot.x = 0.5 its x moves by 50.
// Empty sizes return early because the aspect divides by them.
Rect Image::DrawnRect(const Sprite* sprite) const
{
    Rect rect = LocalRect();
    if (!m_PreserveAspect || sprite == nullptr || m_Type == Type::Sliced)
        return rect;
    const Vector2 size = sprite->PixelSize();
    if (size.x <= 0.0f || size.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
        return rect;
    const RectTransform* transform = GetRectTransform();
    const Vector2 pivot = transform != nullptr ? transform->Pivot() : Vector2{0.5f, 0.5f};
    const float spriteAspect = size.x / size.y;
    if (rect.width / rect.height > spriteAspect)
    {
        const float width = rect.height * spriteAspect;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    else
    {
        const float height = rect.width / spriteAspect;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    }
    return rect;
}

void Image::Draw(DrawContext& context)
{
    if (HiddenByMask())
        return;
    const Color color = DrawColor();
    if (color.a <= 0.0f)
        return;
    const Sprite* sprite = ActiveSprite().get();
    const Rect rect = DrawnRect(sprite);
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        return;
    // Handled before the check for a missing sprite, since a fill works with a plain colour too.
    if (m_Type == Type::Filled)
    {
        DrawFilled(context, sprite, rect, color);
        return;
    }
    if (sprite == nullptr)
    {
        context.FillRect(rect, color);
        return;
    }
    // A sliced sprite without a border has nothing to keep at its size and falls through to the
    // plain stretched draw.
    if (m_Type == Type::Sliced && !sprite->Border().IsZero())
    {
        // A multiplier of zero or less counts as 1, which also keeps the division below valid.
        const float multiplier = m_PixelsPerUnitMultiplier > 0.0f ? m_PixelsPerUnitMultiplier : 1.0f;
        context.DrawSpriteSliced(*sprite, PaletteOf(*sprite), rect, color, false, false,
                                 CanvasPixelsPerUnit() / multiplier);
        return;
    }
    context.DrawSprite(*sprite, PaletteOf(*sprite), rect, color);
}

void Image::DrawFilled(DrawContext& context, const Sprite* sprite, Rect rect, Color color)
{
    if (m_FillAmount <= 0.0f)
        return;
    // The visible outline as points around the rectangle, each with its place in the picture; the
    // shape is drawn as a fan of triangles from its centre (a fan, not two triangles: the software
    // renderer would take a two-triangle rectangle for a plain copy).
    std::array<Vector2, 8> outline{};
    size_t count = 0;
    Vector2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    if (m_FillMethod == FillMethod::Radial360)
    {
        const float halfWidth = rect.width * 0.5f;
        const float halfHeight = rect.height * 0.5f;
        // Follows a ray from the centre to the side it meets first. With half sizes 50 and 25 at
        // 45 degrees, tx is about 70.7 and ty about 35.4, so the point lies at (25, 25) from the
        // centre. A ray nearly parallel to a pair of sides gets infinity for it, and the other
        // pair decides.
        const auto edgePoint = [&](float angle)
        {
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            const float tx = std::fabs(c) > 1e-6f ? halfWidth / std::fabs(c) : INFINITY;
            const float ty = std::fabs(s) > 1e-6f ? halfHeight / std::fabs(s) : INFINITY;
            const float t = std::min(tx, ty);
            return Vector2{centre.x + c * t, centre.y + s * t};
        };
        // Start angles in the order of the radial origins: bottom, left, top, right. Angles grow
        // counterclockwise with y upwards, hence the direction of -1 for clockwise.
        static constexpr float kOrigins[4] = {-0.25f * kTau, 0.5f * kTau, 0.25f * kTau, 0.0f};
        const float start = kOrigins[std::clamp(m_FillOrigin, 0, 3)];
        const float direction = m_FillClockwise ? -1.0f : 1.0f;
        const float sweep = m_FillAmount * kTau;
        // The corners the sweep passes, in the order it passes them.
        std::array<std::pair<float, Vector2>, 4> corners{};
        size_t passed = 0;
        for (const Vector2 corner : {Vector2{rect.XMax(), rect.YMax()}, Vector2{rect.x, rect.YMax()},
                                     Vector2{rect.x, rect.y}, Vector2{rect.XMax(), rect.y}})
        {
            const float angle = std::atan2(corner.y - centre.y, corner.x - centre.x);
            // How far the sweep has turned when it reaches this corner. From the top, clockwise,
            // with an amount of 0.25, the upper right corner lies at 45 degrees of the 90 swept
            // and is kept; the upper left one comes out at 315 and is left out.
            const float along = Wrap((angle - start) * direction);
            if (along > 0.0f && along < sweep)
                corners[passed++] = {along, corner};
        }
        for (size_t i = 1; i < passed; ++i) // a few corners: insertion sort
        {
            for (size_t j = i; j > 0 && corners[j].first < corners[j - 1].first; --j)
                std::swap(corners[j], corners[j - 1]);
        }
        outline[count++] = edgePoint(start);
        for (size_t i = 0; i < passed; ++i)
            outline[count++] = corners[i].second;
        // The outline holds at most the two ends and four corners, 6 of its 8 places.
        outline[count++] = edgePoint(start + direction * sweep);
    }
    else
    {
        Rect shown = rect;
        if (m_FillMethod == FillMethod::Horizontal)
        {
            shown.width = rect.width * m_FillAmount;
            if (m_FillOrigin == Right)
                shown.x = rect.XMax() - shown.width;
        }
        else
        {
            shown.height = rect.height * m_FillAmount;
            if (m_FillOrigin == Top)
                shown.y = rect.YMax() - shown.height;
        }
        // The fan's centre moves to the visible part; left in the middle of the full rectangle it
        // could pull triangles outside the fill.
        centre = {shown.x + shown.width * 0.5f, shown.y + shown.height * 0.5f};
        // The first point is repeated at the end, so the fan closes with four triangles.
        outline = {Vector2{shown.x, shown.y}, Vector2{shown.XMax(), shown.y},
                   Vector2{shown.XMax(), shown.YMax()}, Vector2{shown.x, shown.YMax()},
                   Vector2{shown.x, shown.y}};
        count = 5;
    }
    const auto vertex = [&](Vector2 p) {
        // Picture coordinates are measured over the full rectangle, so a fill cuts the picture
        // instead of squeezing it: x 50 in a width of 200 gives 0.25. Vertices stay white because
        // the colour is passed to the draw call.
        return Vertex2D{p, Color::White(), {(p.x - rect.x) / rect.width, (p.y - rect.y) / rect.height}};
    };
    // Room for the 7 segments that 8 outline points can form; only the used part is drawn.
    std::array<Vertex2D, 3 * 7> vertices{};
    size_t used = 0;
    for (size_t i = 0; i + 1 < count; ++i)
    {
        vertices[used++] = vertex(centre);
        vertices[used++] = vertex(outline[i]);
        vertices[used++] = vertex(outline[i + 1]);
    }
    context.DrawTriangles(std::span<const Vertex2D>(vertices.data(), used), color, sprite,
                          sprite != nullptr ? PaletteOf(*sprite) : nullptr, rect.Size());
}

} // namespace Engine
