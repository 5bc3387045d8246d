/*
 * Draws random sources from the selected rank, has the manager prepare a merge from them and
 * follows the merges already running. UpdateItemsForMerge does the draw and ends in
 * RefreshItemsForMergeUI and ShowMergeButton; OnMerge then starts the prepared merge or offers the
 * missing coal for gems. OnUpdate polls the running merges through RefreshMergeInProgressUI, which
 * opens the completed popup once a result is ready. The prepared merge in m_MergeReady is
 * invalidated when it is replaced or the screen closes, but released untouched once it has
 * started.
 */
#include "Features/Artifacts/GuiItemMergeScreen.h"

#include "Features/Artifacts/GuiItemMergeCompletedPopup.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/TradeUtils.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiDefaultHeader.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "UI/GuiGame/Rewards/GuiArtifactIconItem.h"
#include "UI/GuiGame/Rewards/GuiItemArtifact.h"
#include "UI/GuiGame/Rewards/GuiRewardView.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Gui/Image.h"

#include <algorithm>
#include <string>

namespace Ostrel::Game
{
namespace
{
// Null is accepted, so a layout may leave out parts.
void SetActive(Engine::GameObject* object, bool active)
{
    if (object != nullptr)
        object->SetActive(active);
}

// The same null rule for widgets, which are switched through their game object.
template <typename Widget>
void Show(Widget* widget, bool active)
{
    if (widget != nullptr)
        widget->GetGameObject().SetActive(active);
}

std::string Numbered(int32_t textId, int32_t value)
{
    return GuiStringBuilder::Get(Shared::TextDatabase::Localize(textId), value, true);
}

// A uniform random order (Fisher-Yates over the engine's seeded source).
void Shuffle(std::vector<IArtifact*>& list)
{
    // With four entries i runs 4, 3, 2 and each step swaps place i - 1 with an index from 0 to i -
    // 1, which relies on Range excluding its upper bound. Lists of zero or one entry skip the
    // loop.
    for (size_t i = list.size(); i > 1; --i)
        std::swap(list[i - 1], list[size_t(Engine::Random::Range(0, int32_t(i)))]);
}

// Works out to red 1.0 with green and blue 0.7, a light red tint for a price the user can't pay.
const Engine::Color PRICE_SHORT{1.0f * 0.3f + 0.7f, 0.7f, 0.7f, 1.0f};
} // namespace

// Without a host one shared default object answers, so callers need no null check on the host.
// Being static, it outlives the returned reference.
IMergeScreenHost& GuiItemMergeScreen::Host() const
{
    static IMergeScreenHost quiet;
    return m_Host != nullptr ? *m_Host : quiet;
}

void GuiItemMergeScreen::OnInitialize()
{
    SetActive(m_Parts.ButtonLeftNotification, false);
    SetActive(m_Parts.ButtonRightNotification, false);
    m_TmpItemsToClaim.reserve(5);
}

// Overwrites the entry at index without removing an older listener, so UnbindAll has to run first.
// A null button leaves its entry empty.
void GuiItemMergeScreen::Bind(GuiButton* button, std::function<void()> handler, size_t index)
{
    if (button == nullptr)
        return;
    m_Bindings[index] = {button, button->AddListener(std::move(handler))};
}

// Resetting each entry to null and 0 makes a second call harmless: no handle is removed twice.
void GuiItemMergeScreen::UnbindAll()
{
    for (auto& [button, handle] : m_Bindings)
    {
        if (button != nullptr)
            button->RemoveListener(handle);
        button = nullptr;
        handle = 0;
    }
}

void GuiItemMergeScreen::OnPreopen()
{
    if (m_Parts.DefaultHeader != nullptr)
        m_Parts.DefaultHeader->RegisterCloseCallback([this] { Close(); });
    // Drops listeners left from an earlier preopen; otherwise one press would run its handler
    // twice.
    UnbindAll();
    Bind(
        m_Parts.ButtonItemLevelLeft, [this] { OnButtonLevelLeft(); }, 0);
    Bind(
        m_Parts.ButtonItemLevelRight, [this] { OnButtonLevelRight(); }, 1);
    Bind(
        m_Parts.ButtonRefresh, [this] { OnRefreshButton(); }, 2);
    Bind(
        m_Parts.ButtonMerge, [this] { OnMerge(); }, 3);
    Bind(
        m_Parts.VIPButtonFinish, [this] { OnVIPButton(); }, 4);
    Bind(
        m_Parts.PremiumMergeButton, [this] { OnPremiumButton(); }, 5);
    // A negative timer makes the first OnUpdate refresh at once instead of waiting for a full
    // REFRESH_TIME.
    m_MergeInProgressTimer = -1.0f;
}

void GuiItemMergeScreen::OnActivated()
{
    UpdateCurrency();
    UpdateItemsForMerge();
    UpdateMergeInProgress();
}

void GuiItemMergeScreen::OnClosed()
{
    UnbindAll();
    if (m_Parts.DefaultHeader != nullptr)
        m_Parts.DefaultHeader->UnregisterCloseCallback();
    // A merge that was prepared but not started is given back here; the screen never deletes the
    // operation itself.
    if (m_MergeReady != nullptr)
        m_MergeReady->Invalidate();
    m_MergeReady = nullptr;
}

void GuiItemMergeScreen::SetData()
{
    if (m_MergeReady != nullptr)
        m_MergeReady->Invalidate();
    m_MergeReady = nullptr;
    // The stored rank, or 0 when none is stored, has to be set before the redraw, which reads the
    // bucket of the selected rank.
    m_Rules.SetCurrentRank(Host().GetPref(PREF_KEY, 0));
    UpdateItemsForMerge();
}

void GuiItemMergeScreen::UpdateCurrency()
{
    if (m_Parts.ItemCurrencyValue != nullptr)
        m_Parts.ItemCurrencyValue->SetText(GuiStringBuilder::Get(Host().CoalBalance(), true, false));
}

// Rebuilds the rank buckets from the manager's free artifacts and draws again. Every call discards
// the previous prepared merge, so pointers taken from MergeReady() don't survive it. Without a
// manager the buckets are filled from an empty list and no merge is prepared.
void GuiItemMergeScreen::UpdateItemsForMerge()
{
    IArtifactManager* manager = Manager();
    static const std::vector<IArtifact*> none;
    const int32_t ranks = m_Rules.Fill(manager != nullptr ? manager->AvailableArtifacts() : none);
    std::vector<IArtifact*>& bucket = m_Rules.SelectedBucket();
    // Shuffles the bucket in place, before both PrepareMerge and the icons read it, so the two
    // work from the same order.
    Shuffle(bucket);
    if (m_MergeReady != nullptr)
        m_MergeReady->Invalidate();
    // With fewer than SOURCES pieces the merge stays null, which the refresh below turns into the
    // empty result and the not enough items text.
    m_MergeReady = manager != nullptr && bucket.size() >= size_t(MergeScreenRules::SOURCES)
                       ? manager->PrepareMerge(bucket)
                       : nullptr;
    RefreshItemsForMergeUI(ranks);
}

void GuiItemMergeScreen::RefreshItemsForMergeUI(int32_t availableItemRanks)
{
    const int32_t rank = m_Rules.CurrentRank();
    const std::vector<IArtifact*>& bucket = m_Rules.SelectedBucket();
    // Ranks count from 0 but are shown from 1, so rank 0 reads as level 1.
    if (m_Parts.SelectedItemLevel != nullptr)
        m_Parts.SelectedItemLevel->SetText(Numbered(LEVEL_TEXT, rank + 1));
    if (m_Parts.SelectedItemLevelCount != nullptr)
        m_Parts.SelectedItemLevelCount->SetText(Numbered(COUNT_TEXT, m_Rules.Count(rank)));
    if (m_Parts.MergeNotEnoughItems != nullptr)
        m_Parts.MergeNotEnoughItems->SetText(Numbered(NOT_ENOUGH_ITEMS_TEXT, rank + 1));
    for (GuiButton* button : {m_Parts.ButtonItemLevelLeft, m_Parts.ButtonItemLevelRight})
    {
        // With a single available rank there is nothing to step to, so both arrows are disabled.
        if (button != nullptr)
            button->SetInteractable(availableItemRanks > 1);
    }
    for (size_t k = 0; k < 3; ++k)
    {
        // With two pieces in the bucket, places 0 and 1 show icons and enabled lines, while place
        // 2 shows its empty frame and disabled line.
        const bool has = bucket.size() > k;
        if (GuiArtifactIconItem* icon = m_Parts.OriginalItems[k])
        {
            if (has)
                icon->ShowItem(bucket[k], false, true);
            else
                icon->HideItem();
        }
        SetActive(m_Parts.OriginalEmptyItems[k], !has);
        SetActive(m_Parts.EnabledLines[k], has);
        SetActive(m_Parts.DisabledLines[k], !has);
    }
    const bool full = bucket.size() >= size_t(MergeScreenRules::SOURCES);
    // Entry 3 is the line to the result and lights up only when all sources are there.
    SetActive(m_Parts.EnabledLines[3], full);
    SetActive(m_Parts.DisabledLines[3], !full);
    Show(m_Parts.ButtonRefresh, full);
    IArtifact* result = m_MergeReady != nullptr ? m_MergeReady->Artifact() : nullptr;
    Show(m_Parts.NewItem, result != nullptr);
    SetActive(m_Parts.NewEmptyItem, result == nullptr);
    if (result != nullptr && m_Parts.NewItem != nullptr)
    {
        m_Parts.NewItem->Init(result);
        m_Parts.NewItem->SetAdditionalParams(false);
        m_Parts.NewItem->ShowNotification(false);
    }
    if (m_Parts.OriginalCaption != nullptr)
        m_Parts.OriginalCaption->SetID(CAPTION_TEXT);
    ShowMergeButton();
    UpdateLeftRightButtonNotification();
}

// Picks one of three states: nothing prepared shows the items text, prepared but refused by
// CanMerge shows the slots text, and otherwise the merge button appears with its price.
void GuiItemMergeScreen::ShowMergeButton()
{
    const bool prepared = m_MergeReady != nullptr && m_MergeReady->Artifact() != nullptr;
    const bool canMerge = prepared && Manager() != nullptr && Manager()->CanMerge(m_MergeReady);
    Show(m_Parts.MergeNotEnoughItems, !prepared);
    Show(m_Parts.MergeNotEnoughSlots, prepared && !canMerge);
    Show(m_Parts.ButtonMerge, canMerge);
    // Past this point m_MergeReady is known to be non-null, which the cost lines below depend on.
    if (!canMerge)
        return;
    const Currency& cost = m_MergeReady->Cost();
    const bool hasCost = GameServices::User()->HasEnough(cost);
    Currency missing = Currency::Invalid();
    // Only the resulting price matters here; the missing amount is a required output that goes
    // unused.
    const bool buyable = PriceForMissingCoal(m_MergeReady->MaxCost(), missing) > Currency::Hard(0);
    if (m_Parts.ButtonMergePrice != nullptr)
    {
        m_Parts.ButtonMergePrice->SetText(GuiStringBuilder::Get(cost.Amount(), true, false));
        m_Parts.ButtonMergePrice->SetColor(hasCost ? Engine::Color::White() : PRICE_SHORT);
    }
    ShowRewardPicture(m_Parts.ButtonMergePriceImage, GuiUtils::GetImage(cost));
    // The button stays usable without enough currency as long as the gap has a gem price, because
    // OnMerge then offers the purchase.
    if (m_Parts.ButtonMerge != nullptr)
        m_Parts.ButtonMerge->SetInteractable(hasCost || buyable);
}

void GuiItemMergeScreen::UpdateLeftRightButtonNotification()
{
    SetActive(m_Parts.ButtonLeftNotification, false);
    SetActive(m_Parts.ButtonRightNotification, m_Rules.OtherRankMergeable());
}

// Saves the rank just stepped to and redraws, since the prepared merge belongs to the rank that
// was left.
void GuiItemMergeScreen::StoreRank()
{
    Host().SetPref(PREF_KEY, m_Rules.CurrentRank());
    UpdateItemsForMerge();
}

void GuiItemMergeScreen::OnButtonLevelLeft()
{
    m_Rules.StepLeft();
    StoreRank();
}

void GuiItemMergeScreen::OnButtonLevelRight()
{
    m_Rules.StepRight();
    StoreRank();
}

Currency GuiItemMergeScreen::PriceForMissingCoal(const Currency& requiredCoal, Currency& missingCoal) const
{
    return MergeScreenRules::PriceForMissingCoal(requiredCoal, Host().CoalBalance(),
                                                 Host().CoalProductionPerSec(),
                                                 GenericSettingsAccess::Current(), missingCoal);
}

// Takes one of three paths: start the merge if its cost is covered, buy the missing coal if the
// gems suffice, or ask the host first if they don't. A cost in another currency than coal gets a
// price of zero and ends without action.
void GuiItemMergeScreen::OnMerge()
{
    IArtifactManager* manager = Manager();
    if (manager == nullptr || m_MergeReady == nullptr || m_MergeReady->Artifact() == nullptr)
        return;
    if (GameServices::User()->HasEnough(m_MergeReady->Cost()))
    {
        manager->DoMerge(
            m_MergeReady,
            [this, alive = std::weak_ptr<int32_t>(m_Alive)](bool started, ArtifactMergeOperation* op)
            {
                // The weak pointer expires with the screen, so a late answer never reaches a
                // destroyed object.
                if (!alive.expired())
                    OnMergeStart(started, op);
            });
        return;
    }
    // Filled by PriceForMissingCoal and copied into the callbacks, because this local is gone by
    // the time they may run.
    Currency missingCoal = Currency::Coal(0);
    const Currency diamonds = m_MergeReady->Cost().Type() == E_Currency::Coal
                                  ? PriceForMissingCoal(m_MergeReady->MaxCost(), missingCoal)
                                  : Currency::Hard(0);
    if (!(diamonds > Currency::Hard(0)))
        return;
    // For a price of 50 gems and a balance of 30 the host is asked first; with 50 or more the
    // purchase follows directly.
    if (Host().GemBalance() < diamonds.Amount())
    {
        Host().ConfirmMissingCoal(
            diamonds,
            [this, diamonds, missingCoal, alive = std::weak_ptr<int32_t>(m_Alive)](bool yes)
            {
                if (yes && !alive.expired())
                    BuyMissingCoal(diamonds, missingCoal, MISSING_COAL_SHOP_TEXT);
            });
        return;
    }
    BuyMissingCoal(diamonds, missingCoal, MISSING_COAL_CONFIRM_TEXT);
}

void GuiItemMergeScreen::BuyMissingCoal(const Currency& diamonds, const Currency& missingCoal,
                                        int32_t confirmText)
{
    // Success only credits the coal; no merge is started from here. The callback captures the
    // amount by value and not the screen, so the coal arrives even if the screen has been
    // destroyed meanwhile.
    TradeUtils::TryBuy(diamonds, Shared::TextDatabase::Localize(confirmText), "Missing Coal",
                       [missingCoal](EPurchaseResult result)
                       {
                           if (result == EPurchaseResult::Success)
                               GameServices::User()->AddCurrency(missingCoal, "ItemMergeHardCurrencyBuy");
                       });
}

// A failed start returns early and keeps the prepared merge, so it can be tried again.
void GuiItemMergeScreen::OnMergeStart(bool startSuccess, ArtifactMergeOperation* operation)
{
    if (!startSuccess || operation == nullptr || operation->Artifact() == nullptr)
        return;
    // Cleared before the redraw, because UpdateItemsForMerge invalidates whatever is still held
    // here and would cancel the merge that has just started.
    m_MergeReady = nullptr;
    UpdateCurrency();
    UpdateItemsForMerge();
    UpdateMergeInProgress();
}

void GuiItemMergeScreen::UpdateMergeInProgress()
{
    const IArtifactManager* manager = Manager();
    const auto running =
        manager != nullptr ? manager->MergeInProgress() : std::span<ArtifactMergeOperation* const>{};
    for (size_t k = 0; k < m_Parts.MergeInProgress.size(); ++k)
    {
        const InProgressSlot& slot = m_Parts.MergeInProgress[k];
        // Slots past the end of the running list get no result and show as empty: with one running
        // merge, slots 1 and 2 are cleared.
        IArtifact* result = k < running.size() ? running[k]->Artifact() : nullptr;
        if (slot.Item != nullptr)
        {
            if (result != nullptr)
                slot.Item->ShowItem(result, false, true);
            else
                slot.Item->HideItem();
        }
        SetActive(slot.EmptyItem, result == nullptr);
        SetActive(slot.Highlight, false);
    }
    // Runs last, because it sets the timers and highlights on the slots just filled.
    RefreshMergeInProgressUI();
}

// Rebuilds the claim list from scratch and updates timers and highlights on the way. The flag
// turns true as soon as one merge is unfinished: with one done and one running it returns true and
// lists one result.
bool GuiItemMergeScreen::CollectCompleted()
{
    m_TmpItemsToClaim.clear();
    const IArtifactManager* manager = Manager();
    const auto running =
        manager != nullptr ? manager->MergeInProgress() : std::span<ArtifactMergeOperation* const>{};
    bool anyRunning = false;
    for (size_t k = 0; k < running.size(); ++k)
    {
        const ArtifactMergeOperation& merge = *running[k];
        const bool completed = merge.MergeCompleted();
        anyRunning = anyRunning || !completed;
        // Merges beyond the visible slots skip the widgets but still count as running or
        // claimable.
        if (k < m_Parts.MergeInProgress.size())
        {
            const InProgressSlot& slot = m_Parts.MergeInProgress[k];
            if (slot.Item != nullptr)
                slot.Item->UpdateItemTimer(true, false, merge.RemainingTime(), merge.MaxDuration(), true);
            SetActive(slot.Highlight, completed);
        }
        if (completed && merge.Artifact() != nullptr)
            m_TmpItemsToClaim.push_back(merge.Artifact());
    }
    return anyRunning;
}

void GuiItemMergeScreen::RefreshMergeInProgressUI()
{
    const bool anyRunning = CollectCompleted();
    // At most one finish button shows, and neither does once nothing is running.
    const bool vip = anyRunning && Host().IsVIP();
    Show(m_Parts.VIPButtonFinish, vip);
    Show(m_Parts.PremiumMergeButton, anyRunning && !vip);
    if (anyRunning && !vip && m_Parts.PremiumMergeButtonPrice != nullptr)
        m_Parts.PremiumMergeButtonPrice->SetText(
            GuiStringBuilder::Get(PremiumFastFinishCost().Amount(), true, false));
    // Results are offered even while other merges are still running.
    if (!m_TmpItemsToClaim.empty())
        OpenCompletedPopup();
}

void GuiItemMergeScreen::OpenCompletedPopup()
{
    GuiGame* gui = GetGuiGame();
    auto* popup = gui != nullptr ? gui->OpenScreen<GuiItemMergeCompletedPopup>(false) : nullptr;
    // SetData copies the list, so the next CollectCompleted may clear it while the popup still
    // shows its cards.
    if (popup != nullptr)
        popup->SetData(m_TmpItemsToClaim, Manager());
}

Currency GuiItemMergeScreen::PremiumFastFinishCost() const
{
    const IArtifactManager* manager = Manager();
    return MergeScreenRules::PremiumFastFinishCost(
        manager != nullptr ? manager->MergeInProgress() : std::span<ArtifactMergeOperation* const>{},
        GenericSettingsAccess::Current());
}

void GuiItemMergeScreen::OnUpdate(float deltaTime)
{
    m_MergeInProgressTimer -= deltaTime;
    if (m_MergeInProgressTimer > 0.0f)
        return;
    // Restarts from the full interval instead of adding to the remainder, so a long frame causes
    // one refresh and not several.
    m_MergeInProgressTimer = REFRESH_TIME;
    RefreshMergeInProgressUI();
}

void GuiItemMergeScreen::OnPremiumButton()
{
    // Tells TryBuy whether there is still something to finish. The lifetime check comes first,
    // because Manager() reads a member of this screen.
    auto stillRunning = [this, alive = std::weak_ptr<int32_t>(m_Alive)]
    {
        if (alive.expired() || Manager() == nullptr)
            return false;
        const auto running = Manager()->MergeInProgress();
        return std::any_of(running.begin(), running.end(),
                           [](const ArtifactMergeOperation* op) { return !op->MergeCompleted(); });
    };
    TradeUtils::TryBuy(
        PremiumFastFinishCost(), Shared::TextDatabase::Localize(FINISH_CONFIRM_TEXT), "ItemMerge.BuyFinish",
        [this, alive = std::weak_ptr<int32_t>(m_Alive)](EPurchaseResult result)
        {
            // Merges are finished only after a successful purchase, and only while the screen
            // still exists.
            if (result == EPurchaseResult::Success && !alive.expired())
                FastFinish();
        },
        stillRunning);
}

void GuiItemMergeScreen::OnVIPButton()
{
    // The status may have run out while the screen was open: then the premium price is offered.
    if (!Host().IsVIP())
    {
        RefreshMergeInProgressUI();
        return;
    }
    // FastFinish leaves the buttons alone, so this one is hidden here.
    Show(m_Parts.VIPButtonFinish, false);
    FastFinish();
}

void GuiItemMergeScreen::FastFinish()
{
    if (IArtifactManager* manager = Manager())
        manager->FinishAnyMergeInProgress();
    // Collects again after finishing, so that the merges just completed are in the list passed to
    // the popup.
    CollectCompleted();
    if (!m_TmpItemsToClaim.empty())
        OpenCompletedPopup();
}

} // namespace Ostrel::Game
