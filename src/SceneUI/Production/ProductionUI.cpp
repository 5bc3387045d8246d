/*
 * Connects the farm panel's widgets to the simulated farm of the bound port. GameInit wires
 * buttons and images, OnActivate resets the widgets and starts the timed routines, and Refresh,
 * CheckLowProduction and UpdateCargo then read the simulation and write to the widgets. Button
 * presses go the other way, into SimProduction or SimPort. The farm is looked up through Bound()
 * on each call and not stored, so the methods test for null before they use it.
 */
#include "SceneUI/Production/ProductionUI.h"

#include "Port/Port.h"
#include "Port/Units/ProductionVisual.h"
#include "Port/Units/RecommendedLevel.h"
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "SceneUI/Production/ProductionRules.h"
#include "SceneUI/Production/UnitPanelParts.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUI/Widgets/SceneCargo.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Units/SimProduction.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenProduction.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"

namespace Ostrel::Game
{
namespace
{

constexpr Engine::Vector3 RIGHT{1.0f, 0.0f, 0.0f};
constexpr Engine::Vector3 UP{0.0f, 1.0f, 0.0f};

// A missing port or commodity gives an empty sprite, so callers need no null test of their own.
Sprite PrimarySprite(const Port* port)
{
    return port != nullptr && port->PrimaryCommodity != nullptr ? port->PrimaryCommodity->Sprite().Small()
                                                                : Sprite{};
}

} // namespace

// m_GoWorkersHandle is left out on purpose of the copied members: it stays 0 in the copy, so the
// copy's own GameInit registers a listener that captures the copy and not the source.
ProductionUI::ProductionUI(const ProductionUI& other)
    : UnitPanel(other), m_GoWorkers(other.m_GoWorkers), m_CargoInfo(other.m_CargoInfo)
{
}

void ProductionUI::OnCloned(const Engine::CloneMap& map)
{
    UnitPanel::OnCloned(map);
    // Until this point the copied pointers still name the source panel's widgets; the map replaces
    // them with the clone's own.
    m_GoWorkers = map.Map(m_GoWorkers);
    m_CargoInfo = map.Map(m_CargoInfo);
}

::SimProduction* ProductionUI::SimProduction() const
{
    return Bound().SimPort != nullptr ? &Bound().SimPort->Production() : nullptr;
}

const ICaptain* ProductionUI::UnitCaptain() const
{
    // The leading :: is needed because the member function SimProduction hides the class of the
    // same name inside this scope.
    const ::SimProduction* production = SimProduction();
    return production != nullptr ? production->Captain() : nullptr;
}

BaseVisual* ProductionUI::UnitBaseVisual() const
{
    return Bound().Production;
}

Engine::Transform* ProductionUI::SendButtonTransform() const
{
    return m_GoWorkers != nullptr ? &m_GoWorkers->Transform() : nullptr;
}

// ---- lifecycle -------------------------------------------------------------------------------

void ProductionUI::GameInit()
{
    ::SimProduction* production = SimProduction();
    // An unbound port is allowed here: the booster is then passed as null and the commodity sprite
    // below is empty. The widgets themselves must already be set, as they are used without a test.
    InitParts(
        GameServices::Unlocks().ProductionUpgradeUnlocked(), [this] { OnUpgradeClicked(); },
        [this] { OnBoost(); }, production != nullptr ? production->AdsLowProductionBooster() : nullptr);
    // A nonzero handle means the listener is already registered. Without this test a second
    // GameInit would make one press call GoWorkers twice.
    if (m_GoWorkersHandle == 0)
        m_GoWorkersHandle = m_GoWorkers->AddListener(std::function<void()>([this] { GoWorkers(); }));
    m_GoWorkers->Show(false);
    const Sprite commodity = PrimarySprite(Bound().Port);
    m_GoWorkers->InitImage(commodity);
    m_CargoInfo->InitImage(commodity);
    m_CargoInfo->Init();
    InitBoosters({.Boosters = MANUAL_BOOSTERS, .Offer = AD_OFFER, .Hint = AD_OFFER},
                 production != nullptr ? production->AdsLowProductionBooster() : nullptr);
}

void ProductionUI::GameDeinit()
{
    DeinitParts();
    if (m_GoWorkersHandle != 0)
        m_GoWorkers->RemoveListener(m_GoWorkersHandle);
    // Zero marks the listener as gone, which lets a later GameInit register it again.
    m_GoWorkersHandle = 0;
}

void ProductionUI::OnActivate()
{
    ::SimProduction* production = SimProduction();
    if (production != nullptr)
        m_Upgrade->SetLevel(production->Level(), production->MaxLevel());
    m_Upgrade->ShowLevelUpReady(false, false);
    m_CargoInfo->Show(true);
    // The send button stands where the idle workers wait.
    if (const ProductionVisual* visual = Bound().Production)
        m_GoWorkers->SetPos(visual->SendButtonPos());
    ::SceneUI::SetActive(m_LowProductionWarning, false);
    ForgetRecommendation();
    ActivateBoosters(production);
    StartRoutines(ProductionRules::CHECK_INTERVAL);
}

// ---- passes ----------------------------------------------------------------------------------

void ProductionUI::CheckLowProduction()
{
    ::SimProduction* production = SimProduction();
    // The farm's current output is read through CurrentLevelData below. A farm without it keeps
    // the recommendation it had, as SetRecommendation is not reached.
    if (production == nullptr || Bound().SimPort == nullptr || !production->SimData().CurrentLevelData)
        return;
    const LargeNumber reference = LowProductionRules::DockReference(*Bound().SimPort);
    // The farm's visual keeps the recommendation for the port's low-production flag.
    if (ProductionVisual* visual = Bound().Production)
    {
        const auto [level, low] = visual->RecommendedLevel(reference);
        SetRecommendation(level, low);
        return;
    }
    // Without a visual the recommendation is worked out here. The lambda gives the output the farm
    // would have at a level, so levels above the current one can be compared with what the docks
    // take.
    const ProductionSetup& setup = production->Settings();
    const auto [level, low] = RecommendedLevel::Recommend(
        production->Level(), production->MaxLevel(), production->SimData().CurrentLevelData->ValuePerSec,
        reference, true,
        [&setup](int32_t at) { return SimUtils::ComputeProductionSimData(setup, at).ValuePerSec; });
    SetRecommendation(level, low);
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
    // The hint is switched together with the button and only when its visibility changes, so it is
    // not set again on each pass.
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
    // SimPort needs no test of its own: SimProduction() returns a farm only when the port is
    // bound, and a null farm has already returned above.
    RefreshUnit({.Level = production->Level(),
                 .MaxLevel = production->MaxLevel(),
                 .CanUpgrade = production->CanUpgrade(),
                 .Automated = production->IsAutomated(),
                 .CanUseAds = Bound().SimPort->CanUseAdsLowProduction(),
                 .UpgradeUnlocked = upgradeUnlocked,
                 .AdBoost = Bound().SimPort->AdsFarmActiveBoost()});
}

void ProductionUI::UpdateCargo(float)
{
    ::SimProduction* production = SimProduction();
    if (production == nullptr)
        return;
    const ProductionVisual* visual = Bound().Production;
    if (production->ManualCargoStartedLastFrame && visual != nullptr)
    {
        // The tapped cargo flies from the farm to its pile, a little to one side.
        const float r1 = Engine::Random::Value();
        const float r2 = Engine::Random::Value();
        // r1 picks the side and r2 the distance. With r1 = 0.3 and r2 = 0.5, side is -0.5, so the
        // start shifts by -2.5 and the target by -5 along x. Sharing one value keeps both ends on
        // the same side while the paths spread out towards the pile.
        const float side = r1 >= 0.5f ? r2 : -r2;
        if (::SceneUI::FlyoverManagerUI* flyovers = ::SceneUI::FlyoverManagerUI::Instance())
            flyovers->ShowFlyoverInfo(
                visual->ProductionVisualPos() + RIGHT * (5.0f * side),
                visual->CargoVisualPos() + UP * 80.0f + RIGHT * (10.0f * side),
                GuiStringBuilder::Get("+ {0}", production->ManualCargoLastFrame, true, false),
                PrimarySprite(Bound().Port), ::SceneUI::FlyoverUIType::BOOSTED_CARGO);
    }
    if (m_CargoInfo->IsBoosted != IsActiveAdBooster())
        m_CargoInfo->SetBoosted(IsActiveAdBooster());
    const LargeNumber cargo = visual != nullptr ? visual->ShadowCargo : production->StoredCargo();
    // This runs on every GameUpdate, so the comparison keeps SetNumber to the frames in which the
    // amount differs from the one shown.
    if (cargo != m_CargoInfo->ActualNumber)
        m_CargoInfo->SetNumber(cargo);
}

// ---- handlers --------------------------------------------------------------------------------

void ProductionUI::OnUpgradeClicked()
{
    ::SimProduction* production = SimProduction();
    if (production == nullptr || Bound().SimPort == nullptr)
        return;
    // With no main GUI, or when no screen is returned, the press does nothing.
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
    // The button goes at once and does not wait for the next Refresh, which shows it again if the
    // farm can still be activated by hand.
    m_GoWorkers->Show(false);
}

void ProductionUI::OnBoost()
{
    ::SimProduction* production = SimProduction();
    if (production == nullptr)
        return;
    // The state is read at the moment of the press, as it may have changed after the last Refresh
    // set the buttons. Starting through GoWorkers also hides the send button.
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
    // The offer is withdrawn even when no port is bound, so it does not stay up after it was
    // taken.
    Help().ActivateOffer(false);
}

} // namespace Ostrel::Game
