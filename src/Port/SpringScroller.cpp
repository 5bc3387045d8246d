#include "Port/SpringScroller.h"

#include "Utils/FPSManager.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ostrel::Game
{
namespace
{

using Engine::Vector2;

// The smallest positive float: a speed at most this counts as none.
constexpr float TINY = std::numeric_limits<float>::denorm_min();

float SqrMagnitude(Vector2 v)
{
    return v.x * v.x + v.y * v.y;
}

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// How deep into the margin an overshoot reaches, 0 to 1.
float MarginShare(float overshoot, float margin)
{
    return margin > 0.0f ? Clamp01(overshoot / margin) : 1.0f;
}

} // namespace

SpringScroller::SpringScroller(Vector2 minVelocity, float minTouchStartMgt, float minTouchAutoScrollMgt)
    : m_MinVelocity(minVelocity), m_MinTouchStartMgt(minTouchStartMgt),
      m_MinTouchAutoScrollMgt(minTouchAutoScrollMgt)
{
}

SpringScroller::~SpringScroller()
{
    FPSManager::Release(m_FpsOwner, FPS_RELEASE_FRAMES);
}

void SpringScroller::NewViewArea(Vector2 viewArea, Vector2 extraViewArea, Vector2 unitsPerPixel)
{
    ExtraViewSpace = (extraViewArea - viewArea) * 0.5f;
    if (!m_PositionSet)
        SetActualPosition({viewArea.x * 0.5f, 0.0f});
    m_ViewArea = viewArea;
    BounceVelocity = {unitsPerPixel.x * float(Engine::Screen::Width()) * BOUNCE_SCREEN_SHARE,
                      unitsPerPixel.y * float(Engine::Screen::Height()) * BOUNCE_SCREEN_SHARE};
    Clear();
}

void SpringScroller::Clear()
{
    m_LastInputVector = {};
    m_CumulativeInputVector = {};
    m_ElapsedInputTime = 0.0f;
    m_ZeroInputTime = 0.0f;
    m_BouncesAfterInput = 0;
    m_InputActive = false;
    Velocity = {};
    m_RealVelocity = {};
    FPSManager::Release(m_FpsOwner, FPS_RELEASE_FRAMES);
}

void SpringScroller::Freeze(InputBlockLayer layer, bool freeze)
{
    const auto bit = static_cast<int32_t>(layer);
    m_Freeze = freeze ? (m_Freeze | bit) : (m_Freeze & ~bit);
}

Vector2 SpringScroller::ClampPosition(Vector2 pos) const
{
    return {pos.x, std::clamp(pos.y, -ExtraViewSpace.y,
                              std::max(-ExtraViewSpace.y, m_ViewArea.y + ExtraViewSpace.y))};
}

void SpringScroller::UpdateInputState(InputTouch::InputState state, Vector2 move)
{
    UpdateInputState(state, move, Engine::Time::DeltaTime());
}

void SpringScroller::UpdateInputState(InputTouch::InputState state, Vector2 move, float deltaTime)
{
    if (IsFrozen())
        return;
    move.x = 0.0f;
    if (m_InputActive)
    {
        if (move.Magnitude() * 0.25f < m_MinTouchStartMgt)
            m_ZeroInputTime += deltaTime;
        else
            m_ZeroInputTime = 0.0f;
        m_LastInputVector = move;
        m_ElapsedInputTime += deltaTime;
        m_CumulativeInputVector += move;
        if (state != InputTouch::InputState::END)
            return;
        m_InputActive = false;
        m_LastInputVector = {};
        const bool fling = m_CumulativeInputVector.Magnitude() >= m_MinTouchAutoScrollMgt &&
                           m_ElapsedInputTime >= MIN_FLING_DRAG_SECONDS &&
                           m_ZeroInputTime <= MAX_REST_SECONDS;
        Velocity = fling ? m_CumulativeInputVector * FLING_FACTOR / m_ElapsedInputTime : Vector2{};
        return;
    }
    // A touch stops a fling or a bounce.
    Velocity = {};
    if (state == InputTouch::InputState::END || move.Magnitude() < m_MinTouchStartMgt)
    {
        m_LastInputVector = {};
        m_CumulativeInputVector = {};
        return;
    }
    m_InputActive = true;
    m_LastInputVector = move * 0.5f;
    m_CumulativeInputVector = m_LastInputVector;
    m_ElapsedInputTime = SqrMagnitude(m_LastInputVector) > 0.001f ? deltaTime : 0.0f;
    FPSManager::Request(m_FpsOwner, SCROLL_FPS);
    m_ZeroInputTime = 0.0f;
}

void SpringScroller::Update(float deltaTime)
{
    if (IsFrozen())
        return;
    const Vector2 old = m_ActualPosition;
    if (m_InputActive)
    {
        m_ActualPosition += m_LastInputVector * SlowFactor(m_LastInputVector);
        m_BouncesAfterInput = 0;
    }
    else
    {
        BounceWhenNecessary();
        UpdateVelocity(deltaTime);
    }
    m_ActualPosition = ClampPosition(old + (m_ActualPosition - old) * SMOOTHING);
    if (deltaTime > TINY)
        m_RealVelocity = (m_ActualPosition - old) / deltaTime;
    m_LastInputVector = {};
}

float SpringScroller::SlowFactor(Vector2 dir) const
{
    float overshoot = 0.0f;
    if (m_ActualPosition.y < 0.0f && dir.y < 0.0f)
        overshoot = -m_ActualPosition.y;
    else if (m_ActualPosition.y > m_ViewArea.y && dir.y > 0.0f)
        overshoot = m_ActualPosition.y - m_ViewArea.y;
    else
        return 1.0f;
    const float c = MarginShare(overshoot, ExtraViewSpace.y);
    return (1.0f - c) * (1.0f - c);
}

void SpringScroller::UpdateVelocity(float deltaTime)
{
    if (SqrMagnitude(Velocity) <= SqrMagnitude(m_MinVelocity))
        return;
    Velocity = Velocity * std::pow(DECAY_BASE, DECAY_RATE * deltaTime);
    if (Velocity.Magnitude() < m_MinVelocity.Magnitude())
    {
        Velocity = {};
        FPSManager::Release(m_FpsOwner, FPS_RELEASE_FRAMES);
    }
    const Vector2 step = Velocity * deltaTime;
    m_ActualPosition += step * SlowFactor(step);
}

void SpringScroller::BounceWhenNecessary()
{
    float overshoot = 0.0f;
    float direction = 0.0f;
    if (m_ActualPosition.y < 0.0f && Velocity.y <= TINY)
    {
        overshoot = -m_ActualPosition.y;
        direction = 1.0f;
    }
    else if (m_ActualPosition.y > m_ViewArea.y && Velocity.y >= 0.0f)
    {
        overshoot = m_ActualPosition.y - m_ViewArea.y;
        direction = -1.0f;
    }
    else
        return;
    const float c = MarginShare(overshoot, ExtraViewSpace.y);
    if (c < MIN_BOUNCE_OVERSHOOT)
        return;
    const float floor = BounceVelocity.y * MIN_BOUNCE_VELOCITY;
    // Still moving fast enough on its own.
    if (c <= BOUNCE_TRESHOLD && std::abs(m_RealVelocity.y) >= floor)
        return;
    const float speed =
        std::min(std::max(std::abs(Velocity.y), floor), BounceVelocity.y * MAX_BOUNCE_VELOCITY);
    Velocity = {0.0f, direction * std::pow(BOUNCE_DAMPING, float(m_BouncesAfterInput)) * c * speed};
    ++m_BouncesAfterInput;
}

} // namespace Ostrel::Game
