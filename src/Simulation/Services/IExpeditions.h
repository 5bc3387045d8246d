#pragma once

#include "engine/Core/Event.h"

#include <cstdint>
#include <vector>

class ExpeditionSettings;
class PortSettings;

namespace Ostrel::Game
{

class GeneralReward;

// Where an expedition stands. Invalid: removed from the map.
enum class E_ExpeditionState : int32_t
{
    Invalid = 0,
    // The town has too few ships in service.
    Locked = 1,
    Available = 2,
    InProgress = 3,
    // Its time is up: rewards to pick.
    Finished = 4,
};

// The read view of one expedition on the world map, as the map's markers and the expedition screens
// show it. Valid while the expedition is on the map (until OnDataChange says the set changed).
class I_Expedition
{
public:
    virtual ~I_Expedition() = default;

    virtual E_ExpeditionState State() const = 0;
    virtual const ExpeditionSettings& Settings() const = 0;
    // The town that sends it.
    virtual const ::PortSettings& PortSettings() const = 0;
    // The destination slot around the town.
    virtual int32_t Destination() const = 0;
    // Locked: the town's fleet against the first level's ships; otherwise the run's part done, 0 to 1.
    virtual float Progress() const = 0;
    // Seconds of the run left.
    virtual float RemainingTime() const = 0;
    // Picks the expedition's level allows (the default card, already picked, is one of them).
    virtual int32_t RewardsCountNormal() const = 0;
    // Extra picks of the town's exclusive ships, read anew on every call.
    virtual int32_t RewardsCountExclusive() const = 0;
    // Extra picks a rewarded ad unlocks.
    virtual int32_t RewardsCountAds() const = 0;
    // One reward per grid card, in card order; card 0 is the default reward.
    virtual const std::vector<GeneralReward*>& RewardsGenerated() const = 0;
    // The picked cards' rewards, in the order picked.
    virtual const std::vector<GeneralReward*>& RewardsSelected() const = 0;
    // The index of the expedition's level in its settings' Levels.
    virtual int32_t Level() const = 0;
    // The town's exclusive ships now.
    virtual int32_t ExclusiveShips() const = 0;
};

// The expeditions of the world map and the player's actions on them. The meta features implement it
// (ExpeditionManager); the game root hands it to the map's markers and the expedition screens.
// Main thread only; the events are raised synchronously.
class IExpeditions
{
public:
    virtual ~IExpeditions() = default;

    // The expeditions on the map, in list order.
    virtual int32_t Count() const = 0;
    // index in 0 .. Count() - 1.
    virtual I_Expedition& At(int32_t index) const = 0;

    // Sends an Available expedition; false (nothing changes) for any other.
    virtual bool StartExpedition(I_Expedition& expedition) = 0;
    // Picks card index of a Finished expedition while picks remain; false when ignored.
    virtual bool SelectExpeditionReward(I_Expedition& expedition, int32_t index) = 0;
    // Grants the picks of a Finished expedition and removes it; false (nothing done) otherwise.
    virtual bool EndExpedition(I_Expedition& expedition) = 0;

    // The set of expeditions on the map changed.
    virtual Engine::Event<>& OnDataChange() = 0;
    // One expedition changed state.
    virtual Engine::Event<I_Expedition&>& OnStateChange() = 0;
};

} // namespace Ostrel::Game
