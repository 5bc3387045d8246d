#pragma once

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Component.h"

#include <memory>
#include <string_view>

namespace Engine
{

class AudioClip;

// Plays clips on the scene object: one clip of its own (Play, Stop, looping or not) and any number
// of one-shot sounds over it. The sound goes through a mixer group (Master unless set) and is heard
// only while an audio listener is on. Disabling the source stops its sounds; with play on awake it
// plays its clip each time it is enabled.
class AudioSource : public Component
{
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> clip, bool playOnAwake = false)
        : m_Clip(std::move(clip)), m_PlayOnAwake(playOnAwake)
    {
    }
    // A copy takes the settings, not the playing sounds.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    // Changing the clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // 0 to 1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    // Playback speed, 0.5 to 2 (also the pitch); taken when a sound starts.
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { m_PlayOnAwake = playOnAwake; }
    int32_t OutputGroup() const { return m_Group; }
    void SetOutputGroup(int32_t group) { m_Group = group; }
    // By the mixer group's name; an unknown name sends to Master (with a warning line).
    void SetOutputGroup(std::string_view groupName);

    // Plays the clip from its start (stopping it first when it plays). Nothing while the source is
    // not active and enabled, or without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // The clip or a one-shot sound plays (a paused clip counts as playing).
    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const;
    // Plays a sound once over whatever plays, at volume x volumeScale and the source's pitch.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // What the mixer applies now: 0 when muted, disabled or no listener is on; else volume x the
    // group's gain x the listener volume.
    float EffectiveVolume() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_PlayOnAwake = false;
    int32_t m_Group = 0;
    AudioSystem::VoiceId m_Voice;
};

} // namespace Engine
