#pragma once

#include "engine/Core/Component.h"

namespace Engine
{

// Something that plays for a duration of scaled time and then stops by itself (an effect, an
// animation clip). Playing advances in Update, so it needs an active, enabled component.
class Playback : public Component
{
public:
    explicit Playback(float duration = 1.0f, bool loop = false) : m_Duration(duration), m_Loop(loop) {}
    Playback(const Playback& other) = default;

    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }

    // Starts from the beginning.
    void Play();
    void Stop() { m_Playing = false; }
    bool IsPlaying() const { return m_Playing; }
    // Seconds played since the last Play.
    float Elapsed() const { return m_Elapsed; }

protected:
    void Update() override;

private:
    float m_Duration;
    bool m_Loop;
    bool m_Playing = false;
    float m_Elapsed = 0.0f;
};

} // namespace Engine
