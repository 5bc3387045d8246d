/*
 * Plugs the mixer and the music into the game's life cycle as two separate parts. The mixer part
 * installs the fades behind AudioManager, while the music part owns a scene object and forwards
 * region changes to its manager.
 */
#include "Features/Audio/AudioPart.h"

#include "Features/Audio/AudioMixerManager.h"
#include "Features/Audio/AudioMusicPlayer.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{
namespace
{
class MixerPart final : public IGamePart
{
public:
    MixerPart() = default;
    ~MixerPart() override
    {
        // Only a part that did the installing resets AudioManager, so one that never woke leaves
        // it as it was.
        if (m_Installed)
            AudioManager::Reset();
    }

    void GameAwake() override
    {
        AudioManager::Install(std::make_shared<AudioMixerManager>());
        m_Installed = true;
    }

private:
    bool m_Installed = false;
};

class MusicPart final : public IGamePart
{
public:
    MusicPart() = default;
    ~MusicPart() override
    {
        // The object may already have been destroyed elsewhere, which the weak reference reveals.
        if (m_Player.IsAlive())
            Engine::Object::Destroy(&m_Player.Get()->GetGameObject());
    }

    void GameSetUp() override
    {
        Engine::GameObject* object = Engine::GameObject::Create("MusicManager");
        // Keeps the object, and with it the music, across scene loads.
        Engine::GameObject::DontDestroyOnLoad(object);
        m_Player = object->AddComponent<AudioMusicPlayer>();
    }
    void RegionEntered(const Shared::SettingsID& region) override
    {
        // An empty region id changes nothing, so the current music plays on.
        if (!region || !m_Player.IsAlive() || m_Player.Get()->Manager() == nullptr)
            return;
        m_Player.Get()->Manager()->ActivateRegion(region);
    }

private:
    Engine::WeakRef<AudioMusicPlayer> m_Player;
};
} // namespace

std::unique_ptr<IGamePart> AudioPart::MakeMixer()
{
    return std::make_unique<MixerPart>();
}

std::unique_ptr<IGamePart> AudioPart::MakeMusic()
{
    return std::make_unique<MusicPart>();
}

} // namespace Ostrel::Game
