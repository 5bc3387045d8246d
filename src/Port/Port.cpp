#include "Port/Port.h"

#include "Port/Docks/DockVisual.h"
#include "Port/PortBuilder.h"
#include "Port/PortHost.h"
#include "Port/PortPanels.h"
#include "Port/PortSpawners.h"
#include "Port/Units/ProductionVisual.h"
#include "Port/Units/StableVisual.h"
#include "Shared/Log.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "Utils/GlobalResourceCache.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{
namespace
{

const CommoditySettings* FindCommodity(const Shared::SettingsID& id)
{
    GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->Commodities || !Shared::SettingsIDExtensions::HasValue(id))
        return nullptr;
    return settings->Commodities->Get(id);
}

const GenericSettings* Generic()
{
    GameSettings* settings = GameSettings::Instance();
    return settings != nullptr ? settings->Generic.get() : nullptr;
}

// The first panel of a kind on the object or its active children.
PortPanel* FindPanel(const Engine::GameObject& root, PortPanel::Kind kind)
{
    for (PortPanel* panel : root.GetComponentsInChildren<PortPanel>())
    {
        if (panel->PanelKind() == kind)
            return panel;
    }
    return nullptr;
}

} // namespace

Port::Port()
{
    m_DockUI.reserve(DOCK_UI_CAPACITY);
    m_SceneRaycasters.reserve(SCENE_RAYCASTER_CAPACITY);
}

Port::Port(const Port& other) : Component(other), m_DockUITemplateName(other.m_DockUITemplateName)
{
    m_DockUI.reserve(DOCK_UI_CAPACITY);
    m_SceneRaycasters.reserve(SCENE_RAYCASTER_CAPACITY);
}

// The town's economy may already be gone when the scene object goes (the town is dropped at quit,
// the scene later): the destructor leaves it alone, and the subscription checks that the port lives.
Port::~Port() = default;

// ---- assembly --------------------------------------------------------------------------------

