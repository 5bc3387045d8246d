#pragma once

#include "Shared/SettingsID.h"

namespace Ostrel::Game
{

// The lifecycle that everything the game drives instead of the engine's own per-frame calls
// shares: the parts of the game that the main-scene root holds, and the objects that a region or a
// screen manager registers. Every call does nothing unless overridden.
class IGameLifecycle
{
public:
    virtual ~IGameLifecycle() = default;
    virtual void GameInit() {}
    virtual void GameStart() {}
    // deltaTime is the scaled frame time, unscaledDeltaTime the real one, both in seconds.
    virtual void GameUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    virtual void GameDone() {}

protected:
    IGameLifecycle() = default;
    IGameLifecycle(const IGameLifecycle&) = default;
    IGameLifecycle& operator=(const IGameLifecycle&) = default;
};

// One part of the running game (the ads, the offers, the tutorial, the expeditions, the mini-games,
// the flyovers, the main GUI, a feature) as the main-scene root drives it: through the start-up's
// moments (awake, set-up, towns built, init, start), once per frame at its step, at pause, around
// every region switch and at quit. The root calls every part in the order of its table.
class IGamePart : public IGameLifecycle
{
public:
    IGamePart() = default;
    IGamePart(const IGamePart&) = delete;
    IGamePart& operator=(const IGamePart&) = delete;

    // When the root wakes, before the device options load and the player is loaded: what the
    // options' first reading and the player's records reach (the audio mixer, the store).
    virtual void GameAwake() {}
    // At the root's start, with its managers, before the towns are built.
    virtual void GameSetUp() {}
    // Once the towns are built, before their own init (what their init depends on).
    // GameInit follows in the root's init pass, after the towns'.
    virtual void TownsBuilt() {}
    // The app goes to the background (true) or comes back (false).
    virtual void GamePause(bool /*paused*/) {}
    // The app came back after a pause long enough to start a new session.
    virtual void NewSession() {}
    // Around a region switch: before the old region goes, and once the new one is active (its id;
    // the empty id for no region).
    virtual void RegionLeaving() {}
    virtual void RegionEntered(const Shared::SettingsID& /*region*/) {}
};

} // namespace Ostrel::Game
