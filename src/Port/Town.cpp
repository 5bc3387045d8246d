#include "Port/Town.h"

#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/Units/SimDock.h"
#include "User/UserWorld.h"
#include "engine/Core/Time.h"

#include <algorithm>

namespace Ostrel::Game
{

Town::Town() = default;

Town::~Town()
{
    if (m_SimPort && m_DockCountChanged != 0)
        m_SimPort->OnDockCountChanged.Unsubscribe(m_DockCountChanged);
}

bool Town::Prepare(const Shared::SettingsID& portID, UserWorld& world, BoosterManager& boosterManager,
                   IArtifactManager& artifactManager, int32_t portIndex, bool isInitialPort)
{
    SetID(portID);
    GameSettings* settings = GameSettings::Instance();
    m_Settings = settings != nullptr ? settings->Ports->Get(portID) : nullptr;
    if (m_Settings == nullptr)
        return false;
    m_SaveLoadData = &world[portID];
    m_SaveLoadData->Port.InitDocks(m_Settings->DockCount());
    m_SimPort = std::make_unique<::SimPort>(*m_Settings, boosterManager, artifactManager, portIndex,
                                            *m_SaveLoadData, isInitialPort);
    m_DockCountChanged =
        m_SimPort->OnDockCountChanged.Subscribe([this](int32_t activeDocks) { PublishDocks(activeDocks); });
    return true;
}

bool Town::IsAvailable() const
{
    return m_SaveLoadData != nullptr && m_SaveLoadData->IsAvailable();
}

Engine::Rect Town::GameArea() const
{
    return {};
}

void Town::GameInit()
{
    if (m_SimPort)
        m_SimPort->GameInit();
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
    GameRegion::GameUpdate();
    if (m_SaveLoadData != nullptr && m_SaveLoadData->Statistics != nullptr)
        m_SaveLoadData->Statistics->GameplayTime.Add(double(deltaTime));
}

void Town::GameDone()
{
    if (m_SimPort)
        m_SimPort->GameDeinit();
    GameRegion::GameDone();
}

void Town::Activate(GameCamera* camera, InputTouch* input)
{
    if (m_SimPort)
    {
        int32_t working = 0;
        for (const std::unique_ptr<SimDock>& dock : m_SimPort->Docks())
            working += dock->IsActiveOrRebuilding() ? 1 : 0;
        // Published before the simulation activates, so that it reads this town's docks, not the
        // ones of the town shown before.
        PublishDocks(working);
        m_SimPort->OnActivate();
    }
    GameRegion::Activate(camera, input);
    CheckUnlock();
}

void Town::Deactivate()
{
    GameRegion::Deactivate();
    if (m_SimPort)
        m_SimPort->OnDeactivate();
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
}

void Town::PublishDocks(int32_t activeDocks)
{
    if (!m_SimPort)
        return;
    const auto docks = int32_t(m_SimPort->Docks().size());
    const int32_t panels = std::clamp(activeDocks + 1, 0, docks);
    GameBlackBoard& board = GameServices::BlackBoard();
    board.ClearDocksVisibility(size_t(docks));
    std::vector<bool>& visibility = board.DocksVisibility();
    for (int32_t i = 0; i < std::min(panels, VISIBLE_DOCKS); ++i)
        visibility[size_t(i)] = true;
    board.SetActiveDocksCount(panels);
}

} // namespace Ostrel::Game
