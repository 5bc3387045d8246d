#pragma once

#include "Simulation/Numbers/LargeNumber.h"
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

class GameRegion;
class IPortHost;
class Port;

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
// production (as the port world's host reports it); otherwise the town's production without
// boosters, or dock 0's when that shows as zero.
LargeNumber AmbientRewardBase(IPortHost& host, const ::SimPort& port);
// Pays coins to the player with the source and counts the cash-out in the shown town's statistics.
void PayAmbientReward(const LargeNumber& amount, std::string_view source);

} // namespace Ostrel::Game

namespace Ostrel::Game
{
// A float tuning value at its own precision (0.01f read as 0.01, not 0.0099999998), so that a
// reward of 500 coins a second times 0.01 is 5 coins, not 4.99999.
double TuningValue(float value);
} // namespace Ostrel::Game
