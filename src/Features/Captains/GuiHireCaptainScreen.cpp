/*
 * Runs the choice of a captain or an artifact for one unit. SetData stores the town and unit and
 * opens the shared pick list; the list's callbacks come back here, change the unit through
 * SimPort, show a floating text and close the list together with this screen. OnActivated tells by
 * three flags whether the screen was just opened, is back from the merge screen, or was left
 * without a pick. m_SimPort and m_Unit are set together and cleared together in OnClosed, so a
 * check of m_Unit covers both. Callbacks that may run late hold a weak pointer to m_Alive, which
 * expires with the screen.
 */
#include "Features/Captains/GuiHireCaptainScreen.h"

#include "Features/Captains/Captain.h"
#include "Features/Captains/GuiItemCaptain.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Units/SimUnit.h"
#include "Simulation/Units/UnitAssignment.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiScrollListScreen.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Rewards/GuiItemArtifact.h"
#include "UI/GuiGame/Units/GuiUnitServices.h"
#include "Utils/TextDatabase.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"

#include <cmath>

namespace Ostrel::Game
{
namespace
{
// Fills the first {0} and the first {1} of the localized text. A placeholder whose value is empty
// is removed, and a text without placeholders comes back unchanged.
std::string Format(int32_t textId, std::string_view first, std::string_view second = {})
{
    std::string text = Shared::TextDatabase::Localize(textId);
    for (auto [key, value] :
         {std::pair{std::string_view("{0}"), first}, std::pair{std::string_view("{1}"), second}})
    {
        const size_t at = text.find(key);
        if (at != std::string::npos)
            text.replace(at, key.size(), value);
    }
    return text;
}

int32_t CaptainHeader(const SimUnit& unit)
{
    const bool has = unit.Captain() != nullptr;
    switch (UnitAssignment(unit))
    {
    case AssignmentType::Production:
        return has ? GuiHireCaptainScreen::PRODUCTION_HEADER_CAPTAIN
                   : GuiHireCaptainScreen::PRODUCTION_HEADER;
    case AssignmentType::Stable:
        return has ? GuiHireCaptainScreen::STABLE_HEADER_CAPTAIN : GuiHireCaptainScreen::STABLE_HEADER;
    // Docks land here, and so does any assignment other than production and stable.
    default:
        return has ? GuiHireCaptainScreen::DOCK_HEADER_CAPTAIN : GuiHireCaptainScreen::DOCK_HEADER;
    }
}

// Exclusive means priced in hard currency with an amount above or below zero; a hard-currency
// price of zero doesn't count.
bool IsExclusive(const IPortCaptain& captain)
{
    return captain.Price().Type() == E_Currency::Hard && !captain.Price().Amount().IsZero();
}
} // namespace

// Never returns null, so callers use the host without a check. The fallback is one static object
// shared by all screens that have no host.
IHireCaptainHost& GuiHireCaptainScreen::Host() const
{
    static IHireCaptainHost quiet;
    return m_Host != nullptr ? *m_Host : quiet;
}

// Null when the screen lives in a GUI that isn't the main one; each caller checks for that.
GuiGameMain* GuiHireCaptainScreen::Main() const
{
    return dynamic_cast<GuiGameMain*>(GetGuiGame());
}

void GuiHireCaptainScreen::SetData(SimPort& port, SimUnit& unit, IGuiUnitVisual* visual, bool clickOnCaptain,
                                   int32_t clickIndex)
{
    m_SimPort = &port;
    m_Unit = &unit;
    m_Visual = visual;
    // The null test comes before the visual is used, so a unit without a visual takes the dock
    // name.
    m_Name = UnitAssignment(unit) == AssignmentType::Dock || visual == nullptr ? DOCK_NAME : visual->NameID();
    m_ReturnFromUpgradeScreen = false;
    // Kept for the way back from the merge screen, when OnActivated reopens the list of this slot.
    m_ItemSelectedIndex = clickIndex;
    // A captain click wins over the slot index. With clickOnCaptain false and an index outside the
    // slot range, such as -1, no list opens.
    if (clickOnCaptain)
        OnCaptain();
    else if (clickIndex >= 0 && clickIndex < CaptainListBuilder::SLOTS)
        OnItem(clickIndex);
    RefreshNotification(false);
}

void GuiHireCaptainScreen::OnPreopen()
{
    m_ReturnFromUpgradeScreen = false;
    m_FirstOpen = true;
    m_ClosingInProgress = false;
}

void GuiHireCaptainScreen::OnActivated()
{
    // The first activation belongs to the opening of this screen. Taking it for a return from the
    // list would close the screen at once.
    if (m_FirstOpen)
    {
        m_FirstOpen = false;
        return;
    }
    if (m_ReturnFromUpgradeScreen)
    {
        m_ReturnFromUpgradeScreen = false;
        OnItem(m_ItemSelectedIndex);
        return;
    }
    // The player left the pick list without a choice.
    if (!m_ClosingInProgress)
        Close();
}

// The town, unit and visual belong to others, so the pointers are dropped here. A popup answered
// after this finds m_Unit null and does nothing.
void GuiHireCaptainScreen::OnClosed()
{
    m_SimPort = nullptr;
    m_Unit = nullptr;
    m_Visual = nullptr;
}

void GuiHireCaptainScreen::RefreshNotification(bool global)
{
    if (m_Visual != nullptr)
        m_Visual->ForceRefresh();
    if (global)
        Host().AskForGlobalNotificationRefresh();
}

void GuiHireCaptainScreen::Flyover(int32_t textId, std::string_view value, bool captainAction,
                                   Engine::Color color)
{
    GuiGameMain* main = Main();
    if (main == nullptr || main->Flyovers() == nullptr)
        return;
    // Without an anchor the text floats from the screen's own transform.
    Engine::Transform* anchor = captainAction ? m_Parts.CaptainNotification : m_Parts.ItemNotification;
    main->Flyovers()->Text(Format(textId, value), anchor != nullptr ? *anchor : GetTransform(), color,
                           FLYOVER_SCALE);
}

void GuiHireCaptainScreen::OnCaptain()
{
    GuiGame* gui = GetGuiGame();
    // The list is opened only when there is a unit, so m_SimPort can be dereferenced below.
    auto* list = gui != nullptr && m_Unit != nullptr ? gui->OpenScreen<GuiScrollListScreen>(true) : nullptr;
    if (list == nullptr)
        return;
    const bool freeOnly = GameServices::BlackBoard().CaptainBuyForFree();
    list->SetCaptainData(
        m_Lists.Captains(*m_SimPort, *m_Unit, freeOnly),
        [this](IPortCaptain* captain, GuiItem<IPortCaptain*>&) { OnCaptainSelected(captain); },
        [this](GuiItem<IPortCaptain*>& item) { OnCaptainItemInitialized(item); }, CaptainHeader(*m_Unit));
}

std::vector<IArtifact*>& GuiHireCaptainScreen::GetCaptainItems(IPortCaptain& captain)
{
    // This buffer is reused for each card, so a reference returned from an earlier call changes
    // its content here. The exclusive offer returns the captain's own vector instead.
    m_TmpCaptainArtifacts.clear();
    if (m_Unit != nullptr && m_Unit->Captain() == &captain)
    {
        // One entry per slot, empty slots included, so the position in the vector equals the slot
        // number.
        for (int32_t slot = 0; slot < captain.Slots(); ++slot)
            m_TmpCaptainArtifacts.push_back(m_Unit->GetArtifact(slot));
        return m_TmpCaptainArtifacts;
    }
    auto* own = dynamic_cast<Captain*>(&captain);
    if (own == nullptr || own->State() != CaptainStatus::WAITING_FOR_HIRE || !IsExclusive(captain))
        return m_TmpCaptainArtifacts;
    // An empty vector is the sign that no gift was drawn yet. Once filled it is kept on the
    // captain, so reopening the list shows the same artifacts instead of a new draw.
    if (own->TmpArtifacts().empty() && m_SimPort != nullptr)
        m_SimPort->GenerateUnregisteredArtifacts(own->Assignment(), own->Slots(), own->PremiumItemLevel(),
                                                 own->TmpArtifacts());
    return own->TmpArtifacts();
}

void GuiHireCaptainScreen::OnCaptainItemInitialized(GuiItem<IPortCaptain*>& item)
{
    auto* card = dynamic_cast<GuiItemCaptain*>(&item);
    IPortCaptain* captain = item.Item();
    if (card == nullptr || captain == nullptr || m_Unit == nullptr)
        return;
    card->SetAdditionalParams(m_Name, m_Unit->Level(), m_Unit->UnitIndex(), GetCaptainItems(*captain));
    card->ShowNotification(IsExclusive(*captain) && m_Visual != nullptr &&
                           m_Visual->BetterCaptainAvailable());
}

// The order of the cases matters: the unit's current captain is offered for removal, then the
// level is checked, then a hired or affordable captain is assigned. Only what is left over reaches
// the money messages.
void GuiHireCaptainScreen::OnCaptainSelected(IPortCaptain* captain)
{
    if (captain == nullptr || m_Unit == nullptr || m_SimPort == nullptr)
        return;
    const std::string name = Shared::TextDatabase::Localize(captain->Name());
    if (m_Unit->Captain() == captain)
    {
        if (GuiGameMain* main = Main())
            main->ShowPopupYesNo(name, Format(REMOVE_QUESTION, name),
                                 [this, captain, name, alive = std::weak_ptr<int32_t>(m_Alive)](bool yes)
                                 {
                                     // alive is tested before m_Unit because reading a member of a
                                     // destroyed screen would be undefined.
                                     if (!yes || alive.expired() || m_Unit == nullptr)
                                         return;
                                     m_SimPort->RemoveCaptain(m_Unit, *captain);
                                     Flyover(REMOVED_TEXT, name, true, m_FlyoverColorInfo);
                                     RefreshNotification(true);
                                     CloseUntilThisScreen();
                                 });
        return;
    }
    // Reaching the level is enough: with an unlock level of 10, a unit at 9 gets the locked text
    // and a unit at 10 goes on.
    if (m_Unit->Level() < captain->UnlockLevel())
    {
        Flyover(LOCKED_TEXT, Shared::TextDatabase::Localize(m_Name), true, m_FlyoverColorInfo);
        return;
    }
    const auto* own = dynamic_cast<const Captain*>(captain);
    // A captain who is no longer waiting for hire needs no money check, so he can be moved to this
    // unit at any balance. A manager whose captains aren't of type Captain is judged by price
    // alone.
    if ((own != nullptr && own->State() != CaptainStatus::WAITING_FOR_HIRE) ||
        GameServices::User()->HasEnough(captain->Price()))
    {
        AssignCaptain(*captain);
        return;
    }
    GuiGameMain* main = Main();
    if (captain->Price().Type() == E_Currency::Hard && main != nullptr)
    {
        // After a purchase the captain is assigned directly, without a second tap; the unit is
        // checked again because the screen may have closed in between.
        main->NotEnoughHardCurrency(captain->Price(),
                                    [this, captain, alive = std::weak_ptr<int32_t>(m_Alive)](bool bought)
                                    {
                                        if (bought && !alive.expired() && m_Unit != nullptr)
                                            AssignCaptain(*captain);
                                    });
        return;
    }
    Flyover(NOT_ENOUGH_TEXT, {}, true, m_FlyoverColorInfo);
}

void GuiHireCaptainScreen::AssignCaptain(IPortCaptain& captain)
{
    if (m_SimPort == nullptr || m_Unit == nullptr)
        return;
    // The name is copied into the callback, so the text doesn't depend on the captain when the
    // answer arrives.
    const std::string name = Shared::TextDatabase::Localize(captain.Name());
    m_SimPort->AssignCaptain(m_Unit, &captain,
                             [this, name, alive = std::weak_ptr<int32_t>(m_Alive)](bool assigned)
                             {
                                 if (!assigned || alive.expired())
                                     return;
                                 Flyover(HIRED_TEXT, name, true, m_FlyoverColorOk);
                                 CloseUntilThisScreen();
                                 RefreshNotification(true);
                             });
}

void GuiHireCaptainScreen::OnItem(int32_t slot)
{
    GuiGame* gui = GetGuiGame();
    auto* list = gui != nullptr && m_Unit != nullptr ? gui->OpenScreen<GuiScrollListScreen>(true) : nullptr;
    if (list == nullptr)
        return;
    float focus = 1.0f;
    const std::vector<IArtifact*>& artifacts = m_Lists.Artifacts(*m_SimPort, *m_Unit, slot, focus);
    list->SetArtifactData(
        artifacts,
        [this, slot](IArtifact* artifact, GuiItem<IArtifact*>&) { OnItemSelected(artifact, slot); },
        [this, slot](GuiItem<IArtifact*>& item) { OnItemInitialized(item, slot); },
        [this] { OnItemUpgrade(); }, m_Unit->GetArtifact(slot) == nullptr, focus);
}

void GuiHireCaptainScreen::OnItemInitialized(GuiItem<IArtifact*>& item, int32_t slot)
{
    auto* card = dynamic_cast<GuiItemArtifact*>(&item);
    const IArtifact* inSlot = m_Unit != nullptr ? m_Unit->GetArtifact(slot) : nullptr;
    if (card == nullptr)
        return;
    const IArtifact* shown = card->Artifact();
    // Compares type and rank, not pointers, so another copy of the placed artifact is marked too.
    card->SetAdditionalParams(inSlot != nullptr && shown != nullptr &&
                              inSlot->IsSameTypeAndRank(shown->Settings(), shown->Rank()));
    card->ShowNotification(false);
}

void GuiHireCaptainScreen::OnItemSelected(IArtifact* artifact, int32_t slot)
{
    if (artifact == nullptr || m_Unit == nullptr || m_SimPort == nullptr)
        return;
    const IArtifact* before = m_Unit->GetArtifact(slot);
    // Worked out before anything is removed, since removal changes what the slot holds.
    const bool sameAsBefore =
        before != nullptr && before->IsSameTypeAndRank(artifact->Settings(), artifact->Rank());
    // Example for slot 1: picking the artifact that is in slot 1 takes it off and stops there.
    // Picking one that is in slot 0 removes it from there and then places it in slot 1. One that
    // is in no slot (held below 0) is just placed.
    const int32_t held = m_Unit->FindArtifactSlot(artifact->Settings(), artifact->Rank());
    if (held >= 0)
    {
        Flyover(held == slot ? TAKEN_OFF_TEXT : MOVED_TEXT, {}, false, m_FlyoverColorInfo);
        m_SimPort->RemoveArtifact(m_Unit->GetArtifact(held), m_Unit);
    }
    if (!sameAsBefore)
        m_SimPort->AssignArtifact(artifact, m_Unit, slot);
    RefreshNotification(true);
    CloseUntilThisScreen();
}

void GuiHireCaptainScreen::OnItemUpgrade()
{
    // The flag is set only if the merge screen did open; otherwise the next activation would
    // reopen the list instead of closing this screen.
    if (Host().OpenMergeScreen())
        m_ReturnFromUpgradeScreen = true;
}

void GuiHireCaptainScreen::CloseUntilThisScreen()
{
    GuiGameMain* main = Main();
    if (main == nullptr || m_ClosingInProgress)
        return;
    // Blocks a second closing run and keeps OnActivated from closing the screen when the list
    // above it goes away.
    m_ClosingInProgress = true;
    // The list stays visible during the delay but takes no input, so a second pick can't come in.
    if (GuiScreen* top = main->Top())
        top->SetAsInteractable(false);
    main->StartCoroutine(CloseRoutine(main, this, m_Alive));
}

// Static, so the coroutine frame holds its own copies of the parameters and no hidden this. The
// screen pointer may dangle after the wait and is used only once alive has been checked.
Engine::Routine GuiHireCaptainScreen::CloseRoutine(GuiGame* gui, GuiHireCaptainScreen* screen,
                                                   std::weak_ptr<int32_t> alive)
{
    co_yield Shared::WaitFor::Seconds(CLOSE_DELAY);
    if (alive.expired())
        co_return;
    if (GuiScreen* top = gui->Top())
        top->SetAsInteractable(true);
    gui->CloseUntil<GuiHireCaptainScreen>();
    // The screen closes itself only when it has ended up on top.
    if (gui->Top() == screen)
        screen->Close();
    // Cleared last, so activations caused by the closing above still see the flag set.
    screen->m_ClosingInProgress = false;
}

// From 200 to 250 gives 25 with a plus, from 200 to 150 gives 25 with a minus. An old value of 0
// has no ratio and counts as no change, with a plus.
std::string GuiHireCaptainScreen::GetPercents(double oldVal, double newVal)
{
    const double change = oldVal != 0.0 ? (newVal / oldVal - 1.0) * 100.0 : 0.0;
    // In the default rounding mode halves go to the even number: 8 to 9 is 12.5 and becomes 12.
    // The sign comes from the unrounded change, so 1000 to 996 shows a minus before 0.
    const int64_t value = int64_t(std::nearbyint(std::abs(change)));
    return (change < 0.0 ? " - " : " + ") + GuiStringBuilder::Get(value, false) + " %";
}

} // namespace Ostrel::Game
