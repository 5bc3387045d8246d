#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"

#include <vector>

namespace Engine
{
class AudioListener;
class Camera;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

// The one orthographic world camera of the main scene, a component on the camera's object. It fits
// the camera to a region's game area (a town's width fills the screen; the world map's height
// does), converts screen pixels to world units, tells whether a world point is on screen (the HUD
// covers the top and bottom 18 %), and lets a mini-game put its own camera on top for a while.
// Main thread only.
class GameCamera final : public Engine::Component
{
public:
    // Without the HUD-aware band, half the screen height; with it, the middle 64 %.
    static constexpr float VISIBLE_HALF_HEIGHT = 0.32f;
    // The near-visibility box is this share of the screen on each side of the centre (1.2 screens).
    static constexpr float APPROX_VISIBILITY = 0.6f;
    static constexpr size_t STACK_CAPACITY = 4;

    GameCamera() { m_Stack.reserve(STACK_CAPACITY); }
    GameCamera(const GameCamera& other);

    // The screen in world units; the usable part (equal to it); world units per screen pixel.
    Engine::Vector2 ScreenUnitSize;
    Engine::Vector2 UsableScreenUnitSize;
    Engine::Vector2 UnitsPerScreenPixel;

    Engine::Camera* ActiveCamera() const { return m_Camera; }
    // The current camera's transform; nullptr without a camera.
    Engine::Transform* CameraTransform() const { return m_Transform; }
    Engine::AudioListener* AudioListener() const { return m_AudioListener; }
    void SetAudioListener(Engine::AudioListener* listener) { m_AudioListener = listener; }

    // The cached camera position; setting it moves the camera.
    Engine::Vector3 Position() const { return m_Position; }
    void SetPosition(Engine::Vector3 position);

    // Takes the current camera's transform, position and depth.
    void Refresh();
    // Fits the camera to the area and places it: a town's at the top of its area, the world map's
    // at the area's position.
    void Initialize(Engine::Rect gameArea, bool portCamera);
    // Fits the camera's size to the area (an area without width or height changes nothing).
    void RecomputeGameArea(Engine::Rect gameArea, bool portCamera);
    // Moves the camera centre, keeping its depth.
    void SetCameraPos(Engine::Vector2 pos);
    Engine::Vector2 PixelVectorToWorldVector(Engine::Vector2 pixels) const
    {
        return {pixels.x * UnitsPerScreenPixel.x, pixels.y * UnitsPerScreenPixel.y};
    }
    // Within the screen's width and, without ignoreSafeArea, the middle 64 % of its height
    // (bounds inclusive).
    bool IsPointVisible(Engine::Vector3 pos, bool ignoreSafeArea) const;
    // Within a box 1.2 times the screen around the centre (bounds inclusive).
    bool IsVisibleOrCloseToVisible(Engine::Vector3 pos) const;
    // Puts cam on top (the current camera is put aside and switched off); nothing when cam is
    // current already.
    void PushCamera(Engine::Camera* cam, bool disableAudioListener);
    // Back to the camera put aside last; false (nothing changes) when none is.
    bool PopCamera(bool enableAudioListener);

protected:
    void Awake() override;

private:
    Engine::Camera* m_Camera = nullptr;
    Engine::Transform* m_Transform = nullptr;
    Engine::AudioListener* m_AudioListener = nullptr;
    float m_CameraZ = 0.0f;
    Engine::Vector3 m_Position;
    Engine::Vector2 m_HalfScreenSizeForApproxVisibility;
    std::vector<Engine::Camera*> m_Stack;
};

} // namespace Ostrel::Game
