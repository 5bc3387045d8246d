/*
 * Registers the sound and music groups with the mixer and drives each group's parameter with its
 * own tween. Both fade calls work out a decibel target and pass it to Fade, which swaps the tween.
 */
#include "Features/Audio/AudioMixerManager.h"

#include "Utils/GameOptions.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Tween/Tweens.h"

namespace Ostrel::Game
{

AudioMixerManager::AudioMixerManager()
{
    Engine::AudioMixer::AddGroup(AudioManager::SOUNDS_GROUP, AudioManager::SOUNDS_PARAMETER);
    Engine::AudioMixer::AddGroup(AudioManager::MUSIC_GROUP, AudioManager::MUSIC_PARAMETER);
    Engine::AudioMixer::SetFloat(AudioManager::SOUNDS_PARAMETER, Engine::AudioMixer::SilentDecibels);
    Engine::AudioMixer::SetFloat(AudioManager::MUSIC_PARAMETER, Engine::AudioMixer::SilentDecibels);
}

AudioMixerManager::~AudioMixerManager()
{
    m_Sounds.Kill();
    m_Music.Kill();
}

float AudioMixerManager::TargetDecibels(float volume, bool on)
{
    // When on, volume 1 gives 0 dB, 0.5 gives -40 dB and 0 gives the silent level.
    return on ? (volume - 1.0f) * -Engine::AudioMixer::SilentDecibels : Engine::AudioMixer::SilentDecibels;
}

void AudioMixerManager::FadeSounds(float volume, float duration)
{
    // The switch is read when the fade starts, so a later change of the option needs another fade
    // to be heard.
    Fade(m_Sounds, AudioManager::SOUNDS_PARAMETER, TargetDecibels(volume, GameOptions::SoundsOn()), duration);
}

void AudioMixerManager::FadeMusic(float volume, float duration)
{
    Fade(m_Music, AudioManager::MUSIC_PARAMETER, TargetDecibels(volume, GameOptions::MusicOn()), duration);
}

void AudioMixerManager::Fade(Engine::Tween& tween, std::string_view parameter, float decibels, float duration)
{
    // Killed first, or the old tween would keep writing the same parameter as the new one.
    tween.Kill();
    tween = Engine::Tweens::MixerFloat(parameter, decibels, duration);
    tween.SetUpdate(true).SetEase(Engine::Ease::Linear);
}

} // namespace Ostrel::Game
