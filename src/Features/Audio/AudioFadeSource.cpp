/*
 * Moves a source's volume linearly between two endpoints, first running a delay timer and then a
 * fade timer. FadeIn and FadeOut set the endpoints and the length, Update does the stepping, and
 * Finish drops the source, after which Update does nothing until the next fade.
 */
#include "Features/Audio/AudioFadeSource.h"

#include "engine/Audio/AudioSource.h"

#include <algorithm>

namespace Ostrel::Game
{

void FadeAudioSource::Take(Engine::AudioSource& source, float delay)
{
    m_Source = &source;
    m_DelayTimer = 0.0f;
    m_FadeTimer = 0.0f;
    m_MaxDelayTime = delay;
}

void FadeAudioSource::FadeIn(Engine::AudioSource& source, std::shared_ptr<Engine::AudioClip> clip,
                             float targetVolume, float fadeInTime, float delay)
{
    Take(source, delay);
    // Read before the volume is zeroed below, since it sets the length: at 0.25 of a target of 1,
    // a 0.5 s fade takes 0.375 s.
    const float volume = source.Volume();
    m_MaxFadeTime = fadeInTime;
    if (targetVolume >= volume)
        m_MaxFadeTime =
            (1.0f - std::clamp(targetVolume > 0.0f ? volume / targetVolume : 1.0f, 0.0f, 1.0f)) * fadeInTime;
    m_SourceVolume = 0.0f;
    m_TargetVolume = targetVolume;
    source.SetVolume(0.0f);
    if (source.Clip() != clip)
        source.SetClip(std::move(clip));
    if (!source.IsPlaying())
        source.Play();
}

void FadeAudioSource::FadeOut(Engine::AudioSource& source, float defaultVolume, float fadeOutTime,
                              float delay)
{
    // Returning before Take leaves a fade already running on this object untouched.
    if (!source.IsPlaying())
        return;
    Take(source, delay);
    const float volume = source.Volume();
    m_MaxFadeTime = fadeOutTime;
    if (defaultVolume >= volume)
        m_MaxFadeTime =
            std::clamp(defaultVolume > 0.0f ? volume / defaultVolume : 0.0f, 0.0f, 1.0f) * fadeOutTime;
    m_SourceVolume = volume;
    m_TargetVolume = 0.0f;
}

void FadeAudioSource::Update(float deltaTime)
{
    if (m_Source == nullptr)
        return;
    if (m_DelayTimer < m_MaxDelayTime)
    {
        m_DelayTimer += deltaTime;
        // Time beyond the delay counts towards the fade: a 1 s delay reached at 1.2 s starts the
        // fade timer at 0.2 s, which the next Update applies.
        if (m_DelayTimer > m_MaxDelayTime)
            m_FadeTimer = m_DelayTimer - m_MaxDelayTime;
        return;
    }
    if (m_MaxFadeTime < 0.0f)
        return;
    if (m_FadeTimer <= m_MaxFadeTime)
    {
        m_FadeTimer += deltaTime;
        const float t = m_MaxFadeTime > 0.0f ? std::clamp(m_FadeTimer / m_MaxFadeTime, 0.0f, 1.0f) : 1.0f;
        m_Source->SetVolume(t * m_TargetVolume + (1.0f - t) * m_SourceVolume);
    }
    if (m_FadeTimer > m_MaxFadeTime)
        Finish();
}

void FadeAudioSource::Finish()
{
    m_Source->SetVolume(m_TargetVolume);
    if (m_Source->Volume() < SILENT_VOLUME)
        m_Source->Stop();
    m_Source = nullptr;
}

} // namespace Ostrel::Game
