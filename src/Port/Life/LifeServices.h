#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "User/RewardService.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"
#include "engine/Input/PointerEvents.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class SimPort;

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class ChestVisual;
class DataWorld;
class IChest;
class GameRegion;
class Port;

// What the port's chests and ambient life reach above the port world, each behind a seam with a
// default the tests can script: the player's world record (the bird count), the whole game's coin
// production (what a coal town's creatures pay from), the burst of coin sprites that fly from a
// world object to the HUD, what a chest holds and the opening of a tapped chest. The game root
// installs the real ones; Reset puts the defaults back. Main thread only.
class LifeServices
{
public:
    using WorldRecord = std::function<DataWorld*()>;
    using WorldProduction = std::function<LargeNumber()>;
    using CoinBurst = std::function<void(Engine::Transform& source, Engine::Vector2 spread, float scale,
                                         int32_t count, float delay)>;
    using ChestOpener = std::function<bool(ChestVisual& chest, ::SimPort& port)>;
    using ChestContents = std::function<IRewardService::RewardList(const IChest& chest, ::SimPort& port)>;
    // The source of a chest's earnings.
    static constexpr std::string_view CHEST_SOURCE = "Chest";

    // The player's world record. Default: a record kept here (it is saved nowhere).
    static DataWorld& World();
    static void SetWorld(WorldRecord world);
    // The coin production per second of all towns. Default: zero.
    static LargeNumber TotalProductionPerSec();
    static void SetTotalProduction(WorldProduction production);
    // Coin sprites flying from a world object to the HUD's coin counter. Default: none are shown.
    static void ShowCoinBurst(Engine::Transform& source, Engine::Vector2 spread, float scale, int32_t count,
                              float delay);
    static void SetCoinBurst(CoinBurst burst);
    // The rewards a chest shows when it is opened (the chest manager pays them on the claim).
    // Default: the rewards of the chest kind's definitions, made for the town, seconds of income as
    // the coins they are worth now; what a reward list cannot show is left out.
    static IRewardService::RewardList ChestRewards(const IChest& chest, ::SimPort& port);
    static void SetChestContents(ChestContents contents);
    // Opens a tapped chest. Default: the reward screen (PortServices::OpenRewardScreen) lists what
    // it holds; its claim claims the chest through the town's chest manager (coins and gems paid to
    // the player with the source "Chest") and the model plays its end; closing the screen keeps the
    // chest for another tap. Without a reward screen the chest is claimed at once. False when
    // nothing was opened. An opener installed instead takes the chest with ClaimChest; until then
    // the chest takes further taps.
    static bool OpenChest(ChestVisual& chest, ::SimPort& port);
    static void SetChestOpener(ChestOpener opener);
    // Claims a chest that the town still has and plays its model's end; false when it is gone.
    static bool ClaimChest(ChestVisual& chest, ::SimPort& port);

    static void Reset();
};

// The tap target of a scene figure (the dog, a bird, a sea animal, a chest): a tap on the object's
// 2D collider that is not the end of a drag calls the listener while interactable.
class LifeButton final : public Engine::Component, public Engine::IPointerClickHandler
{
public:
    LifeButton() = default;
    // A copy has no listener.
    LifeButton(const LifeButton& other) : Component(other), Interactable(other.Interactable) {}

    bool Interactable = true;

    void SetListener(std::function<void()> listener) { m_Listener = std::move(listener); }
    void RemoveListener() { m_Listener = nullptr; }
    bool HasListener() const { return static_cast<bool>(m_Listener); }
    // A tap, also called by tests and the scripted player.
    void Press();
    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    std::function<void()> m_Listener;
};

// The town a scene figure belongs to, as the figures read it: its economy, its port scene, its
// region (for its name and whether it scrolls by itself; none in a scene without a town).
struct LifeTown
{
    ::SimPort* SimPort = nullptr;
    ::Ostrel::Game::Port* Port = nullptr;
    GameRegion* Region = nullptr;

    // The town of the port scene that holds the object (empty when there is none).
    static LifeTown Of(const Engine::Component& component);
    // The region's name, else the port settings' id.
    std::string Name() const;
    bool IsAutoscrolling() const;
};

// The coin income a tapped creature's reward is sized by: in a coal town the whole game's coin
// production; otherwise the town's production without boosters, or dock 0's when that shows as
// zero.
LargeNumber AmbientRewardBase(const ::SimPort& port);
// Pays coins to the player with the source and counts the cash-out in the shown town's statistics.
void PayAmbientReward(const LargeNumber& amount, std::string_view source);

} // namespace Ostrel::Game

namespace Ostrel::Game
{
// A float tuning value at its own precision (0.01f read as 0.01, not 0.0099999998), so that a
// reward of 500 coins a second times 0.01 is 5 coins, not 4.99999.
double TuningValue(float value);
} // namespace Ostrel::Game
