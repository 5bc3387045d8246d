/*
 * Holds the hearing state shared by all listeners and reduces it to one factor in Gain. Enabling
 * and disabling listeners moves the count, while volume and pause are set separately and outlive
 * any listener.
 */
#include "engine/Audio/AudioListener.h"

#include <algorithm>

namespace Engine
{

namespace
{
struct ListenerState
{
    // A count rather than a flag, so that one of two overlapping listeners can go without
    // silencing the other.
    int32_t active = 0;
    float volume = 1.0f;
    bool paused = false;
};

ListenerState& State()
{
    static ListenerState state;
    return state;
}
} // namespace

int32_t AudioListener::ActiveCount()
{
    return State().active;
}

float AudioListener::Volume()
{
    return State().volume;
}

void AudioListener::SetVolume(float volume)
{
    State().volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::Pause()
{
    return State().paused;
}

void AudioListener::SetPause(bool paused)
{
    State().paused = paused;
}

float AudioListener::Gain()
{
    const ListenerState& state = State();
    return state.active > 0 && !state.paused ? state.volume : 0.0f;
}

void AudioListener::Reset()
{
    State().volume = 1.0f;
    State().paused = false;
}

void AudioListener::OnEnable()
{
    ++State().active;
}

void AudioListener::OnDisable()
{
    State().active = std::max(0, State().active - 1);
}

} // namespace Engine
