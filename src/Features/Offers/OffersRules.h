#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

// The plain rules of the offer buttons and popups.
class OffersRules
{
public:
    // "{0}%" with the saving of a bundle worth value times its price: floor(100 - 100 / value)
    // (2 shows 50 %, 3 shows 66 %, 4 shows 75 %); a value of 0 or less saves nothing.
    static std::string PurchaseValuePercent(int32_t purchaseValue);
    // "{0}x" with the value.
    static std::string PurchaseValueTimes(int32_t purchaseValue);
    // The VIP pass's length in days, rounded down to one decimal, in the current culture ("7",
    // "1.5").
    static std::string PassDays(double statusDurationSeconds);

    // What the HUD knows of one product when it offers it a slot.
    struct SlotFacts
    {
        std::string ID;
        bool LimitedOffer = false;
        // Seconds until the free chest can be taken again (0: now).
        int32_t FreeChestWait = 0;
        bool IsVIP = false;
        double PlayTime = 0.0;
        int32_t GameplayTimeUnlock = 0;
        // Seconds left of the offer's last run (End - now); none without a run record.
        std::optional<double> Remaining;
    };
    // Whether the product takes a slot, and how its button shows.
    struct SlotView
    {
        bool Taken = false;
        // A countdown of Remaining seconds instead of the product's icon text.
        bool Countdown = false;
        double Remaining = 0.0;
    };
    static SlotView TakesSlot(const SlotFacts& facts);
    // The products (by their index in settings order) that the slots show: in order, each taking
    // the next free slot, until every slot is taken.
    static std::vector<size_t> Select(const std::vector<SlotFacts>& products, size_t slots);

    // What one reward definition of the first bundle is, for its popup.
    enum class ContentKind : int32_t
    {
        Coins = 0,
        Gems = 1,
        Booster = 2,
        OtherCurrency = 3,
        Unsupported = 4,
    };
    struct Content
    {
        ContentKind Kind = ContentKind::Unsupported;
        // The reward's class name, for the log.
        std::string ClassName;
    };
    struct ContentPick
    {
        // Per definition: shown (and granted).
        std::vector<bool> Shown;
        // The log errors, in the order they arose.
        std::vector<std::string> Errors;
    };
    // The first bundle shows one coin, one gem and one booster reward: the definitions are looked
    // at from the last to the first, so the last of several of a kind wins; other currencies are
    // not shown, other kinds are not shown and logged, and a second one of a kind is logged.
    static ContentPick PickSailorContents(const std::vector<Content>& definitions);
};

} // namespace Ostrel::Game
