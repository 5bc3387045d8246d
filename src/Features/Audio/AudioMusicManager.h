#pragma once

#include "Features/Audio/AudioFadeSource.h"
#include "Features/Audio/AudioMusicList.h"

#include <memory>
#include <vector>

namespace Engine
{
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Ostrel::Game
{

// The background music: one clip per region, cross-faded between two audio sources whenever the
// game activates a region. The outgoing source fades out over 0.2 s on one fader while the
// incoming one fades in over 0.5 s on the other; both faders are stepped every frame.
class MusicManager
{
public:
    static constexpr float FADE_OUT_SECONDS = 0.2f;
    static constexpr float FADE_IN_SECONDS = 0.5f;

    struct Entry
    {
        Shared::SettingsID Region;
        std::shared_ptr<Engine::AudioClip> Music;
    };

    // The sources are the manager's two players (their owner keeps them alive); the default
    // volume is the first source's volume as set up.
    MusicManager(Engine::AudioSource& audio1, Engine::AudioSource& audio2,
                 std::shared_ptr<Engine::AudioClip> defaultMusic, std::vector<Entry> musicInfo);

    void ActivateRegion(const Shared::SettingsID& regionID);
    void PlayNewMusic(const std::shared_ptr<Engine::AudioClip>& music);
    void Update(float deltaTime);

    // The clip of a region: its first entry with a clip, else the default.
    const std::shared_ptr<Engine::AudioClip>& MusicOf(const Shared::SettingsID& regionID) const;
    Engine::AudioSource& MainSource() const { return *m_MainSource; }
    Engine::AudioSource& OtherSource() const { return m_MainSource == &m_Audio1 ? m_Audio2 : m_Audio1; }
    float DefaultVolume() const { return m_DefaultVolume; }

    // The entries of a list with their clips loaded (a path that loads nothing leaves the entry
    // without a clip, so its region plays the default).
    static std::vector<Entry> LoadClips(const MusicList& list);

private:
    Engine::AudioSource& m_Audio1;
    Engine::AudioSource& m_Audio2;
    std::shared_ptr<Engine::AudioClip> m_DefaultMusic;
    std::vector<Entry> m_MusicInfo;
    float m_DefaultVolume = 1.0f;
    FadeAudioSource m_FadeSource1;
    FadeAudioSource m_FadeSource2;
    Engine::AudioSource* m_MainSource = nullptr;
};

} // namespace Ostrel::Game
