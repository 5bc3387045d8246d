/*
 * Declares the foundry screen, which shows state held elsewhere: the manager has the artifacts and
 * running merges, the host gives balances, preferences and VIP status, and MergeScreenRules keeps
 * the rank buckets. Parts and host are handed in from outside and kept as plain pointers that the
 * screen doesn't own. SetParts has to come before OnPreopen, which attaches the button listeners
 * that OnClosed removes again. SetData loads the stored rank and makes the first draw.
 */
#pragma once

#include "Features/Artifacts/MergeScreenHost.h"
#include "Features/Artifacts/MergeScreenRules.h"
#include "Simulation/Numbers/Currency.h"
#include "UI/GuiGame/GuiScreen.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{
class GameObject;
class Image;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class ArtifactMergeOperation;
class GuiArtifactIconItem;
class GuiButton;
class GuiDefaultHeader;
class GuiItemArtifact;

// The foundry: the free pieces of a selected rank, three of them as the sources of a merge with a
// drawn result and price; re-draw, merge (buying missing coal with gems when needed), the three
// running merges with their rings and timers, finishing them now for gems (free for VIP players)
// and the completed popup that claims the results.
class GuiItemMergeScreen : public GuiScreen
{
public:
    // Key of the stored rank, counted from 0; with another key, ranks saved earlier would no
    // longer be found.
    static constexpr const char* PREF_KEY = "Merge item level";
    // Seconds between two refreshes of the running merges.
    static constexpr float REFRESH_TIME = 0.5f;
    static constexpr int32_t SLOTS = 3;
    static constexpr int32_t LEVEL_TEXT = 20350012, COUNT_TEXT = 20350013, CAPTION_TEXT = 20350015;
    static constexpr int32_t NOT_ENOUGH_ITEMS_TEXT = 20350035;
    static constexpr int32_t MISSING_COAL_SHOP_TEXT = 20705030, FINISH_CONFIRM_TEXT = 20705100;
    static constexpr int32_t MISSING_COAL_CONFIRM_TEXT = 20705110;

    // The widgets of one running merge. Item and EmptyItem are shown in turn, and Highlight marks
    // a finished result.
    struct InProgressSlot
    {
        Engine::GameObject* Group = nullptr;
        Engine::GameObject* EmptyItem = nullptr;
        Engine::GameObject* Highlight = nullptr;
        GuiArtifactIconItem* Item = nullptr;
    };

    // Every pointer may stay null; the screen checks each before use.
    struct Parts
    {
        GuiDefaultHeader* DefaultHeader = nullptr;
        Shared::LocalizedText* ItemCurrencyValue = nullptr;
        Shared::LocalizedText* SelectedItemLevel = nullptr;
        Shared::LocalizedText* SelectedItemLevelCount = nullptr;
        GuiButton* ButtonItemLevelLeft = nullptr;
        GuiButton* ButtonItemLevelRight = nullptr;
        Engine::GameObject* ButtonLeftNotification = nullptr;
        Engine::GameObject* ButtonRightNotification = nullptr;
        Shared::LocalizedText* OriginalCaption = nullptr;
        std::array<GuiArtifactIconItem*, 3> OriginalItems{};
        std::array<Engine::GameObject*, 3> OriginalEmptyItems{};
        GuiItemArtifact* NewItem = nullptr;
        Engine::GameObject* NewEmptyItem = nullptr;
        GuiButton* ButtonRefresh = nullptr;
        GuiButton* ButtonMerge = nullptr;
        Shared::LocalizedText* ButtonMergePrice = nullptr;
        Engine::Image* ButtonMergePriceImage = nullptr;
        Shared::LocalizedText* MergeNotEnoughItems = nullptr;
        Shared::LocalizedText* MergeNotEnoughSlots = nullptr;
        // Sources 1 .. 3, then the line to the result.
        std::array<Engine::GameObject*, 4> EnabledLines{};
        // The counterpart of EnabledLines: at each index exactly one of the two is active.
        std::array<Engine::GameObject*, 4> DisabledLines{};
        std::array<InProgressSlot, 3> MergeInProgress{};
        GuiButton* PremiumMergeButton = nullptr;
        Shared::LocalizedText* PremiumMergeButtonPrice = nullptr;
        GuiButton* VIPButtonFinish = nullptr;
    };

    GuiItemMergeScreen() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }
    // The host stays alive while set (nullptr: the quiet default).
    void SetHost(IMergeScreenHost* host) { m_Host = host; }

    // Drops a prepared merge, restores the stored rank and draws again.
    void SetData();
    void OnInitialize() override;
    void OnPreopen() override;
    void OnActivated() override;
    void OnClosed() override;
    void OnUpdate(float deltaTime) override;

    void OnButtonLevelLeft();
    void OnButtonLevelRight();
    // A new shuffle of the same rank, which also replaces the prepared merge and its drawn result.
    void OnRefreshButton() { UpdateItemsForMerge(); }
    void OnMerge();
    void OnPremiumButton();
    void OnVIPButton();

    void UpdateItemsForMerge();
    void UpdateMergeInProgress();
    void RefreshMergeInProgressUI();
    Currency PremiumFastFinishCost() const;
    // Returns the gem price and writes the coal it covers to missingCoal.
    Currency PriceForMissingCoal(const Currency& requiredCoal, Currency& missingCoal) const;

    const MergeScreenRules& Rules() const { return m_Rules; }
    // Null when the rank has too few pieces or no manager is set; the pointer goes stale with the
    // next redraw.
    ArtifactMergeOperation* MergeReady() const { return m_MergeReady; }

private:
    IMergeScreenHost& Host() const;
    // May be null, for which callers have to check.
    IArtifactManager* Manager() const { return Host().Artifacts(); }
    void RefreshItemsForMergeUI(int32_t availableItemRanks);
    void ShowMergeButton();
    void UpdateLeftRightButtonNotification();
    void UpdateCurrency();
    void StoreRank();
    void BuyMissingCoal(const Currency& diamonds, const Currency& missingCoal, int32_t confirmText);
    void FastFinish();
    // The completed results into m_TmpItemsToClaim; whether any merge is still running.
    bool CollectCompleted();
    void OpenCompletedPopup();
    void OnMergeStart(bool startSuccess, ArtifactMergeOperation* operation);
    void Bind(GuiButton* button, std::function<void()> handler, size_t index);
    void UnbindAll();

    Parts m_Parts;
    IMergeScreenHost* m_Host = nullptr;
    MergeScreenRules m_Rules;
    // Prepared but not yet started. Invalidate it before replacing it, except after a successful
    // start.
    ArtifactMergeOperation* m_MergeReady = nullptr;
    float m_MergeInProgressTimer = -1.0f;
    // Working list that each CollectCompleted call refills; it holds plain pointers and owns no
    // artifacts.
    std::vector<IArtifact*> m_TmpItemsToClaim;
    // Button and listener handle for each Bind index from 0 to 5; a seventh button needs a larger
    // array.
    std::array<std::pair<GuiButton*, int32_t>, 6> m_Bindings{};
    // Lifetime marker: callbacks hold it weakly and do nothing once the screen is destroyed. The
    // number inside has no meaning, and a strong copy elsewhere would defeat the check.
    std::shared_ptr<int32_t> m_Alive = std::make_shared<int32_t>(0);
};

} // namespace Ostrel::Game