Town::TutorialContext Port::Initialize(PortSettings& settings, ::SimPort& simPort,
                                       Engine::Vector2 baseObjectOffset, Engine::Vector2 baseObjectSize,
                                       std::vector<DockVisual*> docks)
{
    m_PortSettings = &settings;
    m_SimPort = &simPort;
    PrimaryCommodity = FindCommodity(settings.PrimaryCommodity);
    SecondaryCommodity = FindCommodity(settings.SecondaryCommodity);
    DockVisuals = std::move(docks);
    m_GameAreaXOffset = baseObjectOffset.x;

    std::tie(m_MinCargo, m_MaxCargo) = ComputeMinMaxCargoPort(settings);
    std::tie(m_MinDockCargo, m_MaxDockCargo) = ComputeMinMaxCargoDock(settings, simPort.TownTier());

    Engine::GameObject& root = GetGameObject();
    m_ChestVisualSpawner = root.GetComponentInChildren<ChestVisualSpawner>();
    m_ChestSpawnerUI = nullptr;
    if (m_ChestVisualSpawner != nullptr)
    {
        m_ChestVisualSpawner->Initialize(simPort, *this, DockVisuals);
        m_ChestSpawnerUI = FindPanel(m_ChestVisualSpawner->GetGameObject(), PortPanel::Kind::ChestButtons);
        // The chests feature puts its buttons under the spawner the first time the port is bound.
        if (m_ChestSpawnerUI == nullptr)
            m_ChestSpawnerUI = IPortHost::Of(*this).BuildChestButtons(m_ChestVisualSpawner->GetTransform());
        if (m_ChestSpawnerUI != nullptr)
            m_ChestSpawnerUI->Bind({.SimPort = &simPort, .ChestSpawner = m_ChestVisualSpawner});
    }
    m_BirdSpawner = root.GetComponentInChildren<BirdSpawner>();
    if (m_BirdSpawner != nullptr)
        m_BirdSpawner->Initialize(ParentTown);
    m_AquaAnimalSpawner = root.GetComponentInChildren<AquaAnimalSpawner>();
    if (m_AquaAnimalSpawner != nullptr)
        m_AquaAnimalSpawner->Initialize(ParentTown, settings.AquaAnimalPrefab);
    m_PromoteUI = FindPanel(root, PortPanel::Kind::Promote);
    if (m_PromoteUI != nullptr)
        m_PromoteUI->Bind({.Town = ParentTown});

    m_ProductionVisual = root.GetComponentInChildren<ProductionVisual>();
    if (m_ProductionVisual != nullptr)
    {
        m_ProductionVisual->SimUnit = &simPort.Production();
        m_ProductionVisual->SimPort = &simPort;
        m_ProductionVisual->Port = this;
        m_ProductionVisual->Initialize(settings);
        m_ProductionVisual->InitCargo(
            m_MinCargo, (m_MaxCargo + m_MinCargo) * LargeNumber(0.5 * double(simPort.Docks().size())),
            settings.MaxVisualCargoStages);
    }
    m_ProductionUI = FindPanel(root, PortPanel::Kind::Production);
    m_ProductionRaycaster = nullptr;
    if (m_ProductionUI != nullptr)
    {
        m_ProductionUI->Bind({.SimPort = &simPort, .Port = this, .Production = m_ProductionVisual});
        m_ProductionRaycaster = m_ProductionUI->Raycaster();
    }
    m_StableVisual = root.GetComponentInChildren<StableVisual>();
    if (m_StableVisual != nullptr)
    {
        m_StableVisual->SimUnit = &simPort.Stable();
        m_StableVisual->SimPort = &simPort;
        m_StableVisual->Initialize(settings);
    }
    m_StableUI = FindPanel(root, PortPanel::Kind::Stable);
    m_StableRaycaster = nullptr;
    if (m_StableUI != nullptr)
    {
        m_StableUI->Bind({.SimPort = &simPort,
                          .Port = this,
                          .Stable = m_StableVisual,
                          .CargoVisualPos = m_ProductionVisual != nullptr ? m_ProductionVisual->CargoPos()
                                                                          : Engine::Vector3(),
                          .ProductionCargoInfo = m_ProductionUI});
        m_StableRaycaster = m_StableUI->Raycaster();
    }

    m_ActiveDocksNum = 0;
    const size_t count = std::min(simPort.Docks().size(), DockVisuals.size());
    for (size_t i = 0; i < count; ++i)
    {
        SimDock& dock = *simPort.Docks()[i];
        DockVisual& visual = *DockVisuals[i];
        visual.Initialize(PortBuilder::VisualDockSetting(settings, i), settings.DockWorkerPrefabs, simPort,
                          *this, dock);
        visual.SetMinMaxPortCargo(m_MinDockCargo, m_MaxDockCargo, settings.MaxVisualCargoStages);
        if (dock.IsActiveOrRebuilding())
            ++m_ActiveDocksNum;
    }
    if (m_StableVisual != nullptr)
        m_StableVisual->SetDocks(DockVisuals, m_ActiveDocksNum);

    m_IsActivated = false;
    BaseObjectOffset = baseObjectOffset;
    BaseObjectSize = {baseObjectSize.x, baseObjectSize.y, 0.0f};
    m_TutorialData = {.SimPort = &simPort,
                      .Port = this,
                      .ProductionVisual = m_ProductionVisual,
                      .ProductionUI = m_ProductionUI,
                      .StableVisual = m_StableVisual,
                      .StableUI = m_StableUI,
                      .DockVisuals = &DockVisuals,
                      .DockUI = nullptr,
                      .ChestVisualSpawner = m_ChestVisualSpawner,
                      .ChestSpawnerUI = m_ChestSpawnerUI};
    return m_TutorialData;
}

