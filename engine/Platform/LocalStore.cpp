/*
 * Imitates a store on the desktop, with a small text file as the only record of purchases not yet
 * consumed. Initialize and Purchase answer later through Report, which posts to the main thread
 * queue and calls the listener after the configured number of frames. A purchase is written to the
 * file before its report is posted, and Consume takes it out again. Whatever is still in the file
 * is reported after each successful registration. Options switch on the failures and odd answers
 * that a caller has to cope with.
 */
#include "engine/Platform/LocalStore.h"

#include "engine/Core/AtomicFile.h"
#include "engine/Core/Debug.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"
#include "engine/Platform/ForcedCrash.h"
#include "engine/Platform/OptionWords.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace Engine
{
namespace
{
constexpr std::string_view NEXT_KEY = "next";
constexpr int32_t MAX_DELAY_FRAMES = 100000;
// A records file larger than this is not ours: it is read as empty.
constexpr size_t MAX_RECORDS_BYTES = 1 << 20;

// Runs task after frames frames (at least one), on the main thread.
void PostAfterFrames(int32_t frames, std::function<void()> task)
{
    // Counts down by posting itself again: with 3 frames the task passes through the queue three
    // times and runs on the third. Zero and negative counts behave like 1.
    if (frames <= 1)
    {
        MainThreadQueue::Post(std::move(task));
        return;
    }
    // The lambda is mutable so that the task can be moved on to the next round instead of being
    // copied.
    MainThreadQueue::Post([frames, task = std::move(task)]() mutable
                          { PostAfterFrames(frames - 1, std::move(task)); });
}

// The parsed content of the file. Next is the number for the coming transaction and starts at 1
// when the file is missing or has no usable counter.
struct Records
{
    std::vector<StorePurchase> Purchases;
    int64_t Next = 1;
};

Records ReadRecords(const std::filesystem::path& path)
{
    Records records;
    const std::optional<std::string> text = AtomicFile::ReadAll(path);
    if (!text || text->size() > MAX_RECORDS_BYTES)
        return records;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line))
    {
        const size_t blank = line.find(' ');
        // Skips lines with no blank, nothing before it or nothing after it, so one damaged line
        // does not lose the others.
        if (blank == std::string::npos || blank == 0 || blank + 1 >= line.size())
            continue;
        const std::string first = line.substr(0, blank);
        // Only the first blank separates, so a product id may itself contain blanks.
        const std::string second = line.substr(blank + 1);
        if (first == NEXT_KEY)
        {
            int64_t next = 0;
            const auto [end, error] = std::from_chars(second.data(), second.data() + second.size(), next);
            // A counter that does not parse or is not positive is ignored, and the value held so
            // far stays.
            if (error == std::errc() && next > 0)
                records.Next = next;
            continue;
        }
        // The line has the transaction first, the struct the product first: "local-3 coins"
        // becomes product coins with transaction local-3.
        records.Purchases.push_back({second, first});
    }
    return records;
}
} // namespace

LocalStore::LocalStore(Options options) : m_Options(options) {}

LocalStore::~LocalStore() = default;

std::filesystem::path LocalStore::RecordsPath()
{
    return Paths::PersistentDataPath() / std::string(FILE_NAME);
}

template <class Event>
void LocalStore::Report(Event event)
{
    // The weak pointer is tested before any member is touched, since the store may be gone when
    // the frames have passed. The listener is looked up at delivery, so a report posted before a
    // second Initialize goes to the newer listener.
    PostAfterFrames(m_Options.DelayFrames,
                    [this, alive = std::weak_ptr<const int32_t>(m_Alive), event = std::move(event)]
                    {
                        if (alive.expired())
                            return;
                        if (const std::shared_ptr<IStoreListener> listener = m_Listener)
                            event(*listener);
                    });
}

void LocalStore::Initialize(std::vector<StoreProductDefinition> products,
                            std::shared_ptr<IStoreListener> listener)
{
    m_Definitions = std::move(products);
    m_Listener = std::move(listener);
    // The list stays empty until the ready report, so a purchase asked for in between is refused
    // as not registered.
    m_Products.clear();
    if (m_Options.RegistrationFails)
    {
        Report([](IStoreListener& l) { l.OnInitializeFailed("The store refused the registration"); });
        return;
    }
    // The event may capture this because Report drops it once the store has been destroyed.
    Report([this](IStoreListener&) { ReportReady(); });
}

void LocalStore::ReportReady()
{
    m_Products.clear();
    for (const StoreProductDefinition& definition : m_Definitions)
        m_Products.push_back(
            {definition.ID, true, definition.DisplayPrice, CurrencyCodeOf(definition.DisplayPrice)});
    // The extra purchase is only recorded here; the loop below reports it along with the older
    // ones.
    if (m_Options.Unsolicited && !m_Products.empty())
        Record(m_Products.front().ID);
    // Report calls this only with a listener set. The local copy keeps that listener alive even if
    // a callback replaces m_Listener.
    const std::shared_ptr<IStoreListener> listener = m_Listener;
    listener->OnInitialized(m_Products);
    // Unconsumed returns a fresh list read from the file, so the listener can call Consume from
    // inside the callback without disturbing the loop.
    for (const StorePurchase& purchase : Unconsumed())
        listener->OnPurchaseCompleted(purchase);
}

