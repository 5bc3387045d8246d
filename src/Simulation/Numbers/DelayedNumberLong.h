#pragma once

#include "Simulation/Numbers/DelayedNumber.h"

#include <cstdint>
#include <string>

// Shows a 64-bit count (the prestige total) in a text element. A new total counts from the shown
// value to it, starting one above the shown value, in 0.2 to 0.6 s (longer for larger steps) with
// a size pulse of 0.1 to 0.35. Main thread only.
class DelayedNumberLong : public DelayedDisplay
{
public:
    static constexpr float MIN_SHOW_TIME = 0.2f;
    static constexpr float MAX_SHOW_TIME = 0.6f;
    static constexpr float MIN_SCALE = 0.1f;
    static constexpr float MAX_SCALE = 0.35f;

    // number is shown at once; changeSound ("" for none) is played through playSound.
    DelayedNumberLong(Engine::Label* text, int64_t number, float delay, std::string changeSound,
                      SoundPlayer playSound = {});

    // The latest total. init takes it as the start without counting (right after construction).
    void ShowNumber(int64_t number, bool init);
    void Update(float deltaTime);
    // The shown value as plain digits.
    std::string GetValueString() const { return std::to_string(m_VisibleNumber); }
    int64_t VisibleNumber() const { return m_VisibleNumber; }

private:
    int64_t m_VisibleNumber;
    int64_t m_StartNumber = 0;
    int64_t m_TotalNumber = 0;
    float m_MaxTimer = MIN_SHOW_TIME;
    float m_MaxScale = MIN_SCALE;
};
