/*
 * Drives the stable's panel from the bound simulation and visual, either of which may be absent.
 * GameInit wires the parts and hides them, OnActivate starts the timed routines, and GameDeinit
 * undoes the wiring and destroys the waggon widgets. Refresh compares the rules' answers with what
 * the widgets show and changes only what differs, while GameUpdate moves the waggon widgets and
 * shows the texts of taps. The cargo icons run in a coroutine of their own on unscaled time.
 * Widgets, waggons and visible infos are matched by index, so their order must agree.
 */
#include "SceneUI/Stable/StableUI.h"

#include "Port/Port.h"
#include "Port/Units/RecommendedLevel.h"
#include "Port/Units/StableVisual.h"
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "SceneUI/Production/LowProductionRules.h"
#include "SceneUI/Production/ProductionUI.h"
#include "SceneUI/Production/UnitPanelParts.h"
#include "SceneUI/Stable/StableRules.h"
#include "SceneUI/Widgets/SceneBubbles.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUI/Widgets/SceneCargo.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Units/SimStable.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenStable.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

#include <algorithm>

namespace Ostrel::Game
{
namespace
{

using Phase = SimStable::SimWaggonPhase;

constexpr Engine::Vector3 RIGHT{1.0f, 0.0f, 0.0f};
constexpr Engine::Vector3 UP{0.0f, 1.0f, 0.0f};

// A random offset in (-1, 1): the size from one draw, the sign from another.
float RandomSide()
{
    // Two draws are used on each call, the sign first: 0.7 then 0.3 gives 0.3, while 0.2 then 0.3
    // gives -0.3.
    const float sign = Engine::Random::Value();
    const float size = Engine::Random::Value();
    return sign >= 0.5f ? size : -size;
}

// A reference, so that the panels' every-frame passes copy no path.
const Sprite& SecondarySprite(const Port* port)
{
    // The empty sprite is static because the function returns a reference, which must outlive the
    // call when there is no port or no secondary commodity.
    static const Sprite none{};
    return port != nullptr && port->SecondaryCommodity != nullptr ? port->SecondaryCommodity->Sprite().Small()
                                                                  : none;
}

void ShowIcon(Engine::Vector3 from, Engine::Vector3 to, std::string_view text, const Sprite& sprite,
              ::SceneUI::FlyoverUIType type)
{
    // With no flyover manager the icon is simply dropped, so callers need no check of their own.
    if (::SceneUI::FlyoverManagerUI* flyovers = ::SceneUI::FlyoverManagerUI::Instance())
        flyovers->ShowFlyoverInfo(from, to, text, sprite, type);
}

float Fraction(const LargeNumber& part, const LargeNumber& whole)
{
    // An empty or negative whole gives 0 instead of a division by zero. Otherwise the division is
    // done on the large numbers and only the ratio becomes a float: 30 of 120 gives 0.25, and 150
    // of 120 is clamped to 1.
    if (whole <= LargeNumber(0))
        return 0.0f;
    return std::clamp(float((part / whole).ToDouble()), 0.0f, 1.0f);
}

} // namespace

StableUI::StableUI() : UnitPanel(Kind::Stable)
{
    // The capacity is a starting size, not a limit. An eleventh waggon makes the vector grow, and
    // the widget pointers in it stay valid because only the pointers move.
    m_CargoIndicators.reserve(StableRules::WAGGON_WIDGET_CAPACITY);
    m_BoostButtons.reserve(StableRules::WAGGON_WIDGET_CAPACITY);
}

// A copy takes over the part pointers but not the waggon widgets, the icon count or the send
// listener's handle. Those belong to the source panel; with a handle of 0 the copy's own GameInit
// adds its own listener.
StableUI::StableUI(const StableUI& other)
    : UnitPanel(other), m_SendButton(other.m_SendButton), m_CargoProgress(other.m_CargoProgress),
      m_IndividualBoostButton(other.m_IndividualBoostButton)
{
    m_CargoIndicators.reserve(StableRules::WAGGON_WIDGET_CAPACITY);
    m_BoostButtons.reserve(StableRules::WAGGON_WIDGET_CAPACITY);
}

void StableUI::OnCloned(const Engine::CloneMap& map)
{
    UnitPanel::OnCloned(map);
    // Until this step the copied pointers still name the source panel's parts, so a copy that
    // skipped it would drive the other panel's widgets.
    m_SendButton = map.Map(m_SendButton);
    m_CargoProgress = map.Map(m_CargoProgress);
    m_IndividualBoostButton = map.Map(m_IndividualBoostButton);
}

void StableUI::SetTimeScaleSource(TimeScaleSource source)
{
    s_TimeScale = std::move(source);
}

::SimStable* StableUI::SimStable() const
{
    // A non-null result means that the bound SimPort is set as well, and Refresh relies on this
    // when it uses SimPort without a test.
    return Bound().SimPort != nullptr ? &Bound().SimPort->Stable() : nullptr;
}

const ICaptain* StableUI::UnitCaptain() const
{
    const ::SimStable* stable = SimStable();
    return stable != nullptr ? stable->Captain() : nullptr;
}

BaseVisual* StableUI::UnitBaseVisual() const
{
    return Bound().Stable;
}

Engine::Transform* StableUI::SendButtonTransform() const
{
    return m_SendButton != nullptr ? &m_SendButton->Transform() : nullptr;
}

// ---- lifecycle -------------------------------------------------------------------------------

void StableUI::GameInit()
{
    ::SimStable* stable = SimStable();
    InitParts(
        GameServices::Unlocks().StableUpgradeUnlocked(), [this] { OnUpgradeClicked(); },
        [this] { OnBoost(); }, stable != nullptr ? stable->AdsLowProductionBooster() : nullptr);
    // The handle doubles as the mark that the listener is in place, so a repeated GameInit without
    // a GameDeinit between does not add a second one and make one click send twice.
    if (m_SendHandle == 0)
        m_SendHandle = m_SendButton->AddListener(std::function<void()>([this] { OnSendButtonClicked(); }));
    m_SendButton->Show(false);
    m_SendButton->InitImage(SecondarySprite(Bound().Port));
    m_CargoProgress->Enable(false);
    // The template itself is never seen; its copies follow the waggons.
    ::SceneUI::SetActive(&m_CargoProgress->GetGameObject(), false);
    ::SceneUI::SetActive(m_LowProductionWarning, false);
    // Like the cargo bar, this button is only a template. UpdateWaggonWidgets copies it for each
    // waggon and shows the copies by phase.
    m_IndividualBoostButton->Show(false);
    InitBoosters({.Boosters = MANUAL_BOOSTERS, .Offer = AD_OFFER, .Hint = AD_OFFER, .Stable = true},
                 stable != nullptr ? stable->AdsLowProductionBooster() : nullptr);
}

void StableUI::GameDeinit()
{
    DeinitParts();
    // The listener captures this panel, so it is removed here, and the handle goes back to 0 to
    // let the next GameInit add it again.
    if (m_SendHandle != 0)
        m_SendButton->RemoveListener(m_SendHandle);
    m_SendHandle = 0;
    for (::SceneUI::CargoProgressUI* bar : m_CargoIndicators)
    {
        bar->Enable(false);
        ::SceneUI::CargoProgressUI::Destroy(bar);
    }
    // The bars are destroyed by now, so their pointers must go. The empty list also makes
    // UpdateWaggonWidgets build new bars if the panel is initialised again.
    m_CargoIndicators.clear();
    for (::SceneUI::SimpleButtonUI* button : m_BoostButtons)
    {
        // The index listener holds a pointer to this panel, so it is taken off before the button
        // is destroyed.
        button->RemoveIndexListener();
        ::SceneUI::SimpleButtonUI::Destroy(button);
    }
    m_BoostButtons.clear();
}

void StableUI::OnActivate()
{
    if (::SimStable* stable = SimStable())
        m_Upgrade->SetLevel(stable->Level(), stable->MaxLevel());
    m_Upgrade->ShowLevelUpReady(false, false);
    // The send button is placed once per activation, unlike the waggon widgets, which are moved in
    // each GameUpdate. Without a visual or an anchor it keeps the position it has.
    if (Bound().Stable != nullptr && Bound().Stable->SendButtonPos != nullptr)
        m_SendButton->SetPos(Bound().Stable->SendButtonPos->Position());
    m_IconPasses = 0;
    ActivateBoosters(SimStable());
    StartRoutines(StableRules::CHECK_INTERVAL);
    StartCoroutine(CargoIconRoutine());
}

// ---- routines --------------------------------------------------------------------------------

float StableUI::IconInterval() const
{
    // A source set through SetTimeScaleSource is static, so it applies to each StableUI and wins
    // over the town's own scale. With neither a source nor a town the scale is 1.
    float scale = 1.0f;
    if (s_TimeScale)
        scale = s_TimeScale();
    else if (Bound().SimPort != nullptr)
        scale = Bound().SimPort->TimeScale();
    return StableRules::IconInterval(StableRules::ReducedTimeScale(scale));
}

Engine::Routine StableUI::CargoIconRoutine()
{
    // Each pass is due one interval after the one before it, not after the frame that ran it, so
    // the stream keeps its cadence at any frame rate.
    double due = Engine::Time::UnscaledTimeSinceStart() + IconInterval();
    while (true)
    {
        // Both branches yield, so the endless loop hands back control on each turn even when the
        // next pass is already due.
        const double wait = due - Engine::Time::UnscaledTimeSinceStart();
        if (wait > 0.0)
            co_yield Shared::WaitFor::UnscaledSeconds(float(wait));
        else
            co_yield nullptr;
        // Catches up on passes missed during a long frame. With an interval of 0.15 s and a frame
        // that ends 0.5 s after the start, passes due at 0.15, 0.30 and 0.45 run together and the
        // next is due at 0.60. The loop ends because IconInterval stays positive, even for a scale
        // of zero or below.
        while (due <= Engine::Time::UnscaledTimeSinceStart())
        {
            ShowCargoIcons();
            // The interval is read anew after each pass, so a changed time scale takes effect from
            // the next interval on.
            due += IconInterval();
        }
    }
}

// ---- passes ----------------------------------------------------------------------------------

void StableUI::CheckLowProduction()
{
    ::SimStable* stable = SimStable();
    // Without level data there is no output to compare, so the last recommendation is left as it
    // was.
    if (stable == nullptr || Bound().SimPort == nullptr || !stable->SimData().CurrentLevelData)
        return;
    const LargeNumber reference = LowProductionRules::DockReference(*Bound().SimPort);
    if (StableVisual* visual = Bound().Stable)
    {
        const auto [level, low] = visual->RecommendedLevel(reference);
        SetRecommendation(level, low);
    }
    else
    {
        // With no visual to ask, the recommendation is worked out from the simulation: the current
        // output per second is set against the dock reference, and the callback gives the output
        // at another level for the same number of active docks.
        const ProductionSetup& setup = stable->Settings();
        const int32_t docks = stable->ActiveDocks();
        const auto [level, low] = RecommendedLevel::Recommend(
            stable->Level(), stable->MaxLevel(), stable->SimData().CurrentLevelData->ValuePerSec, reference,
            true,
            [&setup, docks](int32_t at)
            { return SimUtils::ComputeStableSimData(setup, at, docks).ValuePerSec; });
        SetRecommendation(level, low);
    }
}

bool StableUI::AnyWaggonWaiting() const
{
    const ::SimStable* stable = SimStable();
    if (stable == nullptr)
        return false;
    const std::vector<SimStable::ISimWaggon*>& waggons = stable->SimWaggons();
    // With a visual, only waggons that have a visible info count: of three waggons with two infos
    // the third is ignored, even if it is waiting. Without a visual the full list is searched.
    size_t visible = waggons.size();
    if (Bound().Stable != nullptr)
        visible = std::min(visible, Bound().Stable->WaggonInfo().size());
    for (size_t i = 0; i < visible; ++i)
        if (waggons[i]->CurrentPhase() == Phase::WaitingForLoading)
            return true;
    return false;
}

void StableUI::Refresh(bool firstPass)
{
    ::SimStable* stable = SimStable();
    if (stable == nullptr)
        return;
    const GameUnlocks& unlocks = GameServices::Unlocks();
    RefreshCaptain(firstPass);

    // The answers are compared with the widgets' own flags below, so Show and ShowHint run only on
    // a change, not on each refresh.
    const StableRules::Buttons buttons =
        StableRules::Evaluate(stable->IsAutomated(), stable->IsManuallyActive, AnyWaggonWaiting(),
                              stable->AnyCargoToLoad(), stable->WaggonLoading != nullptr);
    const bool upgradeUnlocked = unlocks.StableUpgradeUnlocked();
    if (upgradeUnlocked != m_Upgrade->IsVisible)
        m_Upgrade->Show(upgradeUnlocked);
    if (buttons.Send != m_SendButton->IsVisible)
        m_SendButton->Show(buttons.Send);
    if (buttons.SendHint != m_SendButton->IsHintVisible)
        m_SendButton->ShowHint(buttons.SendHint);
    if (buttons.Boost != m_BoostButton->IsVisible)
        m_BoostButton->Show(buttons.Boost);

    RefreshUnit({.Level = stable->Level(),
                 .MaxLevel = stable->MaxLevel(),
                 .CanUpgrade = stable->CanUpgrade(),
                 .Automated = stable->IsAutomated(),
                 .CanUseAds = Bound().SimPort->CanUseAdsLowStable(),
                 .UpgradeUnlocked = upgradeUnlocked,
                 .AdBoost = Bound().SimPort->AdsStableActiveBoost()});
}

void StableUI::GameUpdate(float deltaTime)
{
    // This test covers the calls below: UpdateWaggonWidgets and ShowBoostTexts use SimStable()
    // without checking it again.
    if (SimStable() == nullptr)
        return;
    UpdateBoosters(deltaTime);
    UpdateWaggonWidgets();
    ShowBoostTexts();
}

void StableUI::UpdateWaggonWidgets()
{
    ::SimStable* stable = SimStable();
    const std::vector<SimStable::ISimWaggon*>& waggons = stable->SimWaggons();
    const std::vector<WaggonVisibleInfo>* infos =
        Bound().Stable != nullptr ? &Bound().Stable->WaggonInfo() : nullptr;
    // The visual may list fewer waggons than the simulation, or be absent. A missing info gives
    // null, and the widget then keeps its last position.
    const auto info = [infos](size_t i) -> const WaggonVisibleInfo*
    { return infos != nullptr && i < infos->size() ? &(*infos)[i] : nullptr; };

    while (m_CargoIndicators.size() < waggons.size())
    {
        ::SceneUI::CargoProgressUI* bar = ::SceneUI::CargoProgressUI::Instantiate(*m_CargoProgress);
        // The template's object is inactive, so the copy is switched on here; whether the bar
        // itself shows is decided by Enable in the loop below.
        bar->GetGameObject().SetActive(true);
        m_CargoIndicators.push_back(bar);
    }
    for (size_t i = 0; i < std::min(m_CargoIndicators.size(), waggons.size()); ++i)
    {
        ::SceneUI::CargoProgressUI& bar = *m_CargoIndicators[i];
        const SimStable::ISimWaggon& waggon = *waggons[i];
        if (const WaggonVisibleInfo* visible = info(i);
            visible != nullptr && visible->GUICargoProgressPivot != nullptr)
            bar.SetPos(visible->GUICargoProgressPivot->Position());
        const bool enabled = StableRules::BarEnabled(waggon.CurrentPhase());
        if (enabled != bar.IsEnabled)
            bar.Enable(enabled);
        if (bar.IsBoosted != IsActiveAdBooster())
            bar.SetBoosted(IsActiveAdBooster());
        const LargeNumber cargo = waggon.Cargo();
        bar.SetProgress(Fraction(cargo, waggon.MaxCargo()), cargo);
        // A failed load is signalled twice, on the waggon's bar and on the farm's cargo counter.
        // The cast gives null when the bound info is no ProductionUI, and then only the bar
        // flashes.
        if (waggon.LoadFailedLastFrame())
        {
            bar.FlashProgressText();
            if (auto* counter = dynamic_cast<ProductionUI*>(Bound().ProductionCargoInfo))
                counter->CargoInfoUI()->PlayFlashAnim();
        }
    }

    while (m_BoostButtons.size() < waggons.size())
    {
        auto* button = ::SceneUI::SimpleButtonUI::Instantiate(*m_IndividualBoostButton);
        // The index is read before the button is appended, so it equals the button's place in the
        // list and that of its waggon: 0 for the first, 1 for the second. OnIndividualBoost uses
        // it to find the waggon again.
        button->CustomIndex = int32_t(m_BoostButtons.size());
        button->AddListener(
            std::function<void(int32_t)>([this](int32_t index) { OnIndividualBoost(index); }));
        m_BoostButtons.push_back(button);
    }
    for (size_t i = 0; i < std::min(m_BoostButtons.size(), waggons.size()); ++i)
    {
        ::SceneUI::SimpleButtonUI& button = *m_BoostButtons[i];
        if (const WaggonVisibleInfo* visible = info(i);
            visible != nullptr && visible->GUIBoostButtonPivot != nullptr)
            button.SetPos(visible->GUIBoostButtonPivot->Position());
        const bool shown = StableRules::WaggonBoostVisible(waggons[i]->CurrentPhase());
        if (shown != button.IsVisible)
            button.Show(shown);
    }
}

void StableUI::ShowBoostTexts()
{
    StableVisual* visual = Bound().Stable;
    if (visual == nullptr)
        return;
    const std::vector<SimStable::ISimWaggon*>& waggons = SimStable()->SimWaggons();
    const std::vector<WaggonVisibleInfo>& infos = visual->WaggonInfo();
    const Sprite& sprite = SecondarySprite(Bound().Port);
    const Engine::Vector3 farm = Bound().CargoVisualPos;
    for (size_t i = 0; i < std::min(infos.size(), waggons.size()); ++i)
    {
        const SimStable::ISimWaggon& waggon = *waggons[i];
        const WaggonVisibleInfo& info = infos[i];
        // One draw serves both ends of a path, so start and end lean to the same side. With 0.5 a
        // loading text starts 2.5 units right of the farm and ends 5 units right of the load
        // position, which fans the paths out.
        const float side = RandomSide();
        const LargeNumber loaded = waggon.ManualCargoLoadedLastFrame();
        // Loading and unloading are tested separately, so a waggon that reports both in one frame
        // gets both texts.
        if (loaded != LargeNumber(0))
            ShowIcon(farm + RIGHT * (5.0f * side),
                     visual->LoadPosition() + RIGHT * (10.0f * side) - UP * 80.0f,
                     GuiStringBuilder::Get("+ {0}", loaded, true, false), sprite,
                     ::SceneUI::FlyoverUIType::BOOSTED_CARGO);
        const LargeNumber unloaded = waggon.ManualCargoUnloadedLastFrame();
        if (unloaded != LargeNumber(0))
            ShowIcon(info.CurrentTarget - RIGHT * (5.0f * side) + UP * 80.0f,
                     info.CurrentTargetCargo + RIGHT * (10.0f * side) + UP * 10.0f,
                     GuiStringBuilder::Get("- {0}", unloaded, true, false), sprite,
                     ::SceneUI::FlyoverUIType::BOOSTED_CARGO);
        if (waggon.MoveBoostLastFrame() && info.GUIBoostButtonPivot != nullptr)
            if (::SceneUI::FlyoverManagerUI* flyovers = ::SceneUI::FlyoverManagerUI::Instance())
                flyovers->ShowFlyoverInfo(info.GUIBoostButtonPivot->Position(), "", sprite,
                                          ::SceneUI::FlyoverUIType::TEXT_BOOSTED);
    }
}

void StableUI::ShowCargoIcons()
{
    // Counted before the checks, so the number also grows for passes that show nothing because the
    // visual or the stable is missing.
    ++m_IconPasses;
    StableVisual* visual = Bound().Stable;
    ::SimStable* stable = SimStable();
    if (visual == nullptr || stable == nullptr)
        return;
    const std::vector<SimStable::ISimWaggon*>& waggons = stable->SimWaggons();
    const std::vector<WaggonVisibleInfo>& infos = visual->WaggonInfo();
    const Sprite& sprite = SecondarySprite(Bound().Port);
    // LoadIcon gets the difference between this time and LastLoadTime, so both must come from the
    // same clock. The level time is used here, although the routine paces its passes by unscaled
    // time.
    const float now = Engine::Time::TimeSinceLevelLoad();
    for (size_t i = 0; i < std::min(infos.size(), waggons.size()); ++i)
    {
        const WaggonVisibleInfo& info = infos[i];
        const Phase phase = waggons[i]->CurrentPhase();
        // The horizontal and vertical offsets are drawn apart, so icons scatter over an area
        // instead of a diagonal line. For an unloading waggon, sx = 0.5 and sy = -0.5 start the
        // icon 20 right and 50 up and end it 10 right and on the target's height.
        const float sx = RandomSide();
        const float sy = RandomSide();
        if (StableRules::UnloadIcon(phase, info.PhaseRemainingTime, info.PhaseMaxTime))
            ShowIcon(info.CurrentTarget + RIGHT * (40.0f * sx) + UP * (60.0f + 20.0f * sy),
                     info.CurrentTargetCargo + RIGHT * (20.0f * sx) + UP * (10.0f + 20.0f * sy), "", sprite,
                     ::SceneUI::FlyoverUIType::WAGGON_CARGO);
        else if (StableRules::LoadIcon(phase, now - info.LastLoadTime, info.PhaseRemainingTime))
            ShowIcon(Bound().CargoVisualPos + RIGHT * (30.0f * sx) + UP * (30.0f + 20.0f * sy),
                     visual->LoadPosition() + RIGHT * (30.0f * sx) + UP * (40.0f + 20.0f * sy), "", sprite,
                     ::SceneUI::FlyoverUIType::WAGGON_CARGO);
    }
}

// ---- handlers --------------------------------------------------------------------------------

void StableUI::OnUpgradeClicked()
{
    ::SimStable* stable = SimStable();
    // The port is dereferenced for SetData below. If the GUI or the screen is not available, the
    // click does nothing.
    if (stable == nullptr || Bound().SimPort == nullptr)
        return;
    GuiGameMain* main = GuiGameMain::Instance();
    auto* screen = main != nullptr ? main->OpenScreen<GuiUpgradeScreenStable>(true) : nullptr;
    if (screen != nullptr)
        screen->SetData(*Bound().SimPort, nullptr, *stable, UnitVisual());
}

void StableUI::OnSendButtonClicked()
{
    if (::SimStable* stable = SimStable())
        stable->ManualActivation();
}

void StableUI::OnBoost()
{
    ::SimStable* stable = SimStable();
    if (stable == nullptr)
        return;
    // Automated or manually driven, the stable gets a cargo tap. Otherwise the boost does the same
    // as the send button, which is why Evaluate shows it whenever send is shown.
    if (StableRules::BoostTapsCargo(stable->IsAutomated(), stable->IsManuallyActive))
        stable->ManualCargoBoost();
    else
        OnSendButtonClicked();
}

void StableUI::OnIndividualBoost(int32_t index)
{
    ::SimStable* stable = SimStable();
    if (stable == nullptr)
        return;
    const std::vector<SimStable::ISimWaggon*>& waggons = stable->SimWaggons();
    // The sign is tested before the cast, since -1 as size_t would become a huge number. An index
    // without a waggon is passed on as null instead of reading past the list.
    stable->ManualBoost(index >= 0 && size_t(index) < waggons.size() ? waggons[size_t(index)] : nullptr);
}

void StableUI::OnLowProductionAds()
{
    if (Bound().SimPort != nullptr)
        Bound().SimPort->AdsStableBoost();
    // The offer is switched off even when no port is bound and no boost was requested.
    Help().ActivateOffer(false);
}

} // namespace Ostrel::Game
