// The desktop's store: its options, the reports a frame after each call, and the completions it
// keeps in its own file until the game consumes them (reported again at every start).
#include "engine/Platform/LocalStore.h"

#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"
#include "engine/Platform/ForcedCrash.h"
#include "support/Globals.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Engine::LocalStore;
using Strings = std::vector<std::string>;

// Turns each report into a line of text, so that a test can compare a whole sequence, order
// included, with a list. Completed purchases are also kept as objects, because Consume takes the
// purchase and not just its product.
class Listener final : public Engine::IStoreListener
{
public:
    void OnInitialized(const std::vector<Engine::StoreProduct>& products) override
    {
        for (const Engine::StoreProduct& product : products)
            Events.push_back("ready " + product.ID + " " + product.PriceText + " " + product.IsoCurrencyCode);
    }
    void OnInitializeFailed(std::string_view) override { Events.push_back("refused"); }
    void OnPurchaseCompleted(const Engine::StorePurchase& purchase) override
    {
        Events.push_back("completed " + purchase.ProductID);
        Completed.push_back(purchase);
    }
    void OnPurchaseFailed(std::string_view productID, std::string_view) override
    {
        Events.push_back("failed " + std::string(productID));
    }
    Strings Events;
    std::vector<Engine::StorePurchase> Completed;
};

class LocalStoreTest : public TestSupport::GlobalsFixture
{
protected:
    // The data directory is redirected before a store exists, so the store's file lands in this
    // test's own folder and no purchase of another test is reported.
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Engine::MainThreadQueue::BindToCurrentThread();
        Engine::Paths::SetDataDirOverride(m_Dir.Path());
    }
    // A store (as at a start) with the two products registered; the events of its ready report.
    std::shared_ptr<LocalStore> Start(const LocalStore::Options& options = {})
    {
        auto store = std::make_shared<LocalStore>(options);
        // Each start gets a fresh listener, so events holds only what the newest store has
        // reported. A pointer taken before the call would still show the older store.
        events = std::make_shared<Listener>();
        store->Initialize({{"A", "a", "a", "$0.99"}, {"B", "b", "b", "1,99 \xe2\x82\xac"}}, events);
        // The ready report is due after the store's delay, so running that many frames has it
        // delivered before the test goes on.
        Frames(options.DelayFrames);
        return store;
    }
    // One run of the main thread queue stands for one frame.
    static void Frames(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            Engine::MainThreadQueue::RunPending();
    }
    std::shared_ptr<Listener> events;

private:
    TestSupport::TempDir m_Dir;
};

TEST_F(LocalStoreTest, OptionsComeFromTheirWords)
{
    // The last two words change nothing: "delay=x" has no number, so the 4 read before it stands,
    // and "what" is no option.
    const LocalStore::Options options = LocalStore::ParseOptions(
        "decline,delay=4,other-product,unsolicited,crash-before-consume,delay=x,what");
    EXPECT_TRUE(options.Decline);
    EXPECT_FALSE(options.Fail);
    EXPECT_EQ(options.DelayFrames, 4);
    EXPECT_TRUE(options.OtherProduct && options.Unsolicited && options.CrashBeforeConsume);
    EXPECT_TRUE(LocalStore::ParseOptions("unavailable,fail").RegistrationFails);
    // Zero is raised to one, which keeps a report from arriving inside the call that caused it.
    EXPECT_EQ(LocalStore::ParseOptions("delay=0").DelayFrames, 1) << "at least one frame";
}

TEST_F(LocalStoreTest, APurchaseCompletesAFrameLaterAndIsKeptUntilConsumed)
{
    auto store = Start();
    // The currency code is not passed in; the store derives it from the price text, USD for the
    // dollar sign and EUR for the euro sign.
    EXPECT_EQ(events->Events, (Strings{"ready A $0.99 USD", "ready B 1,99 \xe2\x82\xac EUR"}));
    events->Events.clear();
    store->Purchase("B");
    EXPECT_TRUE(events->Events.empty()) << "never inside the call";
    Frames(1);
    EXPECT_EQ(events->Events, Strings{"completed B"});
    ASSERT_EQ(store->Unconsumed().size(), 1u);
    // Not consumed: the next start reports it again after the ready report.
    auto again = Start();
    EXPECT_EQ(events->Events.back(), "completed B");
    again->Consume(events->Completed.back());
    EXPECT_TRUE(again->Unconsumed().empty());
    Start();
    // The two events are the ready lines of A and B. A third would mean that the consumption had
    // not reached the store's file.
    EXPECT_EQ(events->Events.size(), 2u) << "only the ready report";
}

TEST_F(LocalStoreTest, EachModeProvokesWhatARealStoreMayDo)
{
    // A refused registration leaves the product list empty and gives a single report in place of
    // one line per product.
    EXPECT_EQ(Start({.RegistrationFails = true})->Products().size(), 0u);
    EXPECT_EQ(events->Events, Strings{"refused"});
    auto store = Start({.Decline = true});
    events->Events.clear();
    store->Purchase("A");
    store->Purchase("Nope");
    Frames(1);
    EXPECT_EQ(events->Events, (Strings{"failed A", "failed Nope"}));
    store = Start({.DelayFrames = 3, .OtherProduct = true});
    events->Events.clear();
    store->Purchase("B");
    Frames(2);
    EXPECT_TRUE(events->Events.empty());
    Frames(1);
    // B is the last product registered, so the next one wraps round to A.
    EXPECT_EQ(events->Events, Strings{"completed A"}) << "the next product after B";
    Start({.Unsolicited = true});
    EXPECT_EQ(events->Events.back(), "completed A");
    int32_t crashes = 0;
    // The handler takes the place of the real crash, so the test lives on and can count the calls.
    Engine::ForcedCrash::SetHandler([&crashes] { ++crashes; });
    // Completions that earlier steps left unconsumed are reported again at this start, so there is
    // one to consume without a new purchase.
    store = Start({.CrashBeforeConsume = true});
    // The crash comes before the record is removed, so the number of kept purchases must be the
    // same afterwards and the next start can report them again.
    const size_t kept = store->Unconsumed().size();
    store->Consume(events->Completed.back());
    EXPECT_EQ(crashes, 1);
    EXPECT_EQ(store->Unconsumed().size(), kept);
}

} // namespace
