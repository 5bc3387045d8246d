/*
 * Picks a region's clip and cross-fades to it by swapping the roles of two sources. ActivateRegion
 * looks the clip up and PlayNewMusic sets both faders, but the volumes only move as Update is
 * called.
 */
#include "Features/Audio/AudioMusicManager.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"

namespace Ostrel::Game
{

MusicManager::MusicManager(Engine::AudioSource& audio1, Engine::AudioSource& audio2,
                           std::shared_ptr<Engine::AudioClip> defaultMusic, std::vector<Entry> musicInfo)
    : m_Audio1(audio1), m_Audio2(audio2), m_DefaultMusic(std::move(defaultMusic)),
      m_MusicInfo(std::move(musicInfo)), m_DefaultVolume(audio1.Volume()), m_MainSource(&audio1)
{
}

const std::shared_ptr<Engine::AudioClip>& MusicManager::MusicOf(const Shared::SettingsID& regionID) const
{
    for (const Entry& entry : m_MusicInfo)
    {
        // An entry without a clip does not end the search, so a later entry for the same region
        // can still supply one.
        if (entry.Region == regionID && entry.Music != nullptr)
            return entry.Music;
    }
    return m_DefaultMusic;
}

void MusicManager::ActivateRegion(const Shared::SettingsID& regionID)
{
    PlayNewMusic(MusicOf(regionID));
}

void MusicManager::PlayNewMusic(const std::shared_ptr<Engine::AudioClip>& music)
{
    if (m_MainSource->Clip() != music)
    {
        // The fade-out must start before the swap, while m_MainSource still names the outgoing
        // source. On a quick change back, this fader lets go of the source that the other one now
        // fades in.
        m_FadeSource1.FadeOut(*m_MainSource, m_DefaultVolume, FADE_OUT_SECONDS, 0.0f);
        m_MainSource = &OtherSource();
    }
    m_FadeSource2.FadeIn(*m_MainSource, music, m_DefaultVolume, FADE_IN_SECONDS, 0.0f);
}

void MusicManager::Update(float deltaTime)
{
    m_FadeSource1.Update(deltaTime);
    m_FadeSource2.Update(deltaTime);
}

std::vector<MusicManager::Entry> MusicManager::LoadClips(const MusicList& list)
{
    std::vector<Entry> entries;
    entries.reserve(list.Regions.size());
    for (const MusicInfo& info : list.Regions)
        entries.push_back({info.Region, Engine::AudioClip::Load(info.Music)});
    return entries;
}

} // namespace Ostrel::Game
