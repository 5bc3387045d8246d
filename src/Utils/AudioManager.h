#pragma once

#include <memory>

namespace Ostrel::Game
{

// The volumes of the two mixer groups as the rest of the game sets them ("Sounds" and "Music", each
// with its exposed parameter "SoundsVolume" / "MusicVolume"): a fade to a volume from 0 to 1 over
// some seconds. The audio layer installs its manager; until then (and after Reset) nothing
// happens. Main thread only.
class IAudioManager
{
public:
    virtual ~IAudioManager() = default;

    virtual void FadeSounds(float /*volume*/, float /*duration*/) {}
    virtual void FadeMusic(float /*volume*/, float /*duration*/) {}
};

class AudioManager
{
public:
    // The names of the game's mixer groups and their exposed volume parameters (in dB).
    static constexpr const char* SOUNDS_GROUP = "Sounds";
    static constexpr const char* SOUNDS_PARAMETER = "SoundsVolume";
    static constexpr const char* MUSIC_GROUP = "Music";
    static constexpr const char* MUSIC_PARAMETER = "MusicVolume";

    static void FadeSounds(float volume, float duration) { Current().FadeSounds(volume, duration); }
    static void FadeMusic(float volume, float duration) { Current().FadeMusic(volume, duration); }

    // nullptr restores the silent default.
    static void Install(std::shared_ptr<IAudioManager> manager);
    static void Reset() { Install(nullptr); }

private:
    static IAudioManager& Current();
};

} // namespace Ostrel::Game
