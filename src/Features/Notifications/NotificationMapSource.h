#pragma once

#include <cstdint>

namespace Ostrel::Game
{
class Currency;
class DataWorld;
} // namespace Ostrel::Game

namespace SceneUI
{

// What the world map's marker reads of the game: the towns, the player's stars and money, the
// features the map opens. Quiet defaults (nothing reachable, nothing ready) until the game root
// answers; the expeditions answer through it once they are on the map.
class NotificationMapSource
{
public:
    virtual ~NotificationMapSource() = default;
    // The world's town records; nullptr: no towns to look at.
    virtual const Ostrel::Game::DataWorld* World() const { return nullptr; }
    virtual int32_t Stars() const { return 0; }
    virtual bool HasEnough(const Ostrel::Game::Currency& /*cost*/) const { return false; }
    virtual bool ExpeditionUnlocked() const { return false; }
    // An expedition on the map waits for the player (available or finished).
    virtual bool ExpeditionReady() const { return false; }
    virtual int32_t RaceUnlockStars() const { return INT32_MAX; }
    virtual bool RaceUnlocked() const { return false; }
};

} // namespace SceneUI
