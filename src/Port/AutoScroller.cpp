/*
 * Scrolls the camera vertically until a target point becomes visible, then eases it to a stop.
 * ScrollToView stores the target and Update advances the movement by one frame. While the point is
 * hidden, each step recomputes the speed and rearms the end timer; once it is visible, the last
 * speed fades out over that timer.
 */
#include "Port/AutoScroller.h"

#include "Port/GameCamera.h"
#include "engine/Core/Screen.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{

void AutoScroller::Initialize(GameCamera* camera)
{
    IsAutoScrolling = false;
    m_Camera = camera;
}

void AutoScroller::Deinit()
{
    IsAutoScrolling = false;
    m_Camera = nullptr;
}

void AutoScroller::ScrollToView(Engine::Vector3 pos, Engine::Rect gameArea, bool superFast,
                                bool ignoreSafeArea)
{
    IsAutoScrolling = true;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; an area of negative size collapses to its x or y.
    m_AutoscrollPos = {std::clamp(pos.x, gameArea.x, std::max(gameArea.x, gameArea.XMax())),
                       std::clamp(pos.y, gameArea.y, std::max(gameArea.y, gameArea.YMax()))};
    m_AutoscrollMissing = 0.0f;
    m_AutoscrollIgnoreSafeArea = ignoreSafeArea;
    m_AutoscrollTimer = -1.0f;
    m_MoveVect = {};
    m_SuperSpeed = superFast;
    // A zero step moves nothing but settles the state: a target already in view ends the scroll at
    // once, as the timer is still negative.
    Update(0.0f);
}

void AutoScroller::Update(float deltaTime)
{
    if (!IsAutoScrolling)
        return;
    const Engine::Vector3 target(m_AutoscrollPos);
    if (m_Camera != nullptr && !m_Camera->IsPointVisible(target, m_AutoscrollIgnoreSafeArea))
    {
        const float screenPixels = float(Engine::Screen::Height());
        const float cy = m_Camera->Position().y;
        const float half = 0.5f * m_Camera->ScreenUnitSize.y;
        float d = 0.0f;
        // Beyond the view edge the speed follows the distance to that edge, inside it half the
        // distance to the centre. With cy 100 and half 50, a target at 170 gives 20 and one at 130
        // gives 15.
        if (target.y < cy - half)
            d = target.y - (cy - half);
        else if (target.y > cy + half)
            d = target.y - (cy + half);
        else
            d = (target.y - cy) * 0.5f;
        if (std::abs(d) > MaxSpeed() * screenPixels)
            d = std::copysign(MaxSpeed() * screenPixels, d);
        else if (std::abs(d) < MIN_SPEED * screenPixels)
            d = std::copysign(MIN_SPEED * screenPixels, d);
        // The camera passed the target.
        if (std::abs(m_AutoscrollMissing) >= 0.00001f && (d < 0.0f) != (m_AutoscrollMissing < 0.0f))
        {
            IsAutoScrolling = false;
            return;
        }
        m_AutoscrollMissing = d;
        m_MoveVect = {0.0f, d};
        // Capping the step keeps a long frame from throwing the camera far past the target.
        AddCameraOfffset(m_MoveVect * (std::clamp(deltaTime, 0.0f, MAX_STEP_SECONDS) *
                                       (m_SuperSpeed ? SUPER_FAST_FACTOR : 1.0f)));
        m_AutoscrollTimer = EndScrollTime();
        return;
    }
    if (m_AutoscrollTimer >= 0.0f && m_Camera != nullptr)
    {
        const float k = std::clamp(m_AutoscrollTimer / EndScrollTime(), 0.0f, 1.0f);
        m_AutoscrollTimer -= deltaTime;
        const float remaining = 1.0f - k;
        // The factor falls from 1 to 0 along a cubic: halfway through the timer it is still 1 -
        // 0.125 = 0.875, so most of the braking comes late.
        AddCameraOfffset(m_MoveVect * (deltaTime * (1.0f - remaining * remaining * remaining)));
        return;
    }
    IsAutoScrolling = false;
}

void AutoScroller::AddCameraOfffset(Engine::Vector2 pixelPos)
{
    if (m_Camera == nullptr)
        return;
    const Engine::Vector3 position = m_Camera->Position();
    const Engine::Vector2 offset = m_Camera->PixelVectorToWorldVector(pixelPos);
    m_Camera->SetPosition({position.x + offset.x, position.y + offset.y, position.z});
}

} // namespace Ostrel::Game
