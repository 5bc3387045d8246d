/*
 * Cross-fades between two looping sources, with m_Main naming the one that carries the current
 * music. Play moves to the other source when the main one is busy, and Update steps a separate
 * fade for each. A fade that ends at zero also stops its source, which frees it for later music.
 */
#include "engine/Audio/MusicPlayer.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"

#include <algorithm>
#include <string>

namespace Engine
{

// The pointers still name the original's sources until OnCloned maps them. Fades are not copied,
// so a copy starts with none running.
MusicPlayer::MusicPlayer(const MusicPlayer& other)
    : Component(other), m_Sources{other.m_Sources[0], other.m_Sources[1]}, m_Main(other.m_Main),
      m_Volume(other.m_Volume), m_Group(other.m_Group)
{
}

void MusicPlayer::Awake()
{
    for (AudioSource*& source : m_Sources)
    {
        // A copy may arrive with sources already set; only missing ones are added.
        if (source == nullptr)
            source = GetGameObject().AddComponent<AudioSource>();
        source->SetLoop(true);
        source->SetOutputGroup(m_Group);
    }
}

void MusicPlayer::OnCloned(const CloneMap& map)
{
    for (AudioSource*& source : m_Sources)
        source = map.Map(source);
}

const std::shared_ptr<AudioClip>& MusicPlayer::Current() const
{
    // Gives the returned reference something to bind to that outlives the call.
    static const std::shared_ptr<AudioClip> none;
    AudioSource* main = MainSource();
    return main != nullptr && main->IsPlaying() ? main->Clip() : none;
}

void MusicPlayer::Play(std::shared_ptr<AudioClip> clip, float fadeSeconds)
{
    if (MainSource() == nullptr)
    {
        Debug::LogWarning("MusicPlayer: not awake yet");
        return;
    }
    if (!clip)
    {
        Stop(fadeSeconds);
        return;
    }
    AudioSource* main = MainSource();
    if (main->IsPlaying() && main->Clip() == clip)
    {
        StartFade(m_Main, m_Volume, fadeSeconds);
        return;
    }
    if (main->IsPlaying())
    {
        // Started before m_Main flips, because it must act on the old source. If a third clip
        // comes mid-fade, the flip takes over the source still fading out and cuts its music
        // short.
        StartFade(m_Main, 0.0f, fadeSeconds);
        m_Main = 1 - m_Main;
        main = MainSource();
    }
    main->SetClip(std::move(clip));
    // StartFade takes its starting level from the source, so a timed fade has to begin from 0
    // here.
    main->SetVolume(fadeSeconds > 0.0f ? 0.0f : m_Volume);
    main->Play();
    StartFade(m_Main, m_Volume, fadeSeconds);
}

void MusicPlayer::Stop(float fadeSeconds)
{
    // Both are faded, since the other source may still be sounding from an earlier change.
    for (int32_t i = 0; i < 2; ++i)
    {
        if (m_Sources[i] != nullptr && m_Sources[i]->IsPlaying())
            StartFade(i, 0.0f, fadeSeconds);
    }
}

void MusicPlayer::SetVolume(float volume)
{
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioSource* main = MainSource(); main != nullptr && !m_Fades[m_Main].running && main->IsPlaying())
        main->SetVolume(m_Volume);
}

void MusicPlayer::SetOutputGroup(std::string_view groupName)
{
    const int32_t group = AudioMixer::FindGroup(groupName);
    if (group < 0)
        Debug::LogWarning("MusicPlayer: the mixer has no group \"" + std::string(groupName) + "\"");
    // An unknown name gives a negative index, which becomes group 0.
    m_Group = std::max(group, 0);
    for (AudioSource* source : m_Sources)
    {
        if (source != nullptr)
            source->SetOutputGroup(m_Group);
    }
}

void MusicPlayer::StartFade(int32_t source, float to, float seconds)
{
    Fade& fade = m_Fades[source];
    // Starting from the present volume avoids a jump: a fade interrupted at 0.4 goes on from 0.4.
    // The source must not be null.
    fade = {m_Sources[source]->Volume(), to, std::max(seconds, 0.0f), 0.0f, true};
    // Applies a fade of zero seconds within this call instead of on the next Update.
    StepFade(source, 0.0f);
}

void MusicPlayer::StepFade(int32_t source, float deltaTime)
{
    Fade& fade = m_Fades[source];
    AudioSource* audio = m_Sources[source];
    if (!fade.running || audio == nullptr)
        return;
    fade.elapsed += deltaTime;
    // Example: 0.5 s into a 2 s fade t is 0.25, so a fade from 0.8 to 0 stands at 0.6. Zero
    // seconds counts as finished and avoids a division by zero.
    const float t = fade.seconds > 0.0f ? std::min(fade.elapsed / fade.seconds, 1.0f) : 1.0f;
    audio->SetVolume(fade.from + (fade.to - fade.from) * t);
    if (t < 1.0f)
        return;
    fade.running = false;
    if (fade.to <= 0.0f)
        audio->Stop();
}

void MusicPlayer::Update()
{
    const float deltaTime = Time::UnscaledDeltaTime();
    StepFade(0, deltaTime);
    StepFade(1, deltaTime);
}

} // namespace Engine
