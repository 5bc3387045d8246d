#pragma once

#include "engine/Anim/Playback.h"

namespace Engine
{

// A clip animation of the scene object: plays its clip (of the given length) when it becomes
// active and enabled, if play automatically is set, and reports playing until the clip ends.
class Animation : public Playback
{
public:
    explicit Animation(float clipLength = 1.0f, bool playAutomatically = true, bool loop = false)
        : Playback(clipLength, loop), m_PlayAutomatically(playAutomatically)
    {
    }
    Animation(const Animation&) = default;

    bool PlayAutomatically() const { return m_PlayAutomatically; }

protected:
    void OnEnable() override
    {
        if (m_PlayAutomatically)
            Play();
    }
    void OnDisable() override { Stop(); }

private:
    bool m_PlayAutomatically;
};

} // namespace Engine