std::pair<LargeNumber, LargeNumber> Port::ComputeMinMaxCargoPort(const PortSettings& settings) const
{
    auto& ports = const_cast<PortSettings&>(settings);
    const int32_t tier = m_SimPort != nullptr ? m_SimPort->TownTier() : 0;
    const auto docks = int32_t(DockVisuals.size());
    const std::shared_ptr<ProductionSetup> production = ports.ProductionSetup(tier);
    const std::shared_ptr<ProductionSetup> stable = ports.StableSetup(tier);
    const std::shared_ptr<ProductionSetup> dockSetup = ports.DocksSetup(tier);
    LargeNumber largest;
    if (production)
        largest = SimUtils::ComputeProductionSimData(*production, production->MaxLevel()).ValuePerSec;
    if (stable)
        largest =
            std::max(largest, SimUtils::ComputeStableSimData(*stable, stable->MaxLevel(), docks).ValuePerSec);
    if (dockSetup)
    {
        LargeNumber sum;
        for (int32_t i = 0; i < docks; ++i)
            sum += SimUtils::ComputeDockSimData(*dockSetup, dockSetup->MaxLevel(), i).ValuePerSec;
        largest = std::max(largest, sum);
    }
    return {LargeNumber(0), largest * LargeNumber(CARGO_RANGE_SECONDS)};
}

std::pair<LargeNumber, LargeNumber> Port::ComputeMinMaxCargoDock(const PortSettings& settings,
                                                                 int32_t townTier) const
{
    const std::shared_ptr<ProductionSetup> dockSetup =
        const_cast<PortSettings&>(settings).DocksSetup(townTier);
    if (!dockSetup)
        return {LargeNumber(0), LargeNumber(0)};
    const SimData data =
        SimUtils::ComputeDockSimData(*dockSetup, dockSetup->MaxLevel(), settings.DockCount() - 1);
    return {LargeNumber(0), data.ValuePerSec * LargeNumber(CARGO_RANGE_SECONDS)};
}

// ---- layout ----------------------------------------------------------------------------------

int32_t Port::CountActiveDocks() const
{
    if (m_SimPort == nullptr)
        return 0;
    int32_t count = 0;
    for (const std::unique_ptr<SimDock>& dock : m_SimPort->Docks())
        count += dock->IsActiveOrRebuilding() ? 1 : 0;
    return count;
}

void Port::ResizeDocks()
{
    const int32_t count = CountActiveDocks();
    PortBuilder::RebuildDocks(*this);
    m_ActiveDocksNum = -1;
    ActiveDocksCountChanged(count);
    if (m_ChestVisualSpawner != nullptr)
        m_ChestVisualSpawner->OnDocksResized();
}

void Port::ActiveDocksCountChanged(int32_t activeDocks)
{
    if (activeDocks == m_ActiveDocksNum)
        return;
    m_ActiveDocksNum = activeDocks;
    if (m_StableVisual != nullptr)
        m_StableVisual->ActiveDocksCountChanged(activeDocks);
    RecomputeGameArea(activeDocks);
    if (m_IsActivated)
        AddMissingDockUI();
}

void Port::RecomputeGameArea(int32_t activeDocks)
{
    const size_t simulated = m_SimPort != nullptr ? m_SimPort->Docks().size() : 0;
    const size_t counted = std::min({simulated, size_t(std::max(activeDocks + 1, 0)), DockVisuals.size()});
    float height = BaseObjectSize.y + DOCK_END_SIZE_Y;
    for (size_t i = 0; i < counted; ++i)
        height += DockVisuals[i]->GetSize(DockVisuals[i]->DockSetup).first.y;
    GameArea = {m_GameAreaXOffset - 0.5f * BaseObjectSize.x + PORT_X_POS,
                BaseObjectOffset.y + 0.5f * BaseObjectSize.y - height, BaseObjectSize.x, height};
    if (ParentTown != nullptr)
        ParentTown->RecomputeGameArea();
}

Engine::Vector3 Port::LastDockPos() const
{
    if (m_SimPort != nullptr)
    {
        const size_t count = std::min(m_SimPort->Docks().size(), DockVisuals.size());
        for (size_t i = count; i > 0; --i)
        {
            if (m_SimPort->Docks()[i - 1]->IsActiveOrRebuilding())
            {
                const Engine::Vector3 position = DockVisuals[i - 1]->GetTransform().Position();
                return {position.x, position.y - DOCK_END_SIZE_Y, position.z};
            }
        }
    }
    return ProductionPos();
}

