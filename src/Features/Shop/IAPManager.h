#pragma once

#include "Features/Shop/ShopGrant.h"
#include "Simulation/Boosters/GeneralRewardHelper.h"
#include "engine/Platform/StoreService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IAPSettings;

namespace Ostrel::Game
{

// The one gate to real-money purchases: at game start it registers the real-money products of the
// shop settings with the store, follows whether the store can be used, shortens the store's price
// texts and carries at most one purchase from a screen to the store and back.
//
// A completed purchase is granted here, through the shop's grant step (ShopGrant), before the
// store is told to forget it (consume): so a completion that comes again (after a crash, at the
// next start) finds the grant already saved or not made at all. A completion grants only the
// product it names. One naming another product than the pending one ends the pending request as
// failed; one nobody waits for is granted as soon as nothing is pending. One of an unknown
// product, or one the grant step refuses, stays with the store and is logged.
// One instance (Instance()), made by the game root; main thread only.
class IAPManager final
{
public:
    enum class EStatus : int32_t
    {
        None = 0,
        Initializing = 1,
        Available = 2,
        NotAvailable = 3,
    };

    using BuyCallback = std::function<void(bool)>;
    using CurrencyClaim = GeneralRewardHelper::CurrencyClaim;
    IAPManager();
    ~IAPManager();
    IAPManager(const IAPManager&) = delete;
    IAPManager& operator=(const IAPManager&) = delete;

    // The live manager, or nullptr.
    static IAPManager* Instance() { return s_Instance; }
    // The live manager's store is ready.
    static bool IsAvailable();

    // The one grant step of the running game: the store's completions and the shop's game-currency
    // purchases go through it. It lives as long as the catalogue, the player's pointer with it.
    ShopGrant& Grant() { return m_Grant; }
    // Builds the catalogue once, and again at each offline-to-online flip after a failure.
    void Initialize();
    EStatus Status() const { return m_Status; }
    // Times the catalogue was handed to the store.
    int32_t Builds() const { return m_Builds; }
    // The products handed to the store at the last build, in settings order.
    const std::vector<Engine::StoreProductDefinition>& Catalogue() const { return m_Catalogue; }

    // Starts a purchase: buyCallback is called exactly once, with true after the product has been
    // granted. False at once (before this returns) without the store, while another purchase is
    // pending, and for a product the store does not know or cannot sell.
    // With contents, the completion of this request grants them in place of the product's rewards.
    void BuyProductID(std::string_view productID, BuyCallback buyCallback, CurrencyClaim onClaim = {},
                      std::optional<ShopGrant::Contents> contents = std::nullopt);
    bool Pending() const { return m_Pending.has_value(); }
    // The shortened store price; empty unless the store is ready and knows the product.
    std::string GetLocalizedPrice(std::string_view productID) const;
    void OnOnlineStatusChanged(bool online);

    // Drops the trailing zeros of the price's decimals (and the separator when nothing is left):
    // "$1.50" -> "$1.5", "1,00 €" -> "1 €"; unchanged without the store's symbol and separator.
    std::string RemoveZeroDimes(std::string_view price) const
    {
        return RemoveZeroDimes(price, m_CurrencySymbol, m_DecimalSeparator);
    }
    // The same with the symbol and separator given.
    static std::string RemoveZeroDimes(std::string_view price, std::string_view symbol,
                                       std::string_view separator);
    // The symbol of an ISO 4217 currency ("EUR" -> "€"); empty for an unknown one.
    static std::string GetCurrencySymbol(std::string_view currencyIsoCode);
    const std::string& CurrencySymbol() const { return m_CurrencySymbol; }
    const std::string& DecimalSeparator() const { return m_DecimalSeparator; }

    // The store's reports.
    void OnStoreReady(const std::vector<Engine::StoreProduct>& products);
    void OnStoreFailed(std::string_view reason);
    void OnPurchaseCompleted(const Engine::StorePurchase& purchase);
    void OnPurchaseFailed(std::string_view productID, std::string_view reason);

private:
    struct Request
    {
        std::string ProductID;
        BuyCallback Callback;
        CurrencyClaim OnClaim;
        std::optional<ShopGrant::Contents> Contents;
    };

    void Initialize_Internal();
    void UpdateTextLocalization();
    void Subscribe();
    void Unsubscribe();
    const Engine::StoreProduct* StoreProduct(std::string_view productID) const;
    // Grants and consumes; false when nothing was granted (the purchase stays with the store).
    bool Deliver(const Engine::StorePurchase& purchase, const CurrencyClaim& onClaim,
                 const ShopGrant::Contents* contents = nullptr);
    // The waiting completions, while nothing is pending.
    void DeliverWaiting();
    void Finish(bool success);

    static inline IAPManager* s_Instance = nullptr;
    ShopGrant m_Grant;
    EStatus m_Status = EStatus::None;
    int32_t m_Builds = 0;
    int32_t m_OnlineHandle = 0;
    std::shared_ptr<Engine::IStoreService> m_Store;
    std::vector<Engine::StoreProductDefinition> m_Catalogue;
    std::optional<Request> m_Pending;
    std::vector<Engine::StorePurchase> m_Waiting;
    std::string m_CurrencySymbol;
    std::string m_DecimalSeparator;
    // Expires with the manager: the store's listener then drops its reports.
    std::shared_ptr<int32_t> m_Alive = std::make_shared<int32_t>(0);
};

} // namespace Ostrel::Game
