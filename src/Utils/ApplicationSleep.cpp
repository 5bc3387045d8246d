/*
 * Counts frame time down in Update and, at zero, lets the screen sleep once; a touch, Reset or
 * focus change refills the countdown and, if sleep had been allowed, forbids it again.
 */
#include "Utils/ApplicationSleep.h"

#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"

namespace
{
// The screen-sleep time-out that lets the screen sleep.
constexpr int32_t MAY_SLEEP = 0;
} // namespace

void ApplicationSleep::Awake()
{
    if (m_Instance != nullptr && m_Instance != this)
    {
        Destroy(this);
        return;
    }
    m_Instance = this;
}

void ApplicationSleep::Update()
{
    if (m_WaitingForSleep)
        return;
    m_Timer -= Engine::Time::DeltaTime();
    if (m_Timer > 0.0f)
        return;
    Engine::Screen::SetSleepTimeout(MAY_SLEEP);
    m_WaitingForSleep = true;
}

void ApplicationSleep::OnApplicationFocus(bool /*focused*/)
{
    RestartTimer();
}

void ApplicationSleep::OnDestroy()
{
    // A duplicate destroyed by Awake also comes through here and must leave the registered
    // component in place.
    if (m_Instance == this)
        m_Instance = nullptr;
}

void ApplicationSleep::RestartTimer()
{
    m_Timer = TIME;
    if (!m_WaitingForSleep)
        return;
    m_WaitingForSleep = false;
    Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
}