Engine::Vector3 Port::ProductionPos() const
{
    return m_ProductionVisual != nullptr ? m_ProductionVisual->GetTransform().Position()
                                         : Engine::Vector3(PORT_X_POS, 0.0f, 0.0f);
}

bool Port::LowProductionWarning() const
{
    if (m_ProductionVisual != nullptr && m_ProductionVisual->SimUnit != nullptr &&
        m_ProductionVisual->SimUnit->Level() < m_ProductionVisual->UnitRecommendedLevel)
        return true;
    return m_StableVisual != nullptr && m_StableVisual->LowProductionWarning;
}

bool Port::AnyGlobalBoosterActive() const
{
    return m_SimPort != nullptr && !m_SimPort->ActiveGlobalBoosters().empty();
}

// ---- lifecycle -------------------------------------------------------------------------------

void Port::Subscribe()
{
    Unsubscribe();
    if (m_SimPort != nullptr)
        m_DockCountSubscription = m_SimPort->OnDockCountChanged.Subscribe(
            [this, alive = std::weak_ptr<int32_t>(m_Alive)](int32_t activeDocks)
            {
                if (!alive.expired())
                    ActiveDocksCountChanged(activeDocks);
            });
}

void Port::Unsubscribe()
{
    if (m_SimPort != nullptr && m_DockCountSubscription != 0)
        m_SimPort->OnDockCountChanged.Unsubscribe(m_DockCountSubscription);
    m_DockCountSubscription = 0;
}

void Port::GameInit()
{
    m_OfflineMoneyAfterGameStart = true;
    Subscribe();
    if (m_ProductionVisual != nullptr)
        m_ProductionVisual->GameInit();
    if (m_StableVisual != nullptr)
        m_StableVisual->GameInit();
    for (DockVisual* dock : DockVisuals)
        dock->GameInit();
    for (PortPanel* panel : {m_PromoteUI, m_ProductionUI, m_StableUI, m_ChestSpawnerUI})
    {
        if (panel != nullptr)
            panel->GameInit();
    }
}

void Port::GameDeinit()
{
    Unsubscribe();
    // No panel outlives the docks it stands on.
    DeinitDockUI();
    for (PortPanel* panel : {m_ProductionUI, m_StableUI, m_PromoteUI, m_ChestSpawnerUI})
    {
        if (panel != nullptr)
            panel->GameDeinit();
    }
    if (m_ProductionVisual != nullptr)
        m_ProductionVisual->GameDeinit();
    if (m_StableVisual != nullptr)
        m_StableVisual->GameDeinit();
    if (DockVisuals.empty())
        return;
    for (DockVisual* dock : DockVisuals)
        dock->GameDeinit();
    Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache();
    for (DockVisual* dock : DockVisuals)
    {
        if (cache != nullptr)
            cache->Return(&dock->GetGameObject());
    }
    DockVisuals.clear();
}

void Port::OnActivate()
{
    m_IsActivated = true;
    if (m_StableVisual != nullptr)
        m_StableVisual->OnActivate();
    for (DockVisual* dock : DockVisuals)
        dock->OnActivate();
    for (PortPanel* panel : {m_PromoteUI, m_ProductionUI, m_StableUI, m_ChestSpawnerUI})
    {
        if (panel != nullptr)
            panel->OnActivate();
    }
    InitDockUI();
    if (m_BirdSpawner != nullptr)
        m_BirdSpawner->OnActivate();
    if (m_AquaAnimalSpawner != nullptr)
        m_AquaAnimalSpawner->OnActivate();
    UpdateBlackboard(true);
    StartCoroutine(GameStartRoutine());
}

