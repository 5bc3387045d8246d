#pragma once

namespace Ostrel::Game
{

// What the main-scene root calls of the ads manager: its set-up at game start, its per-frame
// hand-over of the ad results, the application's pause and resume, and the reset of the per-session
// ad counters after a long pause. The online-services layer's ads manager is installed through
// GameSubsystems; this default does nothing.
class IAdsManager
{
public:
    virtual ~IAdsManager() = default;
    virtual void Initialize() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void ResetSessionData() {}
};

} // namespace Ostrel::Game
