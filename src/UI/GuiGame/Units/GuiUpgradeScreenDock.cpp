/*
 * Fills the shared upgrade screen with what a dock needs: income and capacity rows, the active
 * ship's picture and bonuses, the repaint and change-ship buttons, the tutorial hands and the
 * arrows to the neighbouring docks. Each lifecycle override calls its base version, and the
 * listeners added in OnPreopen are taken off again in OnClosed. OnDataSet is the centre: it
 * refreshes the close button and arrows each time the data is ready, and the ship and hint state
 * only when the call does not follow an upgrade. The arrows lead through SwitchDock back to
 * SetData, so the open screen is bound to another dock in place. Scene parts are tested for null
 * before use, so a part that is not assigned is simply skipped.
 */
#include "UI/GuiGame/Units/GuiUpgradeScreenDock.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/SimData.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiDefaultHeader.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiOkPopups.h"
#include "UI/GuiGame/GuiUtils.h"
#include "UI/GuiGame/IScreenHost.h"
#include "UI/GuiGame/Ships/DockShipVisual.h"
#include "UI/GuiGame/Ships/GuiShipPicture.h"
#include "UI/GuiGame/Units/GuiUnitServices.h"
#include "UI/GuiGame/Units/GuiUnitTextIds.h"
#include "UI/GuiGame/Units/GuiUnlockButton.h"
#include "UI/GuiGame/Units/GuiUpgradeArtifactIcons.h"
#include "UI/GuiGame/Units/GuiUpgradeButton.h"
#include "UI/GuiGame/Units/GuiUpgradeRows.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

#include <typeindex>

