#pragma once

#include "Features/Shop/ShopRules.h"
#include "Simulation/Numbers/EPurchaseResult.h"
#include "UI/GuiGame/GuiBehaviour.h"
#include "UI/GuiGame/GuiPopupParts.h"

#include <functional>
#include <string_view>

class IAPSettings;

namespace Engine
{
class Button;
class GameObject;
class Image;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class User;
class UserData;

// One product in the shop: picture, name, subtitle, description, the amount it grants and a buy
// button showing the price and whether the product can be bought now. A kind (GuiShopItemKinds.h)
// fills it from the product and decides what the shop grants for it (Rewards). The button checks
// the price once a second: without the store or offline a real-money product cannot be bought
// (text 20700012) and a game-currency one only when affordable.
class GuiShopItem : public GuiBehaviour
{
public:
    using Completion = std::function<void(EPurchaseResult)>;
    // The shop's buy handler: the widget, where reward flyovers start, and the kind's completion.
    using BuyHandler =
        std::function<void(GuiShopItem& item, Engine::Transform& rewardSource, Completion onFinished)>;

    static constexpr int32_t FREE_TEXT_ID = 20500404;
    static constexpr int32_t OFFLINE_TEXT_ID = 20700012;
    static constexpr float PRICE_CHECK_PERIOD = 1.0f;

    struct Parts
    {
        Engine::Image* IAPImage = nullptr;
        Engine::Button* BuyButton = nullptr;
        Shared::LocalizedText* BuyButtonText = nullptr;
        Engine::GameObject* BuyButtonIconGroup = nullptr;
        Engine::Image* BuyButtonIcon = nullptr;
        Shared::LocalizedText* NameText = nullptr;
        Shared::LocalizedText* SubtitleText = nullptr;
        Shared::LocalizedText* DescriptionText = nullptr;
        Shared::LocalizedText* CurrencyAmount = nullptr;
        Engine::Image* CurrencyIcon = nullptr;
        Engine::GameObject* Highlight = nullptr;
        // The countdown of the kinds that have one (offer end, VIP end, next day).
        Engine::GameObject* TimerGroup = nullptr;
        Shared::LocalizedText* Timer = nullptr;
    };

    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }
    // The player whose shop records the kinds read (daily item, VIP end, free chest).
    void SetUser(User* user) { m_User = user; }

    // Fills the widget for the product (the shop does for every product it places).
    void SetData(const IAPSettings& settings, bool clearHighlight, BuyHandler onBuyButton);
    const IAPSettings* Settings() const { return m_Settings; }
    const ShopRules::RewardList& Rewards() const { return m_Rewards; }
    bool IngameCurrency() const { return m_IngameCurrency; }
    void Highlight();
    bool Highlighted() const;
    // The buy button as the player taps it.
    virtual void OnBuyButton();
    // The price and button check now (the per-frame update runs it once a second).
    void CheckPrice();

protected:
    // The kind's filling of its own fields and its rewards.
    virtual void OnDataSet() = 0;
    // The kind's completion after a purchase (empty for the plain kinds).
    virtual Completion KindCompletion() { return {}; }
    // The kind's own countdown, every frame while shown.
    virtual void OnCountdown(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}

    void OnInitialize() override;
    void OnDeinitialize() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;

    void SetName(std::string_view value);
    void SetSubtitle(std::string_view value);
    void SetDescription(std::string_view value);
    void SetCurrency(const Currency& currency);
    void ShowTimer(bool shown);
    void SetTimer(std::string_view text);
    void SetBuyButtonShown(bool shown);
    void SetInteractable(bool interactable);
    ShopRules::RewardList& MutableRewards() { return m_Rewards; }
    const BuyHandler& Handler() const { return m_OnBuyButton; }
    Engine::Transform& RewardSource();
    // The player's profile, or nullptr.
    UserData* Data() const;

    Parts m_Parts;

private:
    void FillBuyButton();

    User* m_User = nullptr;
    const IAPSettings* m_Settings = nullptr;
    ShopRules::RewardList m_Rewards;
    BuyHandler m_OnBuyButton;
    bool m_IngameCurrency = false;
    float m_Time2PriceUpdate = -1.0f;
    ClickBinding m_OnClick;
};

} // namespace Ostrel::Game
