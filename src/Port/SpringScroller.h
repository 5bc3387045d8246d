#pragma once

#include "Port/InputTouch.h"
#include "UI/InputBlockLayer.h"
#include "engine/Core/Vector2.h"

#include <cstdint>
#include <memory>

namespace Ostrel::Game
{

// The physics of a town's vertical scroll: a one-finger drag, a fling that decays, a rubber band
// beyond both ends and damped bounces back into range. The position's y is 0 at the top of the
// range and grows downward; x is never scrolled. The active region feeds it the input in world
// units, advances it every frame and places the camera from its position; a new one is made for
// every activation. While a drag or a fling runs it asks the frame-rate manager for 60 frames per
// second. Main thread only.
class SpringScroller
{
public:
    // Bounce speed cap and floor, in multiples of BounceVelocity.y.
    static constexpr float MAX_BOUNCE_VELOCITY = 5.0f;
    static constexpr float MIN_BOUNCE_VELOCITY = 1.0f;
    // Overshoot fraction of the margin above which a bounce always happens.
    static constexpr float BOUNCE_TRESHOLD = 0.85f;
    // Each bounce after the finger was lifted is this much of the one before.
    static constexpr float BOUNCE_DAMPING = 0.8f;
    // A bounce from less overshoot than this fraction of the margin is left to the decay.
    static constexpr float MIN_BOUNCE_OVERSHOOT = 0.01f;
    // The share of a step's motion that is applied (smoothing).
    static constexpr float SMOOTHING = 0.66f;
    // A fling is this many times the drag's average speed.
    static constexpr float FLING_FACTOR = 1.5f;
    // No fling after a drag shorter than this, or after the finger rested longer than that.
    static constexpr float MIN_FLING_DRAG_SECONDS = 0.015f;
    static constexpr float MAX_REST_SECONDS = 0.2f;
    // The fling keeps DECAY_BASE of its speed per 1 / DECAY_RATE seconds.
    static constexpr float DECAY_BASE = 0.95f;
    static constexpr float DECAY_RATE = 30.0f;
    // The bounce speed unit is this share of the screen per second.
    static constexpr float BOUNCE_SCREEN_SHARE = 0.1f;
    static constexpr int32_t SCROLL_FPS = 60;
    static constexpr int32_t FPS_RELEASE_FRAMES = 100;

    SpringScroller(Engine::Vector2 minVelocity, float minTouchStartMgt, float minTouchAutoScrollMgt);
    ~SpringScroller();
    SpringScroller(const SpringScroller&) = delete;
    SpringScroller& operator=(const SpringScroller&) = delete;

    // Fling or bounce speed, world units per second.
    Engine::Vector2 Velocity;
    // A tenth of the screen per second, in world units.
    Engine::Vector2 BounceVelocity;
    // The rubber-band margin beyond each end.
    Engine::Vector2 ExtraViewSpace;

    // The scroll range (y from 0 to viewArea.y) and the margin (half the difference to
    // extraViewArea at each end); a scroller without a position starts at the top. Stops motion.
    void NewViewArea(Engine::Vector2 viewArea, Engine::Vector2 extraViewArea, Engine::Vector2 unitsPerPixel);
    // Stops every motion and lets the frame-rate request go (after 100 frames).
    void Clear();
    // Sets or clears a layer's bit; while any bit is set nothing moves and input is ignored.
    void Freeze(InputBlockLayer layer, bool freeze);
    bool IsFrozen() const { return m_Freeze != 0; }
    // The position, clamped into the range and its margins.
    void ForcePosition(Engine::Vector2 position) { SetActualPosition(ClampPosition(position)); }
    Engine::Vector2 ClampPosition(Engine::Vector2 pos) const;
    Engine::Vector2 ActualPosition() const { return m_ActualPosition; }
    // Stored as given, without clamping.
    void SetActualPosition(Engine::Vector2 position)
    {
        m_ActualPosition = position;
        m_PositionSet = true;
    }
    bool PositionSet() const { return m_PositionSet; }
    Engine::Vector2 ViewArea() const { return m_ViewArea; }
    bool InputActive() const { return m_InputActive; }
    int32_t BouncesAfterInput() const { return m_BouncesAfterInput; }
    Engine::Vector2 RealVelocity() const { return m_RealVelocity; }

    // One input event; move in world units. The engine's scaled frame time times the drag.
    void UpdateInputState(InputTouch::InputState state, Engine::Vector2 move);
    void UpdateInputState(InputTouch::InputState state, Engine::Vector2 move, float deltaTime);
    // One frame of motion.
    void Update(float deltaTime);

private:
    float SlowFactor(Engine::Vector2 dir) const;
    void UpdateVelocity(float deltaTime);
    void BounceWhenNecessary();

    Engine::Vector2 m_RealVelocity;
    Engine::Vector2 m_ViewArea;
    Engine::Vector2 m_MinVelocity;
    float m_MinTouchStartMgt = 0.0f;
    float m_MinTouchAutoScrollMgt = 0.0f;
    Engine::Vector2 m_LastInputVector;
    Engine::Vector2 m_CumulativeInputVector;
    float m_ElapsedInputTime = 0.0f;
    float m_ZeroInputTime = 0.0f;
    bool m_InputActive = false;
    int32_t m_BouncesAfterInput = 0;
    bool m_PositionSet = false;
    Engine::Vector2 m_ActualPosition;
    int32_t m_Freeze = 0;
    // The owner of the frame-rate request.
    std::shared_ptr<int32_t> m_FpsOwner = std::make_shared<int32_t>(0);
};

} // namespace Ostrel::Game
