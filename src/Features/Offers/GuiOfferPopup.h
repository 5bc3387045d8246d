#pragma once

#include "Features/Offers/OffersHost.h"
#include "UI/GuiGame/GuiScreen.h"
#include "User/Components/UserShopData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class IAPSettings;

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

class GuiButton;

// The popup of one offer run: its contents, its price and a buy button that sells it through the
// shop (a purchase the store refuses shows the failure popup; a spend declined leaves the popup
// open; either grants nothing). The four kinds fill their own parts; every part may be absent.
class GuiOfferPopup : public GuiScreen
{
public:
    using RewardList = IOffersHost::RewardList;

    struct Parts
    {
        GuiButton* CloseButton = nullptr;
        GuiButton* BuyButton = nullptr;
        Shared::LocalizedText* Price = nullptr;
        Shared::LocalizedText* OfferName = nullptr;
        Shared::LocalizedText* OfferDescription = nullptr;
        Shared::LocalizedText* OfferPurchaseValue = nullptr;
        Shared::LocalizedText* OfferTimer = nullptr;
        // The first bundle's three contents.
        Engine::GameObject* HardCurrency = nullptr;
        Shared::LocalizedText* HardCurrencyAmount = nullptr;
        Engine::GameObject* SoftCurrency = nullptr;
        Shared::LocalizedText* SoftCurrencyAmount = nullptr;
        Engine::GameObject* Booster = nullptr;
        Engine::Image* BoosterIcon = nullptr;
        Shared::LocalizedText* BoosterMultiplier = nullptr;
        Shared::LocalizedText* BoosterDuration = nullptr;
        // The ship bonuses of the later bundles.
        Engine::GameObject* BonusMoney = nullptr;
        Shared::LocalizedText* BonusMoneyValue = nullptr;
        Engine::GameObject* BonusFame = nullptr;
        Shared::LocalizedText* BonusFameValue = nullptr;
        // The VIP pass.
        Engine::GameObject* NoInterstitials = nullptr;
    };
    // What the popups ask of the game: the shop's sale, and whether the VIP pass's no-interstitials
    // marker shows.
    struct Host
    {
        IOffersHost* Offers = nullptr;
        std::function<bool()> ShowsNoInterstitials;
    };

    explicit GuiOfferPopup(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }
    void SetHost(Host host) { m_Host = std::move(host); }

    void OnInitialize() override;
    virtual void SetData(const UserShopData::LimitedOffer& offer, const IAPSettings& iapSettings);
    virtual void OnPurchaseFinished(bool success);

    void OnBuy();
    const RewardList& Rewards() const { return *m_Rewards; }
    const IAPSettings* Settings() const { return m_Settings; }
    // The source of the grant: the popup's class name.
    virtual std::string_view Source() const = 0;

protected:
    RewardList& MutableRewards() { return *m_Rewards; }
    void SetBuyInteractable(bool interactable);
    void FillNameAndDescription() const;

    Parts m_Parts;
    Host m_Host;
    UserShopData::LimitedOffer m_Offer;
    const IAPSettings* m_Settings = nullptr;

private:
    void FillPrice();
    void OnCurrencyClaimed(const Currency& currency) const;

    std::shared_ptr<RewardList> m_Rewards = std::make_shared<RewardList>();
    bool m_Buying = false;
    std::shared_ptr<int32_t> m_Alive = std::make_shared<int32_t>(0);
};

// Offer 1: a bundle of one gem, one coin and one booster reward with a countdown to its end.
class GuiOfferPopup_SailorBundle final : public GuiOfferPopup
{
public:
    static constexpr float UPDATE_PERIOD = 0.5f;

    using GuiOfferPopup::GuiOfferPopup;
    void SetData(const UserShopData::LimitedOffer& offer, const IAPSettings& iapSettings) override;
    void OnUpdate(float deltaTime) override;
    std::string_view Source() const override { return "GuiOfferPopup_SailorBundle"; }

private:
    void ShowContent(const GeneralReward& reward) const;
    void UpdateTimer();

    float m_Time2Update = 0.0f;
};

// Offers 2 and 4: the saving and the bonuses of the ship of the first reward.
class GuiOfferPopup_HMSVictory final : public GuiOfferPopup
{
public:
    using GuiOfferPopup::GuiOfferPopup;
    void SetData(const UserShopData::LimitedOffer& offer, const IAPSettings& iapSettings) override;
    std::string_view Source() const override { return "GuiOfferPopup_HMSVictory"; }
};

// Offer 3: the saving and the average bonuses of its ships.
class GuiOfferPopup_ExplorationPack final : public GuiOfferPopup
{
public:
    using GuiOfferPopup::GuiOfferPopup;
    void SetData(const UserShopData::LimitedOffer& offer, const IAPSettings& iapSettings) override;
    std::string_view Source() const override { return "GuiOfferPopup_ExplorationPack"; }
};

// The VIP pass: its length in days and, for players who see interstitials, that it ends them.
class GuiOfferPopup_VIP final : public GuiOfferPopup
{
public:
    using GuiOfferPopup::GuiOfferPopup;
    void SetData(const UserShopData::LimitedOffer& offer, const IAPSettings& iapSettings) override;
    std::string_view Source() const override { return "GuiOfferPopup_VIP"; }
};

} // namespace Ostrel::Game
