#pragma once

#include "engine/Platform/StoreService.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// The desktop's store: no network, no payment. Registration succeeds with every product purchasable
// at its display price; a purchase completes a number of frames later (one by default) without
// asking anything. Every completion is written to its own file in the data folder before it is
// reported and leaves the file only when the game consumes it, so a completion the game did not
// consume (it crashed, it was killed) is reported again after the next ready report.
//
// The options provoke what a real store may do: refuse the registration, a player who declines, a
// payment that fails, a slow answer, a completion naming another product than the one asked for, a
// completion nobody asked for, and a crash between the grant and the consume.
class LocalStore final : public IStoreService
{
public:
    static constexpr std::string_view FILE_NAME = "store.txt";

    struct Options
    {
        bool RegistrationFails = false;
        bool Decline = false;
        bool Fail = false;
        // Frames between a purchase (or a registration) and its report; at least 1.
        int32_t DelayFrames = 1;
        // A purchase completes for the next registered product after the one asked for.
        bool OtherProduct = false;
        // After the ready report, a completion of the first registered product that nobody asked
        // for.
        bool Unsolicited = false;
        // Consume crashes (ForcedCrash) before it forgets the purchase.
        bool CrashBeforeConsume = false;
    };

    LocalStore() : LocalStore(Options{}) {}
    explicit LocalStore(Options options);
    ~LocalStore() override;

    Target TargetStore() const override { return Target::GooglePlay; }
    void Initialize(std::vector<StoreProductDefinition> products,
                    std::shared_ptr<IStoreListener> listener) override;
    const std::vector<StoreProduct>& Products() const override { return m_Products; }
    void Purchase(std::string_view productID) override;
    void Consume(const StorePurchase& purchase) override;

    const Options& GetOptions() const { return m_Options; }
    void SetOptions(const Options& options) { m_Options = options; }
    // The completions written and not consumed, oldest first.
    std::vector<StorePurchase> Unconsumed() const;
    int32_t PurchaseCount() const { return m_PurchaseCount; }
    // Where the completions are kept: FILE_NAME in the data folder.
    static std::filesystem::path RecordsPath();

    // Options from the environment variable MARIGOLD_STORE, a comma-separated list of words:
    // "unavailable", "decline", "fail", "delay=<frames>", "other-product", "unsolicited",
    // "crash-before-consume". Unknown words are ignored.
    static Options OptionsFromEnvironment();
    static Options ParseOptions(std::string_view text);
    // The ISO 4217 code a display price is in, by its symbol ("USD" when none is known).
    static std::string CurrencyCodeOf(std::string_view price);

private:
    template <class Event>
    void Report(Event event);
    void ReportReady();
    StorePurchase Record(std::string_view productID);
    std::string NamedProduct(std::string_view asked) const;
    void WriteRecords(const std::vector<StorePurchase>& records, int64_t next) const;
    int64_t NextTransaction() const;

    Options m_Options;
    std::vector<StoreProductDefinition> m_Definitions;
    std::vector<StoreProduct> m_Products;
    std::shared_ptr<IStoreListener> m_Listener;
    int32_t m_PurchaseCount = 0;
    // Expires with the store: reports posted earlier then do nothing.
    std::shared_ptr<const int32_t> m_Alive = std::make_shared<const int32_t>(0);
};

} // namespace Engine
