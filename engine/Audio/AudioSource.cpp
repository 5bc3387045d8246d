/*
 * Plays clips for an object through AudioSystem, which runs the voices. Play keeps the handle of
 * its one main voice in m_Voice, while PlayOneShot starts extra voices and keeps no handle. All of
 * them are started with this source as owner, so Stop, disabling and destruction reach them
 * through StopAll.
 */
#include "engine/Audio/AudioSource.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Core/Debug.h"

#include <algorithm>
#include <string>

namespace Engine
{

// The voice handle is not copied, so a copy does not control the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), m_Clip(other.m_Clip), m_Volume(other.m_Volume), m_Pitch(other.m_Pitch),
      m_Loop(other.m_Loop), m_Mute(other.m_Mute), m_PlayOnAwake(other.m_PlayOnAwake), m_Group(other.m_Group)
{
}

AudioSource::~AudioSource()
{
    AudioSystem::StopAll(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    // Setting the same clip again lets it play on.
    if (clip == m_Clip)
        return;
    AudioSystem::Stop(m_Voice);
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch)
{
    m_Pitch = std::clamp(pitch, 0.5f, 2.0f);
}

void AudioSource::SetOutputGroup(std::string_view groupName)
{
    const int32_t group = AudioMixer::FindGroup(groupName);
    if (group < 0)
        Debug::LogWarning("AudioSource: the mixer has no group \"" + std::string(groupName) + "\"");
    // An unknown name gives -1, which becomes 0, the Master group.
    m_Group = std::max(group, 0);
}

void AudioSource::Play()
{
    // Only the main voice restarts; one-shots are left alone. The old voice stops even if nothing
    // new can start.
    AudioSystem::Stop(m_Voice);
    m_Voice = {};
    if (!m_Clip || !IsActiveAndEnabled())
        return;
    // The scale is 1 because the source's own volume comes in through EffectiveVolume.
    m_Voice = AudioSystem::Start(this, m_Clip, 1.0f, m_Pitch, m_Loop);
}

void AudioSource::Stop()
{
    AudioSystem::StopAll(this);
    m_Voice = {};
}

void AudioSource::Pause()
{
    AudioSystem::SetPaused(m_Voice, true);
}

void AudioSource::UnPause()
{
    AudioSystem::SetPaused(m_Voice, false);
}

bool AudioSource::IsPlaying() const
{
    return AudioSystem::IsPlayingAny(this);
}

float AudioSource::Time() const
{
    return AudioSystem::VoiceTime(m_Voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (!clip || !IsActiveAndEnabled())
        return;
    // With the handle dropped, Pause, UnPause and Time do not act on one-shots.
    AudioSystem::Start(this, std::move(clip), std::clamp(volumeScale, 0.0f, 1.0f), m_Pitch, false);
}

float AudioSource::EffectiveVolume() const
{
    if (m_Mute || !IsActiveAndEnabled())
        return 0.0f;
    // A volume of 0.5 in a group at -20 dB, with Master at 0 dB and a listener at 1, gives 0.5 *
    // 0.1 * 1 = 0.05.
    return m_Volume * AudioMixer::GroupGain(m_Group) * AudioListener::Gain();
}

void AudioSource::OnEnable()
{
    if (m_PlayOnAwake)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

} // namespace Engine
