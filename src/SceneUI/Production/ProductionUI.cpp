#include "SceneUI/Production/ProductionUI.h"

#include "Port/BaseVisual.h"
#include "Port/Port.h"
#include "SceneUI/Production/ProductionRules.h"
#include "SceneUI/Production/UnitPanelParts.h"
#include "SceneUI/Production/UnitVisuals.h"
#include "SceneUI/Widgets/SceneBubbles.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUI/Widgets/SceneCargo.h"
#include "Shared/LocalizedText.h"
#include "Shared/TextDatabase.h"
#include "Shared/WaitFor.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Units/SimProduction.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Units/GuiUnitServices.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenProduction.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace Ostrel::Game
{
namespace
{

Sprite PrimarySprite(const Port* port)
{
    return port != nullptr && port->PrimaryCommodity != nullptr ? port->PrimaryCommodity->Sprite().Small()
                                                                : Sprite{};
}

} // namespace

ProductionUI::ProductionUI() : PortPanel(Kind::Production) {}

ProductionUI::ProductionUI(const ProductionUI& other)
    : PortPanel(other), m_AdBoostIndicator(other.m_AdBoostIndicator), m_Captain(other.m_Captain),
      m_Upgrade(other.m_Upgrade), m_GoWorkers(other.m_GoWorkers), m_CargoInfo(other.m_CargoInfo),
      m_BoostButton(other.m_BoostButton), m_AutomatedInfo(other.m_AutomatedInfo),
      m_LowProductionWarning(other.m_LowProductionWarning), m_LowProductionText(other.m_LowProductionText)
{
}

ProductionUI::~ProductionUI()
{
    if (m_LanguageHandle != 0)
        Shared::TextDatabase::RemoveLanguageChanged(m_LanguageHandle);
}

void ProductionUI::OnCloned(const Engine::CloneMap& map)
{
    m_AdBoostIndicator = map.Map(m_AdBoostIndicator);
    m_Captain = map.Map(m_Captain);
    m_Upgrade = map.Map(m_Upgrade);
    m_GoWorkers = map.Map(m_GoWorkers);
    m_CargoInfo = map.Map(m_CargoInfo);
    m_BoostButton = map.Map(m_BoostButton);
    m_AutomatedInfo = map.Map(m_AutomatedInfo);
    m_LowProductionWarning = map.Map(m_LowProductionWarning);
    m_LowProductionText = map.Map(m_LowProductionText);
}

void ProductionUI::SetUpgradeOpener(UpgradeOpener opener)
{
    s_UpgradeOpener = std::move(opener);
}

void ProductionUI::SetHelp(std::unique_ptr<LowProductionHelp> help)
{
    m_Help = help ? std::move(help) : std::make_unique<LowProductionHelp>();
}

::SimProduction* ProductionUI::SimProduction() const
{
    return Bound().SimPort != nullptr ? &Bound().SimPort->Production() : nullptr;
}

Engine::Transform* ProductionUI::SendButtonTransform() const
{
    return m_GoWorkers != nullptr ? &m_GoWorkers->Transform() : nullptr;
}

Engine::Transform* ProductionUI::BoostButtonTransform() const
{
    return m_BoostButton != nullptr ? &m_BoostButton->Transform() : nullptr;
}

Engine::Transform* ProductionUI::UpgradeButtonTransform() const
{
    return m_Upgrade != nullptr ? &m_Upgrade->Transform() : nullptr;
}

bool ProductionUI::WarningShown() const
{
    return m_LowProductionWarning != nullptr && m_LowProductionWarning->ActiveSelf();
}

// ---- lifecycle -------------------------------------------------------------------------------

void ProductionUI::GameInit()
{
    ::SimProduction* production = SimProduction();
    const BaseVisual* visual = UnitVisuals::AsBase(Bound().Production);
    m_Captain->Init();
    m_Upgrade->Init(visual != nullptr ? visual->NameID : 0,
                    GameServices::Unlocks().ProductionUpgradeUnlocked());
    if (m_UpgradeHandle == 0)
        m_UpgradeHandle = m_Upgrade->AddListener(std::function<void()>([this] { OnUpgradeClicked(); }));
    if (m_GoWorkersHandle == 0)
        m_GoWorkersHandle = m_GoWorkers->AddListener(std::function<void()>([this] { GoWorkers(); }));
    if (m_BoostHandle == 0)
        m_BoostHandle = m_BoostButton->AddListener(std::function<void()>([this] { OnBoost(); }));
    m_GoWorkers->Show(false);
    m_BoostButton->Show(false);
    const Sprite commodity = PrimarySprite(Bound().Port);
    m_GoWorkers->InitImage(commodity);
    m_CargoInfo->InitImage(commodity);
    m_CargoInfo->Init();
    const Booster* booster = production != nullptr ? production->AdsLowProductionBooster() : nullptr;
    if (m_AdBoostIndicator != nullptr && booster != nullptr)
        m_AdBoostIndicator->SetText(booster->ValueText());
    if (m_LanguageHandle == 0)
        m_LanguageHandle = Shared::TextDatabase::AddLanguageChanged(
            [this]
            {
                if (m_LowProductionText != nullptr)
                    m_LowProductionText->SetText(LowProductionRules::WarningText(m_RecommendedLevel));
            });
}

void ProductionUI::GameDeinit()
{
    if (m_LanguageHandle != 0)
        Shared::TextDatabase::RemoveLanguageChanged(m_LanguageHandle);
    m_LanguageHandle = 0;
    if (m_UpgradeHandle != 0)
        m_Upgrade->RemoveListener(m_UpgradeHandle);
    if (m_GoWorkersHandle != 0)
        m_GoWorkers->RemoveListener(m_GoWorkersHandle);
    if (m_BoostHandle != 0)
        m_BoostButton->RemoveListener(m_BoostHandle);
    m_UpgradeHandle = m_GoWorkersHandle = m_BoostHandle = 0;
    m_Upgrade->DeInit();
}

void ProductionUI::OnActivate()
{
    ::SimProduction* production = SimProduction();
    if (production != nullptr)
        m_Upgrade->SetLevel(production->Level(), production->MaxLevel());
    m_Upgrade->ShowLevelUpReady(false, false);
    m_CargoInfo->Show(true);
    ::SceneUI::SetActive(m_LowProductionWarning, false);
    m_RecommendedLevel = -1;
    StartCoroutine(CheckRoutine());
    StartCoroutine(RefreshRoutine());
}

void ProductionUI::OnDeactivate()
{
    StopAllCoroutines();
    m_AutomatedInfoRoutine = {};
    m_AutomatedInfoPending = false;
}

// ---- routines --------------------------------------------------------------------------------

Engine::Routine ProductionUI::CheckRoutine()
{
    co_yield Shared::WaitFor::Seconds(LowProductionRules::CHECK_DELAY);
    while (true)
    {
        CheckLowProduction();
        co_yield Shared::WaitFor::Seconds(ProductionRules::CHECK_INTERVAL);
    }
}

Engine::Routine ProductionUI::RefreshRoutine()
{
    Refresh(true);
    while (true)
    {
        co_yield Shared::WaitFor::Seconds(ProductionRules::REFRESH_INTERVAL);
        Refresh(false);
    }
}

Engine::Routine ProductionUI::AutomatedInfoRoutine()
{
    while (UnitPanelParts::AnyScreenOpen())
        co_yield Shared::WaitFor::EndOfFrame();
    ::SimProduction* production = SimProduction();
    if (production != nullptr && production->Captain() != nullptr && m_AutomatedInfo != nullptr)
        m_AutomatedInfo->Show(::SceneUI::CaptainUI::PortraitOf(*production->Captain()).CaptainSprite);
    m_AutomatedInfoPending = false;
}

void ProductionUI::CheckLowProduction()
{
    ::SimProduction* production = SimProduction();
    if (production == nullptr || Bound().SimPort == nullptr || !production->SimData().CurrentLevelData)
        return;
    const ProductionSetup& setup = production->Settings();
    const LowProductionRules::Recommendation recommendation = LowProductionRules::Recommend(
        production->Level(), production->MaxLevel(), production->SimData().CurrentLevelData->ValuePerSec,
        LowProductionRules::DockReference(*Bound().SimPort),
        [&setup](int32_t level) { return SimUtils::ComputeProductionSimData(setup, level).ValuePerSec; });
    m_RecommendedLevel = recommendation.Level;
    m_LevelLow = recommendation.Low;
    if (m_LowProductionText != nullptr)
        m_LowProductionText->SetText(LowProductionRules::WarningText(m_RecommendedLevel));
}

void ProductionUI::RefreshCaptain(bool firstPass)
{
    ::SimProduction* production = SimProduction();
    const ICaptain* captain = production != nullptr ? production->Captain() : nullptr;
    if (m_Captain->Captain == captain)
        return;
    if (!firstPass)
    {
        if (m_AutomatedInfoPending)
            StopCoroutine(m_AutomatedInfoRoutine);
        m_AutomatedInfoPending = false;
        if (m_Captain->Captain == nullptr)
        {
            m_AutomatedInfoPending = true;
            m_AutomatedInfoRoutine = StartCoroutine(AutomatedInfoRoutine());
        }
    }
    m_Captain->SetCaptain(captain);
}

void ProductionUI::RefreshBadge()
{
    ::SimPort* port = Bound().SimPort;
    m_IsActiveAdBooster = UnitPanelParts::RefreshBadge(
        m_AdBoostIndicator, port != nullptr ? port->AdsFarmActiveBoost() : nullptr);
}

void ProductionUI::Refresh(bool firstPass)
{
    ::SimProduction* production = SimProduction();
    if (production == nullptr)
        return;
    const GameUnlocks& unlocks = GameServices::Unlocks();
    RefreshCaptain(firstPass);

    const ProductionRules::Buttons buttons =
        ProductionRules::Evaluate(production->CanBeManuallyActivated(), production->AreWorkersIdle(),
                                  unlocks.SendFarmWorkerUnlocked(), unlocks.BoostFarmWorkerUnlocked());
    if (buttons.Send != m_GoWorkers->IsVisible)
    {
        m_GoWorkers->Show(buttons.Send);
        m_GoWorkers->ShowHint(buttons.Send);
    }
    if (buttons.Boost != m_BoostButton->IsVisible)
        m_BoostButton->Show(buttons.Boost);

    const bool upgradeUnlocked = unlocks.ProductionUpgradeUnlocked();
    if (upgradeUnlocked != m_Upgrade->IsVisible)
        m_Upgrade->Show(upgradeUnlocked);
    const int32_t level = production->Level();
    if (m_Upgrade->ActualLevel != level)
        m_Upgrade->SetLevel(level, production->MaxLevel());
    m_Upgrade->ShowLevelUpReady(production->CanUpgrade(), false);
    const auto* visual = dynamic_cast<const IGuiUnitVisual*>(UnitVisual());
    m_Upgrade->ShowNotification(visual != nullptr &&
                                (visual->BetterCaptainAvailable() || visual->BetterArtifactsAvailable()));

    UnitPanelParts::RefreshLowProduction({.Upgrade = m_Upgrade,
                                          .Warning = m_LowProductionWarning,
                                          .AutomatedInfo = m_AutomatedInfo,
                                          .Help = m_Help.get(),
                                          .AutomatedInfoPending = m_AutomatedInfoPending,
                                          .Automated = production->IsAutomated(),
                                          .CanUseAds = Bound().SimPort->CanUseAdsLowProduction(),
                                          .Level = level,
                                          .RecommendedLevel = m_RecommendedLevel,
                                          .LevelLow = m_LevelLow});
    RefreshBadge();
    UnitPanelParts::RefreshHighlight(*m_Upgrade, level, m_RecommendedLevel, m_LevelLow);
}

void ProductionUI::UpdateCargo(float)
{
    ::SimProduction* production = SimProduction();
    if (production == nullptr)
        return;
    if (m_CargoInfo->IsBoosted != m_IsActiveAdBooster)
        m_CargoInfo->SetBoosted(m_IsActiveAdBooster);
    const LargeNumber cargo = production->StoredCargo();
    if (cargo != m_CargoInfo->ActualNumber)
        m_CargoInfo->SetNumber(cargo);
}

// ---- handlers --------------------------------------------------------------------------------

IGuiUnitVisual* ProductionUI::UnitVisual()
{
    BaseVisual* visual = UnitVisuals::AsBase(Bound().Production);
    if (auto* described = dynamic_cast<IGuiUnitVisual*>(visual))
        return described;
    if (!m_VisualView)
        m_VisualView = std::make_unique<BaseVisualView>(visual);
    return m_VisualView.get();
}

void ProductionUI::OnUpgradeClicked()
{
    ::SimProduction* production = SimProduction();
    if (production == nullptr || Bound().SimPort == nullptr)
        return;
    if (s_UpgradeOpener)
    {
        s_UpgradeOpener(*Bound().SimPort, *production, UnitVisual());
        return;
    }
    GuiGameMain* main = GuiGameMain::Instance();
    auto* screen = main != nullptr ? main->OpenScreen<GuiUpgradeScreenProduction>(true) : nullptr;
    if (screen != nullptr)
        screen->SetData(*Bound().SimPort, nullptr, *production, UnitVisual());
}

void ProductionUI::GoWorkers()
{
    ::SimProduction* production = SimProduction();
    if (production == nullptr)
        return;
    production->ManualActivation();
    m_GoWorkers->Show(false);
}

void ProductionUI::OnBoost()
{
    ::SimProduction* production = SimProduction();
    if (production == nullptr)
        return;
    if (ProductionRules::OnBoost(production->CanBeManuallyActivated()) ==
        ProductionRules::BoostAction::StartWorkers)
        GoWorkers();
    else
        production->ManualCargoBoost();
}

void ProductionUI::OnLowProductionAds()
{
    if (Bound().SimPort != nullptr)
        Bound().SimPort->AdsProductionBoost();
    m_Help->ActivateOffer(false);
}

} // namespace Ostrel::Game
