/*
 * Drives one product widget of the shop. SetData binds it to a product and its buy handler and
 * fills the card, after which GameUpdate keeps the price and the button's state current by calling
 * CheckPrice periodically. A press goes back to the handler given in SetData, together with the
 * place rewards fly from. The widgets are reused for other products, so SetData has to reset
 * whatever the last product left behind. The text setters read m_Settings and need SetData to have
 * run first.
 */
#include "Features/Shop/GuiShopItem.h"

#include "Features/Shop/IAPManager.h"
#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/IAPSettings.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "User/Components/UserData.h"
#include "User/User.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{
namespace
{
void SetShown(Engine::GameObject* object, bool shown)
{
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

void SetShown(Engine::Component* component, bool shown)
{
    if (component != nullptr)
        SetShown(&component->GetGameObject(), shown);
}

// A currency without a picture here gives an empty path, which ShowPicture ignores, so the icon
// keeps what it showed before.
std::string_view CurrencyIcon(E_Currency kind)
{
    switch (kind)
    {
    case E_Currency::Soft:
        return "Art/Icons/Coin";
    case E_Currency::Hard:
        return "Art/Icons/Gem";
    case E_Currency::Coal:
        return "Art/Icons/Coal";
    default:
        return {};
    }
}

void ShowPicture(Engine::Image* image, std::string_view path)
{
    if (image == nullptr || path.empty())
        return;
    // Compares names first, so that a refresh with the same product doesn't set the same sprite
    // again.
    if (image->GetSprite() == nullptr || image->GetSprite()->Name() != path)
        image->SetSpritePath(path);
}

// Without a player the price counts as not affordable.
bool CanAfford(const Currency& price)
{
    const std::shared_ptr<IUserData> user = GameServices::User();
    return user != nullptr && user->HasEnough(price);
}
} // namespace

void GuiShopItem::OnInitialize()
{
    m_OnClick.Bind(m_Parts.BuyButton, [this] { OnBuyButton(); });
}

void GuiShopItem::OnDeinitialize()
{
    m_OnClick.Unbind();
}

// The order matters: m_Settings and m_IngameCurrency must be set before FillBuyButton reads them,
// and OnDataSet comes after the common parts are filled. The settings are kept by pointer and must
// outlive their use here. With clearHighlight false a marked widget stays marked.
void GuiShopItem::SetData(const IAPSettings& settings, bool clearHighlight, BuyHandler onBuyButton)
{
    m_Rewards.clear();
    m_Settings = &settings;
    m_OnBuyButton = std::move(onBuyButton);
    // A negative time makes the next GameUpdate check the price at once instead of waiting out a
    // period: -1.0 less a frame of 0.02 is -1.02, which isn't above 0.
    m_Time2PriceUpdate = -1.0f;
    m_IngameCurrency = ShopRules::IsGameCurrency(settings);
    ShowPicture(m_Parts.IAPImage, settings.Sprite().Big());
    FillBuyButton();
    SetShown(m_Parts.BuyButtonIconGroup, m_IngameCurrency);
    OnDataSet();
    if (clearHighlight)
        SetShown(m_Parts.Highlight, false);
}

// Free products show a fixed text and keep the button's state as it is; real-money products leave
// both to CheckPrice, as their price comes from the store.
void GuiShopItem::FillBuyButton()
{
    if (m_Settings->Category == IAPSettings::ECategory::Free)
    {
        if (m_Parts.BuyButtonText != nullptr)
            m_Parts.BuyButtonText->SetID(FREE_TEXT_ID);
        return;
    }
    if (m_IngameCurrency)
    {
        ShowPicture(m_Parts.BuyButtonIcon, CurrencyIcon(m_Settings->InGamePrice.Type()));
        if (m_Parts.BuyButtonText != nullptr)
            m_Parts.BuyButtonText->SetText(GuiStringBuilder::Get(m_Settings->InGamePrice));
        SetInteractable(CanAfford(m_Settings->InGamePrice));
        return;
    }
    CheckPrice();
}

// Repeated while the widget lives, because the connection, the store's prices and the player's
// balance can change with the shop open. Free products have nothing to check.
void GuiShopItem::CheckPrice()
{
    if (m_Settings == nullptr || m_Settings->Category == IAPSettings::ECategory::Free)
        return;
    const bool storeReachable = IAPManager::IsAvailable() && OnlineStatus::Value();
    if (m_IngameCurrency)
    {
        SetInteractable(storeReachable || CanAfford(m_Settings->InGamePrice));
        return;
    }
    // The store is asked only while it is reachable. An empty price stands for both offline and
    // not known yet: the button then shows the offline text and can't be pressed.
    const std::string price =
        storeReachable ? IAPManager::Instance()->GetLocalizedPrice(m_Settings->ID.ToString()) : std::string();
    if (m_Parts.BuyButtonText != nullptr)
    {
        if (price.empty())
            m_Parts.BuyButtonText->SetID(OFFLINE_TEXT_ID);
        else
            m_Parts.BuyButtonText->SetText(price);
    }
    SetInteractable(!price.empty());
}

// The countdown runs on each update, the price check only once per PRICE_CHECK_PERIOD. The period
// is counted in unscaled time, so slowing or pausing the game's time doesn't delay it.
void GuiShopItem::GameUpdate(float deltaTime, float unscaledDeltaTime)
{
    if (m_Settings == nullptr)
        return;
    OnCountdown(deltaTime, unscaledDeltaTime);
    m_Time2PriceUpdate -= unscaledDeltaTime;
    if (m_Time2PriceUpdate > 0.0f)
        return;
    m_Time2PriceUpdate = PRICE_CHECK_PERIOD;
    CheckPrice();
}

void GuiShopItem::OnBuyButton()
{
    if (m_OnBuyButton)
        m_OnBuyButton(*this, RewardSource(), KindCompletion());
}

UserData* GuiShopItem::Data() const
{
    return m_User != nullptr ? m_User->Get<UserData>() : nullptr;
}

// Rewards start from the product's picture, or from the widget itself when the layout has none.
Engine::Transform& GuiShopItem::RewardSource()
{
    return m_Parts.IAPImage != nullptr ? m_Parts.IAPImage->GetTransform() : GetTransform();
}

void GuiShopItem::Highlight()
{
    SetShown(m_Parts.Highlight, true);
}

bool GuiShopItem::Highlighted() const
{
    return m_Parts.Highlight != nullptr && m_Parts.Highlight->ActiveSelf();
}

// An empty value means the product's own name id. The scale is set each time, so a reused widget
// doesn't keep the last product's size.
void GuiShopItem::SetName(std::string_view value)
{
    if (m_Parts.NameText == nullptr)
        return;
    if (value.empty())
        m_Parts.NameText->SetID(m_Settings->NameID);
    else
        m_Parts.NameText->SetText(value);
    m_Parts.NameText->GetTransform().SetLocalScale({m_Settings->NameScale, m_Settings->NameScale, 1.0f});
}

void GuiShopItem::SetSubtitle(std::string_view value)
{
    if (m_Parts.SubtitleText == nullptr)
        return;
    // A given text wins over the settings' id; with neither, the line is hidden, so a reused
    // widget doesn't show the last product's subtitle.
    const bool shown = !value.empty() || m_Settings->SubtitleID > 0;
    SetShown(m_Parts.SubtitleText, shown);
    if (!value.empty())
        m_Parts.SubtitleText->SetText(value);
    else if (shown)
        m_Parts.SubtitleText->SetID(m_Settings->SubtitleID);
}

void GuiShopItem::SetDescription(std::string_view value)
{
    if (m_Parts.DescriptionText == nullptr)
        return;
    // Same choice as in SetSubtitle, but the settings' colour is applied only together with the
    // settings' text, not to a text passed in.
    const bool shown = !value.empty() || m_Settings->DescriptionID > 0;
    SetShown(m_Parts.DescriptionText, shown);
    if (!value.empty())
        m_Parts.DescriptionText->SetText(value);
    else if (shown)
    {
        m_Parts.DescriptionText->SetID(m_Settings->DescriptionID);
        // White is the settings' default: the layout's own colour then, readable on the card.
        if (m_Settings->DescriptionColor != Engine::Color::White())
            m_Parts.DescriptionText->SetColor(m_Settings->DescriptionColor);
    }
}

// Shows the amount and the icon separately, since a layout may have just one of them. Nothing here
// hides them again.
void GuiShopItem::SetCurrency(const Currency& currency)
{
    if (m_Parts.CurrencyAmount != nullptr)
    {
        SetShown(m_Parts.CurrencyAmount, true);
        m_Parts.CurrencyAmount->SetText(GuiStringBuilder::Get(currency));
    }
    if (m_Parts.CurrencyIcon != nullptr)
    {
        SetShown(m_Parts.CurrencyIcon, true);
        ShowPicture(m_Parts.CurrencyIcon, CurrencyIcon(currency.Type()));
    }
}

void GuiShopItem::ShowTimer(bool shown)
{
    SetShown(m_Parts.TimerGroup, shown);
}

void GuiShopItem::SetTimer(std::string_view text)
{
    if (m_Parts.Timer != nullptr)
        m_Parts.Timer->SetText(text);
}

void GuiShopItem::SetBuyButtonShown(bool shown)
{
    SetShown(m_Parts.BuyButton, shown);
}

void GuiShopItem::SetInteractable(bool interactable)
{
    if (m_Parts.BuyButton != nullptr)
        m_Parts.BuyButton->SetInteractable(interactable);
}

} // namespace Ostrel::Game
