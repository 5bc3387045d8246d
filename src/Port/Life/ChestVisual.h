#pragma once

#include "Simulation/Settings/ChestVisual.h"
#include "Utils/GameFramework.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

class SimPort;

namespace Engine
{
class Animator;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class DockVisual;
class GameRegion;
class IChest;
class Port;

// A chest model floating in the water between two docks, on a pooled instance of its chest kind's
// template. Its animator (on a child) plays the arrival, then floats; the end plays when the chest
// is opened. The object sits at x = -2000, left of the port; the arrival brings the visible chest
// in from there. Chests stacked in one slot lie only a fifth of the slot apart, closer than a chest
// is tall: every second one floats in a lane beside the first, so that no two cover each other.
// The chests feature's buttons over the port open it; opening it plays its end.
class ChestVisual final : public ::ChestVisual
{
public:
    // How far left of the first lane the second lane floats: a chest's button's width and a gap.
    static constexpr float LANE_STEP = 190.0f;
    static constexpr std::string_view STATE_ARRIVE = "Chest_Idle_Start";
    static constexpr std::string_view STATE_IDLE = "Chest_Idle";
    static constexpr std::string_view STATE_END = "Chest_End";
    static constexpr std::string_view PARAM_START = "Start";
    static constexpr std::string_view PARAM_END = "End";

    ChestVisual() = default;
    ChestVisual(const ChestVisual& other)
        : ::ChestVisual(other), m_Animator(other.m_Animator), m_PosTransform(other.m_PosTransform),
          m_Lane(other.m_Lane)
    {
    }

    // The chest shown; only compared with the town's list until that list still holds it.
    IChest* Chest = nullptr;
    // The slot (between dock DockIndex - 1 and dock DockIndex) and the place in it.
    int32_t DockIndex = 0;
    int32_t DockOffsetIndex = 0;
    // The town whose chest list says whether the chest is still there.
    ::SimPort* SimPort = nullptr;

    // The template's parts (set by the template builder; copies follow their instance).
    Engine::Animator* m_Animator = nullptr;
    Engine::Transform* m_PosTransform = nullptr;
    // The parent of the animated model, shifted into the chest's lane.
    Engine::Transform* m_Lane = nullptr;

    // The lane of the place in a slot: 0 for offsets 0, 2, ..., 1 for offsets 1, 3, ...
    static int32_t LaneOf(int32_t dockOffsetIndex) { return dockOffsetIndex % 2 != 0 ? 1 : 0; }

    Engine::Vector3 ActualPosition() const;
    Engine::Transform* PositionTransform() const { return m_PosTransform; }
    // A chest is set, the town still has it, and it is not claimed.
    bool IsReadyToOpen() const;
    // The arrival is over (floating) or the end plays.
    bool MoveFinished() const;
    // Whether the chest screen has opened this chest since it was spawned.
    bool Opened() const { return m_Opened; }

    void Spawn(IChest* chest, Engine::Vector3 pos, int32_t dockIndex, int32_t dockOffsetIndex);
    // The chest was opened: the model plays its end (it goes once the chest is claimed).
    void Finish();

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    bool m_Opened = false;
};

// Keeps one chest model per chest the town has to collect: once a second it spawns models for new
// chests on a free slot beside the open docks, every frame it removes the models of chests that are
// gone or claimed (the last model takes the freed place in the list), and it moves the models with
// their slots when the docks are restacked. A lifecycle object of the town's registry (it registers
// itself when the port binds it). Main thread only.
class ChestVisualSpawner final : public GameFramework
{
public:
    static constexpr float CHEST_SYNC_TIME = 1.0f;
    static constexpr size_t SLOT_CAPACITY = 15;
    static constexpr size_t CHEST_CAPACITY = 5;
    static constexpr int32_t PRECACHE_PER_KIND = 10;
    // Every chest model's x: left of the port's base.
    static constexpr float CHEST_X = -2000.0f;
    // Share of a slot's span from its lower end for offsets 0, 1, 2 and beyond.
    static constexpr float SLOT_SHARES[4] = {0.8f, 0.6f, 0.4f, 0.2f};
    // A slot below the last dock spans this share of that dock's height.
    static constexpr float BELOW_LAST_SHARE = 0.75f;

    ChestVisualSpawner();
    ChestVisualSpawner(const ChestVisualSpawner& other);

    // Whether the set of models changed in the previous frame (read by the chest buttons' panel).
    bool LastFrameDirty = false;
    std::vector<DockVisual*> DockVisuals;

    Priority ObjectPriority() const override { return Priority::AllVisuals; }
    EventType RegisterFor() const override { return EventType::Update; }

    // Binds the town's economy and docks, precaches each enabled chest kind's model and moves the
    // spawner to the world origin; registers with the town's registry once.
    void Initialize(::SimPort& simPort, Port& port, const std::vector<DockVisual*>& docks);
    void OnActivate() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;
    void GameDone() override;
    // The docks were restacked: each model moves to its slot's new place.
    void OnDocksResized();

    ChestVisual* FindActiveChestById(int32_t id) const;
    const std::vector<ChestVisual*>& ActiveChests() const { return m_ActiveChests; }
    struct ChestPlace
    {
        Engine::Vector3 Position;
        int32_t DockIndex = 0;
        int32_t DockOffsetIndex = 0;
    };
    // Chooses a slot for a new model: a free one beside the open docks at random, else a random
    // slot at its next place.
    ChestPlace GetChestPos();
    Engine::Vector3 GetChestPos(int32_t dockIndex, int32_t offsetIndex) const;

    ::SimPort* SimPort() const { return m_Port; }
    // Removes the models whose chest is gone; spawns models for new chests (the sync pass).
    void RemoveInvalidChests();
    void UpdateChests();

private:
    bool Carries(const IChest* chest) const;
    // The leading docks that are open (active or rebuilding).
    int32_t OpenDockRun() const;

    ::SimPort* m_Port = nullptr;
    GameRegion* m_Registry = nullptr;
    bool m_LastFrameDirty = false;
    float m_ChestSyncTimer = 0.0f;
    std::vector<int32_t> m_TmpList;
    std::vector<int32_t> m_TmpOccupiedList;
    std::vector<ChestVisual*> m_ActiveChests;
    // The sync's copy of the town's waiting chests, kept so that a sync allocates nothing.
    std::vector<IChest*> m_Available;
};

// Whether the chest is still in the town's list and not claimed (compares pointers before it reads
// the chest, so a chest the manager has dropped is never touched).
bool IsChestValid(const ::SimPort* port, const IChest* chest);

} // namespace Ostrel::Game
