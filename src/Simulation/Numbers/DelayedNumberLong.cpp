/*
 * Counts a 64-bit whole number on a label from the shown value to a new total. ShowNumber fixes
 * the start, the duration and the pulse size from the step, and Update interpolates between start
 * and total with the timer that the base class advances.
 */
#include "Simulation/Numbers/DelayedNumberLong.h"

#include <algorithm>
#include <cmath>
#include <utility>

DelayedNumberLong::DelayedNumberLong(Engine::Label* text, int64_t number, float delay,
                                     std::string changeSound, SoundPlayer playSound)
    : DelayedDisplay(text, delay, std::move(changeSound), std::move(playSound)), m_VisibleNumber(number)
{
    ShowText(GetValueString());
}

void DelayedNumberLong::ShowNumber(int64_t number, bool init)
{
    if (number == m_TotalNumber)
        return;
    m_TotalNumber = number;
    m_DelayTimer = HasDelay() ? 0.0f : -1.0f;
    if (init)
    {
        m_StartNumber = number;
        m_Timer = -1;
        ShowText(GetValueString());
    }
    else
    {
        // A total arriving during a count continues from the value on screen.
        m_StartNumber = m_VisibleNumber;
        // With a delay the count stays idle until the delay's end sets the timer to 0.
        m_Timer = HasDelay() ? -1.0f : 0.0f;
    }
    // A step of 1 gives k = 0 (0.2 s, pulse 0.1), 3 gives 0.5 (0.4 s, 0.225), and 5 or more gives
    // 1 (0.6 s, 0.35).
    const float k = std::clamp(float(m_TotalNumber - m_StartNumber - 1) * 0.25f, 0.0f, 1.0f);
    m_MaxTimer =
        std::clamp(MIN_SHOW_TIME + k * (MAX_SHOW_TIME - MIN_SHOW_TIME), MIN_SHOW_TIME, MAX_SHOW_TIME);
    m_MaxScale = std::clamp(MIN_SCALE + k * 0.25f, MIN_SCALE, MAX_SCALE);
}

void DelayedNumberLong::Update(float deltaTime)
{
    const CountStep step = StepCount(deltaTime, m_MaxTimer);
    if (step == CountStep::None)
        return;
    if (step == CountStep::Ended)
    {
        // Sets the exact integer, free of the rounding in the float interpolation.
        m_VisibleNumber = m_TotalNumber;
        Show(GetValueString(), 1.0f);
        return;
    }
    const float progress = std::clamp(m_Timer / m_MaxTimer, 0.0f, 1.0f);
    float pulse = 1;
    if (progress <= 0.1f)
        pulse = progress / 0.1f;
    else if (progress >= 0.9f)
        pulse = 1 - (progress - 0.9f) / 0.1f;
    const float scale = 1 + std::clamp(pulse * pulse * pulse * m_MaxScale, 0.0f, m_MaxScale);
    // The count starts one above the start, so the first frame already shows a change.
    const float shown = float(m_StartNumber) + 1 + progress * float(m_TotalNumber - m_StartNumber - 1);
    // From 10 to 14 at progress 0.4, shown is 11 + 0.4 * 3 = 12.2, which rounds to 12.
    m_VisibleNumber = std::llrint(shown);
    Show(GetValueString(), scale);
}
