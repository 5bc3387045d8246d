#pragma once

#include "engine/Anim/Playback.h"

namespace Engine
{

// A particle effect. It starts playing when it becomes active and enabled (play on awake), plays
// for its duration (for ever when looping) and stops when deactivated. Drawing comes later.
class ParticleSystem : public Playback
{
public:
    explicit ParticleSystem(float duration = 1.0f, bool loop = false, bool playOnAwake = true)
        : Playback(duration, loop), m_PlayOnAwake(playOnAwake)
    {
    }
    ParticleSystem(const ParticleSystem&) = default;

    bool PlayOnAwake() const { return m_PlayOnAwake; }
    // Stops this effect and, withChildren, every effect below it.
    void Stop(bool withChildren);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_PlayOnAwake;
};

} // namespace Engine
