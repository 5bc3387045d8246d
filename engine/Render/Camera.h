#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vector3.h"
#include "engine/Render/Color.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine
{

enum class CameraClearFlags : int32_t
{
    SolidColor, // fills its viewport with the background colour first
    Nothing,    // draws over what the cameras before it drew
};

// An orthographic camera looking down the z axis at the xy plane, y up. It sees OrthographicSize
// world units above and below its position and Aspect times as many to each side, and shows them
// in its viewport, a rectangle of the screen in fractions (origin at the bottom left).
//
// Enabled cameras draw every frame in order of Depth (lower first; equal depths in the order they
// were enabled). A camera draws the renderers whose object layer is in its CullingMask
// (bit 1 << layer).
//
// Screen points are in pixels with the origin at the bottom left (as touches are); viewport points
// in fractions of the viewport; z of a screen or viewport point is the distance in front of the
// camera along z.
class Camera : public Component
{
public:
    static constexpr uint32_t EverythingMask = 0xffffffffu;

    Camera() = default;
    Camera(const Camera& other);

    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size);
    // Width over height of the view: the viewport's pixel aspect unless set.
    float Aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { m_Aspect.reset(); }
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    uint32_t CullingMask() const { return m_CullingMask; }
    void SetCullingMask(uint32_t mask) { m_CullingMask = mask; }
    bool SeesLayer(int32_t layer) const;
    CameraClearFlags ClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    Color BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color color) { m_BackgroundColor = color; }
    // The viewport in fractions of the screen.
    Rect ViewportRect() const { return m_Viewport; }
    void SetViewportRect(Rect rect) { m_Viewport = rect; }
    // The one camera Main() answers (the game's world camera).
    bool IsMainCamera() const { return m_IsMain; }
    void SetMainCamera(bool main) { m_IsMain = main; }
    // A camera that draws after the screen-overlay canvases, on top of everything (a platform
    // overlay such as an ad); cameras draw before them otherwise.
    bool DrawsOverOverlay() const { return m_DrawsOverOverlay; }
    void SetDrawsOverOverlay(bool over) { m_DrawsOverOverlay = over; }
    // The sorting layer of the camera's backdrop (a solid-colour camera only): what it sees of that
    // layer is drawn once into opaque bands of the world and copied from there while it stays the
    // same, instead of blending it anew every frame. The layer must sort behind everything else
    // the camera sees, and hold plain sprites and shapes (anything else there draws it as usual).
    std::optional<int32_t> BackdropLayerID() const { return m_BackdropLayer; }
    void SetBackdropLayerID(std::optional<int32_t> id) { m_BackdropLayer = id; }

    // The viewport in screen pixels.
    Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    // The world rectangle the camera sees.
    Rect WorldRect() const;
    // Screen pixels per world unit, horizontally and vertically.
    Vector2 PixelsPerUnit() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The first enabled camera marked as main, or nullptr.
    static Camera* Main();
    // The enabled cameras of active objects, in the order they draw (depth, then enabling order).
    static const std::vector<Camera*>& AllCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_OrthographicSize = 5.0f;
    std::optional<float> m_Aspect;
    float m_Depth = 0.0f;
    uint32_t m_CullingMask = EverythingMask;
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
    Color m_BackgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    Rect m_Viewport{0.0f, 0.0f, 1.0f, 1.0f};
    bool m_IsMain = false;
    bool m_DrawsOverOverlay = false;
    std::optional<int32_t> m_BackdropLayer;
};

} // namespace Engine
