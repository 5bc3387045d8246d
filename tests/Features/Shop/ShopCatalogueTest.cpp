// The product catalogue over the store: what is registered, when it is built again, one purchase at
// a time, the shortened prices, and the store's odd reports through the local store's modes: a
// completion of another product, one nobody asked for, a crash before the consume, a refusal, and
// the bad input that is logged and left with the store.
#include "ShopFixture.h"

#include "Plugins/OnlineStatus/OnlineStatus.h"

#include <gtest/gtest.h>

namespace FeaturesTests
{
namespace
{

using namespace Ostrel::Game;

// A store that answers only when the test says so.
class ScriptedStore final : public Engine::IStoreService
{
public:
    Target TargetStore() const override { return Target::GooglePlay; }
    // Nothing is answered here: the listener is kept so that the test decides when, and in what
    // order, initialisation and purchases are reported. Until then the catalogue stays in its
    // initializing state.
    void Initialize(std::vector<Engine::StoreProductDefinition> products,
                    std::shared_ptr<Engine::IStoreListener> listener) override
    {
        // Counts each registration, so a rebuild shows up as a second call even though the
        // definitions and listener below are replaced.
        ++Registrations;
        Definitions = std::move(products);
        Listener = std::move(listener);
    }
    const std::vector<Engine::StoreProduct>& Products() const override { return Reported; }
    void Purchase(std::string_view productID) override { Purchases.emplace_back(productID); }
    void Consume(const Engine::StorePurchase& purchase) override
    {
        Consumed.push_back(purchase.TransactionID);
    }

    // Call this after the catalogue has been initialised, because the listener is null before
    // that. The report is rebuilt from the registered definitions, so a product that was not
    // registered gets no price, and each registered one gets the same price and currency code.
    void Ready(std::string_view price = "$0.99", std::string_view code = "USD")
    {
        Reported.clear();
        for (const Engine::StoreProductDefinition& definition : Definitions)
            Reported.push_back({definition.ID, true, std::string(price), std::string(code)});
        Listener->OnInitialized(Reported);
    }

