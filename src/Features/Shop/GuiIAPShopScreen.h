#pragma once

#include "Features/Shop/GuiShopItem.h"
#include "Features/Shop/ShopRules.h"
#include "Simulation/Numbers/EPurchaseResult.h"
#include "UI/GuiGame/GuiPopupParts.h"
#include "UI/GuiGame/GuiScreen.h"
#include "UI/GuiGame/Hud/HudServices.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class IAPSettings;

namespace Engine
{
class Button;
class GameObject;
class RectTransform;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class GuiNotEnoughPopup;
class ShopGrant;
class User;

// The shop: one scrolling screen listing, by category, every product the player may buy now. It
// runs both kinds of purchase (real money through IAPManager, game currency through the spend
// flow), has the bought product granted (ShopGrant), shows the reward flyovers and the
// purchase-done popup, and runs the not-enough-gems offer the spend flow asks for.
class GuiIAPShopScreen final : public GuiScreen, public IGuiShopScreen
{
public:
    static constexpr int32_t FAILED_CAPTION_ID = 20700010;
    static constexpr int32_t FAILED_TEXT_ID = 20700008;

    // A category's container (hidden while empty) and where its widgets go (gem packs: a row per
    // three packs).
    struct Group
    {
        Engine::GameObject* Container = nullptr;
        std::vector<Engine::Transform*> Rows;
    };
    // Makes a widget of the kind under parent (the shop pools it).
    using ItemFactory = std::function<GuiShopItem*(ShopItemKind kind, Engine::Transform& parent)>;

    struct Parts
    {
        Engine::Button* CloseButton = nullptr;
        Shared::LocalizedText* SoftCurrency = nullptr;
        Shared::LocalizedText* HardCurrency = nullptr;
        Engine::GameObject* PurchaseInProgress = nullptr;
        Engine::RectTransform* ScrollerContent = nullptr;
        Engine::Transform* CachesRoot = nullptr;
        std::map<IAPSettings::ECategory, Group> Groups;
        ItemFactory MakeItem;
    };

    void SetParts(Parts parts) { m_Parts = std::move(parts); }
    const Parts& GetParts() const { return m_Parts; }
    // The player (cleared before the player goes).
    void SetModel(User* user) { m_User = user; }

    // The widgets shown now, by category, in display order.
    const std::vector<GuiShopItem*>& ShopItems(IAPSettings::ECategory category) const;
    GuiShopItem* FirstSufficientGemPack() const { return m_FirstSufficientGemPack; }

    static bool IsAvailable(const IAPSettings& settings, const UserData& user);
    void OnBuyButton(GuiShopItem& item, Engine::Transform& rewardSource, GuiShopItem::Completion onFinished);
    void ShowNotEnoughPopup(const LargeNumber& missingGems, bool closeShopAfterTransaction,
                            std::function<void(bool)> onFinished) override;
    void ScrollToCategory(IAPSettings::ECategory category) override;
    void ScrollToGemItem(const LargeNumber& missingGems);
    static void ShowPurchaseDoneDialog(bool hidePrevious);
    void RefreshData(bool clearHighlight);

    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnPreopen() override;
    void OnActivated() override;
    void OnClosed() override;

protected:
    // A scroll asked for before the list was laid out is made again once it is.
    void LateUpdate() override;

private:
    void ApplyScroll();
    void Finish(EPurchaseResult result, const GuiShopItem::Completion& onFinished);
    void OnRewardClaimed(Engine::Transform& source, const Currency& currency) const;
    GuiShopItem* TakeItem(ShopItemKind kind, Engine::Transform& parent);
    Engine::Transform* ParentFor(IAPSettings::ECategory category, size_t index) const;
    void OnNotEnoughResult(GuiNotEnoughPopup& popup, bool closeShop,
                           const std::function<void(bool)>& onFinished);
    void FillNotEnoughPopup(GuiNotEnoughPopup& popup) const;
    void PlaceNotEnoughPopup(GuiNotEnoughPopup& popup, bool shopHidden) const;
    void SetFrameAlpha(float alpha) const;
    // The running catalogue's grant step, or nullptr.
    static ShopGrant* Grant();

    Parts m_Parts;
    User* m_User = nullptr;
    std::map<ShopItemKind, std::vector<GuiShopItem*>> m_Caches;
    std::map<IAPSettings::ECategory, std::vector<GuiShopItem*>> m_ShopItems;
    std::map<IAPSettings::ECategory, std::vector<const IAPSettings*>> m_AllSettings;
    GuiShopItem* m_FirstSufficientGemPack = nullptr;
    bool m_SuccessHidesPrevious = false;
    // The scroll target (a category, or the row of a gem pack) and the frames it is kept.
    IAPSettings::ECategory m_ScrollCategory = IAPSettings::ECategory::None;
    size_t m_ScrollGemRow = 0;
    int32_t m_ScrollFrames = 0;
    ClickBinding m_OnClose;
    std::shared_ptr<int32_t> m_Alive = std::make_shared<int32_t>(0);
};

} // namespace Ostrel::Game
