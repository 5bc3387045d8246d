#pragma once

#include "Utils/AudioManager.h"
#include "engine/Tween/Tween.h"

#include <string_view>

namespace Ostrel::Game
{

// The mixer behind AudioManager's fades: silent (both parameters at -80 dB) from its creation
// until the options fade the groups in; a fade is a tween on real time of the group's parameter to
// (volume - 1) x 80 dB, or to -80 dB while the group's switch is off. A new fade of a group
// replaces the one running.
class AudioMixerManager : public IAudioManager
{
public:
    AudioMixerManager();
    ~AudioMixerManager() override;

    void FadeSounds(float volume, float duration) override;
    void FadeMusic(float volume, float duration) override;

    // The parameter's target: (volume - 1) x 80 dB when on, -80 dB when off.
    static float TargetDecibels(float volume, bool on);

private:
    static void Fade(Engine::Tween& tween, std::string_view parameter, float decibels, float duration);

    Engine::Tween m_Sounds;
    Engine::Tween m_Music;
};

} // namespace Ostrel::Game
