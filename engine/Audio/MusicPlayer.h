#pragma once

#include "engine/Core/Component.h"

#include <memory>
#include <string_view>

namespace Engine
{

class AudioClip;
class AudioSource;

// A music channel: plays one looping clip at a time and cross-fades to the next one over two
// audio sources of its own object (added when it wakes). Fades run on real time, so music keeps
// going while the game's time is stopped.
class MusicPlayer : public Component
{
public:
    MusicPlayer() = default;
    MusicPlayer(const MusicPlayer& other);

    // Fades the current music out and clip in over fadeSeconds (0: at once). The clip already
    // playing is kept (and faded back to full volume if it was fading out). nullptr fades out.
    void Play(std::shared_ptr<AudioClip> clip, float fadeSeconds);
    void Stop(float fadeSeconds);
    const std::shared_ptr<AudioClip>& Current() const;
    // The volume of the music at full level, 0 to 1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    void SetOutputGroup(std::string_view groupName);
    // The source of the current music, and the one fading out (nullptr before the player woke).
    AudioSource* MainSource() const { return m_Sources[m_Main]; }
    AudioSource* OtherSource() const { return m_Sources[1 - m_Main]; }

protected:
    void Awake() override;
    void Update() override;
    void OnCloned(const CloneMap& map) override;

private:
    struct Fade
    {
        float from = 0.0f;
        float to = 0.0f;
        float seconds = 0.0f;
        float elapsed = 0.0f;
        bool running = false;
    };
    void StartFade(int32_t source, float to, float seconds);
    void StepFade(int32_t source, float deltaTime);

    AudioSource* m_Sources[2] = {nullptr, nullptr};
    Fade m_Fades[2];
    int32_t m_Main = 0;
    float m_Volume = 1.0f;
    int32_t m_Group = 0;
};

} // namespace Engine
