#pragma once

#include "Port/GameRegion.h"
#include "Simulation/Services/ITown.h"
#include "engine/Core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

class BoosterManager;
class PortSettings;
class SimPort;

namespace Ostrel::Game
{

class ChestVisualSpawner;
class DataTown;
class DockPanel;
class DockVisual;
class IArtifactManager;
class IPortHost;
class Port;
class PortPanel;
class ProductionVisual;
class StableVisual;
class UserWorld;

// The region of one port: it owns the town's economy (SimPort) and drives its port scene (Port),
// keeping their lifecycles in a fixed order: the simulation always runs before the scene that shows
// it, and the scene settles the offline money before the simulation is told that the town was left.
// The town's gameplay time is counted while it is shown. Only the shown town runs; the time it
// misses is paid as offline earnings when it is shown again. Main thread only.
class Town final : public GameRegion, public ITown
{
public:
    // The town's scene parts that the port builds and the tutorial reads.
    struct TutorialContext
    {
        ::SimPort* SimPort = nullptr;
        ::Ostrel::Game::Port* Port = nullptr;
        ::Ostrel::Game::ProductionVisual* ProductionVisual = nullptr;
        ::Ostrel::Game::PortPanel* ProductionUI = nullptr;
        ::Ostrel::Game::StableVisual* StableVisual = nullptr;
        ::Ostrel::Game::PortPanel* StableUI = nullptr;
        const std::vector<::Ostrel::Game::DockVisual*>* DockVisuals = nullptr;
        // None until the town is first shown, then the port's live list.
        const std::vector<::Ostrel::Game::DockPanel*>* DockUI = nullptr;
        ::Ostrel::Game::ChestVisualSpawner* ChestVisualSpawner = nullptr;
        ::Ostrel::Game::PortPanel* ChestSpawnerUI = nullptr;
    };

    // Seconds from the coal town's welcome reward to the rate-the-app popup.
    static constexpr float RATE_ME_DELAY = 2.0f;

    Town();
    ~Town() override;

    // Builds the town's economy from the settings of the port, its record in the player's world
    // (its docks sized to the settings' count) and the managers shared by all towns, then the town's
    // port scene on the given scene instance (may be nullptr: a town without a scene); the world,
    // the managers and the scene must outlive the town. portIndex is the port's 1-based place in the
    // game's port list. False, with nothing built, when the port has no settings.
    // The host (held weakly) is handed to the port scene and everything it builds.
    bool Prepare(const Shared::SettingsID& portID, UserWorld& world, BoosterManager& boosterManager,
                 IArtifactManager& artifactManager, ::Ostrel::Game::Port* port, int32_t portIndex,
                 bool isInitialPort, std::weak_ptr<IPortHost> host = {});
    // The port world's host: its port scene's, else the one handed in (its plain defaults once it
    // is gone).
    IPortHost& Host() const;

    // The settings and the simulation; the simulation is nullptr until Prepare succeeded.
    PortSettings* Settings() const { return m_Settings; }
    ::SimPort* SimPort() const override { return m_SimPort.get(); }
    // nullptr once the scene object is gone (a scene torn down before the root).
    ::Ostrel::Game::Port* Port() const { return m_Port.Get(); }
    DataTown* SaveLoadData() const { return m_SaveLoadData; }
    const TutorialContext& TutorialData_Internal() const { return m_TutorialData; }
    // The player has opened the town (its saved level is above 0).
    bool IsAvailable() const;

    // The port scene's game area (an empty area at the port's place without a scene).
    Engine::Rect GameArea() const override;
    // The simulation, the port scene, then the registry.
    void GameInit() override;
    void GameStart() override;
    // One frame: the simulation with the scaled frame time (it applies the booster time scale
    // itself), the port scene, the region's scrolling, then the town's gameplay time.
    void GameUpdate() override;
    void GameDone() override;
    // The town's dock panel count is published, then: simulation (offline time and money), the
    // port scene shown and activated, its docks restacked, the region (camera, input, scroller),
    // the welcome reward check.
    void Activate(GameCamera* camera, InputTouch* input) override;
    // The region, the port scene (which pays waiting offline money), the simulation (which stores
    // the time the town was left), then the port scene is hidden.
    void Deactivate() override;
    // Around an application pause of the shown town: the simulation marks the pause for the
    // offline earnings; after it the simulation is reactivated and the offline money offered again.
    void GamePaused();
    void GameUnpaused();
    // The town promotion, when the player confirms it: the scene and the economy are rebuilt for
    // the next tier over the promoted record, which is saved.
    void Promote();
    // The welcome reward's screen, unless the town has none or it was claimed; the coal town's
    // claim is followed by the rate-the-app popup.
    void CheckUnlock();

    // The dock panels the port shows for the town: the open docks and the next one, at most all.
    int32_t DockPanelCount() const;

private:
    std::unique_ptr<::SimPort> m_SimPort;
    Engine::WeakRef<::Ostrel::Game::Port> m_Port;
    PortSettings* m_Settings = nullptr;
    TutorialContext m_TutorialData;
    DataTown* m_SaveLoadData = nullptr;
    std::weak_ptr<IPortHost> m_Host;
    // The liveness token of the screens' answers.
    std::shared_ptr<int32_t> m_Alive = std::make_shared<int32_t>(0);
};

} // namespace Ostrel::Game
