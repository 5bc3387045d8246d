/*
 * Animates a number on a text label: a delay holds a change back, then a timed count moves the
 * shown value to its target. The base class owns the timers and the change sound, and StepCount
 * runs them in a fixed order: delay, sound, count. The derived class keeps the target and, in
 * Update, turns the reported step into a value, a text and a scale. Negative timers mean idle.
 */
#include "Simulation/Numbers/DelayedNumber.h"

#include "Simulation/Numbers/LargeNumberDisplay.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Label.h"

#include <algorithm>
#include <limits>
#include <utility>

DelayedDisplay::DelayedDisplay(Engine::Label* number, float delay, std::string changeSound,
                               SoundPlayer playSound)
    : m_Number(number), m_Delay(delay), m_ChangeSound(std::move(changeSound)),
      m_PlaySound(std::move(playSound))
{
}

void DelayedDisplay::TriggerSound()
{
    if (!m_ChangeSound.empty() && m_PlaySoundTime < 0)
        m_PlaySoundTime = Engine::Time::TimeSinceLevelLoad() + m_Delay;
}

bool DelayedDisplay::HasDelay() const
{
    return m_Delay > std::numeric_limits<float>::denorm_min();
}

bool DelayedDisplay::AdvanceDelay(float deltaTime)
{
    if (m_DelayTimer < 0)
        return true;
    m_DelayTimer += deltaTime;
    if (m_DelayTimer < m_Delay)
        return false;
    m_Timer = 0;
    m_DelayTimer = -1;
    return true;
}

DelayedDisplay::CountStep DelayedDisplay::StepCount(float deltaTime, float length)
{
    // The frame that ends the delay also counts: with a delay of 0.5 s and frames of 0.3 s, the
    // second frame ends it and m_Timer becomes 0.3.
    if (!AdvanceDelay(deltaTime))
        return CountStep::None;
    PlayDueSound();
    if (m_Timer < 0)
        return CountStep::None;
    m_Timer += deltaTime;
    if (m_Timer < length)
        return CountStep::Running;
    m_Timer = -1;
    return CountStep::Ended;
}

void DelayedDisplay::PlayDueSound()
{
    if (m_PlaySoundTime > 0 && m_PlaySoundTime < Engine::Time::TimeSinceLevelLoad())
    {
        // Cleared before the call, and even without a player, so the sound plays once and
        // TriggerSound can schedule the next.
        m_PlaySoundTime = -1;
        if (m_PlaySound)
            m_PlaySound(m_ChangeSound);
    }
}

void DelayedDisplay::Show(const std::string& text, float scale) const
{
    if (Engine::Label* label = m_Number.Get())
        label->GetTransform().SetLocalScale(Engine::Vector3(scale, scale, scale));
    ShowText(text);
}

void DelayedDisplay::ShowText(const std::string& text) const
{
    if (Engine::Label* label = m_Number.Get())
        label->SetText(text);
}

DelayedNumber::DelayedNumber(Engine::Label* text, const LargeNumber& number, float delay, bool asInt,
                             std::string changeSound, SoundPlayer playSound)
    : DelayedDisplay(text, delay, std::move(changeSound), std::move(playSound)), m_VisibleNumber(number),
      m_TotalNumber(number), m_AsInteger(asInt)
{
    ShowText(GetValueString());
}

void DelayedNumber::ShowNumber(const LargeNumber& number)
{
    if (number == m_TotalNumber)
        return;
    // The comparison is with the previous target, not the shown value: at 200 on the way to 500, a
    // new 400 is shown at once.
    const LargeNumber previous = std::exchange(m_TotalNumber, number);
    if (!HasDelay() || number < previous)
    {
        // A count already running keeps adding and ends on the new total.
        m_VisibleNumber = number;
        // Cancels a waiting delay, whose end would otherwise start a count with the outdated
        // m_NumberToAdd.
        m_DelayTimer = -1;
        ShowText(GetValueString());
        return;
    }
    m_DelayTimer = 0;
    // Measured from the shown value, which stands still until the delay ends, so an interrupted
    // count goes on from where it stopped.
    m_NumberToAdd = number - m_VisibleNumber;
}

void DelayedNumber::Update(float deltaTime)
{
    const CountStep step = StepCount(deltaTime, SHOW_TIME);
    if (step == CountStep::None)
        return;
    if (step == CountStep::Ended)
    {
        // Frame shares rarely sum to exactly one, so the end sets the target itself.
        m_VisibleNumber = m_TotalNumber;
        Refresh(1.0f);
        return;
    }
    // Each frame adds its share of the count, so the shares sum to the whole over SHOW_TIME.
    const float share = std::clamp(deltaTime / SHOW_TIME, 0.0f, 1.0f);
    m_VisibleNumber += m_NumberToAdd * LargeNumber(share);
    float pulse = 1;
    if (share <= 0.1f)
        pulse = share / 0.2f;
    else if (share > 0.8f)
        pulse = 1 - (share - 0.1f) / 0.2f;
    Refresh(1 + std::clamp(1.2f * pulse * pulse, 0.0f, 0.3f));
}

std::string DelayedNumber::GetValueString() const
{
    if (!m_AsInteger && m_VisibleNumber >= LargeNumber(100))
        return LargeNumberDisplay::Text(m_VisibleNumber);
    // The range check keeps ToInteger from logging an error and giving 0; larger values use the
    // formatter even in integer mode.
    if (m_VisibleNumber >= LargeNumber::INT_MIN_VALUE && m_VisibleNumber <= LargeNumber::INT_MAX_VALUE)
        return std::to_string(m_VisibleNumber.ToInteger());
    return LargeNumberDisplay::Text(m_VisibleNumber);
}
