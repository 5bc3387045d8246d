#pragma once

#include "Port/GameRegion.h"
#include "Simulation/Services/ITown.h"

#include <cstdint>
#include <memory>

class BoosterManager;
class PortSettings;
class SimPort;

namespace Ostrel::Game
{

class DataTown;
class IArtifactManager;
class UserWorld;

// The region of one port: it owns the town's economy (SimPort) and keeps its lifecycle: the
// simulation runs before the registry's objects, and the town's gameplay time is counted while it
// is shown. Only the shown town runs; the time it misses is paid as offline earnings when it is
// shown again.
//
// Until the port scene shows the docks, the town tells the simulation which docks it has panels
// for (the working docks and the next one) and treats the first VISIBLE_DOCKS of them as on screen,
// as the top of the port is on a portrait screen. Main thread only.
class Town final : public GameRegion, public ITown
{
public:
    // Docks that count as on screen while the town is shown.
    static constexpr int32_t VISIBLE_DOCKS = 6;

    Town();
    ~Town() override;

    // Builds the town's economy from the settings of the port, its record in the player's world
    // (its docks sized to the settings' count) and the managers shared by all towns; the world and
    // the managers must outlive the town. portIndex is the port's 1-based place in the game's port
    // list. False, with nothing built, when the port has no settings.
    bool Prepare(const Shared::SettingsID& portID, UserWorld& world, BoosterManager& boosterManager,
                 IArtifactManager& artifactManager, int32_t portIndex, bool isInitialPort);

    // The settings and the simulation; the simulation is nullptr until Prepare succeeded.
    PortSettings* Settings() const { return m_Settings; }
    ::SimPort* SimPort() const override { return m_SimPort.get(); }
    DataTown* SaveLoadData() const { return m_SaveLoadData; }
    // The player has opened the town (its saved level is above 0).
    bool IsAvailable() const;

    // No port scene yet: an empty area at the port's place.
    Engine::Rect GameArea() const override;
    void GameInit() override;
    void GameStart() override;
    // One frame: the simulation with the scaled frame time (it applies the booster time scale
    // itself), the registry, then the town's gameplay time.
    void GameUpdate() override;
    void GameDone() override;
    // The simulation first (its offline time and money), then the registry; then the welcome
    // reward check.
    void Activate(GameCamera* camera, InputTouch* input) override;
    // The registry first, then the simulation, which stores the time the town was left.
    void Deactivate() override;
    // Around an application pause of the shown town: the simulation marks the pause for the
    // offline earnings and is reactivated after it.
    void GamePaused();
    void GameUnpaused();
    // The welcome reward is offered by its screen once screens exist; until then it stays
    // unclaimed and is offered again at the next activation.
    void CheckUnlock() {}

private:
    // The docks the simulation updates and which of them are on screen.
    void PublishDocks(int32_t activeDocks);

    std::unique_ptr<::SimPort> m_SimPort;
    PortSettings* m_Settings = nullptr;
    DataTown* m_SaveLoadData = nullptr;
    int32_t m_DockCountChanged = 0;
};

} // namespace Ostrel::Game
