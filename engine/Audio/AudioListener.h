#pragma once

#include "engine/Core/Component.h"

#include <cstdint>

namespace Engine
{

// The ears of a scene: sounds are heard while at least one listener is active and enabled (a
// scene switches its own listener off before another scene with its own takes over). Volume and
// pause apply to everything heard.
class AudioListener : public Component
{
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) : Component(other) {}

    // Listeners active and enabled now.
    static int32_t ActiveCount();
    static float Volume();
    static void SetVolume(float volume);
    // While paused, nothing is heard (the sounds go on playing silently).
    static bool Pause();
    static void SetPause(bool paused);
    // The factor applied to every sound now: 0 without a listener or while paused, else Volume.
    static float Gain();
    // Volume 1, not paused (between tests; the count follows the listeners themselves).
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
