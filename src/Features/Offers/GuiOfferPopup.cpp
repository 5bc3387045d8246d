/*
 * Fills the offer popups and carries a purchase from the tap to its result. Each variant's SetData
 * calls the base one first, which stores the offer, builds the reward list and sets the price, and
 * then fills in its own parts. A tap on the buy button hands the settings and the shared reward
 * list to the host, which answers through two callbacks: one per claimed currency for the flyovers
 * and one for the end of the purchase. SetData must run before the price, the name or a purchase
 * is handled, since these read the stored settings.
 */
#include "Features/Offers/GuiOfferPopup.h"

#include "Features/Offers/OffersRules.h"
#include "Features/Offers/OffersTextIds.h"
#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Shared/Log.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "User/RewardService.h"
#include "Utils/CachedDateTime.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

#include <cmath>

namespace Ostrel::Game
{
namespace
{
constexpr Engine::Vector2 FLYOVER_SPREAD{80.0f, 30.0f};
constexpr int32_t FLYOVER_COUNT = 8;
constexpr float FLYOVER_DELAY = 0.04f;

// A popup's layout may lack some parts; a null one is skipped here, so callers need no check of
// their own.
void SetShown(Engine::GameObject* object, bool shown)
{
    if (object != nullptr)
        object->SetActive(shown);
}

void SetText(Shared::LocalizedText* text, std::string_view value)
{
    if (text != nullptr)
        text->SetText(value);
}

// A null reward fails each cast and ends as an unsupported "GeneralReward", so the result keeps
// one entry for every reward.
OffersRules::Content ContentOf(const GeneralReward* reward)
{
    using Kind = OffersRules::ContentKind;
    if (const auto* currency = dynamic_cast<const RewardCurrency*>(reward))
    {
        const E_Currency type = currency->Currency().Type();
        return {type == E_Currency::Soft   ? Kind::Coins
                : type == E_Currency::Hard ? Kind::Gems
                                           : Kind::OtherCurrency,
                "RewardCurrency"};
    }
    if (dynamic_cast<const RewardBooster*>(reward) != nullptr)
        return {Kind::Booster, "RewardBooster"};
    if (dynamic_cast<const RewardArtifact*>(reward) != nullptr)
        return {Kind::Unsupported, "RewardArtifact"};
    if (dynamic_cast<const RewardBlueprint*>(reward) != nullptr)
        return {Kind::Unsupported, "RewardBlueprint"};
    if (dynamic_cast<const RewardFame*>(reward) != nullptr)
        return {Kind::Unsupported, "RewardFame"};
    if (dynamic_cast<const RewardMultiplier*>(reward) != nullptr)
        return {Kind::Unsupported, "RewardMultiplier"};
    return {Kind::Unsupported, "GeneralReward"};
}

// Gives nullptr for an empty id or while the settings or the ship table are absent, and SumBonuses
// then passes over the definition.
const ShipSettings* ShipOf(const Shared::SettingsID& id)
{
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->Ships && id ? settings->Ships->Get(id) : nullptr;
}

struct ShipBonuses
{
    double Fame = 0.0;
    double Money = 0.0;
    // Counts only the definitions that led to a ship, which makes it fit as the divisor of an
    // average.
    int32_t Ships = 0;
};

// The fame and money-income bonuses of the ships the definitions name, summed.
ShipBonuses SumBonuses(const IAPSettings& settings, bool firstOnly)
{
    ShipBonuses bonuses;
    for (const GeneralRewardDefinition& definition : settings.Rewards)
    {
        if (const ShipSettings* ship = ShipOf(definition.BlueprintID))
        {
            bonuses.Fame += ship->GetBonus(BoosterType::Fame);
            bonuses.Money += ship->GetBonus(BoosterType::MoneyIncome);
            ++bonuses.Ships;
        }
        // The break stands outside the ship test: with firstOnly set, the first definition is the
        // only one looked at, even if it names no ship.
        if (firstOnly)
            break;
    }
    return bonuses;
}

// The divisor turns sums into averages for the texts only: fame bonuses of 0.2 and 0.4 with a
// divisor of 2 show 0.3. Whether a part is shown depends on the undivided sum.
void ShowBonuses(const GuiOfferPopup::Parts& parts, const ShipBonuses& bonuses, double divisor)
{
    SetShown(parts.BonusFame, bonuses.Fame != 0.0);
    SetShown(parts.BonusMoney, bonuses.Money != 0.0);
    // Without a ship both bonus parts are hidden by now, so their texts are left alone.
    if (bonuses.Ships == 0)
        return;
    SetText(parts.BonusFameValue, ::Booster::ValueString(bonuses.Fame / divisor));
    SetText(parts.BonusMoneyValue, ::Booster::ValueString(bonuses.Money / divisor));
}
} // namespace

void GuiOfferPopup::OnInitialize()
{
    if (m_Parts.BuyButton != nullptr)
        m_Parts.BuyButton->AddListener([this] { OnBuy(); });
    if (m_Parts.CloseButton != nullptr)
        m_Parts.CloseButton->AddListener([this] { Close(); });
}

void GuiOfferPopup::SetData(const UserShopData::LimitedOffer& offer, const IAPSettings& iapSettings)
{
    // The offer is copied, but the settings are kept by address, so they must live as long as the
    // popup uses them.
    m_Offer = offer;
    m_Settings = &iapSettings;
    m_Buying = false;
    // A fresh list: a purchase still on its way keeps the list it was started with.
    m_Rewards = std::make_shared<RewardList>();
    IRewardService& rewards = RewardService::Current();
    // Definitions A, B, C are stored as C, B, A; the sailor bundle relies on this order when it
    // maps the list back to the definitions.
    for (auto definition = iapSettings.Rewards.rbegin(); definition != iapSettings.Rewards.rend();
         ++definition)
        m_Rewards->push_back(rewards.Create(*definition, nullptr));
    FillPrice();
}

void GuiOfferPopup::FillPrice()
{
    const Currency& price = m_Settings->InGamePrice;
    // A price counts as in-game only with a valid currency and an amount above zero. Anything else
    // is a store product paid with real money.
    const bool inGame = price.Type() != E_Currency::Invalid && price.Amount() > LargeNumber(0.0);
    const bool online = OnlineStatus::Value();
    IOffersHost* host = m_Host.Offers;
    if (inGame && online)
    {
        SetText(m_Parts.Price, GuiStringBuilder::Get(price));
        SetBuyInteractable(true);
        return;
    }
    if (!inGame && online && host != nullptr && host->StoreAvailable())
    {
        const std::string text = host->LocalizedPrice(m_Settings->ID.ToString());
        SetText(m_Parts.Price, text);
        // The store may have no price text for the product; the button then stays disabled instead
        // of offering an unknown price.
        SetBuyInteractable(!text.empty());
        return;
    }
    // Reached by both kinds of price while offline, and by a store product when there is no host
    // or no store.
    if (m_Parts.Price != nullptr)
        m_Parts.Price->SetID(OffersTextIds::NotAvailable);
    SetBuyInteractable(false);
}

void GuiOfferPopup::SetBuyInteractable(bool interactable)
{
    if (m_Parts.BuyButton != nullptr)
        m_Parts.BuyButton->SetInteractable(interactable);
}

void GuiOfferPopup::FillNameAndDescription() const
{
    if (m_Parts.OfferName != nullptr)
        m_Parts.OfferName->SetID(m_Settings->NameID);
    if (m_Parts.OfferDescription != nullptr)
        m_Parts.OfferDescription->SetID(m_Settings->DescriptionID);
}

// m_Buying blocks a second purchase until the first one answers or SetData fills the popup anew.
void GuiOfferPopup::OnBuy()
{
    if (m_Settings == nullptr || m_Host.Offers == nullptr || m_Buying)
        return;
    m_Buying = true;
    // The host may answer after the popup is gone. The callbacks test this weak pointer before
    // they touch any member through the captured this.
    const std::weak_ptr<int32_t> alive = m_Alive;
    auto claimed = [this, alive](int32_t, const Currency& currency)
    {
        if (!alive.expired())
            OnCurrencyClaimed(currency);
    };
    // The captured list identifies the purchase: SetData makes a new list, so an older answer no
    // longer matches. Holding it also keeps the old list alive, so a new one cannot get the same
    // address.
    auto finished = [this, alive, rewards = m_Rewards](bool success)
    {
        // A popup filled anew meanwhile ignores the answer of the earlier purchase.
        if (alive.expired() || rewards != m_Rewards)
            return;
        m_Buying = false;
        OnPurchaseFinished(success);
    };
    m_Host.Offers->Buy(*m_Settings, m_Rewards, std::string(Source()), std::move(finished),
                       std::move(claimed));
}

void GuiOfferPopup::OnPurchaseFinished(bool success)
{
    // This is FillPrice's in-game test turned round; the two must agree, or a failed purchase
    // would be handled as the wrong kind.
    const bool realMoney = !(m_Settings->InGamePrice.Type() != E_Currency::Invalid &&
                             m_Settings->InGamePrice.Amount() > LargeNumber(0.0));
    // A failed in-game purchase leaves the popup open, and as m_Buying is already cleared, the
    // player can tap again. A failed store purchase closes it and shows a message.
    if (!success && !realMoney)
        return;
    Close();
    if (success)
    {
        if (m_Host.Offers != nullptr)
            m_Host.Offers->ShowPurchaseDone();
        return;
    }
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->ShowPopup(Shared::TextDatabase::Localize(OffersTextIds::FailedCaption),
                        Shared::TextDatabase::Localize(OffersTextIds::FailedText), false);
}

// Draws flyovers and credits nothing itself. Coins and gems each start the same burst of 8 from
// the buy button, whatever the amount; other currencies start none.
void GuiOfferPopup::OnCurrencyClaimed(const Currency& currency) const
{
    GuiGameMain* main = GuiGameMain::Instance();
    GuiFlyovers* flyovers = main != nullptr ? main->Flyovers() : nullptr;
    if (flyovers == nullptr || m_Parts.BuyButton == nullptr)
        return;
    if (currency.Type() == E_Currency::Soft || currency.Type() == E_Currency::Hard)
    {
        const auto type = currency.Type() == E_Currency::Soft ? GuiFlyovers::EType::MultiSoftCurrency
                                                              : GuiFlyovers::EType::HardCurrency;
        flyovers->GenerateMulti(type, m_Parts.BuyButton->GetTransform(), FLYOVER_SPREAD, FLYOVER_COUNT,
                                FLYOVER_DELAY, true);
    }
}

void GuiOfferPopup_SailorBundle::SetData(const UserShopData::LimitedOffer& offer,
                                         const IAPSettings& iapSettings)
{
    GuiOfferPopup::SetData(offer, iapSettings);
    m_Time2Update = 0.0f;
    // ShowContent only switches parts on, so what an earlier offer displayed must be hidden first.
    SetShown(m_Parts.HardCurrency, false);
    SetShown(m_Parts.SoftCurrency, false);
    SetShown(m_Parts.Booster, false);
    FillNameAndDescription();
    SetText(m_Parts.OfferPurchaseValue, OffersRules::PurchaseValueTimes(iapSettings.PurchaseValue));
    // The list holds the definitions from the last to the first.
    RewardList& rewards = MutableRewards();
    const size_t count = rewards.size();
    std::vector<OffersRules::Content> contents(count);
    // Turns the list back into definition order for the pick: with three rewards, contents[0]
    // comes from rewards[2].
    for (size_t k = 0; k < count; ++k)
        contents[k] = ContentOf(rewards[count - 1 - k].get());
    const OffersRules::ContentPick pick = OffersRules::PickSailorContents(contents);
    for (const std::string& error : pick.Errors)
        Shared::Log::ErrorAlways(error);
    RewardList shown;
    for (size_t j = 0; j < count; ++j)
    {
        // The pick follows the definitions while the list runs backwards, so with three rewards
        // rewards[0] is judged by Shown[2].
        if (!pick.Shown[count - 1 - j] || rewards[j] == nullptr)
            continue;
        ShowContent(*rewards[j]);
        shown.push_back(std::move(rewards[j]));
    }
    // The kept rewards replace the contents of the popup's list, so a purchase hands over just
    // what the popup displays. The moved-from entries vanish with the old contents.
    rewards = std::move(shown);
    // Runs last because an offer that is already over must disable the buy button that FillPrice
    // may have enabled.
    UpdateTimer();
}

void GuiOfferPopup_SailorBundle::ShowContent(const GeneralReward& reward) const
{
    if (const auto* booster = dynamic_cast<const RewardBooster*>(&reward))
    {
        SetShown(m_Parts.Booster, true);
        if (const ::Booster* b = booster->Booster())
        {
            if (m_Parts.BoosterIcon != nullptr)
                m_Parts.BoosterIcon->SetSpritePath(b->Settings().Sprite().Small());
            SetText(m_Parts.BoosterDuration,
                    Shared::DateTimeLocalization::ToTimeString(b->MaxDurationInSeconds(), true));
            SetText(m_Parts.BoosterMultiplier, b->ValueText());
        }
        return;
    }
    // A cast to a reference throws std::bad_cast on a mismatch, so callers may pass only boosters
    // and currencies.
    const auto& currency = dynamic_cast<const RewardCurrency&>(reward).Currency();
    const bool coins = currency.Type() == E_Currency::Soft;
    SetShown(coins ? m_Parts.SoftCurrency : m_Parts.HardCurrency, true);
    SetText(coins ? m_Parts.SoftCurrencyAmount : m_Parts.HardCurrencyAmount, GuiStringBuilder::Get(currency));
}

void GuiOfferPopup_SailorBundle::OnUpdate(float deltaTime)
{
    // A negative value means that the timer has stopped. UpdateTimer sets it when the offer ends,
    // and SetData starts the timer again.
    if (m_Time2Update < 0.0f)
        return;
    m_Time2Update -= deltaTime;
    if (m_Time2Update <= 0.0f)
        UpdateTimer();
}

void GuiOfferPopup_SailorBundle::UpdateTimer()
{
    // Rounding down ends the offer within its last second: 0.6 s left becomes 0 and counts as
    // over.
    const double remaining = std::floor((m_Offer.End - CachedDateTime::Now()).TotalSeconds());
    if (remaining <= 0.0)
    {
        if (m_Parts.OfferTimer != nullptr)
            m_Parts.OfferTimer->SetID(OffersTextIds::OfferOver);
        SetBuyInteractable(false);
        m_Time2Update = -1.0f;
        return;
    }
    m_Time2Update = UPDATE_PERIOD;
    SetText(m_Parts.OfferTimer, Shared::DateTimeLocalization::ToTimeString(remaining, false));
}

void GuiOfferPopup_HMSVictory::SetData(const UserShopData::LimitedOffer& offer,
                                       const IAPSettings& iapSettings)
{
    GuiOfferPopup::SetData(offer, iapSettings);
    FillNameAndDescription();
    SetText(m_Parts.OfferPurchaseValue, OffersRules::PurchaseValuePercent(iapSettings.PurchaseValue));
    // Takes the first definition alone, so a divisor of 1 shows that ship's own bonuses.
    ShowBonuses(m_Parts, SumBonuses(iapSettings, true), 1.0);
}

void GuiOfferPopup_ExplorationPack::SetData(const UserShopData::LimitedOffer& offer,
                                            const IAPSettings& iapSettings)
{
    GuiOfferPopup::SetData(offer, iapSettings);
    FillNameAndDescription();
    SetText(m_Parts.OfferPurchaseValue, OffersRules::PurchaseValuePercent(iapSettings.PurchaseValue));
    const ShipBonuses bonuses = SumBonuses(iapSettings, false);
    // Shows the average per ship. The lower bound of 1 avoids a division by zero when no
    // definition names a ship.
    ShowBonuses(m_Parts, bonuses, std::max(1.0, double(bonuses.Ships)));
}

void GuiOfferPopup_VIP::SetData(const UserShopData::LimitedOffer& offer, const IAPSettings& iapSettings)
{
    GuiOfferPopup::SetData(offer, iapSettings);
    // Settings of another type leave the description as it was.
    if (const auto* vip = dynamic_cast<const IAPSettings_VIP*>(&iapSettings); vip != nullptr)
    {
        std::string text = Shared::TextDatabase::Localize(OffersTextIds::PassDays);
        // Only the first placeholder is replaced, by its three characters; a text without one is
        // shown unchanged.
        if (const size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, OffersRules::PassDays(vip->StatusDuration));
        SetText(m_Parts.OfferDescription, text);
    }
    // An unset host function counts as no, which hides the part.
    SetShown(m_Parts.NoInterstitials, m_Host.ShowsNoInterstitials && m_Host.ShowsNoInterstitials());
}

} // namespace Ostrel::Game