    int32_t Registrations = 0;
    std::vector<Engine::StoreProductDefinition> Definitions;
    std::vector<Engine::StoreProduct> Reported;
    std::shared_ptr<Engine::IStoreListener> Listener;
    // Product ids that reached the store, in order. A purchase the catalogue turns down itself
    // leaves no entry here.
    std::vector<std::string> Purchases;
    // Transaction ids, not product ids, so two completions of one product can be told apart.
    std::vector<std::string> Consumed;
};

class ShopCatalogueTest : public ShopFixture
{
protected:
    // The catalogue over the scripted store, initialised, no report yet.
    void StartScripted()
    {
        // The store has to be installed before the catalogue initialises, since Initialize
        // registers the products with the installed store. On return there has been one
        // registration and the catalogue waits for Ready or a failure from the test.
        Scripted = std::make_shared<ScriptedStore>();
        Engine::StoreService::Install(Scripted);
        Manager = std::make_unique<IAPManager>();
        ShopPart::Install(Main, *Player);
        Manager->Initialize();
    }
    // Kept by the test so it can speak through the store's listener and read what the catalogue
    // asked for.
    std::shared_ptr<ScriptedStore> Scripted;
};

TEST_F(ShopCatalogueTest, GameCurrencyProductsAndThoseWithoutAStoreIdentifierAreNeverRegistered)
{
    StartScripted();
    std::vector<std::string> ids;
    for (const Engine::StoreProductDefinition& definition : Scripted->Definitions)
        ids.push_back(definition.ID);
    EXPECT_EQ(ids.front(), "IAP.Gems_01");
    EXPECT_NE(std::find(ids.begin(), ids.end(), "IAP.VIP"), ids.end());
    // These ids are known to the shop but must be absent from the store's list; a game-currency
    // product is paid for inside the game.
    for (const char* never : {"IAP.Coins_01", "IAP.Booster_01", "IAP.DailyItem", "IAP.FreeChest"})
        EXPECT_EQ(std::find(ids.begin(), ids.end(), never), ids.end()) << never;
    Scripted->Ready();
    EXPECT_EQ(Manager->GetLocalizedPrice("IAP.Gems_01"), "$0.99");
    // A product the store was never told about has an empty price text rather than a stale or
    // default one.
    EXPECT_EQ(Manager->GetLocalizedPrice("IAP.Coins_01"), "");
}

// A rebuild needs two things together: the last initialisation failed, and the online event fires
// with true. The steps walk through failed, initializing and ready, checking the registration
// count after each event.
TEST_F(ShopCatalogueTest, InitializeTwiceBuildsOnceAndAFailedStoreIsBuiltAgainOncePerOnlineFlip)
{
    StartScripted();
    Manager->Initialize();
    EXPECT_EQ(Scripted->Registrations, 1);
    Scripted->Listener->OnInitializeFailed("no store");
    EXPECT_EQ(Manager->Status(), IAPManager::EStatus::NotAvailable);
    OnlineStatus::OnChange().Invoke(false);
    EXPECT_EQ(Scripted->Registrations, 1) << "going offline builds nothing";
    OnlineStatus::OnChange().Invoke(true);
    EXPECT_EQ(Scripted->Registrations, 2);
    // The second registration has not been answered yet, so another online event must not start a
    // third beside it.
    OnlineStatus::OnChange().Invoke(true);
    EXPECT_EQ(Scripted->Registrations, 2) << "still initializing";
    Scripted->Listener->OnInitializeFailed("no store");
    // The new failure arms the rebuild again, which makes this event count where the previous one
    // did not.
    OnlineStatus::OnChange().Invoke(true);
    EXPECT_EQ(Scripted->Registrations, 3);
    Scripted->Ready();
    OnlineStatus::OnChange().Invoke(false);
    OnlineStatus::OnChange().Invoke(true);
    EXPECT_EQ(Scripted->Registrations, 3) << "a ready store is never built again";
}

// One purchase may wait for the store at a time. The answers are collected as text so that both
// their order and the callback they came from can be checked.
TEST_F(ShopCatalogueTest, ASecondPurchaseWhileOneIsPendingFailsAtOnceAndLeavesTheFirst)
{
    StartScripted();
    std::vector<std::string> answers;
    // The store has not reported its products, so the callback runs with false inside the call
    // itself and nothing is left pending to block the later purchase.
    Manager->BuyProductID("IAP.Gems_01",
                          [&](bool ok) { answers.push_back(ok ? "first ok" : "first failed"); });
    EXPECT_EQ(answers, std::vector<std::string>{"first failed"}) << "no store yet";
    answers.clear();
    Scripted->Ready();
    Manager->BuyProductID("IAP.Gems_01",
                          [&](bool ok) { answers.push_back(ok ? "first ok" : "first failed"); });
    Manager->BuyProductID("IAP.Gems_02",
                          [&](bool ok) { answers.push_back(ok ? "second ok" : "second failed"); });
    Manager->BuyProductID("IAP.Nope",
                          [&](bool ok) { answers.push_back(ok ? "unknown ok" : "unknown failed"); });
    // The first purchase has no answer yet, while both later ones were answered inside their
    // calls. The unknown id fails too, and neither reached the store.
    EXPECT_EQ(answers, (std::vector<std::string>{"second failed", "unknown failed"}));
    EXPECT_EQ(Scripted->Purchases, std::vector<std::string>{"IAP.Gems_01"});
    // The fields are the product id and the transaction id. The completion matches the pending
    // product, so its callback gets true and the transaction is consumed.
    Scripted->Listener->OnPurchaseCompleted({"IAP.Gems_01", "t1"});
    EXPECT_EQ(answers.back(), "first ok");
    EXPECT_EQ(Scripted->Consumed, std::vector<std::string>{"t1"});
}

// Zeros are dropped from the end of the decimal part, and the separator goes too when no decimals
// remain: "$1.50" becomes "$1.5" and "$1.00" becomes "$1". The symbol may stand before or after
// the number and keeps its place, with its space.
TEST_F(ShopCatalogueTest, TrailingZerosOfThePriceAreDropped)
{
    struct Case
    {
        const char* Price;
        const char* Symbol;
        const char* Separator;
        const char* Shown;
    };
    // The euro sign is written as UTF-8 bytes. Where a digit follows it, the literal is split,
    // because a hex escape would otherwise take the digit as part of itself. The last two rows are
    // left unchanged: one has no symbol or separator to work with, and "$100" has no decimals, so
    // its zeros belong to the number.
    const Case cases[] = {
        {"$1.50", "$", ".", "$1.5"},
        {"$1.00", "$", ".", "$1"},
        {"1,50 \xe2\x82\xac", "\xe2\x82\xac", ",", "1,5 \xe2\x82\xac"},
        {"\xe2\x82\xac"
         "2.00",
         "\xe2\x82\xac", ".",
         "\xe2\x82\xac"
         "2"},
        {"\xe2\x82\xac"
         "2.50",
         "\xe2\x82\xac", ".",
         "\xe2\x82\xac"
         "2.5"},
        {"1.00 $", "$", ".", "1 $"},
        {"$1.00", "", "", "$1.00"},
        {"$100", "$", ".", "$100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IAPManager::RemoveZeroDimes(c.Price, c.Symbol, c.Separator), c.Shown) << c.Price;
}

TEST_F(ShopCatalogueTest, TheStoresCurrencyGivesTheSymbolTheSeparatorAndTheNumbersCulture)
{
    StartScripted();
    // The store reports "1,00" with the code EUR, from which the symbol and the comma are taken.
    // The shortened price then loses ",00" but keeps the space and the sign.
    Scripted->Ready("1,00 \xe2\x82\xac", "EUR");
    EXPECT_EQ(Manager->CurrencySymbol(), "\xe2\x82\xac");
    EXPECT_EQ(Manager->DecimalSeparator(), ",");
    EXPECT_EQ(Manager->GetLocalizedPrice("IAP.Gems_01"), "1 \xe2\x82\xac");
    // The separator is read through a static call, so the store's currency also affects numbers
    // formatted outside the catalogue.
    EXPECT_EQ(GuiStringBuilder::DEC_SEPARATOR(), ",");
}

TEST_F(ShopCatalogueTest, ACompletionOfAnotherProductEndsThePendingOneAndGrantsWhatItNames)
{
    // The local store answers a purchase of IAP.Gems_01 with a completion of IAP.Gems_02.
    StartShop({.OtherProduct = true});
    std::vector<bool> answers;
    Manager->BuyProductID("IAP.Gems_01", [&](bool ok) { answers.push_back(ok); });
    Frames(3);
    // The caller hears false exactly once although gems arrive, because the product it asked for
    // was not the one delivered. Without that answer the pending purchase would block later ones.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Gems(), 500) << "the 500 gems of the next pack, once";
    EXPECT_EQ(Bought("IAP.Gems_02"), 1);
    EXPECT_EQ(Bought("IAP.Gems_01"), 0);
    EXPECT_TRUE(Store->Unconsumed().empty());
}

TEST_F(ShopCatalogueTest, ACompletionNobodyAskedForIsGrantedOnceNothingIsPending)
{
    // No purchase is started here; the 80 gems of IAP.Gems_01 come from the store's own report
    // during the start.
    StartShop({.Unsolicited = true});
    EXPECT_EQ(Gems(), 80);
    EXPECT_EQ(Bought("IAP.Gems_01"), 1);
    EXPECT_TRUE(Store->Unconsumed().empty());
    // A fresh store object reads the same data folder. The purchase was consumed, so it is not
    // reported again.
    StartStore();
    EXPECT_EQ(Gems(), 80) << "nothing is delivered twice";
}

TEST_F(ShopCatalogueTest, ACrashBetweenTheGrantAndTheConsumeGrantsThePurchaseExactlyOnce)
{
    int32_t crashes = 0;
    // The handler takes the place of a real crash, so the test keeps running and can look at the
    // state left behind.
    Engine::ForcedCrash::SetHandler([&crashes] { ++crashes; });
    StartShop({.CrashBeforeConsume = true});
    bool answered = false;
    Manager->BuyProductID("IAP.Gems_02", [&](bool ok) { answered = ok; });
    Frames(3);
    EXPECT_EQ(crashes, 1);
    EXPECT_EQ(Gems(), 500);
    ASSERT_EQ(Store->Unconsumed().size(), 1u) << "the store still holds the purchase";
    // The next start: the store reports the purchase again; its grant is in the save already.
    StartStore();
    // The repeated report must be recognised from the saved player data: the second start consumes
    // the purchase without adding another 500 gems or raising the purchase count.
    EXPECT_EQ(Gems(), 500);
    EXPECT_EQ(Bought("IAP.Gems_02"), 1);
    EXPECT_TRUE(Store->Unconsumed().empty());
}

TEST_F(ShopCatalogueTest, ARefusedOrFailedPurchaseGrantsNothing)
{
    StartShop();
    for (const auto options :
         {Engine::LocalStore::Options{.Decline = true}, Engine::LocalStore::Options{.Fail = true}})
    {
        // Each option gets a new store and a new catalogue, so no pending purchase carries over
        // from the previous round.
        StartStore(options);
        std::vector<bool> answers;
        Manager->BuyProductID("IAP.Gems_03", [&](bool ok) { answers.push_back(ok); });
        Frames(3);
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(Gems(), 0);
        EXPECT_TRUE(Store->Unconsumed().empty());
    }
}

TEST_F(ShopCatalogueTest, BadInputIsLoggedAndNeitherGrantedNorConsumed)
{
    StartScripted();
    Scripted->Ready();
    // No product has this id, so there is nothing to grant. Leaving it unconsumed means the store
    // still holds what was paid for.
    Scripted->Listener->OnPurchaseCompleted({"IAP.Unknown", "t1"});
    EXPECT_TRUE(Scripted->Consumed.empty());
    // A gem pack configured without its gems: the pending purchase fails, nothing is kept.
    Product("IAP.Gems_01").Rewards.clear();
    // Starts as true so that the false below proves the callback ran.
    bool answer = true;
    Manager->BuyProductID("IAP.Gems_01", [&](bool ok) { answer = ok; });
    Scripted->Listener->OnPurchaseCompleted({"IAP.Gems_01", "t2"});
    EXPECT_FALSE(answer);
    EXPECT_TRUE(Scripted->Consumed.empty());
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Bought("IAP.Gems_01"), 0);
    // The kinds that fill no rewards by design are granted.
    Manager->BuyProductID("IAP.RemoveAds", [&](bool ok) { answer = ok; });
    // Empty rewards are an error for a gem pack but normal for this kind, whose effect is a flag
    // on the player. This completion is granted and consumed.
    Scripted->Listener->OnPurchaseCompleted({"IAP.RemoveAds", "t3"});
    EXPECT_TRUE(answer);
    EXPECT_TRUE(Data().AdsRemoved());
    // Transactions t1 and t2 are still missing from the list after a later purchase went through.
    EXPECT_EQ(Scripted->Consumed, std::vector<std::string>{"t3"});
}

} // namespace
} // namespace FeaturesTests
