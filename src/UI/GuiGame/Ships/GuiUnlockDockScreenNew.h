#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/EPurchaseResult.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Settings/ShipVariantWrapper.h"
#include "UI/GuiGame/GuiScreen.h"
#include "UI/GuiGame/GuiScrollViewHandler.h"
#include "UI/GuiGame/Ships/GuiItemShip.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class SimDock;

namespace Engine
{
class GameObject;
class ScrollRect;
class Scrollbar;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class GuiButton;
class GuiButtonCustom;
class GuiGame;
class DockShipRecord;
class IDockShipVisual;

// The screen on which the player picks the ship of a dock: for a new dock waiting for its ship
// (the purchase activates the dock), or to replace the ship of a working dock. Six tabs, one per
// size class, list the dock's ship offers as ship cards; a gem ship of the first tab shown may be
// on sale for this opening; ships the shop sells at a discount send the player to the shop; a
// gifted exclusive ship is presented first and then pointed at with a hand.
class GuiUnlockDockScreenNew : public GuiScreen
{
public:
    static constexpr int32_t CATEGORY_COUNT = 6;
    // Presses are ignored this long after each activation.
    static constexpr float DEAD_TIME = 0.5f;
    // The sale is drawn from gem ships of at least this price.
    static constexpr int32_t SALE_MIN_GEMS = 25;
    // Sale prices below this are cut to whole multiples of 5.
    static constexpr int32_t SALE_ROUNDING_LIMIT = 100000;
    // Discounts up to this mean no sale.
    static constexpr float MIN_DISCOUNT = 0.01f;

    // A gifted ship to point at until it is bought.
    struct TutorialInfo
    {
        int32_t Category = 0;
        Shared::SettingsID RequestedShip;
    };

    struct Parts
    {
        Engine::GameObject* UnlockHeader = nullptr;
        Engine::GameObject* ChangeShipHeader = nullptr;
        GuiButton* ChangeShipClose = nullptr;
        Engine::Scrollbar* ScrollBar = nullptr;
        Engine::ScrollRect* ScrollRect = nullptr;
        GuiItemShip* ShipItemTemplate = nullptr;
        std::array<GuiButtonCustom*, CATEGORY_COUNT> CategoryButtons{};
        Engine::GameObject* SaleButton6 = nullptr;
        Engine::Transform* TutorialHand = nullptr;
    };

    explicit GuiUnlockDockScreenNew(Parts parts) : m_Parts(parts) {}
    GuiUnlockDockScreenNew(const GuiUnlockDockScreenNew&) = delete;

    // Opens the screen for the dock (hiding the screen below when hidePrevious) and sets it up;
    // null when the manager has no such screen or one is lower in the stack. visual may be null
    // only in the new-dock mode.
    static GuiUnlockDockScreenNew* Show(GuiGame& gui, SimDock& dock, IDockShipVisual* visual,
                                        bool isChangeShip, bool hidePrevious = true);

    // Only the change-ship mode closes with the back key.
    bool IsClosedByBackButton() const override { return m_IsChangeShip; }
    void OnInitialize() override;
    void OnPreopen() override;
    void OnActivated() override;
    void OnClosed() override;

    void SetData(SimDock& simDock, IDockShipVisual* visual, bool isChangeShip, bool keepSelection);
    // The tabs' listener: a disabled tab opens the locked popup.
    void OnShipFilterSelected(int32_t category);
    void OnShipSelected(ShipItem ship, GuiItem<ShipItem>& card);
    void OnShipInitialized(GuiItem<ShipItem>& card);
    void BuyShip(const ShipVariantWrapper& ship);
    void BuyShip(const ShipVariantWrapper& ship, GuiItem<ShipItem>& /*card*/) { BuyShip(ship); }
    void SetSelectedFilter(int32_t category, bool forceIndex);
    void OnDataSet(const ShipSettings* discountedShip);
    // The sale ship of this opening, drawn from the selected tab's offers; none unless the tab is
    // the sale's and a discount is set.
    const ShipSettings* SetupSale();
    ShipSettings::ESubCategory ComputeShipSubcategory() const;
    // Stored ships of size class index + 1; shipsForBuy is always 1.
    int32_t AvailableShips(int32_t index, int32_t& shipsForBuy) const;
    // The gift popup closed: the gift goes into storage and the next activation points at it.
    void OnShipClaimed(ShipSettings& reward, int32_t blueprintCount);
    // Empties the list.
    void CleanUp();

    // price less discount of it; below SALE_ROUNDING_LIMIT cut to a whole multiple of 5.
    static Currency SalePrice(const Currency& price, float discount);

    int32_t SelectedIndex() const { return m_SelectedIndex; }
    int32_t DiscountedCategoryIndex() const { return m_DiscountedCatergoryIndex; }
    const ShipSettings* DiscountedShip() const { return m_DiscountedShip; }
    bool IsChangeShip() const { return m_IsChangeShip; }
    SimDock* Dock() const { return m_SimDock; }
    const std::vector<ShipBuilder::ShipVariant>& Variants() const { return m_Variants; }
    // The offers listed now, in list order.
    const std::vector<ShipVariantWrapper>& Listed() const { return m_Listed; }
    const std::optional<TutorialInfo>& Tutorial() const { return m_TutorialInfo; }
    void SetTutorial(std::optional<TutorialInfo> info) { m_TutorialInfo = std::move(info); }
    // A purchase is waiting for its answer (presses are ignored meanwhile).
    bool PurchasePending() const { return m_PurchasePending; }
    const Parts& GetParts() const { return m_Parts; }
    GuiScrollViewHandler<ShipItem>* ScrollHandler() const { return m_ShipScrollHandler.get(); }

private:
    bool TabDisabled(int32_t index) const;
    void OnPurchaseAnswered(EPurchaseResult result);
    void HideHand();

    Parts m_Parts;
    SimDock* m_SimDock = nullptr;
    IDockShipVisual* m_DockVisual = nullptr;
    bool m_IsChangeShip = false;
    int32_t m_SelectedIndex = -1;
    int32_t m_DiscountedCatergoryIndex = -1;
    const ShipSettings* m_DiscountedShip = nullptr;
    std::vector<ShipBuilder::ShipVariant> m_Variants;
    std::vector<ShipVariantWrapper> m_Listed;
    std::vector<ShipItem> m_ListedItems;
    std::unique_ptr<GuiScrollViewHandler<ShipItem>> m_ShipScrollHandler;
    float m_DeadTime = -1.0f;
    bool m_FirstOpen = true;
    std::optional<TutorialInfo> m_TutorialInfo;
    std::vector<ShipBuilder::ShipVariant> m_TmpShips;
    std::array<int32_t, CATEGORY_COUNT> m_TabHandles{};
    int32_t m_CloseHandle = 0;
    bool m_PurchasePending = false;
    // The gift popup is up (its claim has not come yet).
    bool m_GiftPresenting = false;
    // The dock's record, used when no visual was given.
    std::shared_ptr<DockShipRecord> m_OwnRecord;
    // Lets a purchase answer that arrives after the screen is gone leave it alone.
    std::shared_ptr<GuiUnlockDockScreenNew*> m_Alive = std::make_shared<GuiUnlockDockScreenNew*>(this);
};

} // namespace Ostrel::Game
