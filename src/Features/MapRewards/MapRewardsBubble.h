#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// A pick-up bubble's life, apart from any drawing: invisible for its spawn delay, popping up while
// its spawn clip plays, waiting for a tap, then the claim clip and 5 s more before the manager
// removes it. Only a tap while it waits claims it, so a bubble is claimed at most once.
class MapRewardsBubble
{
public:
    enum class State : int32_t
    {
        Hidden = 0,
        Spawning = 1,
        Spawned = 2,
        Claiming = 3,
        Claimed = 4,
    };
    static constexpr const char* SPAWN_ANIM = "Map_Reward_start";
    static constexpr const char* CLAIM_ANIM = "Map_Reward_end";
    static constexpr float CLAIMED_WAIT = 5.0f;

    void Spawn(float delay);
    // One frame of world-map time; clipPlaying: the bubble's current clip still runs.
    void Step(float deltaTime, bool clipPlaying);
    // A tap: true when it claims the bubble (it then plays the claim clip).
    bool Tap();

    State Current() const { return m_State; }
    // The clip the bubble should be playing (nullptr: none); held on its first frame while hidden.
    const char* Clip() const;

private:
    State m_State = State::Hidden;
    float m_Timer = 0.0f;
};

} // namespace Ostrel::Game
