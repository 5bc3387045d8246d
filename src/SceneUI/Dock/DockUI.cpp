/*
 * Shows one dock's world-space panel and turns its buttons into calls on the dock simulation.
 * Activate wires the buttons once, shows the current status without delay and starts a refresh
 * routine. From then on GameUpdate compares the shown status with the simulated one each frame and
 * starts a delayed change when they differ, while slower passes update buttons, prices, captain
 * and tutorial hints. Clearing, building and rebuilding have their own routines, which run until
 * the simulation leaves that status. A panel can be reused for another dock, so Deactivate
 * replaces m_Alive, and late answers holding the old token do nothing.
 */
#include "SceneUI/Dock/DockUI.h"

#include "Plugins/Ads/AdsManager.h"
#include "Port/Docks/DockVisual.h"
#include "Port/Docks/ShipVisual.h"
#include "Port/GameCamera.h"
#include "Port/Port.h"
#include "Port/PortHost.h"
#include "Port/Town.h"
#include "SceneUI/Dock/DockUIRules.h"
#include "SceneUI/Widgets/SceneBubbles.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUI/Widgets/SceneCargo.h"
#include "Shared/StringFormat.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "Utils/CachedDateTime.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/GraphicRaycaster.h"
#include "engine/Gui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace SceneUI
{

using Ostrel::Game::GameServices;
using Ostrel::Game::IDockHints;
using Ostrel::Game::IPortHost;
using Hint = IDockHints::Kind;

namespace
{

// Null while no game settings exist. Callers handle that: the ad text falls back to 0 seconds, and
// Activate skips what depends on the settings.
const Ostrel::Game::GenericSettings* Generic()
{
    Ostrel::Game::GameSettings* settings = Ostrel::Game::GameSettings::Instance();
    return settings != nullptr ? settings->Generic.get() : nullptr;
}

const Ostrel::Game::GameUnlocks& Unlocks()
{
    return GameServices::Unlocks();
}

// The two phases in which the ship's cargo bar is shown and the help hint may be considered.
bool ShipWaitingOrLoading(const SimShip& ship)
{
    const SimWorkerPhase phase = ship.CurrentPhase();
    return phase == SimWorkerPhase::WaitingForLoading || phase == SimWorkerPhase::Loading;
}

// The hands' tips tap these points: under the upgrade button and under the boost button.
const Engine::Vector3 HINT_OFFSET{50.0f, -55.0f, 0.0f};
const Engine::Vector3 HELP_HINT_OFFSET{0.0f, -60.0f, 0.0f};

} // namespace

// Copies the references to the parts and the panel's setup, but none of the running state:
// listener handles, shown status, routines and boosters start fresh, so the copy wires itself on
// its first Activate. A new part must be added here and, if it is a pointer, in OnCloned.
DockUI::DockUI(const DockUI& other)
    : DockPanel(other), m_Groups(other.m_Groups), m_RevealedGrpText(other.m_RevealedGrpText),
      m_Captain(other.m_Captain), m_Upgrade(other.m_Upgrade), m_DockCargoInfo(other.m_DockCargoInfo),
      m_SendButton(other.m_SendButton), m_BoostButton(other.m_BoostButton),
      m_ShipCargoProgress(other.m_ShipCargoProgress), m_AutomatedInfo(other.m_AutomatedInfo),
      m_FixedUpgradeButton(other.m_FixedUpgradeButton), m_DockNumber(other.m_DockNumber),
      m_ClearDebrisButton(other.m_ClearDebrisButton), m_ClearDebrisProgress(other.m_ClearDebrisProgress),
      m_BuildButton(other.m_BuildButton), m_BuildingProgress(other.m_BuildingProgress),
      m_RebuildProgress(other.m_RebuildProgress), m_RebuildFastFinishButton(other.m_RebuildFastFinishButton),
      m_RebuildFastFinishPrice(other.m_RebuildFastFinishPrice),
      m_RebuildFinishButton(other.m_RebuildFinishButton), m_AssignShip(other.m_AssignShip),
      m_Raycaster(other.m_Raycaster)
{
}

DockUI::~DockUI()
{
    Unwire();
}

// After the copy the pointers still name the source panel's children. Each is replaced by its
// counterpart in the clone; a part left out here would make the clone drive the source's widget.
void DockUI::OnCloned(const Engine::CloneMap& map)
{
    for (Engine::CanvasGroup*& group : m_Groups)
        group = map.Map(group);
    m_RevealedGrpText = map.Map(m_RevealedGrpText);
    m_Captain = map.Map(m_Captain);
    m_Upgrade = map.Map(m_Upgrade);
    m_DockCargoInfo = map.Map(m_DockCargoInfo);
    m_SendButton = map.Map(m_SendButton);
    m_BoostButton = map.Map(m_BoostButton);
    m_ShipCargoProgress = map.Map(m_ShipCargoProgress);
    m_AutomatedInfo = map.Map(m_AutomatedInfo);
    m_DockNumber = map.Map(m_DockNumber);
    m_ClearDebrisButton = map.Map(m_ClearDebrisButton);
    m_ClearDebrisProgress = map.Map(m_ClearDebrisProgress);
    m_BuildButton = map.Map(m_BuildButton);
    m_BuildingProgress = map.Map(m_BuildingProgress);
    m_RebuildProgress = map.Map(m_RebuildProgress);
    m_RebuildFastFinishButton = map.Map(m_RebuildFastFinishButton);
    m_RebuildFastFinishPrice = map.Map(m_RebuildFastFinishPrice);
    m_RebuildFinishButton = map.Map(m_RebuildFinishButton);
    m_AssignShip = map.Map(m_AssignShip);
    m_Raycaster = map.Map(m_Raycaster);
}

Engine::BaseRaycaster* DockUI::Raycaster() const
{
    return m_Raycaster;
}

// ---- creation ----------------------------------------------------------------------------------

void DockUI::Wire()
{
    // Activate calls this every time, so the flag keeps a reused panel from adding its listeners
    // twice.
    if (m_IsInitialized)
        return;
    m_IsInitialized = true;
    // The camera is reached through the port's town; if any link is missing, the canvas keeps the
    // camera it has.
    if (m_Canvas != nullptr && m_Port != nullptr && m_Port->ParentTown != nullptr &&
        m_Port->ParentTown->Camera() != nullptr)
        m_Canvas->SetWorldCamera(m_Port->ParentTown->Camera()->ActiveCamera());
    m_Captain->Init();
    size_t slot = 0;
    // Each handle is kept in m_Handles for as long as its listener is needed. The eleven listeners
    // fill the slots in order, so a new one needs room in that array too.
    m_Handles[slot++] = m_Upgrade->AddListener([this] { OnDockUpgrade(); });
    m_Handles[slot++] = m_SendButton->AddListener([this] { OnDockWorker(); });
    m_Handles[slot++] = m_BoostButton->AddListener([this] { OnBoost(); });
    m_Handles[slot++] = m_AssignShip->AddListener([this] { OnAssignShipManually(); });
    m_Handles[slot++] = m_ClearDebrisButton->AddListener([this] { OnDockClearDebris(); });
    m_Handles[slot++] = m_ClearDebrisProgress->AddListener([this] { OnDockClearDebrisFinish(); });
    m_Handles[slot++] = m_ClearDebrisProgress->AdsAddListener([this] { OnDockClearDebrisAds(); });
    m_Handles[slot++] = m_BuildButton->AddListener([this] { OnDockBuild(); });
    m_Handles[slot++] = m_BuildingProgress->AddListener([this] { OnBuildingTap(); });
    m_Handles[slot++] = m_RebuildFinishButton->AddListener([this] { OnDockRebuildFinish(); });
    m_Handles[slot++] = m_RebuildFastFinishButton->AddListener([this] { OnDockRebuildFastFinish(); });
    // These start hidden because the active-dock pass calls them only when the wanted state
    // differs from the shown one.
    m_SendButton->Show(false);
    m_BoostButton->Show(false);
    m_ShipCargoProgress->Enable(false);
    m_ShipCargoProgress->SetBoosted(false);
    m_DockCargoInfo->Init();
    m_DockCargoInfo->Show(false);
    SetAdsText();
    m_LanguageHandle = Ostrel::Shared::TextDatabase::AddLanguageChanged([this] { OnLanguageChanged(); });
}

void DockUI::Unwire()
{
    if (!m_IsInitialized)
        return;
    m_IsInitialized = false;
    // The text database is shared by the whole game and would go on calling into a destroyed
    // panel, so this subscription is removed explicitly.
    Ostrel::Shared::TextDatabase::RemoveLanguageChanged(m_LanguageHandle);
    // The parts are children of the panel: while the panel is destroyed they may be gone already.
    m_Handles = {};
}

// Puts the configured time reduction, written as a localized duration, into the localized ad text.
// It runs at wiring and again on each language change, because the finished string is stored in
// the widget.
void DockUI::SetAdsText()
{
    const Ostrel::Game::GenericSettings* generic = Generic();
    const float seconds = generic != nullptr ? generic->AdsTimeReductionInSeconds : 0.0f;
    const std::string format = Ostrel::Shared::TextDatabase::Localize(ADS_TEXT);
    m_ClearDebrisProgress->AdsSetText(Ostrel::Shared::Format(
        format, Ostrel::Shared::DateTimeLocalization::ToTimeString(double(seconds), true)));
}

void DockUI::Initialize(::SimPort& simPort, Ostrel::Game::Port& port, ::SimDock& simDock,
                        ::SimDock* prevSimDock, Ostrel::Game::DockVisual& dockVisual)
{
    DockPanel::Initialize(simPort, port, simDock, prevSimDock, dockVisual);
    // Must be found before the first Activate, since Wire hands the camera to this canvas.
    m_Canvas = GetGameObject().GetComponent<Engine::Canvas>();
    // Unit indices start at 0 and the sign counts from 1, so the dock with index 0 shows 1.
    if (m_DockNumber != nullptr)
        m_DockNumber->SetText(Ostrel::Game::GuiStringBuilder::Get(int64_t(simDock.UnitIndex() + 1), true));
}

// ---- activation --------------------------------------------------------------------------------

void DockUI::AlignUpgradeButton()
{
    // Lines the upgrade button up with the stable's, once the reference is known.
    if (!m_FixedUpgradeButton || FixedUpgradeButtonXPos == nullptr)
        return;
    Engine::Transform& button = m_Upgrade->GetTransform();
    Engine::Vector3 position = button.Position();
    // Takes over just the x of the reference; the button keeps its own height, and its depth is
    // reset to 0.
    position.x = FixedUpgradeButtonXPos->Position().x;
    position.z = 0.0f;
    button.SetPosition(position);
}

void DockUI::Activate()
{
    // Read before anything is shown, because this flag decides what the cargo display means: the
    // stock on the quay when set, the production per second otherwise.
    m_UserFrom085OrLater = IPortHost::Of(*this).UserFromNewVersion();
    // The object goes active before the status and refresh routines are started on it.
    GetGameObject().SetActive(true);
    Wire();
    AlignUpgradeButton();
    // The porters carry the town's second good: the send button shows its picture.
    if (m_Port != nullptr && m_Port->SecondaryCommodity != nullptr)
        m_SendButton->InitImage(m_Port->SecondaryCommodity->Sprite().Small());
    m_CanvasIsVisible = true;
    // GameUpdate starts no status change while this flag is set, so a leftover value would freeze
    // the panel on its first status.
    m_PendingChange = false;
    // Shows the dock as it is now, without the delay that a change during play gets.
    ChangeDockStatusNow(m_SimDock->Status());
    const int32_t name = m_DockVisual != nullptr ? m_DockVisual->NameID : 0;
    m_Upgrade->Init(name, Unlocks().DockUpgradeUnlocked());
    m_Upgrade->SetLevel(m_SimDock->Level(), m_SimDock->MaxLevel());
    m_Upgrade->ShowLevelUpReady(false, false);
    m_DockCargoInfo->Show(true);
    const Ostrel::Game::GenericSettings* generic = Generic();
    // The picture must match the number CargoDisplay writes next to it: the town's second good (or
    // a crate if there is none) for the stock, the produced currency for the rate.
    if (m_UserFrom085OrLater)
        m_DockCargoInfo->InitImage(m_Port != nullptr && m_Port->SecondaryCommodity != nullptr
                                       ? m_Port->SecondaryCommodity->Sprite().Small()
                                       : Ostrel::Game::Sprite("Art/Port/Docks/Crate"));
    else if (generic != nullptr)
        m_DockCargoInfo->InitImage(generic->CurrencyImage(m_SimDock->ProducedCurrency()));
    m_ClearDebrisButton->SetCost(m_SimDock->DebrisClearPrice());
    m_BuildButton->SetCost(m_SimDock->DockBuildPrice());
    // The instance may come from the pool with the ad button of another dock removed.
    if (m_SimDock->Status() == DockStatus::CLEARING_DEBRIS && generic != nullptr)
    {
        // Both branches are needed: the button is removed once the allowed number of speed-ups is
        // used, and put back for a dock that still has some left.
        if (DockUIRules::AdButtonRemoved(m_SimDock->DebrisClearSpeedupUsed(),
                                         generic->AdsTimeReductionMaxUsage))
            m_ClearDebrisProgress->DisableAdsButton();
        else
            m_ClearDebrisProgress->EnableAdsButton();
    }
    // Started last, since its first pass reads the widgets prepared above.
    m_Refresh = StartCoroutine(UpdateUI());
}

void DockUI::CancelHints()
{
    // A panel that was never given a dock has no hints to take back.
    if (m_SimDock == nullptr)
        return;
    IDockHints& hints = IPortHost::Of(*this).Hints();
    for (Hint kind : {Hint::DockUpgradeTutorial, Hint::ArtifactTutorial, Hint::DockWorkerHelpTutorial})
    {
        // Hints are keyed by dock index, so those that point at other docks stay.
        if (hints.IsActive(kind, m_SimDock->UnitIndex()))
            hints.Cancel(kind, m_SimDock->UnitIndex());
    }
}

void DockUI::UpdateManualBoosters(bool activate, bool visible)
{
    if (!m_ManualBoostersMade)
    {
        // Set before the attempt, so a host that offers no boosters, or a missing active group, is
        // asked once and not on every frame.
        m_ManualBoostersMade = true;
        Engine::CanvasGroup* group = m_Groups[size_t(DockUIRules::GroupOf(DockStatus::ACTIVE))];
        if (group != nullptr)
            m_ManualBoosters =
                IPortHost::Of(*this).MakeManualBoosters(group->GetTransform(), MANUAL_BOOSTERS_POSITION);
    }
    if (!m_ManualBoosters)
        return;
    if (!activate)
    {
        m_ManualBoosters->Deactivate();
        return;
    }
    // CargoDisplay gets here every frame, so an active booster panel is not activated again; just
    // its visibility is passed on.
    if (!m_ManualBoosters->IsActive())
        m_ManualBoosters->Activate(m_SimDock);
    m_ManualBoosters->SetVisible(visible);
}

// Takes back what the panel has shown outside itself, then lets the base class finish. Hints and
// boosters go first because both still need the dock.
void DockUI::Deactivate()
{
    CancelHints();
    // Dropping the old token expires the weak copies held by answers still on their way (a
    // purchase, an ad), so they cannot change the panel after it has been given to another dock.
    m_Alive = std::make_shared<int32_t>(0);
    if (m_SimDock != nullptr)
        UpdateManualBoosters(false, false);
    m_PendingChange = false;
    DockPanel::Deactivate();
}

// ---- status --------------------------------------------------------------------------------------

void DockUI::ChangeDockStatusNow(DockStatus newStatus)
{
    // One group at most is visible at a time. If the status maps to no valid index, the loop hides
    // them all.
    const int32_t shown = DockUIRules::GroupOf(newStatus);
    for (int32_t i = 0; i < DockUIRules::GROUP_COUNT; ++i)
    {
        if (m_Groups[size_t(i)] != nullptr)
            SetActive(&m_Groups[size_t(i)]->GetGameObject(), i == shown);
    }
    switch (newStatus)
    {
    case DockStatus::REVEALED:
    {
        // The sign names the level the previous dock must reach. The first dock has no previous
        // one and gets 0.
        const int32_t level = m_PrevSimDock != nullptr ? m_PrevSimDock->LevelToUnlockNextDock() : 0;
        m_RevealedGrpText->SetText(Ostrel::Game::GuiStringBuilder::Get(
            Ostrel::Shared::TextDatabase::Localize(REVEALED_TEXT), level, true));
        break;
    }
    case DockStatus::WAIT_FOR_CLEAR_DEBRIS_START:
        m_ClearDebrisButton->Show(true);
        break;
    case DockStatus::CLEARING_DEBRIS:
        // The routine ends by itself when the simulation leaves this status, so no other case has
        // to stop it. The same holds for building and rebuilding.
        StartCoroutine(Clearing());
        break;
    case DockStatus::WAIT_FOR_BUILD_START:
        m_BuildButton->Show(true);
        break;
    case DockStatus::BUILDING:
        StartCoroutine(Building());
        break;
    case DockStatus::WAITING_FOR_SHIP_ACTIVATION:
        // The ship choice opens by itself on entering this status; the assign button opens it
        // again later.
        if (m_DockVisual != nullptr)
            IPortHost::Of(*this).OpenShipChoice(*m_SimDock, *m_DockVisual);
        break;
    case DockStatus::ACTIVE:
        UpdateManualBoosters(true, m_CanvasIsVisible);
        if (m_DockVisual != nullptr)
            m_Upgrade->SetNameId(m_DockVisual->NameID);
        m_Upgrade->SetExclusiveShip(m_SimDock->ActiveShip().IsExclusive());
        m_Upgrade->Show(Unlocks().DockUpgradeUnlocked());
        break;
    case DockStatus::REBUILDING:
        StartCoroutine(Rebuilding());
        break;
    default:
        break;
    }
    // Records what is shown, not what the simulation says. GameUpdate compares the two to find the
    // next change.
    m_DockStatus = newStatus;
}

// The status is fixed when the routine starts. If the simulation moves on during the delay, this
// one is still shown first; the next GameUpdate sees the difference and starts another change.
Engine::Routine DockUI::ChangeDockStatus(DockStatus newStatus)
{
    const float delay = DockUIRules::StatusChangeDelay(newStatus);
    if (delay > 0.0f)
        co_yield Engine::WaitForSeconds(delay);
    ChangeDockStatusNow(newStatus);
    // Cleared after the switch, so that no second change can start while this one is waiting.
    m_PendingChange = false;
}

// ---- per frame -----------------------------------------------------------------------------------

void DockUI::GameUpdate(float deltaTime)
{
    DockPanel::GameUpdate(deltaTime);
    if (m_ManualBoosters)
        m_ManualBoosters->Update(deltaTime);
    // The visibility flag takes effect here, and the canvas is touched only when its state
    // differs.
    if (m_Canvas != nullptr && m_Canvas->Enabled() != m_CanvasIsVisible)
        m_Canvas->SetEnabled(m_CanvasIsVisible);
    if (m_SimDock->IsActive())
        CargoDisplay();
    if (m_DockStatus != m_SimDock->Status() && !m_PendingChange)
    {
        // A dock that has just stopped being hidden announces itself to the player, without a
        // price.
        if (m_DockStatus == DockStatus::HIDDEN && Unlocks().SendDockWorkerUnlocked() &&
            m_DockVisual != nullptr)
            IPortHost::Of(*this).RegisterScrollNotification(*m_DockVisual, std::nullopt);
        // Set before the routine starts: a change without delay could finish in its first run and
        // clear the flag, and setting it afterwards would then block all later changes.
        m_PendingChange = true;
        m_DockStatusChange = StartCoroutine(ChangeDockStatus(m_SimDock->Status()));
    }
}

void DockUI::CargoDisplay()
{
    // Comes before the visibility check, so that the boosters learn when the panel goes out of
    // view.
    UpdateManualBoosters(true, m_CanvasIsVisible);
    if (!m_CanvasIsVisible)
        return;
    SimShip& ship = m_SimDock->ActiveShip();
    if (!m_SimDock->ManualCargoLastFrame.IsZero() && m_DockVisual != nullptr)
    {
        const float r1 = Engine::Random::Value();
        const float r2 = Engine::Random::Value();
        // The first number picks the side and the second the distance. With 0.7 and 0.4 the side
        // is 0.4, so the label starts 4 units right of the cargo and ends 2 units right of the
        // ship; with 0.2 and 0.4 it is the same distances to the left.
        const float side = r1 >= 0.5f ? r2 : -r2;
        const Engine::Vector3 from = m_DockVisual->CargoPos() + Engine::Vector3{10.0f * side, 130.0f, 0.0f};
        const Engine::Vector3 shipPos = m_DockVisual->ActiveShip != nullptr
                                            ? m_DockVisual->ActiveShip->GetTransform().Position()
                                            : m_DockVisual->CargoPos();
        const Engine::Vector3 to = shipPos + Engine::Vector3{5.0f * side, 100.0f, 0.0f};
        IPortHost::Of(*this).ShowBoostedCargo(from, to, "+ " + m_SimDock->ManualCargoLastFrame.ToString());
    }
    // The visual amount is preferred, so the bar agrees with the cargo drawn on the ship; the
    // simulated amount serves when there is no visual.
    const LargeNumber shipCargo = m_DockVisual != nullptr ? m_DockVisual->VisualShipCargo : ship.Cargo();
    const LargeNumber capacity = ship.CargoCapacity();
    // A ship without capacity shows an empty bar instead of dividing by zero. Otherwise 150 of 200
    // gives 0.75, and 250 of 200 is held at 1.
    const float progress =
        capacity.IsZero() ? 0.0f : std::clamp(float((shipCargo / capacity).ToDouble()), 0.0f, 1.0f);
    m_ShipCargoProgress->SetProgress(progress, shipCargo);
    const bool boosted = !m_SimPort->ActiveGlobalBoosters().empty();
    if (boosted != m_ShipCargoProgress->IsBoosted)
        m_ShipCargoProgress->SetBoosted(boosted);
    // A manual start that failed is answered by flashing both the ship's bar and the quay's
    // number.
    if (ship.ManualActivationFailed)
    {
        m_ShipCargoProgress->FlashProgressText();
        m_DockCargoInfo->PlayFlashAnim();
    }
    const LargeNumber quay = m_DockVisual != nullptr ? m_DockVisual->VisualCargo : m_SimDock->StoredCargo();
    const bool isEmpty = quay.IsZeroAsString();
    if (m_UserFrom085OrLater)
    {
        // The text is rewritten when the amount changes, or when the label still holds a
        // per-second value from an earlier use.
        if (!(quay == m_DockCargoInfo->ActualNumber) || m_DockCargoInfo->IsProductionPerSec())
            m_DockCargoInfo->SetNumber(quay);
        return;
    }
    const LargeNumber& perSec = m_SimDock->SimData().CurrentLevelData->ValuePerSec;
    const double shown = m_DockCargoInfo->ActualNumber.ToDouble();
    // Small differences do not count: a rate of 2.5004 leaves a shown 2.5 alone. A quay that turns
    // empty or stops being empty rewrites the text even at the same rate.
    if (std::abs(perSec.ToDouble() - shown) > 0.001 || isEmpty != m_DockCargoInfo->IsEmpty ||
        !m_DockCargoInfo->IsProductionPerSec())
        m_DockCargoInfo->SetNumberPerSec(perSec, isEmpty);
}

// ---- refresh -------------------------------------------------------------------------------------

Engine::Routine DockUI::UpdateUI()
{
    // The first pass runs before any wait, so the panel does not open with stale buttons or
    // prices.
    RefreshPass(true);
    co_yield Ostrel::Shared::WaitFor::Seconds(DockUIRules::FirstRefreshWait(m_SimDock->UnitIndex()));
    while (true)
    {
        RefreshPass(false);
        // The wait depends on visibility and a random number, so the docks' passes need not fall
        // on the same frame.
        co_yield Ostrel::Shared::WaitFor::Seconds(
            DockUIRules::NextRefreshWait(m_CanvasIsVisible, Engine::Random::Value()));
    }
}

void DockUI::RefreshPass(bool firstPass)
{
    const bool upgradesUnlocked = Unlocks().DockUpgradeUnlocked();
    const Ostrel::Game::ICaptain* captain = m_SimDock->Captain();
    // Compares the shown captain with the dock's. The bubble is for a captain who takes over a
    // dock that had none: not for a swap, and not on the first pass, where the captain was already
    // there.
    if (m_Captain->Captain != captain)
    {
        if (!firstPass)
        {
            // An earlier bubble may still be waiting for a screen to close; stopping it avoids
            // showing two in a row.
            StopCoroutine(m_CaptainBubble);
            if (m_Captain->Captain == nullptr)
                m_CaptainBubble = StartCoroutine(ShowAssignedCaptainFlyover());
        }
        // Must follow the test above, which relies on the old captain still being stored in the
        // widget.
        m_Captain->SetCaptain(captain);
    }
    if (m_Upgrade->IsVisible != upgradesUnlocked && m_SimDock->IsActive())
        m_Upgrade->Show(upgradesUnlocked);
    if (m_DockVisual != nullptr && m_Upgrade->NameId() != m_DockVisual->NameID)
    {
        m_Upgrade->SetExclusiveShip(m_SimDock->ActiveShip().IsExclusive());
        m_Upgrade->SetNameId(m_DockVisual->NameID);
    }
    if (m_DockNumber != nullptr)
        SetActive(&m_DockNumber->GetGameObject(), upgradesUnlocked);
    // Uses the simulation's status, which can be ahead of the visible group while a delayed change
    // is waiting.
    switch (m_SimDock->Status())
    {
    case DockStatus::ACTIVE:
        ActiveDockPass();
        break;
    case DockStatus::WAIT_FOR_CLEAR_DEBRIS_START:
        if (m_DockVisual != nullptr)
        {
            const auto registration =
                DockUIRules::ForClearing(m_SimDock->CanClearDebris(), m_SimDock->DebrisClearPrice());
            IPortHost::Of(*this).RegisterScrollNotification(*m_DockVisual, registration.Price);
        }
        break;
    case DockStatus::WAIT_FOR_BUILD_START:
    {
        // Activate writes the plain price. This replaces it with the one that takes free building
        // into account, already on the first pass.
        m_BuildButton->SetCost(DockUIRules::ShownBuildPrice(GameServices::BlackBoard().DockBuildForFree(),
                                                            m_SimDock->DockBuildPrice()));
        const auto registration = DockUIRules::ForBuilding(m_SimDock->UnitIndex(), m_SimDock->CanBuildDock(),
                                                           m_SimDock->DockBuildPrice());
        if (registration.Register && m_DockVisual != nullptr)
            IPortHost::Of(*this).RegisterScrollNotification(*m_DockVisual, registration.Price);
        break;
    }
    default:
        break;
    }
    // Refreshed in every status, so a button is already right when its group appears.
    m_BuildButton->Enable(m_SimDock->CanBuildDock());
    m_ClearDebrisButton->Enable(m_SimDock->CanClearDebris());
}

// Brings an active dock's buttons, cargo bar and level up to date, then decides on the three hints
// in order: upgrade, artifact, help. The returns on the way end the pass early, so anything that
// must run every time belongs before the hints.
void DockUI::ActiveDockPass()
{
    const bool unlocked = Unlocks().SendDockWorkerUnlocked();
    const auto buttons =
        DockUIRules::ButtonsOf(m_SimDock->ShipIsReadyForManualLoad(), m_SimDock->ShipIsLoading(), unlocked);
    // Each widget is compared with its current state first and called only on a change.
    if (m_SendButton->IsVisible != buttons.Send)
        m_SendButton->Show(buttons.Send);
    if (m_SendButton->IsHintVisible != buttons.Send)
        m_SendButton->ShowHint(buttons.Send);
    if (m_BoostButton->IsVisible != buttons.Boost)
        m_BoostButton->Show(buttons.Boost);
    const SimShip& ship = m_SimDock->ActiveShip();
    const bool loading = ShipWaitingOrLoading(ship);
    if (loading != m_ShipCargoEnabled)
    {
        m_ShipCargoEnabled = loading;
        m_ShipCargoProgress->Enable(loading);
        // Fills the bar at once, so that it does not appear with the values of the previous
        // loading.
        CargoDisplay();
    }
    if (m_Upgrade->ActualLevel != m_SimDock->Level())
        m_Upgrade->SetLevel(m_SimDock->Level(), m_SimDock->MaxLevel());
    const bool screenOpen = IPortHost::Of(*this).IsScreenOpen();
    m_Upgrade->ShowLevelUpReady(m_SimDock->CanUpgrade(), false);
    if (m_DockVisual != nullptr)
        m_Upgrade->ShowNotification(IPortHost::Of(*this).AnyNotification(*m_DockVisual));

    IDockHints& hints = IPortHost::Of(*this).Hints();
    const int32_t index = m_SimDock->UnitIndex();
    const bool fade = hints.HasActiveStepWithFade();
    const Engine::Vector3 upgradePos = m_Upgrade->GetTransform().Position();
    // The hint is taken back only when this outer condition fails. If just the panel is out of
    // view or a screen is open, no new hint starts and a running one stays.
    if (m_SimDock->CanUpgrade() && !fade && Unlocks().DockUpgradeUnlocked())
    {
        if (hints.CanShowTutorial(Hint::DockUpgradeTutorial) && m_CanvasIsVisible && !screenOpen)
            hints.Show(Hint::DockUpgradeTutorial, index, m_Upgrade->GetTransform(), upgradePos + HINT_OFFSET);
    }
    else if (hints.IsActive(Hint::DockUpgradeTutorial, index))
    {
        hints.Cancel(Hint::DockUpgradeTutorial, index);
    }

    const bool better =
        m_DockVisual != nullptr && IPortHost::Of(*this).BetterArtifactsAvailable(*m_DockVisual);
    if (better && screenOpen)
    {
        if (hints.IsActive(Hint::ArtifactTutorial, index))
        {
            // Opening the upgrade screen is what the hint asked for, so it counts as done. Any
            // other screen merely interrupts it, and it may be shown again.
            if (IPortHost::Of(*this).UpgradeScreenOpen())
                hints.Finish(Hint::ArtifactTutorial, index);
            else
                hints.Cancel(Hint::ArtifactTutorial, index);
        }
        // Nothing else is hinted while a screen covers the dock.
        return;
    }
    if (better)
    {
        if (hints.CanShowTutorial(Hint::ArtifactTutorial))
            hints.Show(Hint::ArtifactTutorial, index, m_Upgrade->GetTransform(), upgradePos + HINT_OFFSET);
    }
    else
    {
        // With no better artifact left to offer, the hint has served its purpose and is finished,
        // not cancelled.
        if (hints.IsActive(Hint::ArtifactTutorial, index))
            hints.Finish(Hint::ArtifactTutorial, index);
        if (screenOpen)
            return;
    }

    const Ostrel::Shared::DateTime now = CachedDateTime::UtcNow();
    const Ostrel::Shared::DateTime lastHelp = m_SimPort->LastDockManualHelp();
    DockUIRules::HelpHintInput input;
    input.OnScreen = m_CanvasIsVisible;
    input.ShipWaitingOrLoading = loading;
    input.PhaseRatio01 = ship.PhaseRatio01();
    input.CapacityBelowStoredCargo = ship.CargoCapacity() < m_SimDock->StoredCargo();
    input.TutorialWithFade = fade;
    // Without a port the dock counts as the only active one.
    input.ActiveDocks = m_Port != nullptr ? m_Port->ActiveDocksNum() : 1;
    input.Level = m_SimDock->Level();
    input.SecondsSinceLastHelp = (now - lastHelp).TotalSeconds();
    // While the situation still calls for help, a running hint is left alone, even when the ship's
    // progress is past the point where a new one would start.
    if (DockUIRules::HelpHintConsidered(input))
    {
        if (DockUIRules::HelpHintStarts(input.PhaseRatio01) &&
            hints.CanShowTutorial(Hint::DockWorkerHelpTutorial))
            hints.Show(Hint::DockWorkerHelpTutorial, index, m_BoostButton->Transform(),
                       m_BoostButton->GetPos() + HELP_HINT_OFFSET);
        return;
    }
    if (hints.IsActive(Hint::DockWorkerHelpTutorial, index))
    {
        // Decides how the hint ended: if the player helped within the last HELP_USED_SECONDS it
        // worked and is finished, otherwise it is cancelled.
        if (lastHelp.AddSeconds(DockUIRules::HELP_USED_SECONDS) >= now)
            hints.Finish(Hint::DockWorkerHelpTutorial, index);
        else
            hints.Cancel(Hint::DockWorkerHelpTutorial, index);
    }
}

// ---- timed routines ------------------------------------------------------------------------------

Engine::Routine DockUI::Clearing()
{
    while (m_SimDock->Status() == DockStatus::CLEARING_DEBRIS)
    {
        const double remaining = m_SimDock->DebrisClearDuration() - m_SimDock->ElapsedDebrisClearTime();
        // With a duration of 60 and 45 elapsed, the timer shows 15. Once time is up, or the status
        // is about to change, the widget hides and the loop just waits for the new status.
        if (remaining > 0.0 && !m_SimDock->PendingStatusChange())
        {
            m_ClearDebrisProgress->SetTime(float(remaining));
            m_ClearDebrisProgress->SetCost(m_SimDock->FinishDebrisClearCost());
        }
        else
        {
            m_ClearDebrisProgress->Hide();
        }
        co_yield Engine::WaitForSeconds(DockUIRules::CLEARING_STEP);
    }
}

Engine::Routine DockUI::Building()
{
    m_BuildingProgress->SetProgress(0.0f);
    while (m_SimDock->Status() == DockStatus::BUILDING)
    {
        const int32_t steps = m_SimDock->DockBuildSteps();
        // All steps are done but the simulation has not left the status yet: the bar hides and the
        // loop keeps looking at a different interval.
        if (m_SimDock->ElapsedDockBuildSteps() >= double(steps))
        {
            m_BuildingProgress->Hide();
            co_yield Engine::WaitForSeconds(DockUIRules::BUILDING_DONE_STEP);
            continue;
        }
        const double ratio = steps > 0 ? m_SimDock->ElapsedDockBuildSteps() / double(steps) : 1.0;
        // 5 of 20 steps give 0.25.
        m_BuildingProgress->SetProgress(std::clamp(float(ratio), 0.0f, 1.0f));
        co_yield Engine::WaitForSeconds(DockUIRules::BUILDING_STEP);
    }
}

Engine::Routine DockUI::Rebuilding()
{
    m_RebuildProgress->Show(true);
    while (m_SimDock->Status() == DockStatus::REBUILDING)
    {
        // The price is read again on each round, so it follows the simulation while the rebuild
        // runs.
        m_RebuildFastFinishPrice->SetText(m_SimDock->FinishRebuildCost().Amount().ToString());
        const double remaining = m_SimDock->RebuildDuration() - m_SimDock->ElapsedRebuildTime();
        if (remaining > 0.0)
            m_RebuildProgress->SetTime(float(remaining));
        else
            m_RebuildProgress->Show(false);
        co_yield Engine::WaitForSeconds(DockUIRules::CLEARING_STEP);
    }
}

Engine::Routine DockUI::ShowAssignedCaptainFlyover()
{
    // The bubble would be hidden behind an open screen, such as the one where the captain was
    // assigned, so it waits frame by frame.
    while (IPortHost::Of(*this).IsScreenOpen())
        co_yield Engine::WaitForEndOfFrame();
    // Read after the wait, because the captain may have been removed or replaced in the meantime.
    if (const Ostrel::Game::ICaptain* captain = m_SimDock->Captain())
        m_AutomatedInfo->Show(CaptainUI::PortraitOf(*captain).CaptainSprite);
}

// ---- player actions ------------------------------------------------------------------------------

void DockUI::OnDockUpgrade()
{
    if (m_DockVisual != nullptr)
        IPortHost::Of(*this).OpenUpgradeScreen(*m_SimPort, m_Port, *m_SimDock, *m_DockVisual);
}

void DockUI::OnDockWorker()
{
    m_SimDock->ManualActivation();
}

void DockUI::OnBoost()
{
    // The same tap means two things: it starts a ship that is ready for manual loading, and
    // otherwise adds cargo to the current run.
    if (m_SimDock->ShipIsReadyForManualLoad())
        m_SimDock->ManualActivation();
    else
        m_SimDock->ManualCargoBoost();
}

void DockUI::OnAssignShipManually()
{
    if (m_DockVisual != nullptr)
        IPortHost::Of(*this).OpenShipChoice(*m_SimDock, *m_DockVisual);
}

void DockUI::OnDockClearDebris()
{
    // The weak copy is tested before the panel is touched, and the button hides only when the
    // start succeeded, so after a refusal the player can try again.
    std::weak_ptr<int32_t> alive = m_Alive;
    m_SimDock->StartDebrisClear(
        [this, alive](bool success)
        {
            if (success && !alive.expired())
                m_ClearDebrisButton->Hide();
        });
}

void DockUI::OnDockClearDebrisFinish()
{
    // The visible group changes with a delay, so a tap can still arrive after the clearing has
    // ended.
    if (m_SimDock->Status() != DockStatus::CLEARING_DEBRIS)
        return;
    std::weak_ptr<int32_t> alive = m_Alive;
    DockUIRules::FinishClearingNow(*m_SimDock, alive,
                                   [this](double progress01)
                                   {
                                       m_ClearDebrisProgress->Hide();
                                       if (m_DockVisual != nullptr)
                                           m_DockVisual->OnFasterCliffRemoval(progress01);
                                   });
}

void DockUI::OnDockClearDebrisAds()
{
    if (m_SimDock->Status() != DockStatus::CLEARING_DEBRIS)
        return;
    std::weak_ptr<int32_t> alive = m_Alive;
    Ostrel::Game::AdsManager::ShowRewardedVideo(
        Ostrel::Game::EAdsPlacement::DockBuildSpeedUp,
        [this, alive](bool rewarded)
        {
            const Ostrel::Game::GenericSettings* generic = Generic();
            // The video takes time: by its end the panel may serve another dock or the clearing
            // may be over, so everything is checked again before the reduction is applied.
            if (!rewarded || alive.expired() || generic == nullptr ||
                m_SimDock->Status() != DockStatus::CLEARING_DEBRIS)
                return;
            m_SimDock->ReduceClearDebrisTime(generic->AdsTimeReductionInSeconds);
            if (DockUIRules::AdButtonRemoved(m_SimDock->DebrisClearSpeedupUsed(),
                                             generic->AdsTimeReductionMaxUsage))
                m_ClearDebrisProgress->DisableAdsButton();
        });
}

void DockUI::OnDockBuild()
{
    std::weak_ptr<int32_t> alive = m_Alive;
    m_SimDock->StartDockBuild(
        [this, alive](bool success)
        {
            if (success && !alive.expired())
                m_BuildButton->Hide();
        });
}

void DockUI::OnBuildingTap()
{
    // Only the simulation is told. The bar follows when the building routine next reads the step
    // count.
    m_SimDock->DoDockBuildStep();
}

void DockUI::OnDockRebuildFinish()
{
    // When the simulation refuses to finish, no star screen is shown.
    if (!m_SimDock->FinishDockRebuild())
        return;
    const int32_t level = m_SimDock->Level();
    const auto& current = m_SimDock->SimData().CurrentLevelData;
    // Minor star upgrades finish without the star screen.
    if (current != nullptr && current->IsMinorStarUpgrade())
        return;
    // The level is read after the rebuild has finished: a dock now at level 25 passes 24 as the
    // previous level, together with the next big star level counted from 25.
    IPortHost::Of(*this).OpenStarScreen(*m_SimPort, *m_SimDock, level - 1,
                                        SimUtils::NextBigStarLevel(m_SimDock->Settings(), level));
}

void DockUI::OnDockRebuildFastFinish()
{
    if (m_SimDock->Status() != DockStatus::REBUILDING)
        return;
    // No follow-up is needed here: the rebuilding routine and the status change in GameUpdate
    // bring the panel up to date.
    DockUIRules::FinishRebuildingNow(*m_SimDock, std::weak_ptr<int32_t>(m_Alive), {});
}

void DockUI::OnLanguageChanged()
{
    // The revealed text is written only on entering that status, so showing the status again is
    // what translates it.
    if (m_DockStatus == DockStatus::REVEALED)
        ChangeDockStatusNow(DockStatus::REVEALED);
    SetAdsText();
}

Engine::RectTransform* DockUI::BuildButtonTransform() const
{
    // This getter and those below follow the part's pointer without a check, so they need a panel
    // whose parts are assigned. The transforms still belong to the panel.
    return m_BuildButton->ButtonTransform();
}
Engine::RectTransform* DockUI::BuildingButtonTransform() const
{
    return m_BuildingProgress->ButtonTransform();
}
Engine::Transform* DockUI::SendButtonTransform() const
{
    return &m_SendButton->GetTransform();
}
Engine::Transform* DockUI::BoostButtonTransform() const
{
    return &m_BoostButton->GetTransform();
}
Engine::Transform* DockUI::UpgradeButtonTransform() const
{
    return &m_Upgrade->GetTransform();
}

} // namespace SceneUI
