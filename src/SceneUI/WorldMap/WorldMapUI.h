#pragma once

#include "Port/WorldMap/WorldMapUI.h"

#include "engine/Core/Component.h"
#include "engine/Core/Object.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Ostrel::Game
{
class I_Expedition;
class IExpeditions;
class IWorldMapOverlay;
class WorldMap;
} // namespace Ostrel::Game

namespace SceneUI
{

class ExpeditionUI;
class FoundryUI;
class IWorldMapUIHost;
class RaceUI;
class TownUI;

// The world map's overlays: at the game-init step it gives every town pin of the map its marker
// (TownUI) and its destination markers (ExpeditionUI, registered with the expeditions), the
// foundry's pin its marker (FoundryUI), and finds the features' overlays under the map (the map
// pick-ups, the race's marker); it hands them the map's start, activation, deactivation and frame
// time, and while the map is shown keeps the destination markers in step with the expeditions'
// changes and the language. IsActive tells everybody whether the world map is the active region.
// Main thread only.
class WorldMapUI final : public Ostrel::Game::IWorldMapUI
{
public:
    // host: the expeditions and their screens (nullptr: none).
    explicit WorldMapUI(Ostrel::Game::WorldMap& map, std::unique_ptr<IWorldMapUIHost> host = nullptr);
    ~WorldMapUI() override;

    static bool IsActive() { return s_Active; }

    void GameInit() override;
    void GameStart() override;
    void GameDone() override;
    void Activate() override;
    void Deactivate() override;
    void GameUpdate(float deltaTime, float deltaTimeUnscaled) override;

    const std::vector<TownUI*>& Towns() const { return m_Towns; }
    const std::vector<ExpeditionUI*>& Expeditions() const { return m_Expeditions; }
    FoundryUI* Foundry() const { return m_Foundry; }
    RaceUI* Race() const { return m_Race.Get(); }
    // The destination marker of the expedition: the last town marker of its town decides; none
    // when its destination lies beyond that town's markers.
    ExpeditionUI* FindExpeditionUI(const Ostrel::Game::I_Expedition& expedition) const;
    // Every expedition shown on its marker, every other marker emptied.
    void UpdateExpeditions();
    void UpdateExpeditionState(Ostrel::Game::I_Expedition& expedition);
    void OnLanguageChanged();

private:
    void CollectOverlays();
    void Subscribe();
    void Unsubscribe();
    // An expedition whose slot has no marker is logged once.
    void LogUnplaced(const Ostrel::Game::I_Expedition& expedition);

    static inline bool s_Active = false;
    Ostrel::Game::WorldMap& m_Map;
    std::unique_ptr<IWorldMapUIHost> m_Host;
    bool m_Initialized = false;
    std::vector<TownUI*> m_Towns;
    std::vector<ExpeditionUI*> m_Expeditions;
    FoundryUI* m_Foundry = nullptr;
    // The race's pin is the race's: its done pass may take it before the map's.
    Engine::WeakRef<RaceUI> m_Race;
    // The features' overlays, each with its component's liveness (a feature's done pass may take
    // them before the map's).
    std::vector<std::pair<Engine::WeakRef<Engine::Component>, Ostrel::Game::IWorldMapOverlay*>> m_Overlays;
    std::vector<const Ostrel::Game::I_Expedition*> m_Unplaced;
    Ostrel::Game::IExpeditions* m_Subscribed = nullptr;
    int32_t m_DataChange = 0;
    int32_t m_StateChange = 0;
    int32_t m_LanguageChanged = 0;
};

} // namespace SceneUI
