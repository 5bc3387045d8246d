#pragma once

#include "Shared/DateTime.h"
#include "Simulation/Settings/Sprite.h"

#include <cstddef>
#include <memory>
#include <vector>

class Booster;
class BoosterSettings;
class SimPort;

namespace Ostrel::Game
{
class DataBooster;
class DataWorld;
class ITown;
class RewardBooster;
} // namespace Ostrel::Game

// The one keeper of timed boosters for the whole game: the global boosters, which act on every
// town, and the town boosters, which act on one town (their PortParent). It hands each booster to
// the units its placement names, takes it off them when it expires, keeps it in the world record
// and computes the world time scale from the global boosters. A second booster of the same type
// and placement (and town) only prolongs the running one.
//
// The manager keeps its own copy of every booster it lists, so a listed booster lives exactly as
// long as its entry, whoever made the booster that was applied; units only point at the copies.
// Running town boosters survive a promotion of their town: they move to the new units. The
// records travel with the next world save; the manager never asks for one. Main thread only.
class BoosterManager
{
public:
    // Initial capacities of the booster lists and of the town list.
    static constexpr size_t BOOSTER_LIST_CAPACITY = 50;
    static constexpr size_t TOWN_LIST_CAPACITY = 5;
    // A global booster whose settings' TimeScale is above this speeds up the world.
    static constexpr double TIME_SCALE_THRESHOLD = 0.999999;

    using BoosterList = std::vector<std::unique_ptr<Booster>>;

    // Time scale 1, empty lists; the manager edits data.Boosters in place.
    explicit BoosterManager(Ostrel::Game::DataWorld& data);
    ~BoosterManager();
    BoosterManager(const BoosterManager&) = delete;
    BoosterManager& operator=(const BoosterManager&) = delete;

    // Appends a town (kept alive by the caller until GameDone); later global boosters reach it.
    void AddTown(Ostrel::Game::ITown& town);

    // A new booster, not activated.
    static std::unique_ptr<Booster> CreateBooster(const BoosterSettings& booster);
    // A new booster with that expiry (a saved one).
    static std::unique_ptr<Booster> CreateBooster(const BoosterSettings& booster,
                                                  Ostrel::Shared::DateTime expiration);
    // A new manual booster (an artifact's), not activated.
    static std::unique_ptr<Booster> CreateBooster(const BoosterSettings& booster, Ostrel::Game::Sprite sprite,
                                                  double overrideValue, double duration, double cooldown);

    // Activates the booster and applies it to every town, or prolongs the running global booster
    // of its type and placement by its time.
    void ApplyGlobalBooster(Booster& booster);
    // A booster reward as a global booster, once per count, so a count of n runs n durations.
    void ApplyGlobalBooster(const Ostrel::Game::RewardBooster& reward);
    // Makes the booster the town's, activates it and applies it to the town's units, or prolongs
    // the town's running booster of its type and placement by its time.
    void ApplyPortBooster(SimPort& port, Booster& booster);
    // Before a promotion rebuilds the town's units: every listed booster off the old units.
    void PortPreparePromote(SimPort& port);
    // After the rebuild: the active global boosters and the town's active boosters onto the new
    // units.
    void PortFinishPromote(SimPort& port);

    // Loads the unexpired saved boosters (after every town was added). A record whose booster id
    // names no booster settings is dropped from the world record with a logged error.
    void GameStart();
    // Takes expired boosters off their units and out of the lists.
    void GameUpdate();
    // Forgets the towns and the boosters (taken off their units first); the records stay.
    void GameDone();

    // The world time scale: the product of the time scales of the global boosters, at least 1.
    float TimeScale() const { return m_TimeScale; }
    // The global, respectively town, boosters; an expired one stays until the next GameUpdate.
    const BoosterList& ActiveGlobalBoosters() const { return m_BoostersWithTimer; }
    const BoosterList& ActiveLocalBoosters() const { return m_LocalBoostersWithTimer; }
    Ostrel::Game::DataWorld& DataWorld() const { return m_DataWorld; }

private:
    void ApplyGlobalBooster(std::unique_ptr<Booster> booster, bool saveData);
    void ApplyPortBooster(SimPort& port, std::unique_ptr<Booster> booster, bool saveData);
    // The booster onto, respectively off, the town's units its placement names.
    static void AssignPortBooster(SimPort& port, Booster& booster);
    static void RemovePortBooster(SimPort& port, Booster& booster);
    // A global booster off every town.
    void RemoveGlobalBooster(Booster& booster);
    // Writes the booster's expiry into its record (a new record when it has none); nullptr prunes
    // the records whose expiry has passed.
    void SaveBooster(const Booster* booster);
    void LoadBooster(const Ostrel::Game::DataBooster& boosterData);
    void RecomputeTimeScale();
    // Drops the records whose booster id names no booster settings, each logged.
    void DropUnknownRecords();
    // Every listed booster off its units; both lists emptied.
    void ClearBoosters();
    // Removes the expired boosters of a list (swap with the last); true when one went.
    template <class TakeOff>
    static bool SweepExpired(BoosterList& list, TakeOff takeOff);

    float m_TimeScale = 1.0f;
    Ostrel::Game::DataWorld& m_DataWorld;
    BoosterList m_BoostersWithTimer;
    BoosterList m_LocalBoostersWithTimer;
    std::vector<Ostrel::Game::ITown*> m_Towns;
};
