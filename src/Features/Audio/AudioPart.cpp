#include "Features/Audio/AudioPart.h"

#include "Features/Audio/AudioMixerManager.h"
#include "Features/Audio/AudioMusicPlayer.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{
namespace
{
class MusicPart final : public IGamePart
{
public:
    MusicPart() = default;
    ~MusicPart() override
    {
        if (m_Player.IsAlive())
            Engine::Object::Destroy(&m_Player.Get()->GetGameObject());
    }

    void GameSetUp() override
    {
        Engine::GameObject* object = Engine::GameObject::Create("MusicManager");
        Engine::GameObject::DontDestroyOnLoad(object);
        m_Player = object->AddComponent<AudioMusicPlayer>();
    }
    void RegionEntered(const Shared::SettingsID& region) override
    {
        if (!region || !m_Player.IsAlive() || m_Player.Get()->Manager() == nullptr)
            return;
        m_Player.Get()->Manager()->ActivateRegion(region);
    }

private:
    Engine::WeakRef<AudioMusicPlayer> m_Player;
};
} // namespace

void AudioPart::InstallMixer()
{
    AudioManager::Install(std::make_shared<AudioMixerManager>());
}

void AudioPart::UninstallMixer()
{
    AudioManager::Reset();
}

std::unique_ptr<IGamePart> AudioPart::MakeMusic()
{
    return std::make_unique<MusicPart>();
}

} // namespace Ostrel::Game
