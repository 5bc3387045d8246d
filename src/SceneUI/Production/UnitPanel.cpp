/*
 * Runs the life cycle and the periodic refresh that the farm and stable panels share. InitParts
 * registers the button and language handlers, InitBoosters asks the host for the optional helpers,
 * and StartRoutines begins two coroutines, one calling the subclass's Refresh and the other its
 * CheckLowProduction. SetRecommendation stores the recommended level and the low flag; RefreshUnit
 * reads them back to drive the warning, the ad offer and the highlight. OnDeactivate stops the
 * coroutines but leaves the handlers registered, and DeinitParts removes those.
 */
#include "SceneUI/Production/UnitPanel.h"

#include "Port/BaseVisual.h"
#include "Port/PortHost.h"
#include "SceneUI/Production/LowProductionRules.h"
#include "SceneUI/Production/ProductionRules.h"
#include "SceneUI/Production/UnitPanelParts.h"
#include "SceneUI/Widgets/SceneBubbles.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Port/SimPort.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace Ostrel::Game
{

UnitPanel::UnitPanel(Kind kind) : PortPanel(kind) {}

// Of this class's own fields only the part pointers are copied. The help, boosters panel, handles
// and routine state start from their defaults, so a copy registers its own handlers and makes its
// own boosters.
UnitPanel::UnitPanel(const UnitPanel& other)
    : PortPanel(other), m_AdBoostIndicator(other.m_AdBoostIndicator), m_Captain(other.m_Captain),
      m_Upgrade(other.m_Upgrade), m_BoostButton(other.m_BoostButton), m_AutomatedInfo(other.m_AutomatedInfo),
      m_LowProductionWarning(other.m_LowProductionWarning), m_LowProductionText(other.m_LowProductionText)
{
}

UnitPanel::~UnitPanel()
{
    // The language handler captures this, so it must not outlive the panel. After DeinitParts the
    // handle is 0 and nothing is removed twice.
    if (m_LanguageHandle != 0)
        Shared::TextDatabase::RemoveLanguageChanged(m_LanguageHandle);
}

// The copied pointers still name the source's widgets until they are mapped here. A new part needs
// a line both here and in the copy constructor: without the first a clone drives the source's
// widget, without the second it has none.
void UnitPanel::OnCloned(const Engine::CloneMap& map)
{
    m_AdBoostIndicator = map.Map(m_AdBoostIndicator);
    m_Captain = map.Map(m_Captain);
    m_Upgrade = map.Map(m_Upgrade);
    m_BoostButton = map.Map(m_BoostButton);
    m_AutomatedInfo = map.Map(m_AutomatedInfo);
    m_LowProductionWarning = map.Map(m_LowProductionWarning);
    m_LowProductionText = map.Map(m_LowProductionText);
}

Engine::Transform* UnitPanel::BoostButtonTransform() const
{
    return m_BoostButton != nullptr ? &m_BoostButton->Transform() : nullptr;
}

Engine::Transform* UnitPanel::UpgradeButtonTransform() const
{
    return m_Upgrade != nullptr ? &m_Upgrade->Transform() : nullptr;
}

bool UnitPanel::WarningShown() const
{
    return m_LowProductionWarning != nullptr && m_LowProductionWarning->ActiveSelf();
}

void UnitPanel::SetHelp(std::unique_ptr<LowProductionHelp> help)
{
    // m_Help is never left null, because Help() and RefreshUnit dereference it unchecked; passing
    // nullptr installs the plain LowProductionHelp.
    m_Help = help ? std::move(help) : std::make_unique<LowProductionHelp>();
}

// ---- lifecycle -------------------------------------------------------------------------------

void UnitPanel::InitParts(bool upgradeUnlocked, std::function<void()> onUpgrade,
                          std::function<void()> onBoost, const Booster* adBooster)
{
    const BaseVisual* visual = UnitBaseVisual();
    // The captain slot, upgrade button and boost button are required parts and are used without a
    // null check, unlike the badge and the warning text.
    m_Captain->Init();
    m_Upgrade->Init(visual != nullptr ? visual->NameID : 0, upgradeUnlocked);
    // A handle of 0 means not registered, so running InitParts again without DeinitParts keeps the
    // first handlers and does not make a click fire twice.
    if (m_UpgradeHandle == 0)
        m_UpgradeHandle = m_Upgrade->AddListener(std::move(onUpgrade));
    if (m_BoostHandle == 0)
        m_BoostHandle = m_BoostButton->AddListener(std::move(onBoost));
    m_BoostButton->Show(false);
    if (m_AdBoostIndicator != nullptr && adBooster != nullptr)
        m_AdBoostIndicator->SetText(adBooster->ValueText());
    m_RecommendedLevel = -1;
    m_LevelLow = m_IsActiveAdBooster = false;
    if (m_LanguageHandle == 0)
        m_LanguageHandle = Shared::TextDatabase::AddLanguageChanged(
            [this]
            {
                // Writes the text even though the level is unchanged, which SetRecommendation
                // would skip.
                if (m_LowProductionText != nullptr)
                    m_LowProductionText->SetText(LowProductionRules::WarningText(m_RecommendedLevel));
            });
}

void UnitPanel::DeinitParts()
{
    if (m_LanguageHandle != 0)
        Shared::TextDatabase::RemoveLanguageChanged(m_LanguageHandle);
    m_LanguageHandle = 0;
    if (m_UpgradeHandle != 0)
        m_Upgrade->RemoveListener(m_UpgradeHandle);
    if (m_BoostHandle != 0)
        m_BoostButton->RemoveListener(m_BoostHandle);
    // Zeroed handles let a later InitParts register again.
    m_UpgradeHandle = m_BoostHandle = 0;
    m_Upgrade->DeInit();
}

void UnitPanel::StartRoutines(float checkInterval)
{
    // The order does not make the check come first: CheckRoutine begins with a wait, while
    // RefreshRoutine does a full pass before its first wait.
    StartCoroutine(CheckRoutine(checkInterval));
    StartCoroutine(RefreshRoutine());
}

void UnitPanel::InitBoosters(const BoosterPlaces& places, const Booster* adBooster)
{
    if (m_BoostersMade)
        return;
    // A separate flag is needed because the host may return no manual boosters panel; testing
    // m_ManualBoosters would then ask the host again on each call.
    m_BoostersMade = true;
    IPortHost& host = IPortHost::Of(*this);
    Engine::Transform& root = GetGameObject().GetTransform();
    m_ManualBoosters = host.MakeManualBoosters(root, places.Boosters);
    ::SimPort* port = Bound().SimPort;
    // The port's ID keeps the help's name distinct per town: a stable in the port with ID 3 gets
    // "LowProductionHint.Stable.3", a farm without a port "LowProductionHint.Farm.0".
    const std::string town = port != nullptr ? std::to_string(port->ID()) : std::string("0");
    if (std::unique_ptr<LowProductionHelp> help = host.MakeLowProductionHelp(
            root,
            {.Port = port,
             .AdBooster = adBooster,
             .Name =
                 std::string(places.Stable ? "LowProductionHint.Stable." : "LowProductionHint.Farm.") + town,
             .Stable = places.Stable,
             .OfferPosition = places.Offer,
             .HintPosition = places.Hint}))
        SetHelp(std::move(help));
}

void UnitPanel::ActivateBoosters(::SimUnit* unit)
{
    if (!m_ManualBoosters)
        return;
    m_ManualBoosters->Activate(unit);
    m_ManualBoosters->SetVisible(true);
}

void UnitPanel::UpdateBoosters(float deltaTime)
{
    if (m_ManualBoosters)
        m_ManualBoosters->Update(deltaTime);
}

void UnitPanel::OnDeactivate()
{
    CancelUpgradeHint();
    if (m_ManualBoosters)
        m_ManualBoosters->Deactivate();
    // Forgetting the written level makes the next check word the warning afresh: with 40 before
    // and after the pause, SetRecommendation sees 40 against -1 and writes it.
    m_WarningTextLevel = -1;
    StopAllCoroutines();
    m_AutomatedInfoRoutine = {};
    // The stopped bubble routine can no longer clear this flag itself. Left set, it would keep
    // telling the ad-offer rule that a bubble is on its way.
    m_AutomatedInfoPending = false;
}

// ---- routines --------------------------------------------------------------------------------

Engine::Routine UnitPanel::CheckRoutine(float interval)
{
    co_yield Shared::WaitFor::Seconds(LowProductionRules::CHECK_DELAY);
    while (true)
    {
        CheckLowProduction();
        co_yield Shared::WaitFor::Seconds(interval);
    }
}

Engine::Routine UnitPanel::RefreshRoutine()
{
    Refresh(true);
    while (true)
    {
        co_yield Shared::WaitFor::Seconds(ProductionRules::REFRESH_INTERVAL);
        Refresh(false);
    }
}

Engine::Routine UnitPanel::AutomatedInfoRoutine()
{
    // Waits frame by frame so the bubble does not appear behind an open screen. The captain is
    // read after the wait, so the portrait is that of the captain assigned by then, and no bubble
    // shows if the slot has become empty.
    while (UnitPanelParts::AnyScreenOpen())
        co_yield Shared::WaitFor::EndOfFrame();
    const ICaptain* captain = UnitCaptain();
    if (captain != nullptr && m_AutomatedInfo != nullptr)
        m_AutomatedInfo->Show(::SceneUI::CaptainUI::PortraitOf(*captain).CaptainSprite);
    m_AutomatedInfoPending = false;
}

// ---- refresh ---------------------------------------------------------------------------------

void UnitPanel::RefreshCaptain(bool firstPass)
{
    const ICaptain* captain = UnitCaptain();
    if (m_Captain->Captain == captain)
        return;
    // The first pass just fills the slot: a captain who was already there when the panel appeared
    // is not announced.
    if (!firstPass)
    {
        // Any change of captain drops a bubble still waiting. Only the step from no captain to one
        // starts a new bubble; replacing one captain by another shows none.
        if (m_AutomatedInfoPending)
            StopCoroutine(m_AutomatedInfoRoutine);
        m_AutomatedInfoPending = false;
        if (m_Captain->Captain == nullptr)
        {
            // Set before the start because the routine clears it at its end, and with no screen
            // open it can finish without waiting; set afterwards, the flag would stay true.
            m_AutomatedInfoPending = true;
            m_AutomatedInfoRoutine = StartCoroutine(AutomatedInfoRoutine());
        }
    }
    // Comes last, since the test above needs the slot's previous captain.
    m_Captain->SetCaptain(captain);
}

void UnitPanel::RefreshUnit(const UnitState& unit)
{
    if (m_Upgrade->ActualLevel != unit.Level)
        m_Upgrade->SetLevel(unit.Level, unit.MaxLevel);
    m_Upgrade->ShowLevelUpReady(unit.CanUpgrade, false);
    const IGuiUnitVisual* visual = UnitVisual();
    m_Upgrade->ShowNotification(visual != nullptr &&
                                (visual->BetterCaptainAvailable() || visual->BetterArtifactsAvailable()));
    RefreshUpgradeHint(unit);
    // Uses the recommendation of the latest check, so a new level reaches the warning at the next
    // refresh pass. The bubble's pending flag goes along because a bubble counts for the ad offer
    // even before it is visible.
    UnitPanelParts::RefreshLowProduction({.Upgrade = m_Upgrade,
                                          .Warning = m_LowProductionWarning,
                                          .AutomatedInfo = m_AutomatedInfo,
                                          .Help = m_Help.get(),
                                          .AutomatedInfoPending = m_AutomatedInfoPending,
                                          .Automated = unit.Automated,
                                          .CanUseAds = unit.CanUseAds,
                                          .Level = unit.Level,
                                          .RecommendedLevel = m_RecommendedLevel,
                                          .LevelLow = m_LevelLow});
    m_Help->Update();
    m_IsActiveAdBooster = UnitPanelParts::RefreshBadge(m_AdBoostIndicator, unit.AdBoost);
    UnitPanelParts::RefreshHighlight(*m_Upgrade, unit.Level, m_RecommendedLevel, m_LevelLow);
}

namespace
{
IDockHints::Kind UpgradeHintOf(PortPanel::Kind kind)
{
    return kind == PortPanel::Kind::Stable ? IDockHints::Kind::StableUpgradeTutorial
                                           : IDockHints::Kind::ProductionUpgradeTutorial;
}
} // namespace

void UnitPanel::RefreshUpgradeHint(const UnitState& unit)
{
    IDockHints& hints = IPortHost::Of(*this).Hints();
    const IDockHints::Kind kind = UpgradeHintOf(PanelKind());
    // Three outcomes: the conditions hold and the tutorial may show, so the hand is placed; they
    // hold but it may not, so a hand already there is left alone; they fail, so an active hand is
    // cancelled.
    if (unit.CanUpgrade && unit.UpgradeUnlocked && !hints.HasActiveStepWithFade())
    {
        if (hints.CanShowTutorial(kind))
            hints.Show(kind, 0, m_Upgrade->GetTransform(),
                       m_Upgrade->GetTransform().Position() + ProductionRules::UPGRADE_HINT_OFFSET);
    }
    else if (hints.IsActive(kind, 0))
    {
        hints.Cancel(kind, 0);
    }
}

void UnitPanel::CancelUpgradeHint()
{
    IDockHints& hints = IPortHost::Of(*this).Hints();
    const IDockHints::Kind kind = UpgradeHintOf(PanelKind());
    // Cancels just this panel kind's hint, so a stable going inactive leaves the farm's hand
    // alone.
    if (hints.IsActive(kind, 0))
        hints.Cancel(kind, 0);
}

void UnitPanel::SetRecommendation(int32_t level, bool low)
{
    m_RecommendedLevel = level;
    m_LevelLow = low;
    // The low flag is stored on each call, but the text depends on the level alone. Levels 25, 25,
    // 30 in a row format it twice. ForgetRecommendation does not touch m_WarningTextLevel, so the
    // same level returning after it costs no new text.
    if (m_LowProductionText != nullptr && level != m_WarningTextLevel)
    {
        m_WarningTextLevel = level;
        m_LowProductionText->SetText(LowProductionRules::WarningText(m_RecommendedLevel));
    }
}

// Never returns null: a visual that does not implement IGuiUnitVisual, or a missing one, is
// wrapped in a BaseVisualView, which answers with 0, null or false when it has no visual. The
// panel owns that wrapper, so callers must not delete it or keep it beyond the panel.
IGuiUnitVisual* UnitPanel::UnitVisual()
{
    BaseVisual* visual = UnitBaseVisual();
    if (auto* described = dynamic_cast<IGuiUnitVisual*>(visual))
        return described;
    if (!m_VisualView)
        m_VisualView = std::make_unique<BaseVisualView>(visual);
    return m_VisualView.get();
}

} // namespace Ostrel::Game
