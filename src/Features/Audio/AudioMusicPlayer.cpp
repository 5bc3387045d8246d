/*
 * Builds the two music sources and their manager when the object wakes, then passes each frame's
 * unscaled time to the faders.
 */
#include "Features/Audio/AudioMusicPlayer.h"

#include "Utils/AudioManager.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"

namespace Ostrel::Game
{
namespace
{
Engine::AudioSource& AddSource(Engine::GameObject& object)
{
    auto* source = object.AddComponent<Engine::AudioSource>();
    source->SetLoop(true);
    source->SetOutputGroup(AudioManager::MUSIC_GROUP);
    return *source;
}
} // namespace

void AudioMusicPlayer::Awake()
{
    const MusicList list = MusicList::Load();
    // The sources must exist before the manager, which keeps references to them and takes the
    // first one's volume as the level that every fade-in aims for.
    Engine::AudioSource& audio1 = AddSource(GetGameObject());
    Engine::AudioSource& audio2 = AddSource(GetGameObject());
    m_Manager = std::make_unique<MusicManager>(audio1, audio2, Engine::AudioClip::Load(list.DefaultMusic),
                                               MusicManager::LoadClips(list));
}

void AudioMusicPlayer::Update()
{
    // Without a manager there is nothing to fade, so the frame is skipped.
    if (m_Manager)
        m_Manager->Update(Engine::Time::UnscaledDeltaTime());
}

} // namespace Ostrel::Game