void Port::OnDeactivate()
{
    m_IsActivated = false;
    // Whatever offline money was not taken is paid now, at the base amount.
    if (m_SimPort != nullptr)
        m_SimPort->ClaimOfflineMoney(false, false);
    StopAllCoroutines();
    if (m_BirdSpawner != nullptr)
        m_BirdSpawner->OnDeactivate();
    if (m_AquaAnimalSpawner != nullptr)
        m_AquaAnimalSpawner->OnDeactivate();
    DeinitDockUI();
    if (m_PromoteUI != nullptr)
        m_PromoteUI->StopAllCoroutines();
    for (PortPanel* panel : {m_ProductionUI, m_StableUI})
    {
        if (panel != nullptr)
            panel->OnDeactivate();
    }
    if (m_ProductionVisual != nullptr)
        m_ProductionVisual->OnDeactivate();
    if (m_StableVisual != nullptr)
        m_StableVisual->OnDeactivate();
    for (DockVisual* dock : DockVisuals)
        dock->OnDeactivate();
}

void Port::GameUpdate(float deltaTime)
{
    UpdateBlackboard(false);
    if (m_BirdSpawner != nullptr)
        m_BirdSpawner->GameUpdate(deltaTime);
    if (m_AquaAnimalSpawner != nullptr)
        m_AquaAnimalSpawner->GameUpdate(deltaTime);
    if (m_ProductionVisual != nullptr)
        m_ProductionVisual->GameUpdate(deltaTime, deltaTime);
    if (m_StableVisual != nullptr)
        m_StableVisual->GameUpdate(deltaTime, deltaTime);
    // Docks without a panel are not updated. A dock may restack the docks (and add a panel).
    for (size_t i = 0; i < m_DockUI.size() && i < DockVisuals.size(); ++i)
        DockVisuals[i]->GameUpdate(deltaTime, deltaTime);
    if (m_ProductionUI != nullptr)
        m_ProductionUI->GameUpdate(deltaTime);
    if (m_StableUI != nullptr)
        m_StableUI->GameUpdate(deltaTime);
    if (m_ChestSpawnerUI != nullptr)
        m_ChestSpawnerUI->GameUpdate(deltaTime);
    for (size_t i = 0; i < m_DockUI.size(); ++i)
        m_DockUI[i]->GameUpdate(deltaTime);
}

void Port::GameUnpaused()
{
    m_OfflineMoneyAfterGameStart = true;
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(GameStartRoutine());
}

// ---- dock panels -----------------------------------------------------------------------------

void Port::InitDockUI()
{
    m_DockUI.clear();
    m_SceneRaycasters.clear();
    for (Engine::BaseRaycaster* raycaster : {m_ProductionRaycaster, m_StableRaycaster})
    {
        if (raycaster != nullptr)
            m_SceneRaycasters.push_back(raycaster);
    }
    AddMissingDockUI();
    if (ParentTown != nullptr)
        ParentTown->RegisterSceneRaycasters(&m_SceneRaycasters);
    m_TutorialData.DockUI = &m_DockUI;
}

void Port::AddMissingDockUI()
{
    if (m_SimPort == nullptr)
        return;
    const size_t docks = std::min(m_SimPort->Docks().size(), DockVisuals.size());
    const size_t target = std::min(size_t(std::max(m_ActiveDocksNum + 1, 0)), docks);
    Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache();
    for (size_t i = m_DockUI.size(); i < target; ++i)
    {
        Engine::GameObject* object = cache != nullptr ? cache->Get(m_DockUITemplateName) : nullptr;
        DockPanel* panel = object != nullptr ? object->GetComponent<DockPanel>() : nullptr;
        if (panel == nullptr)
        {
            if (cache != nullptr)
                cache->Return(object);
            Shared::Log::ErrorAlways(std::string_view("Port: the dock panel template \"" +
                                                      m_DockUITemplateName + "\" gives no dock panel"));
            return;
        }
        DockVisual& visual = *DockVisuals[i];
        object->GetTransform().SetParent(&visual.GetTransform());
        object->GetTransform().SetPosition(visual.DockUIPos());
        panel->Initialize(*m_SimPort, *this, *m_SimPort->Docks()[i],
                          i > 0 ? m_SimPort->Docks()[i - 1].get() : nullptr, visual);
        panel->FixedUpgradeButtonXPos =
            m_StableUI != nullptr ? m_StableUI->UpgradeButtonTransform() : nullptr;
        panel->Activate();
        m_DockUI.push_back(panel);
        if (Engine::BaseRaycaster* raycaster = panel->Raycaster())
            m_SceneRaycasters.push_back(raycaster);
    }
}

