#pragma once

#include "Features/Audio/AudioMusicManager.h"
#include "engine/Core/Component.h"

#include <memory>

namespace Ostrel::Game
{

// The scene object of the music: two looping sources on the "Music" group and the manager that
// cross-fades them, its faders stepped every frame on real time (music keeps fading while the
// game's time stands still).
class AudioMusicPlayer : public Engine::Component
{
public:
    AudioMusicPlayer() = default;
    AudioMusicPlayer(const AudioMusicPlayer&) = delete;

    // nullptr before the object woke.
    MusicManager* Manager() const { return m_Manager.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    std::unique_ptr<MusicManager> m_Manager;
};

} // namespace Ostrel::Game