namespace Ostrel::Game
{

namespace
{
// Accepts null, so callers can pass optional scene parts directly. SetActive is called only on a
// real change, which keeps repeated calls, such as the one in OnUpdate, from switching an object
// that already has the wanted state.
void SetShown(Engine::GameObject* object, bool shown)
{
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

bool Shown(const Engine::GameObject* object)
{
    return object != nullptr && object->ActiveSelf();
}
} // namespace

// Null while no unit is bound, since dynamic_cast of a null pointer gives null, and also when the
// unit is not a dock. Callers have to test the result.
SimDock* GuiUpgradeScreenDock::Dock() const
{
    return dynamic_cast<SimDock*>(Unit());
}

// Narrows the bound visual to one that reports itself as a dock visual. A visual of another kind
// gives null, just like a missing one, so callers need only one test.
IGuiUnitVisual* GuiUpgradeScreenDock::DockVisual() const
{
    IGuiUnitVisual* visual = Visual();
    return visual != nullptr && visual->IsDockVisual() ? visual : nullptr;
}

Engine::Transform* GuiUpgradeScreenDock::CaptainButtonPosTransform_Tutorial() const
{
    return m_Parts.CaptainButton != nullptr ? &m_Parts.CaptainButton->GetTransform() : nullptr;
}

// Points at the captain's badge image, not at the button that CaptainButtonPosTransform_Tutorial
// returns, so position and focus can be two different places.
Engine::Transform* GuiUpgradeScreenDock::CaptainButtonFocusTransform_Tutorial() const
{
    return m_Parts.CaptainBadgeImage != nullptr ? &m_Parts.CaptainBadgeImage->GetTransform() : nullptr;
}

Engine::Transform* GuiUpgradeScreenDock::BuyButtonPosTransform_Tutorial() const
{
    return m_Parts.UpgradeButton != nullptr ? m_Parts.UpgradeButton->BuyButtonPosTransform_Tutorial()
                                            : nullptr;
}

void GuiUpgradeScreenDock::FillUpgradeValues(int32_t index, Upgrade& row)
{
    // Built anew on each call, so the rows follow the unit's present level. When either of the two
    // levels tested below is missing, the function returns early and the row keeps its earlier
    // texts.
    const GuiUpgradeRows::Levels levels(Unit());
    switch (index)
    {
    case 0:
        // The dock shows two rows; the first one's place holds the ship's bonuses.
        SetShown(row.Group, false);
        break;
    case 1:
    {
        if (!levels.C || !levels.N)
            return;
        // Both levels turn cargo into money at the current level's rate.
        const LargeNumber ratio(levels.C->CargoToMoneyRatio);
        // With a ratio of 2 and per-second values of 10 and 12, current is 20 and next is 24, so
        // the row shows a gain of 4. Using the next level's own ratio here would mix a rate change
        // into that gain.
        const LargeNumber current = levels.C->ValuePerSec * ratio;
        const LargeNumber next = levels.N->ValuePerSec * ratio;
        if (row.Image != nullptr)
            row.Image->SetSpritePath(Dock() != nullptr && Dock()->ProducedCurrency() == E_Currency::Coal
                                         ? "Art/Icons/CoalPerSec"
                                         : "Art/Icons/CoinPerSec");
        FillRow(row, GuiUnitTextIds::DockIncome, GuiGame::FormatProductionPerSec(current), current, next);
        break;
    }
    case 2:
        if (!levels.C || !levels.N)
            return;
        FillRow(row, GuiUnitTextIds::DockCapacity, GuiUpgradeRows::Number(levels.C->TotalCapacity),
                levels.C->TotalCapacity, levels.N->TotalCapacity);
        break;
    default:
        break;
    }
}

void GuiUpgradeScreenDock::OnInitialize()
{
    GuiUpgradeScreen::OnInitialize();
    const IGameUnlocks& unlocks = GameServices::Unlocks();
    const GameBlackBoard& board = GameServices::BlackBoard();
    // A feature counts as unlocked here only once its unlock has also been seen. One that is
    // unlocked but unseen starts with false, and OnActivated then passes the plain unlock state
    // together with the popup type that belongs to it.
    if (m_Dock.RepaintShip != nullptr)
        m_Dock.RepaintShip->Initialize(unlocks.ShipRepaintUnlocked() && board.ShipRepaintUnlockSeen(),
                                       GuiUnlockButton::RepaintPrefsId);
    if (m_Dock.ChangeShip != nullptr)
        m_Dock.ChangeShip->Initialize(unlocks.ShipChangeUnlocked() && board.ChangeShipUnlockSeen(),
                                      GuiUnlockButton::ChangeShipPrefsId);
    SetShown(m_Dock.HandArtifact, false);
}

void GuiUpgradeScreenDock::OnPreopen()
{
    GuiUpgradeScreen::OnPreopen();
    if (m_Dock.RepaintShip != nullptr)
        m_Dock.RepaintShip->AddListener([this](bool unlocked) { OnRepaint(unlocked); });
    if (m_Dock.ChangeShip != nullptr)
        m_Dock.ChangeShip->AddListener([this](bool unlocked) { OnChangeShip(unlocked); });
    // A handle of 0 means that no listener is registered. The test prevents a second registration,
    // which would overwrite the first handle and leave that listener impossible to remove.
    if (m_Dock.ButtonLeft != nullptr && m_LeftHandle == 0)
        m_LeftHandle = m_Dock.ButtonLeft->AddListener([this] { OnLeft(); });
    if (m_Dock.ButtonRight != nullptr && m_RightHandle == 0)
        m_RightHandle = m_Dock.ButtonRight->AddListener([this] { OnRight(); });
    const GameBlackBoard& board = GameServices::BlackBoard();
    // Both tutorial flags are copied once per opening. OnDataSet works from these copies, so a
    // later change on the blackboard does not alter the close button rule while the screen stays
    // open.
    m_DockUpgradeTutorial = board.DockUpgradeForFree();
    m_BuyCaptainTutorial = board.CaptainBuyForFree();
    SetShown(m_Dock.ChangeShipSale, GuiGame::HostOf(*this).Units().ShipsInDiscount());
    SetShown(m_Dock.IsEnhancing, false);
}

void GuiUpgradeScreenDock::OnActivated()
{
    GuiUpgradeScreen::OnActivated();
    const IGameUnlocks& unlocks = GameServices::Unlocks();
    if (m_Dock.RepaintShip != nullptr)
        m_Dock.RepaintShip->Activate(unlocks.ShipRepaintUnlocked(), typeid(GuiRepaintUnlockedPopup));
    if (m_Dock.ChangeShip != nullptr)
        m_Dock.ChangeShip->Activate(unlocks.ShipChangeUnlocked(), typeid(GuiShipChangeUnlockedPopup));
}

// The listeners capture this, so they must not outlive the time the screen is in use. Resetting
// the handles to 0 lets the next OnPreopen register again. The exclusive backgrounds are hidden
// too; UpdateShip shows them again if the next ship calls for it.
void GuiUpgradeScreenDock::OnClosed()
{
    GuiUpgradeScreen::OnClosed();
    if (m_Dock.RepaintShip != nullptr)
        m_Dock.RepaintShip->RemoveListener();
    if (m_Dock.ChangeShip != nullptr)
        m_Dock.ChangeShip->RemoveListener();
    if (m_Dock.ButtonLeft != nullptr && m_LeftHandle != 0)
        m_Dock.ButtonLeft->RemoveListener(m_LeftHandle);
    if (m_Dock.ButtonRight != nullptr && m_RightHandle != 0)
        m_Dock.ButtonRight->RemoveListener(m_RightHandle);
    m_LeftHandle = 0;
    m_RightHandle = 0;
    SetShown(m_Dock.BckExclusive, false);
    SetShown(m_Dock.ShipBckExclusive, false);
}

void GuiUpgradeScreenDock::OnUpdate(float deltaTime)
{
    // Polled on each update because a rebuild can start or end while the screen is open. A
    // finished rebuild that still waits for activation counts as well. Without a dock the marker
    // keeps its last state.
    if (const SimDock* dock = Dock())
        SetShown(m_Dock.IsEnhancing, dock->Status() == DockStatus::REBUILDING ||
                                         dock->Status() == DockStatus::REBUILDING_WAIT_FOR_ACTIVATION);
    GuiUpgradeScreen::OnUpdate(deltaTime);
}

// Adds the artifact hand and the two ship buttons to the base's upgrade hand. A button counts as
// being in a tutorial while its TutorialStage is not 0.
bool GuiUpgradeScreenDock::AnyTutorialActive() const
{
    const auto tutorial = [](const GuiUnlockButton* button)
    { return button != nullptr && button->TutorialStage != 0; };
    return GuiUpgradeScreen::AnyTutorialActive() || Shown(m_Dock.HandArtifact) ||
           tutorial(m_Dock.RepaintShip) || tutorial(m_Dock.ChangeShip);
}

void GuiUpgradeScreenDock::OnItemPressed()
{
    // The preference is stored only if the hint was up when the slot was pressed.
    // UpdateArtifactHand shows the hand only while this value is 0, so one such press retires the
    // hint, whereas presses made without the hint leave it available.
    if (m_ArtifactHintActive)
        GuiGame::HostOf(*this).Units().SetUserPref(ArtifactTutorialPrefsName, 1);
}

void GuiUpgradeScreenDock::OnDataSet(bool afterUpgrade)
{
    GuiUpgradeScreen::OnDataSet(afterUpgrade);
    SimDock* dock = Dock();
    if (!DataReady() || dock == nullptr)
        return;
    // Skipped after an upgrade: the ship picture, bonuses and hints are set up when a dock is
    // bound, and buying a level does not rebuild them.
    if (!afterUpgrade)
        SetInternalData();

    // The dock-upgrade tutorial keeps the screen open until the first level is bought, the
    // captain-purchase tutorial until the dock has its captain.
    const bool show = (!m_DockUpgradeTutorial || dock->Level() > 1) &&
                      (!m_BuyCaptainTutorial || dock->Captain() != nullptr);
    // In the dock-upgrade tutorial a level 1 dock gives show = false, and reaching level 2 makes
    // it true, provided the captain condition holds too. Outside both tutorials show is true from
    // the start.
    if (m_Parts.DefaultHeader != nullptr)
        m_Parts.DefaultHeader->ShowCloseButton(show, GuiDefaultHeader::CloseMask::Tutorial);
    // The hand follows the same condition, so it appears only in the dock-upgrade tutorial and
    // only once the close button is allowed.
    SetShown(m_Dock.Hand, show && m_DockUpgradeTutorial);
    UpdateDockButtons(*dock);
}

void GuiUpgradeScreenDock::UpdateDockButtons(const SimDock& dock)
{
    // Without a port the count is 0 and both arrows are disabled. With 3 active docks, index 0 can
    // only go right, index 1 both ways and index 2 only left.
    const int32_t active = Port() != nullptr ? Port()->ActiveDocks() : 0;
    const int32_t index = dock.UnitIndex();
    if (m_Dock.ButtonLeft != nullptr)
        m_Dock.ButtonLeft->SetInteractable(active >= 2 && index > 0);
    if (m_Dock.ButtonRight != nullptr)
        m_Dock.ButtonRight->SetInteractable(active >= 2 && index < active - 1);
}

void GuiUpgradeScreenDock::SetInternalData()
{
    SimDock* dock = Dock();
    if (dock == nullptr)
        return;
    // Needs a bound dock, which is why it comes after the null test. The two visual queries below
    // are read once and reused, so the unlock tutorials and the artifact hand decide from the same
    // answer.
    HighlightRepaint();
    const IGuiUnitVisual* visual = Visual();
    const bool betterArtifacts = visual != nullptr && visual->BetterArtifactsAvailable();
    const bool betterCaptain = visual != nullptr && visual->BetterCaptainAvailable();
    // The unlock tutorials wait while the upgrade hand or a better captain or artifact is shown.
    const bool allowed = !Shown(m_Parts.HandUpgrade) && !(betterArtifacts || betterCaptain);
    if (m_Dock.RepaintShip != nullptr)
        m_Dock.RepaintShip->IsTutorialAllowed = allowed;
    if (m_Dock.ChangeShip != nullptr)
        m_Dock.ChangeShip->IsTutorialAllowed = allowed;
    UpdateShip(*dock);
    UpdateArtifactHand(*dock, betterArtifacts);
}

void GuiUpgradeScreenDock::HighlightRepaint()
{
    if (m_Dock.RepaintShip == nullptr)
        return;
    const SimDock* dock = Dock();
    const IGuiUnitVisual* visual = DockVisual();
    // Highlighted only for a ship that can still get its first repaint: the feature is unlocked,
    // the ship is not exclusive and its repaint count is 0. Without a dock visual the count is
    // unknown, so the highlight is off.
    m_Dock.RepaintShip->Highlight(dock != nullptr && visual != nullptr && !dock->ActiveShip().IsExclusive() &&
                                  visual->RepaintCount() == 0 &&
                                  GameServices::Unlocks().ShipRepaintUnlocked());
}

void GuiUpgradeScreenDock::UpdateShip(SimDock& dock)
{
    const SimShip& ship = dock.ActiveShip();
    int32_t boosters = 0;
    // Booster entries may be null, so the list's size is not enough: a list of one null and one
    // booster counts 1 and shows the group, while a list of nulls hides it.
    for (const auto& booster : ship.Boosters())
        boosters += booster != nullptr ? 1 : 0;
    SetShown(m_Dock.ShipBonusGroup, boosters > 0);
    const bool exclusive = ship.IsExclusive();
    SetShown(m_Dock.ExclusiveShipCaption, exclusive);
    SetShown(m_Dock.BckExclusive, exclusive);
    SetShown(m_Dock.ShipBckExclusive, exclusive);
    // Both groups are hidden before the loop because the previous dock's ship may have left them
    // on. The loop only ever turns them on. If two boosters share a type, the later one's text
    // stays.
    SetShown(m_Dock.MoneyBonusGroup, false);
    SetShown(m_Dock.FameBonusGroup, false);
    for (const auto& booster : ship.Boosters())
    {
        if (booster == nullptr)
            continue;
        if (booster->Type() == BoosterType::MoneyIncome)
        {
            SetShown(m_Dock.MoneyBonusGroup, true);
            // The icon follows the currency this dock produces, so it has to be set again for each
            // ship shown and cannot be fixed in the scene.
            if (m_Dock.MoneyBonusIcon != nullptr)
                m_Dock.MoneyBonusIcon->SetSpritePath(GuiUtils::GetImage(dock.ProducedCurrency()));
            if (m_Dock.MoneyBonusText != nullptr)
                m_Dock.MoneyBonusText->SetText(booster->ValueText());
        }
        else if (booster->Type() == BoosterType::Fame)
        {
            SetShown(m_Dock.FameBonusGroup, true);
            if (m_Dock.FameBonusText != nullptr)
                m_Dock.FameBonusText->SetText(booster->ValueText());
        }
    }
    // The standard picture: the dock's ship in its colours (a ship of no known kind keeps the
    // art's own look).
    if (m_Dock.ShipPicture != nullptr && ship.Data().ID)
        m_Dock.ShipPicture->Show(DockShipRecord(dock, {}).ActiveShipVariant());
}

void GuiUpgradeScreenDock::UpdateArtifactHand(const SimDock& dock, bool betterArtifacts)
{
    // Cleared first, so that a failed condition below also hides a hand left from the previous
    // dock. The flag drives both the hand's visibility and what OnItemPressed stores.
    m_ArtifactHintActive = false;
    const IGuiUnitVisual* visual = Visual();
    if (visual != nullptr && betterArtifacts && dock.Captain() != nullptr && m_Parts.Items != nullptr &&
        m_Dock.HandArtifact != nullptr &&
        GuiGame::HostOf(*this).Units().GetUserPref(ArtifactTutorialPrefsName, 0) == 0)
    {
        // Only the first slot with a better artifact gets the hand. If slots 1 and 2 both have
        // one, the loop stops at 1.
        for (int32_t slot = 0; slot < dock.ArtifactSlots(); ++slot)
        {
            if (!visual->BetterArtifactAvailable(slot))
                continue;
            Engine::Transform& hand = m_Dock.HandArtifact->GetTransform();
            hand.SetPosition(m_Parts.Items->GetPos(slot) +
                             Engine::Vector3(ARTIFACT_HAND_X, ARTIFACT_HAND_Y, 0.0f));
            // Setting the position from the slot's icon may also move the hand in depth. Zeroing
            // the local z afterwards puts it back on its parent's plane while keeping x and y.
            Engine::Vector3 local = hand.LocalPosition();
            local.z = 0.0f;
            hand.SetLocalPosition(local);
            m_ArtifactHintActive = true;
            break;
        }
    }
    SetShown(m_Dock.HandArtifact, m_ArtifactHintActive);
}

void GuiUpgradeScreenDock::OnChangeShip(bool isUnlocked)
{
    GuiGame* gui = GetGuiGame();
    SimDock* dock = Dock();
    if (gui == nullptr || dock == nullptr)
        return;
    // A press on the locked button explains itself with a popup, unlike OnRepaint, which ignores a
    // locked press.
    if (!isUnlocked)
    {
        gui->OpenScreen<GuiShipsLockedPopup>(true);
        return;
    }
    GuiGame::HostOf(*this).Units().OpenShipChoice(*gui, *dock, DockVisual(), true, false);
}

void GuiUpgradeScreenDock::OnRepaint(bool isUnlocked)
{
    GuiGame* gui = GetGuiGame();
    SimDock* dock = Dock();
    if (!isUnlocked || gui == nullptr || dock == nullptr)
        return;
    GuiGame::HostOf(*this).Units().OpenShipRepaint(*gui, *dock, DockVisual());
}

void GuiUpgradeScreenDock::OnLeft()
{
    const SimDock* dock = Dock();
    if (dock == nullptr || Port() == nullptr)
        return;
    // Wraps around: from index 0 with 3 active docks, -1 becomes 2. With no active docks the
    // result stays -1, which SwitchDock rejects.
    const int32_t newIndex = dock->UnitIndex() - 1;
    SwitchDock(newIndex < 0 ? Port()->ActiveDocks() - 1 : newIndex);
}

void GuiUpgradeScreenDock::OnRight()
{
    const SimDock* dock = Dock();
    if (dock == nullptr || Port() == nullptr)
        return;
    // The mirror of OnLeft: from index 2 with 3 active docks, 3 is out of range and becomes 0.
    const int32_t newIndex = dock->UnitIndex() + 1;
    SwitchDock(newIndex < Port()->ActiveDocks() ? newIndex : 0);
}

void GuiUpgradeScreenDock::SwitchDock(int32_t newIndex)
{
    SimPort* port = Port();
    IGuiUnitPortScene* scene = PortScene();
    // An upgrade under way belongs to the dock it was bought for: its completion, stars and
    // rewards must not land on another one.
    if (port == nullptr || scene == nullptr || CurrentUpgrade().UpgradeInProgress)
        return;
    // The index must fit both lists, as it picks the dock from the port and its visual from the
    // scene. The test for negative values comes before the cast to size_t, which would turn -1
    // into a huge index.
    if (newIndex < 0 || newIndex >= int32_t(port->Docks().size()) || newIndex >= scene->DockVisualCount())
        return;
    SimDock* dock = port->Docks()[size_t(newIndex)].get();
    if (dock == nullptr)
        return;
    // Port and scene stay the same; only the dock and its visual change, without closing the
    // screen.
    SetData(*port, scene, *dock, scene->DockVisual(newIndex));
}

} // namespace Ostrel::Game
