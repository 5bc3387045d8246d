#pragma once

#include <memory>

namespace Engine
{
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Ostrel::Game
{

// Fades one audio source's volume in or out after an optional delay, stepped by its owner every
// frame. A new fade replaces the one running; a source faded out below 0.0001 is stopped and let
// go. The source must outlive the fade (the music manager owns both).
class FadeAudioSource
{
public:
    static constexpr float SILENT_VOLUME = 0.0001f;

    // Starts clip on source (set when different, played when not playing) at volume 0 and fades
    // it to targetVolume; a source already louder than 0 shortens the fade by its share.
    void FadeIn(Engine::AudioSource& source, std::shared_ptr<Engine::AudioClip> clip, float targetVolume,
                float fadeInTime, float delay);
    // Fades a playing source to 0 (nothing when it does not play), the time shortened by how far
    // below defaultVolume it already is.
    void FadeOut(Engine::AudioSource& source, float defaultVolume, float fadeOutTime, float delay);
    void Update(float deltaTime);

    // The source being faded, nullptr when idle.
    Engine::AudioSource* Source() const { return m_Source; }
    float FadeTime() const { return m_MaxFadeTime; }

private:
    void Take(Engine::AudioSource& source, float delay);
    void Finish();

    Engine::AudioSource* m_Source = nullptr;
    float m_DelayTimer = 0.0f;
    float m_MaxDelayTime = 0.0f;
    float m_FadeTimer = 0.0f;
    float m_MaxFadeTime = 0.0f;
    float m_SourceVolume = 0.0f;
    float m_TargetVolume = 0.0f;
};

} // namespace Ostrel::Game
