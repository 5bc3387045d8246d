/*
 * Ties a port's saved record, its simulation and its optional scene into one region of the game.
 * Prepare builds them in that order, since the simulation reads the record and the scene reads the
 * simulation; the lifecycle calls are then passed on to both. Either part may be absent, so each
 * call checks for it. Promotion rebuilds simulation and scene over the same record, and the
 * welcome reward is answered later through a callback guarded by a liveness token.
 */
#include "Port/Town.h"

#include "Port/Port.h"
#include "Port/PortBuilder.h"
#include "Port/PortHost.h"
#include "Shared/Log.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/Units/SimDock.h"
#include "User/Components/UserWorld.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"

#include <algorithm>

namespace Ostrel::Game
{
namespace
{

// Runs on the port scene, so the scene outlives it.
Engine::Routine RateMeAfterWelcome(const Port& port)
{
    co_yield Shared::WaitFor::Seconds(Town::RATE_ME_DELAY);
    IPortHost::Of(port).ShowRateMePopup();
}

} // namespace

// Constructor and destructor are defined here, not in the header, because the unique_ptr to
// SimPort needs the complete type to destroy it and the header only declares the class.
Town::Town() = default;

Town::~Town() = default;

bool Town::Prepare(const Shared::SettingsID& portID, UserWorld& world, BoosterManager& boosterManager,
                   IArtifactManager& artifactManager, ::Ostrel::Game::Port* port, int32_t portIndex,
                   bool isInitialPort, std::weak_ptr<IPortHost> host)
{
    SetID(portID);
    m_Host = std::move(host);
    GameSettings* settings = GameSettings::Instance();
    m_Settings = settings != nullptr ? settings->Ports->Get(portID) : nullptr;
    // The ID and the host are already set at this point, but without settings there is no record
    // and no simulation, which the null checks in the other methods rely on.
    if (m_Settings == nullptr)
        return false;
    m_SaveLoadData = &world[portID];
    // The docks are sized before the simulation is constructed, because its constructor receives
    // this record.
    m_SaveLoadData->Port.InitDocks(m_Settings->DockCount());
    m_SimPort = std::make_unique<::SimPort>(*m_Settings, boosterManager, artifactManager, portIndex,
                                            *m_SaveLoadData, isInitialPort);
    // A town without a scene is a success: m_Port stays empty and the scene steps are skipped from
    // then on.
    if (port == nullptr)
        return true;
    port->ParentTown = this;
    // Everything the port scene builds reaches the host through it.
    PortHostLink::Attach(port->GetGameObject(), m_Host);
    m_Port = PortBuilder::Initialize(*port, *m_Settings, *m_SimPort, m_TutorialData);
    // Runs after the builder, so that framework components it has added under the port are
    // registered with the region too.
    for (GameFramework* object : port->GetGameObject().GetComponentsInChildren<GameFramework>())
        Register(object);
    // The scene is shown only while the town is.
    port->GetGameObject().SetActive(false);
    return true;
}

bool Town::IsAvailable() const
{
    return m_SaveLoadData != nullptr && m_SaveLoadData->IsAvailable();
}

Engine::Rect Town::GameArea() const
{
    return Port() != nullptr ? Port()->GameArea
                             : Engine::Rect(::Ostrel::Game::Port::PORT_X_POS, 0.0f, 0.0f, 0.0f);
}

// One panel more than the working docks, capped by the docks there are. With 8 docks, 3 of them
// working, it gives min(4, 8) = 4; with all 8 working it gives min(9, 8) = 8. A rebuilding dock
// counts as working.
int32_t Town::DockPanelCount() const
{
    if (!m_SimPort)
        return 0;
    int32_t working = 0;
    for (const std::unique_ptr<SimDock>& dock : m_SimPort->Docks())
        working += dock->IsActiveOrRebuilding() ? 1 : 0;
    return std::min(working + 1, int32_t(m_SimPort->Docks().size()));
}

void Town::GameInit()
{
    if (m_SimPort)
        m_SimPort->GameInit();
    if (Port() != nullptr)
        Port()->GameInit();
    GameRegion::GameInit();
}

void Town::GameStart()
{
    if (m_SimPort)
        m_SimPort->GameStart();
    GameRegion::GameStart();
}

void Town::GameUpdate()
{
    const float deltaTime = Engine::Time::DeltaTime();
    if (m_SimPort)
        m_SimPort->GameUpdate(deltaTime);
    if (Port() != nullptr)
        Port()->GameUpdate(deltaTime);
    GameRegion::GameUpdate();
    // Counts the same frame time that the simulation got, and does so even for a town without a
    // scene.
    if (m_SaveLoadData != nullptr && m_SaveLoadData->Statistics != nullptr)
        m_SaveLoadData->Statistics->GameplayTime.Add(double(deltaTime));
}

// The reverse of GameInit for the first two steps: the scene lets go while the simulation it was
// built on is still initialized.
void Town::GameDone()
{
    if (Port() != nullptr)
        Port()->GameDeinit();
    if (m_SimPort)
        m_SimPort->GameDeinit();
    GameRegion::GameDone();
}

void Town::Activate(GameCamera* camera, InputTouch* input)
{
    if (m_SimPort)
    {
        // Published before the simulation activates, so that it reads this town's docks, not the
        // ones the town shown before left there.
        GameServices::BlackBoard().SetActiveDocksCount(DockPanelCount());
        m_SimPort->OnActivate();
    }
    // The object is made active before the port's own activation runs, and the docks are restacked
    // only after that.
    if (Port() != nullptr)
    {
        Port()->GetGameObject().SetActive(true);
        Port()->OnActivate();
        Port()->ResizeDocks();
    }
    GameRegion::Activate(camera, input);
    // Comes last, so that the reward screen opens over a town that is already shown and running.
    CheckUnlock();
}

void Town::Deactivate()
{
    GameRegion::Deactivate();
    // The waiting offline money is paid before the simulation clears the time it is made of.
    if (Port() != nullptr)
        Port()->OnDeactivate();
    if (m_SimPort)
        m_SimPort->OnDeactivate();
    // Port() is asked again instead of being kept from above, since it reads a weak reference.
    // Hiding comes last, after both sides have handled the leave.
    if (Port() != nullptr)
        Port()->GetGameObject().SetActive(false);
}

void Town::GamePaused()
{
    if (m_SimPort)
        m_SimPort->GamePaused();
}

void Town::GameUnpaused()
{
    if (m_SimPort)
        m_SimPort->GameUnpaused();
    if (Port() != nullptr)
        Port()->GameUnpaused();
}

// Works for a hidden town as well: its scene is still taken down and rebuilt, but not activated.
// Without a simulation, settings or a record nothing happens.
void Town::Promote()
{
    if (!m_SimPort || m_Settings == nullptr || m_SaveLoadData == nullptr)
        return;
    // A shown town's dock panels stand on the docks the simulation is about to rebuild: the port
    // is deactivated around the rebuild (releasing them) and activated again on the new docks.
    const bool shown = Port() != nullptr && Port()->IsActivated();
    if (shown)
        Port()->OnDeactivate();
    // The scene is taken down before the simulation, and both before the record is cleared, so
    // neither is still initialized on the old tier's data.
    if (Port() != nullptr)
        Port()->GameDeinit();
    m_SimPort->Prepromote();
    m_SimPort->GameDeinit();
    m_SaveLoadData->PromoteAndClear();
    // The record is cleared first and its docks sized again after that, both before the simulation
    // is promoted on it, as in Prepare.
    m_SaveLoadData->Port.InitDocks(m_Settings->DockCount());
    m_SimPort->Promote(*m_Settings, *m_SaveLoadData);
    if (Port() != nullptr)
    {
        // The same port instance is initialized again, so m_Port stays as it is.
        PortBuilder::Initialize(*Port(), *m_Settings, *m_SimPort, m_TutorialData);
        Port()->GameInit();
    }
    if (shown && Port() != nullptr)
    {
        // Counted anew after the rebuild, because the number published at Activate belonged to the
        // docks before the promotion. As in Activate, it is set before the port is activated.
        GameServices::BlackBoard().SetActiveDocksCount(DockPanelCount());
        Port()->OnActivate();
        Port()->ResizeDocks();
    }
    m_SaveLoadData->ForceSave();
}

// The reference does not own the host, so it is for use at once, as in CheckUnlock, and not for
// keeping.
IPortHost& Town::Host() const
{
    if (Port() != nullptr)
        return IPortHost::Of(*Port());
    std::shared_ptr<IPortHost> host = m_Host.lock();
    return host != nullptr ? *host : IPortHost::None();
}

// The reward is marked as claimed only in the screen's answer, not when the screen opens. If the
// game ends before the answer, the next Activate offers the reward again.
void Town::CheckUnlock()
{
    if (m_Settings == nullptr || m_SaveLoadData == nullptr || m_Settings->WelcomeReward.Amount().IsZero())
        return;
    if (m_SaveLoadData->UnlockRewardClaimed)
        return;
    const bool coalTown = ID() == PortSettings::KABANA;
    // The screen answers later: the town is checked to be alive first.
    Host().OpenTownUnlockedScreen(ID(),
                                  [this, alive = std::weak_ptr<int32_t>(m_Alive), coalTown]
                                  {
                                      if (alive.expired())
                                          return;
                                      m_SaveLoadData->UnlockRewardClaimed = true;
                                      m_SaveLoadData->ForceSave();
                                      // The player may have left the town before answering. The
                                      // claim is saved in that case too, but the popup's routine
                                      // starts only on a port that is still shown.
                                      if (coalTown && Port() != nullptr &&
                                          Port()->GetGameObject().ActiveInHierarchy())
                                          Port()->StartCoroutine(RateMeAfterWelcome(*Port()));
                                  });
}

} // namespace Ostrel::Game
