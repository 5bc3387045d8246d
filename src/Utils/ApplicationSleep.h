#pragma once

#include "engine/Core/Component.h"

// Lets the screen sleep after two minutes of scaled time without touch, and keeps it awake again
// from the next touch or focus change on. One per game: a second one removes itself.
class ApplicationSleep final : public Engine::Component
{
public:
    // Seconds without touch before the screen may sleep.
    static constexpr float TIME = 120.0f;

    // The registered component, or nullptr.
    static ApplicationSleep* Instance() { return m_Instance; }

    // Restart the idle time (the world input calls OnTouch in every frame with a touch).
    void OnTouch() { RestartTimer(); }
    void Reset() { RestartTimer(); }

    float Timer() const { return m_Timer; }
    bool WaitingForSleep() const { return m_WaitingForSleep; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void RestartTimer();

    float m_Timer = TIME;
    bool m_WaitingForSleep = false;

    static inline ApplicationSleep* m_Instance = nullptr;
};
