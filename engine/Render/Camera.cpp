/*
 * Converts points between world, viewport and screen space for an orthographic camera and keeps
 * the list of enabled cameras. The conversions rest on two rectangles, PixelRect on the screen and
 * WorldRect around the transform's position, both computed afresh at each call, so resizing or
 * moving needs no update step. Viewport space, 0 to 1 across the view, is the middle step between
 * the other two. OnEnable and OnDisable maintain the list that Main and AllCameras read.
 */
#include "engine/Render/Camera.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
// Enabled cameras in enabling order, and the same sorted by depth (stable), kept in step.
struct CameraList
{
    std::vector<Camera*> enabled;
    std::vector<Camera*> sorted;
};

CameraList& Cameras()
{
    static auto* list = new CameraList();
    return *list;
}
} // namespace

// Copies the settings but not the place in the camera list; a copy enters it through its own
// OnEnable.
Camera::Camera(const Camera& other)
    : Component(other), m_OrthographicSize(other.m_OrthographicSize), m_Aspect(other.m_Aspect),
      m_Depth(other.m_Depth), m_CullingMask(other.m_CullingMask), m_ClearFlags(other.m_ClearFlags),
      m_BackgroundColor(other.m_BackgroundColor), m_Viewport(other.m_Viewport), m_IsMain(other.m_IsMain),
      m_BackdropLayer(other.m_BackdropLayer)
{
}

void Camera::SetOrthographicSize(float size)
{
    // Zero, negative, infinite and NaN sizes are ignored and the former size stays, so WorldRect
    // keeps a positive height.
    if (size > 0.0f && std::isfinite(size))
        m_OrthographicSize = size;
}

void Camera::SetAspect(float aspect)
{
    if (aspect > 0.0f && std::isfinite(aspect))
        m_Aspect = aspect;
}

float Camera::Aspect() const
{
    // A set aspect wins over the screen's. Otherwise 1920 by 1080 pixels give about 1.78, and a
    // rectangle without height gives 1 instead of a division by zero.
    if (m_Aspect)
        return *m_Aspect;
    const Rect pixels = PixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

bool Camera::SeesLayer(int32_t layer) const
{
    // The range is tested first because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined.
    return layer >= 0 && layer < 32 && (m_CullingMask & (1u << layer)) != 0;
}

Rect Camera::PixelRect() const
{
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    return {m_Viewport.x * width, m_Viewport.y * height, m_Viewport.width * width,
            m_Viewport.height * height};
}

// The orthographic size is half the height: size 5 with aspect 2 at the origin gives a rectangle
// from (-10, -5), 20 wide and 10 high.
Rect Camera::WorldRect() const
{
    const Vector3 centre = GetTransform().Position();
    const float halfHeight = m_OrthographicSize;
    const float halfWidth = m_OrthographicSize * Aspect();
    return {centre.x - halfWidth, centre.y - halfHeight, halfWidth * 2.0f, halfHeight * 2.0f};
}

Vector2 Camera::PixelsPerUnit() const
{
    const Rect pixels = PixelRect();
    const Rect world = WorldRect();
    return {world.width > 0.0f ? pixels.width / world.width : 0.0f,
            world.height > 0.0f ? pixels.height / world.height : 0.0f};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Rect view = WorldRect();
    // z is kept as the offset from the camera; ViewportToWorldPoint adds the camera's z back, so a
    // round trip restores it.
    const float z = world.z - GetTransform().Position().z;
    return {view.width > 0.0f ? (world.x - view.x) / view.width : 0.0f,
            view.height > 0.0f ? (world.y - view.y) / view.height : 0.0f, z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const Rect view = WorldRect();
    return {view.x + viewport.x * view.width, view.y + viewport.y * view.height,
            GetTransform().Position().z + viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    const Rect pixels = PixelRect();
    return {pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f,
            pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::OnEnable()
{
    CameraList& list = Cameras();
    list.enabled.push_back(this);
}

void Camera::OnDisable()
{
    CameraList& list = Cameras();
    std::erase(list.enabled, this);
    // Also taken from the sorted list, which would otherwise hold a pointer to a camera that may
    // be gone until the next AllCameras.
    std::erase(list.sorted, this);
}

Camera* Camera::Main()
{
    // With several main cameras, the one enabled first wins.
    for (Camera* camera : Cameras().enabled)
    {
        if (camera->m_IsMain)
            return camera;
    }
    return nullptr;
}

// The reference is to the shared list, which the next call rebuilds and OnDisable shortens, so
// enabling or disabling cameras while walking it needs a copy.
const std::vector<Camera*>& Camera::AllCameras()
{
    CameraList& list = Cameras();
    // Depths may change at any time; an insertion sort of a handful of pointers is cheap, stable
    // and allocates nothing once the list has its size.
    list.sorted.assign(list.enabled.begin(), list.enabled.end());
    for (size_t i = 1; i < list.sorted.size(); ++i)
    {
        Camera* camera = list.sorted[i];
        size_t j = i;
        // Strictly greater, so equal depths keep their enabling order: A1, B0, C1 becomes B0, A1,
        // C1.
        for (; j > 0 && list.sorted[j - 1]->m_Depth > camera->m_Depth; --j)
            list.sorted[j] = list.sorted[j - 1];
        list.sorted[j] = camera;
    }
    return list.sorted;
}

} // namespace Engine
