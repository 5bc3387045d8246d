#pragma once

#include "engine/Core/Vector2.h"
#include "engine/Render/Renderer.h"

#include <vector>

namespace Engine
{

class Camera;
class RectTransform;

// The root of a GUI: the graphics below it are laid out in its rectangle and drawn as its render
// mode says (see CanvasNode).
//  - Screen overlay: the canvas covers the screen, drawn over every camera; a canvas unit is
//    ScaleFactor screen pixels (set by a CanvasScaler on the object), and its world space is the
//    screen's pixels, so world positions below it are screen points.
//  - Screen camera: the canvas covers the viewport of its camera, PlaneDistance in front of it,
//    drawn by that camera alone; pointers are seen through that camera. Without a usable camera it
//    is shown as an overlay.
//  - World space: the canvas is a rectangle in the world (its own size), drawn by the cameras that
//    see it; pointers are seen through its event camera (the main camera when none is set).
// A canvas under another canvas is nested: it lays out with its parent and sorts with it unless it
// overrides the sorting. Overlay and camera canvases are meant as roots of their scene.
//
// Once a frame, after LateUpdate and before drawing, UpdateCanvases scales and places every root
// canvas and lays out its subtree: rectangles from their anchors, content size fitters, layout
// groups, and the canvas groups' alpha and permissions handed down; then the scroll views move.
class Canvas : public CanvasNode
{
public:
    Canvas() = default;
    explicit Canvas(RenderMode mode, Camera* camera = nullptr)
    {
        SetRenderMode(mode);
        SetWorldCamera(camera);
    }
    Canvas(const Canvas&) = default;

    // Screen pixels per canvas unit (screen canvases; the scaler sets it every frame).
    float ScaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float factor);
    // Sprite pixels per canvas unit for sliced images (a scaler sets it).
    float ReferencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float ppu) { m_ReferencePixelsPerUnit = ppu; }
    // World units in front of the camera of a camera canvas.
    float PlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance) { m_PlaneDistance = distance; }

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    const Canvas* RootCanvas() const;
    // The camera pointers are seen through: nullptr for an overlay (screen pixels are its world).
    Camera* EventCamera() const;
    // Whether the canvas is drawn by the overlay pass (an overlay, or a camera canvas without a
    // usable camera).
    bool IsOverlay() const;
    // The size in canvas units.
    Vector2 Size() const;

    // The enabled canvases of active objects, in the order they were enabled.
    static const std::vector<Canvas*>& AllCanvases();
    // Scales, places and lays out every root canvas (the frame loop calls it).
    static void UpdateCanvases();
    // The same, at once: after changing layouts that must be read back in this frame.
    static void ForceUpdateCanvases() { UpdateCanvases(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Scale and place as the render mode says, then lay the subtree out.
    void UpdateRoot();

    float m_ScaleFactor = 1.0f;
    float m_ReferencePixelsPerUnit = 100.0f;
    float m_PlaneDistance = 100.0f;
};

} // namespace Engine
