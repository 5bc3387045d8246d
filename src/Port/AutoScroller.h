#pragma once

#include "engine/Core/Rect.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"

namespace Ostrel::Game
{

class GameCamera;

// Scrolls the region's camera by itself to show a point of the town: at full speed while the
// point is off screen (at most 2.5 screen heights per second, at least 0.35), then easing out for
// a fifth of a second once it is visible. Only the vertical axis moves. The fast variant moves
// five times as far per frame with a fourfold cap. One per region; the region advances it every
// frame with the scaled frame time. Main thread only.
class AutoScroller
{
public:
    // Speeds in screen heights per second.
    static constexpr float MIN_SPEED = 0.35f;
    static constexpr float MAX_SPEED = 2.5f;
    static constexpr float MAX_SPEED_SUPER_FAST = 10.0f;
    static constexpr float END_SCROLL_TIME = 0.2f;
    static constexpr float END_SCROLL_TIME_SUPER_FAST = 0.15f;
    static constexpr float SUPER_FAST_FACTOR = 5.0f;
    // A step never moves for longer than this frame time.
    static constexpr float MAX_STEP_SECONDS = 0.05f;

    bool IsAutoScrolling = false;

    // Binds the camera of the active region (and stops).
    void Initialize(GameCamera* camera);
    void Deinit();
    // Starts a scroll to pos, clamped into the game area; a point already visible ends it at once.
    void ScrollToView(Engine::Vector3 pos, Engine::Rect gameArea, bool superFast, bool ignoreSafeArea);
    void Update(float deltaTime);
    // Moves the camera by a distance in screen pixels (its depth kept).
    void AddCameraOfffset(Engine::Vector2 pixelPos);

    Engine::Vector2 Target() const { return m_AutoscrollPos; }
    float Timer() const { return m_AutoscrollTimer; }

private:
    float MaxSpeed() const { return m_SuperSpeed ? MAX_SPEED_SUPER_FAST : MAX_SPEED; }
    float EndScrollTime() const { return m_SuperSpeed ? END_SCROLL_TIME_SUPER_FAST : END_SCROLL_TIME; }

    Engine::Vector2 m_AutoscrollPos;
    float m_AutoscrollMissing = 0.0f;
    bool m_AutoscrollIgnoreSafeArea = false;
    Engine::Vector2 m_MoveVect;
    float m_AutoscrollTimer = -1.0f;
    bool m_SuperSpeed = false;
    GameCamera* m_Camera = nullptr;
};

} // namespace Ostrel::Game
