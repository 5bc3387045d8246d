/*
 * Polls the touches in each Update and raises InputUpdate from the first one in the list. The
 * block mask and the ignore flag decide whether an event goes out: releasing the last layer sets
 * the flag, and a touch that begins clears it. A touch held back by the flag still counts as
 * activity for ApplicationSleep.
 */
#include "Port/InputTouch.h"

#include "Port/InputHelper.h"
#include "Utils/ApplicationSleep.h"

namespace Ostrel::Game
{

void InputTouch::BlockInput(InputBlockLayer layer, bool block)
{
    const auto bit = static_cast<int32_t>(layer);
    if (block)
    {
        m_InputBlock |= bit;
        return;
    }
    m_InputBlock &= ~bit;
    // The finger still down when the last block goes was meant for what blocked: it moves nothing.
    if (m_InputBlock == 0)
        m_IgnoreOngoingTouches = true;
}

bool InputTouch::UpdateTouchInput()
{
    // A block set in mid-drag raises no END event; GameRegion::BlockScrolling clears the
    // scroller's motion itself.
    if (m_InputBlock != 0 || InputUpdate.Count() == 0)
        return false;
    if (InputHelper::GetTouches(m_Touches) == 0)
        return false;
    const Engine::Touch& touch = m_Touches.front();
    if (touch.phase == Engine::TouchPhase::Began)
    {
        m_IgnoreOngoingTouches = false;
        InputUpdate.Invoke(InputState::BEGIN, touch.deltaPosition);
        return true;
    }
    if (m_IgnoreOngoingTouches)
        return true;
    switch (touch.phase)
    {
    case Engine::TouchPhase::Moved:
        InputUpdate.Invoke(InputState::PROGRESS, touch.deltaPosition);
        break;
    case Engine::TouchPhase::Stationary:
        InputUpdate.Invoke(InputState::PROGRESS, Engine::Vector2::Zero());
        break;
    case Engine::TouchPhase::Ended:
        InputUpdate.Invoke(InputState::END, touch.deltaPosition);
        break;
    case Engine::TouchPhase::Canceled:
    // Began has already returned above, so only a cancelled touch gets here, and it ends without
    // adding movement.
    case Engine::TouchPhase::Began:
        InputUpdate.Invoke(InputState::END, Engine::Vector2::Zero());
        break;
    }
    return true;
}

void InputTouch::Update()
{
    if (UpdateTouchInput())
    {
        if (::ApplicationSleep* sleep = ::ApplicationSleep::Instance())
            sleep->OnTouch();
    }
}

} // namespace Ostrel::Game
