/*
 * Sells real-money products through the platform store and delivers what was paid for.
 * Initialization builds a catalogue from the settings and hands it to the store, whose answer
 * makes the manager Available or NotAvailable; after a failure the next online report tries again.
 * One request at a time sits in m_Pending, and completed purchases that match no request queue in
 * m_Waiting until no request is open. Both paths end in Deliver, which grants first and consumes
 * the purchase at the store afterwards.
 */
#include "Features/Shop/IAPManager.h"

#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Shared/CultureInfoUtils.h"
#include "Shared/Log.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "UI/GuiGame/GuiStringBuilder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <utility>

namespace Ostrel::Game
{
namespace
{
// Hands the store's reports to the manager while it lives.
class StoreListener final : public Engine::IStoreListener
{
public:
    // The store may hold this listener longer than the manager exists. The weak pointer expires
    // with the manager, and each report checks it before touching m_Manager.
    StoreListener(IAPManager& manager, std::weak_ptr<int32_t> alive)
        : m_Manager(manager), m_Alive(std::move(alive))
    {
    }
    void OnInitialized(const std::vector<Engine::StoreProduct>& products) override
    {
        if (!m_Alive.expired())
            m_Manager.OnStoreReady(products);
    }
    void OnInitializeFailed(std::string_view reason) override
    {
        if (!m_Alive.expired())
            m_Manager.OnStoreFailed(reason);
    }
    void OnPurchaseCompleted(const Engine::StorePurchase& purchase) override
    {
        if (!m_Alive.expired())
            m_Manager.OnPurchaseCompleted(purchase);
    }
    void OnPurchaseFailed(std::string_view productID, std::string_view reason) override
    {
        if (!m_Alive.expired())
            m_Manager.OnPurchaseFailed(productID, reason);
    }

private:
    IAPManager& m_Manager;
    std::weak_ptr<int32_t> m_Alive;
};

// Both conditions are needed: a zero price or an invalid currency means the product is not sold
// for game currency and may belong in the store's catalogue.
bool IsGameCurrencyProduct(const IAPSettings& settings)
{
    return settings.InGamePrice.Amount() > LargeNumber::ZERO &&
           settings.InGamePrice.Type() != E_Currency::Invalid;
}

// Any target other than Udp uses the Google identifier. An empty result keeps the product out of
// the catalogue.
const std::string& StoreIdentifier(const IAPSettings& settings, Engine::IStoreService::Target target)
{
    return target == Engine::IStoreService::Target::Udp ? settings.UdpID : settings.GoogleID;
}

bool IsBlank(char c)
{
    // The cast matters because isspace is undefined for negative values, and bytes of a non-ASCII
    // currency symbol can be negative as plain char.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
} // namespace

// The first manager becomes the shared instance and a later one does not replace it. The
// destructor therefore clears the pointer only if it is its own.
IAPManager::IAPManager()
{
    if (s_Instance == nullptr)
        s_Instance = this;
}

IAPManager::~IAPManager()
{
    // The online handler captures this, so it must be gone before the manager is.
    Unsubscribe();
    if (s_Instance == this)
        s_Instance = nullptr;
}

bool IAPManager::IsAvailable()
{
    return s_Instance != nullptr && s_Instance->m_Status == EStatus::Available;
}

void IAPManager::Initialize()
{
    // Works once, from the initial state. Later attempts come from the online handler, which is
    // why the subscription is made before the first try.
    if (m_Status != EStatus::None)
        return;
    Subscribe();
    Initialize_Internal();
}

void IAPManager::Subscribe()
{
    if (m_OnlineHandle == 0)
        m_OnlineHandle =
            OnlineStatus::OnChange().Subscribe([this](bool online) { OnOnlineStatusChanged(online); });
}

void IAPManager::Unsubscribe()
{
    // The exchange sets the handle to zero, which marks it as unsubscribed and makes a second call
    // harmless.
    if (m_OnlineHandle != 0)
        OnlineStatus::OnChange().Unsubscribe(std::exchange(m_OnlineHandle, 0));
}

void IAPManager::Initialize_Internal()
{
    if (m_Status != EStatus::None && m_Status != EStatus::NotAvailable)
        return;
    // Set before the store is called, so an online report in between starts no second attempt, and
    // a store that answers during the call does not have its status overwritten.
    m_Status = EStatus::Initializing;
    m_Store = Engine::StoreService::Instance();
    // A retry builds the list again, so the entries of the previous attempt must go first or they
    // would appear twice.
    m_Catalogue.clear();
    const GameSettings* settings = GameSettings::Instance();
    if (settings != nullptr && settings->IAP)
    {
        for (const IAPSettings* product : settings->IAP->GetAllOf(true))
        {
            // Left out are products paid with game currency and those without an identifier for
            // the current store.
            if (IsGameCurrencyProduct(*product) || StoreIdentifier(*product, m_Store->TargetStore()).empty())
                continue;
            m_Catalogue.push_back(
                {product->ID.ToString(), product->GoogleID, product->UdpID, product->FakePrice});
        }
    }
    ++m_Builds;
    m_Store->Initialize(m_Catalogue, std::make_shared<StoreListener>(*this, m_Alive));
}

void IAPManager::OnOnlineStatusChanged(bool online)
{
    // While initialization is under way, or after it has succeeded, coming online changes nothing.
    if (online && (m_Status == EStatus::None || m_Status == EStatus::NotAvailable))
        Initialize_Internal();
}

void IAPManager::OnStoreReady(const std::vector<Engine::StoreProduct>& /*products*/)
{
    m_Status = EStatus::Available;
    UpdateTextLocalization();
    // The subscription served the retries and is no longer needed once the store is ready.
    Unsubscribe();
}

void IAPManager::OnStoreFailed(std::string_view reason)
{
    // The online subscription stays in place, so the next change to online starts another attempt.
    m_Status = EStatus::NotAvailable;
    Shared::Log::WarningAlways("IAPManager: the store is not available: " + std::string(reason));
}

// Takes the currency of the first product as that of the whole store and sets up the number texts
// to match. With no products or an unrecognized currency the previous setup stays.
void IAPManager::UpdateTextLocalization()
{
    if (m_Store == nullptr || m_Store->Products().empty())
        return;
    const std::string& code = m_Store->Products().front().IsoCurrencyCode;
    const std::optional<Shared::Culture> culture = CultureInfoUtils::FromIsoCurrencyCode(code);
    if (!culture)
        return;
    m_CurrencySymbol = GetCurrencySymbol(code);
    m_DecimalSeparator = culture->DecimalSeparator();
    GuiStringBuilder::SetupLocalization(&*culture);
}

// The comparison is exact, so "USD" gives "$" but "usd" gives nothing. An empty result makes
// RemoveZeroDimes return a price as it is.
std::string IAPManager::GetCurrencySymbol(std::string_view currencyIsoCode)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> SYMBOLS{{
        {"USD", "$"},
        {"EUR", "\xe2\x82\xac"},
        {"GBP", "\xc2\xa3"},
        {"JPY", "\xc2\xa5"},
        {"CHF", "CHF"},
        {"CZK", "K\xc4\x8d"},
        {"RUB", "\xe2\x82\xbd"},
        {"KRW", "\xe2\x82\xa9"},
    }};
    for (const auto& [code, symbol] : SYMBOLS)
    {
        if (code == currencyIsoCode)
            return std::string(symbol);
    }
    return {};
}

// Finds nothing until the store is Available, so prices and purchases share one gate. The result
// points into the store's own list.
const Engine::StoreProduct* IAPManager::StoreProduct(std::string_view productID) const
{
    if (m_Status != EStatus::Available || m_Store == nullptr)
        return nullptr;
    const auto& products = m_Store->Products();
    const auto found =
        std::find_if(products.begin(), products.end(),
                     [&](const Engine::StoreProduct& product) { return product.ID == productID; });
    return found != products.end() ? &*found : nullptr;
}

std::string IAPManager::GetLocalizedPrice(std::string_view productID) const
{
    const Engine::StoreProduct* product = StoreProduct(productID);
    return product != nullptr ? RemoveZeroDimes(product->PriceText) : std::string();
}

// Cuts trailing zeros from the decimals and keeps what follows the number. In "5,00 CHF" the
// separator is at 1 and the symbol at 5, b moves back to 3, the last digit, and c ends at 0, so
// "5" and " CHF" are joined to "5 CHF". "$4.99" has no trailing zero and returns unchanged.
std::string IAPManager::RemoveZeroDimes(std::string_view price, std::string_view symbol,
                                        std::string_view separator)
{
    try
    {
        if (price.empty() || symbol.empty() || separator.empty())
            return std::string(price);
        const size_t a = price.find(separator);
        const size_t s = price.find(symbol);
        // A price without decimals leaves here, so the zeros of "$100" are not cut.
        if (a == std::string_view::npos || s == std::string_view::npos)
            return std::string(price);
        size_t b = price.size() - 1;
        // The symbol follows the number, so b steps back over it and the blanks before it. With
        // the symbol in front, the number ends at the end of the text.
        if (a < s)
        {
            if (s == 0)
                return std::string(price);
            b = s - 1;
            while (b > 0 && IsBlank(price[b]))
                --b;
        }
        size_t c = b;
        while (c > 0 && price[c] == '0')
            --c;
        // The zeros reached the separator, so it goes too, with all its bytes. In "$10.00" c stops
        // at 3 and moves to 2, which gives "$10"; the zero of the 10 stays.
        if (c >= a && c < a + separator.size())
            c = a == 0 ? 0 : a - 1;
        if (c >= b)
            return std::string(price);
        std::string result(price.substr(0, c + 1));
        result += price.substr(b + 1);
        return result;
    }
    catch (const std::exception& exception)
    {
        Shared::Log::ErrorAlways("RemoveZeroDimes: exception during price processing. price: " +
                                 std::string(price) + " (" + exception.what() + ")");
        return std::string(price);
    }
}

void IAPManager::BuyProductID(std::string_view productID, BuyCallback buyCallback, CurrencyClaim onClaim,
                              std::optional<ShopGrant::Contents> contents)
{
    const Engine::StoreProduct* product = StoreProduct(productID);
    // An unknown product, one that cannot be bought now, or a request still open is refused at
    // once, with the callback called inside this call.
    if (product == nullptr || !product->Purchasable || m_Pending)
    {
        if (buyCallback)
            buyCallback(false);
        return;
    }
    // The request is stored before the store is asked, so a report that comes back during Purchase
    // finds it.
    m_Pending =
        Request{std::string(productID), std::move(buyCallback), std::move(onClaim), std::move(contents)};
    m_Store->Purchase(productID);
}

void IAPManager::Finish(bool success)
{
    if (!m_Pending)
        return;
    // The callback is moved out and the request cleared before the call, so the callback can start
    // a new purchase without being refused.
    BuyCallback callback = std::move(m_Pending->Callback);
    m_Pending.reset();
    if (callback)
        callback(success);
}

// Delivers a purchase that answers the open request with that request's claim and contents. Any
// other one, such as a purchase left from an earlier session, goes through the waiting list.
void IAPManager::OnPurchaseCompleted(const Engine::StorePurchase& purchase)
{
    if (m_Pending && m_Pending->ProductID == purchase.ProductID)
    {
        // Deliver works on references into m_Pending, so the request may end only after it
        // returns.
        const bool granted =
            Deliver(purchase, m_Pending->OnClaim, m_Pending->Contents ? &*m_Pending->Contents : nullptr);
        Finish(granted);
        DeliverWaiting();
        return;
    }
    m_Waiting.push_back(purchase);
    if (m_Pending)
    {
        Shared::Log::ErrorAlways("IAPManager: the store completed '" + purchase.ProductID + "' while '" +
                                 m_Pending->ProductID + "' was asked for; the request ends as failed");
        Finish(false);
    }
    DeliverWaiting();
}

void IAPManager::OnPurchaseFailed(std::string_view productID, std::string_view reason)
{
    Shared::Log::WarningAlways("IAPManager: the purchase of '" + std::string(productID) +
                               "' failed: " + std::string(reason));
    Finish(false);
    DeliverWaiting();
}

void IAPManager::DeliverWaiting()
{
    // The condition is checked anew each round, since a delivery may open a request, and the rest
    // then waits for it to end.
    while (!m_Pending && !m_Waiting.empty())
    {
        // Copied and removed before delivery, so a report that adds to the list meanwhile cannot
        // invalidate the purchase in use.
        const Engine::StorePurchase purchase = m_Waiting.front();
        m_Waiting.erase(m_Waiting.begin());
        Deliver(purchase, {});
    }
}

bool IAPManager::Deliver(const Engine::StorePurchase& purchase, const CurrencyClaim& onClaim,
                         const ShopGrant::Contents* contents)
{
    // Checked against the catalogue given to the store, so a product sold for game currency is not
    // granted through a store purchase.
    const bool known =
        std::any_of(m_Catalogue.begin(), m_Catalogue.end(),
                    [&](const Engine::StoreProductDefinition& d) { return d.ID == purchase.ProductID; });
    const GameSettings* settings = GameSettings::Instance();
    const IAPSettings* product = known && settings != nullptr && settings->IAP
                                     ? settings->IAP->Get(Shared::SettingsID(purchase.ProductID))
                                     : nullptr;
    if (product == nullptr)
    {
        Shared::Log::ErrorAlways("IAPManager: a purchase of the unknown product '" + purchase.ProductID +
                                 "' is left with the store");
        return false;
    }
    // A failed grant returns before Consume, so the purchase stays unconsumed at the store.
    // Consuming first could lose something already paid for.
    if (!m_Grant.Grant(*product, purchase.TransactionID, onClaim, contents))
        return false;
    m_Store->Consume(purchase);
    return true;
}

} // namespace Ostrel::Game
