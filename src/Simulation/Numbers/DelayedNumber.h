#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "engine/Core/Object.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine
{
class Label;
}

// What the two delayed number displays share: the text element they write, the delay before a
// count starts, the count's timer, the size pulse and the change sound. Three independent states:
// a delay running or not, a count running or not, a sound pending or not. While a delay runs, the
// count and the sound wait. A display whose text element is gone keeps counting without showing.
class DelayedDisplay
{
public:
    // Plays a sound clip (a resource path) once; the owner hands over the screen manager's one.
    using SoundPlayer = std::function<void(std::string_view clip)>;

    // Schedules the change sound for the display's delay from now (engine time since the scene
    // was loaded); a sound already pending is not scheduled twice.
    void TriggerSound();

protected:
    DelayedDisplay(Engine::Label* number, float delay, std::string changeSound, SoundPlayer playSound);

    // What one frame did to the count.
    enum class CountStep
    {
        // No count runs (or a delay still holds everything back).
        None,
        Running,
        // The count reached its length this frame.
        Ended,
    };

    // No delay: the delay is not above the smallest positive float.
    bool HasDelay() const;
    // One frame: a running delay advances (and when it ends the count starts); once no delay
    // holds it back, the due sound plays and the count advances towards length.
    CountStep StepCount(float deltaTime, float length);
    // The text with the element's local scale, or the text alone.
    void Show(const std::string& text, float scale) const;
    void ShowText(const std::string& text) const;

private:
    // Advances a running delay; false while it still runs.
    bool AdvanceDelay(float deltaTime);
    void PlayDueSound();

protected:
    Engine::WeakRef<Engine::Label> m_Number;
    // Seconds into the count; -1 when none runs.
    float m_Timer = -1;
    // Seconds into the delay; -1 when none runs.
    float m_DelayTimer = 0;
    float m_Delay;
    std::string m_ChangeSound;
    // Plays the change sound; empty when the owner gave none (the sound is then skipped).
    SoundPlayer m_PlaySound;
    // When the pending sound is due; -1 when none.
    float m_PlaySoundTime = -1;
};

// Shows a large number (a balance on the HUD) in a text element. A smaller number is shown at
// once; a larger one, after the delay, counts up linearly over SHOW_TIME while the text pulses, and
// the count ends exactly on the number. The owner calls Update every frame. Main thread only.
class DelayedNumber : public DelayedDisplay
{
public:
    static constexpr float SHOW_TIME = 0.8f;

    // number is shown at once; asInt shows whole numbers only; changeSound is a clip path ("" for
    // none), played through playSound. The display starts at number, so it never drops to zero by
    // itself.
    DelayedNumber(Engine::Label* text, const LargeNumber& number, float delay, bool asInt,
                  std::string changeSound, SoundPlayer playSound = {});

    // The latest number to show.
    void ShowNumber(const LargeNumber& number);
    void Update(float deltaTime);
    // Whole numbers as plain digits (a fraction cut off); otherwise, from 100 on, the formatter's
    // unit text ("1.23 K").
    std::string GetValueString() const;
    const LargeNumber& VisibleNumber() const { return m_VisibleNumber; }

private:
    void Refresh(float scale) const { Show(GetValueString(), scale); }

    LargeNumber m_VisibleNumber;
    LargeNumber m_TotalNumber;
    LargeNumber m_NumberToAdd;
    bool m_AsInteger;
};