void LocalStore::Purchase(std::string_view productID)
{
    // Counts every request, including the ones refused below.
    ++m_PurchaseCount;
    const std::string id(productID);
    const bool known = std::any_of(m_Products.begin(), m_Products.end(),
                                   [&](const StoreProduct& product) { return product.ID == id; });
    // The first matching reason wins: an unknown product is reported as such even with Decline
    // set, and Decline hides Fail.
    std::string refusal = !known              ? "The product is not registered"
                          : m_Options.Decline ? "The player cancelled the purchase"
                          : m_Options.Fail    ? "The payment failed"
                                              : "";
    if (!refusal.empty())
    {
        Report([id, refusal](IStoreListener& l) { l.OnPurchaseFailed(id, refusal); });
        return;
    }
    // Recorded before the report is posted, so a process that ends during the delay still finds
    // the purchase at the next start.
    const StorePurchase purchase = Record(NamedProduct(id));
    Report([purchase](IStoreListener& l) { l.OnPurchaseCompleted(purchase); });
}

std::string LocalStore::NamedProduct(std::string_view asked) const
{
    if (!m_Options.OtherProduct || m_Products.size() < 2)
        return std::string(asked);
    const auto it = std::find_if(m_Products.begin(), m_Products.end(),
                                 [&](const StoreProduct& product) { return product.ID == asked; });
    // Wraps around at the end: with products a, b and c, asking for b gives c and asking for c
    // gives a. With fewer than two products the one asked for is returned above.
    const auto next = it == m_Products.end() || it + 1 == m_Products.end() ? m_Products.begin() : it + 1;
    return next->ID;
}

StorePurchase LocalStore::Record(std::string_view productID)
{
    // The file is read anew each time because no copy is held in memory. With a counter of 4 the
    // purchase becomes local-4 and 5 is written back.
    Records records = ReadRecords(RecordsPath());
    StorePurchase purchase{std::string(productID), "local-" + std::to_string(records.Next)};
    records.Purchases.push_back(purchase);
    WriteRecords(records.Purchases, records.Next + 1);
    return purchase;
}

void LocalStore::Consume(const StorePurchase& purchase)
{
    // Leaves before the file is touched, so the purchase is still recorded and comes back after
    // the next registration.
    if (m_Options.CrashBeforeConsume)
    {
        ForcedCrash::FatalError();
        return;
    }
    Records records = ReadRecords(RecordsPath());
    // Matches by transaction, not by product, so consuming one of two purchases of the same
    // product keeps the other. An unknown transaction removes nothing.
    std::erase_if(records.Purchases,
                  [&](const StorePurchase& kept) { return kept.TransactionID == purchase.TransactionID; });
    // The counter is written back unchanged, so the number of a consumed transaction is not used
    // again.
    WriteRecords(records.Purchases, records.Next);
}

std::vector<StorePurchase> LocalStore::Unconsumed() const
{
    return ReadRecords(RecordsPath()).Purchases;
}

void LocalStore::WriteRecords(const std::vector<StorePurchase>& records, int64_t next) const
{
    // Rewrites the whole file, the counter first and then one line per purchase in list order,
    // such as "next 3" followed by "local-2 coins".
    std::string text = std::string(NEXT_KEY) + " " + std::to_string(next) + "\n";
    for (const StorePurchase& purchase : records)
        text += purchase.TransactionID + " " + purchase.ProductID + "\n";
    std::error_code error;
    // The error code overload does not throw when the folder cannot be made; the write that
    // follows then fails and is logged.
    std::filesystem::create_directories(RecordsPath().parent_path(), error);
    if (const std::string failure = AtomicFile::Write(RecordsPath(), text); !failure.empty())
        Debug::LogError("LocalStore: " + failure);
}

std::string LocalStore::CurrencyCodeOf(std::string_view price)
{
    // The searched bytes are the UTF-8 forms of the euro and pound signs. The sign may stand
    // anywhere, so a price with the symbol at the end works too.
    if (price.find("\xe2\x82\xac") != std::string_view::npos)
        return "EUR";
    if (price.find("\xc2\xa3") != std::string_view::npos)
        return "GBP";
    return "USD";
}

LocalStore::Options LocalStore::ParseOptions(std::string_view text)
{
    Options options;
    ForEachOptionWord(text,
                      [&options](std::string_view word)
                      {
                          if (word == "unavailable")
                              options.RegistrationFails = true;
                          else if (word == "decline")
                              options.Decline = true;
                          else if (word == "fail")
                              options.Fail = true;
                          else if (word == "other-product")
                              options.OtherProduct = true;
                          else if (word == "unsolicited")
                              options.Unsolicited = true;
                          else if (word == "crash-before-consume")
                              options.CrashBeforeConsume = true;
                          else if (word.starts_with("delay="))
                          {
                              const std::string_view number = word.substr(6);
                              int32_t frames = 0;
                              const auto [end, error] =
                                  std::from_chars(number.data(), number.data() + number.size(), frames);
                              // The whole rest of the word has to be a number in range: "delay=5"
                              // is taken, while "delay=5x" and "delay=0" leave the earlier value.
                              if (error == std::errc() && end == number.data() + number.size() &&
                                  frames >= 1 && frames <= MAX_DELAY_FRAMES)
                                  options.DelayFrames = frames;
                          }
                      });
    return options;
}

LocalStore::Options LocalStore::OptionsFromEnvironment()
{
    const char* value = std::getenv("MARIGOLD_STORE");
    return ParseOptions(value != nullptr ? value : "");
}

} // namespace Engine
