#pragma once

#include "SceneUI/WorldMap/TownUIRules.h"

#include <cstdint>
#include <optional>

namespace SceneUI
{

// A star-locked marker's progress towards its price, stepped by the map's frame time: on each
// activation with new stars the particles play, 0.5 s later the "+ n" flyover, 0.3 s later a 1 s
// count to the new stars; enough stars play the lock's animation and then show the price. The
// routine stops when the map is left and starts over at the next activation, so an unfinished
// count or lock animation is shown again. Used by the town and the foundry markers.
class TownStarProgress
{
public:
    // The lock icon's animation, as long as its clip.
    static constexpr float LOCK_ANIMATION_SECONDS = 0.8f;

    // The game-start step: the state from the record and the stars, settled at once.
    void Start(TownUIState state, int32_t stars, int32_t unlockStars);
    // The map became active with the player's stars: the count starts when they differ from the
    // shown stars, the lock animation resumes when it was cut.
    void Activate(int32_t stars);
    // The map was left: the running routine stops where it is (its effects not yet taken go).
    void Deactivate();
    void Step(float deltaTime);
    // The price part is shown (the state leaves the star states).
    void SetState(TownUIState state) { m_State = state; }

    TownUIState State() const { return m_State; }
    int32_t ShownStars() const { return m_Shown; }
    int32_t UnlockStars() const { return m_UnlockStars; }
    bool ParticlesPlaying() const { return m_Running && m_Phase == Phase::Particles; }
    bool LockAnimating() const { return m_Running && m_Phase == Phase::LockAnimation; }
    // The gain to fly over the marker, once (taken by the caller).
    std::optional<int32_t> TakeFlyover();
    // New stars arrived at an activation: the particles start, once (taken by the caller).
    bool TakeNewStars();
    // The stars first reached the requirement: the town's record becomes unlockable (once).
    bool TakeBecameUnlockable();

private:
    enum class Phase
    {
        Idle,
        Particles,
        Flyover,
        Counting,
        LockAnimation,
    };
    void Settle();
    void StartLockAnimation();

    TownUIState m_State = TownUIState::ComingSoon;
    int32_t m_UnlockStars = 0;
    int32_t m_Shown = 0;
    int32_t m_From = 0;
    int32_t m_To = 0;
    Phase m_Phase = Phase::Idle;
    bool m_Running = false;
    float m_Elapsed = 0.0f;
    std::optional<int32_t> m_Flyover;
    bool m_NewStars = false;
    bool m_BecameUnlockable = false;
};

} // namespace SceneUI
