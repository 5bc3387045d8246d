#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// One product as the game registers it with the store: a consumable known under the game's own id,
// with the identifiers the stores know it by and the price the game shows where no store tells one.
struct StoreProductDefinition
{
    std::string ID;
    std::string GoogleID;
    std::string UdpID;
    std::string DisplayPrice;
};

// One product as the store reports it after registration.
struct StoreProduct
{
    std::string ID;
    bool Purchasable = false;
    // The localised price text ("$0.99", "1,50 €").
    std::string PriceText;
    // ISO 4217 code of the price's currency ("USD").
    std::string IsoCurrencyCode;
};

// One completed purchase: the product it names and the store's own id of the transaction. It stays
// with the store (and is reported again at every start) until the game consumes it.
struct StorePurchase
{
    std::string ProductID;
    std::string TransactionID;
};

// The store's reports. Every report arrives on the main thread, never inside the call that caused
// it: one ready or failed report per registration, one completed or failed report per started
// purchase, and every completion not consumed yet once more after each ready report.
class IStoreListener
{
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
    virtual void OnInitializeFailed(std::string_view reason) = 0;
    virtual void OnPurchaseCompleted(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(std::string_view productID, std::string_view reason) = 0;
};

// The platform's in-app purchase service. Main thread.
class IStoreService
{
public:
    // The stores a build can sell through; the product identifier used is the store's own.
    enum class Target : int32_t
    {
        GooglePlay,
        Udp,
    };

    virtual ~IStoreService() = default;

    virtual Target TargetStore() const = 0;
    // Registers the products; the listener receives the ready or failed report. The service keeps
    // the listener alive.
    virtual void Initialize(std::vector<StoreProductDefinition> products,
                            std::shared_ptr<IStoreListener> listener) = 0;
    // The registered products as reported (empty before the ready report).
    virtual const std::vector<StoreProduct>& Products() const = 0;
    // Starts a purchase of a registered product.
    virtual void Purchase(std::string_view productID) = 0;
    // Tells the store that the game has granted the purchase; it is never reported again.
    virtual void Consume(const StorePurchase& purchase) = 0;
};

// The installed store; without one, the local stand-in (LocalStore) configured by the environment
// (LocalStore::OptionsFromEnvironment).
class StoreService
{
public:
    static std::shared_ptr<IStoreService> Instance();
    // nullptr goes back to the local stand-in.
    static void Install(std::shared_ptr<IStoreService> service);
    // Drops the installed service and the local one (between tests).
    static void Reset();
};

} // namespace Engine