void Port::DeinitDockUI()
{
    Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache();
    for (DockPanel* panel : m_DockUI)
    {
        panel->Deactivate();
        if (cache != nullptr)
            cache->Return(&panel->GetGameObject());
    }
    m_DockUI.clear();
}

void Port::UpdateBlackboard(bool onActivate)
{
    GameBlackBoard& board = GameServices::BlackBoard();
    if (onActivate)
        board.ClearDocksVisibility(DockVisuals.size());
    std::vector<bool>& visibility = board.DocksVisibility();
    for (size_t i = std::min(m_DockUI.size(), visibility.size()); i > 0; --i)
        visibility[i - 1] = m_DockUI[i - 1]->CanvasIsVisible();
    board.SetActiveDocksCount(int32_t(m_DockUI.size()));
}

// ---- offline money ---------------------------------------------------------------------------

Engine::Routine Port::GameStartRoutine()
{
    co_yield Shared::WaitFor::EndOfFrame();
    // The offer waits for the player to close every screen.
    while (IPortHost::Of(*this).IsScreenOpen())
        co_yield Shared::WaitFor::EndOfFrame();
    const GenericSettings* generic = Generic();
    if (m_SimPort != nullptr && generic != nullptr)
    {
        const double offlineTime = m_SimPort->OfflineTime();
        if (offlineTime >= generic->OfflineMoneyMinSeconds && !m_SimPort->WaitingOfflineMoney().IsZero())
        {
            // Until the offline-money screen exists, long absences are paid as short ones are.
            if (offlineTime >= generic->OfflineMoneyMinAdsSeconds &&
                IPortHost::Of(*this).HasOfflineMoneyScreen())
                IPortHost::Of(*this).OpenOfflineMoneyScreen(
                    {.Port = m_SimPort,
                     .OfflineTime = m_SimPort->OfflineTimeUncapped(),
                     .MaxOfflineTime = generic->OfflineMoneyMaxSeconds(),
                     .ShowAdOption = true,
                     .IsBonusAfterGameStart = m_OfflineMoneyAfterGameStart});
            else
                StartCoroutine(OfflineMoneyClaim());
        }
    }
    m_OfflineMoneyAfterGameStart = false;
}

Engine::Routine Port::OfflineMoneyClaim()
{
    co_yield Shared::WaitFor::Seconds(OFFLINE_CLAIM_WAIT);
    const GenericSettings* generic = Generic();
    if (m_SimPort == nullptr || generic == nullptr)
        co_return;
    const LargeNumber money = m_SimPort->WaitingOfflineMoney();
    const double maxSeconds = generic->OfflineMoneyMaxSeconds();
    const float share =
        maxSeconds > 0.0 ? std::clamp(float(m_SimPort->OfflineTime() / maxSeconds), 0.0f, 1.0f) : 1.0f;
    const auto coins = int32_t(std::nearbyint(share * float(OFFLINE_COINS_EXTRA))) + OFFLINE_COINS_BASE;
    const bool soft = m_SimPort->ProducedCurrency() == E_Currency::Soft;
    IPortHost::Of(*this).ShowFlyingText(
        soft ? IPortHost::FlyoverType::OnlineBonus : IPortHost::FlyoverType::OnlineCoalBonus, 0,
        GuiStringBuilder::Get("+{0}", money, true, false), Engine::Color::White(), 1.0f);
    co_yield Shared::WaitFor::Seconds(OFFLINE_COINS_WAIT);
    IPortHost::Of(*this).ShowFlyingSprites(soft ? IPortHost::FlyoverType::MultiSoftCurrency
                                                : IPortHost::FlyoverType::MultiCoalCurrency,
                                           1, coins, OFFLINE_COINS_SCATTER, OFFLINE_COINS_DELAY);
    m_SimPort->ClaimOfflineMoney(false, false);
}

} // namespace Ostrel::Game
