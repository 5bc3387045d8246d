#pragma once

#include "Simulation/Numbers/E_Currency.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/Sprite.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class SimData;
class SimPort;
class SimUnit;

namespace Ostrel::Game
{

class UserData;

// The unit kinds the star and enhancement screens tell apart.
enum class StarUnitKind : int32_t
{
    Production = 0,
    Stable = 1,
    Dock = 2,
    Other = 3,
};

// What a star milestone pays: the level's stars and their prestige, of which BonusPrestige is the
// dock's extra fame.
struct StarPayment
{
    int32_t Stars = 0;
    int64_t Prestige = 0;
    int64_t BonusPrestige = 0;

    bool operator==(const StarPayment&) const = default;
};

// The rules of the star milestone and enhancement screens, without drawing: the payment, the
// production gain in steps of ten percent, the next upgrade level, the workers gained, each row's
// caption and icon by unit kind, and the timings of the big screen's star flyovers.
class StarMilestone
{
public:
    static constexpr std::string_view SOURCE_STARS = "Stars";
    static constexpr std::string_view SOURCE_MINI_STARS = "MiniStars";

    // Captions of the production row: the farm's, the stable's, the dock's (big screen and
    // enhancement) and the dock's on the toast; shown when no further level is unlocked.
    static constexpr int32_t CAPTION_PRODUCTION = 20100020;
    static constexpr int32_t CAPTION_STABLE = 20100024;
    static constexpr int32_t CAPTION_DOCK = 20100010;
    static constexpr int32_t CAPTION_DOCK_TOAST = 10041012;
    static constexpr int32_t TEXT_NO_FURTHER_LEVEL = 30000040;

    static StarUnitKind KindOf(const SimUnit& unit);

    // The payment of the unit's current level: its StarReward stars, each worth starPrestige, a
    // dock adding its bonus fame on that prestige. A level without stars pays nothing.
    static StarPayment Compute(const SimUnit& unit, int64_t starPrestige);
    // Computes with the settings' StarPrestige and credits stars and prestige (with the source).
    static StarPayment Pay(UserData& user, const SimUnit& unit, std::string_view source);

    // ((next / previous) - 1) x 10 to the nearest integer, halves to the even one, times ten: the
    // percentage shown. None when the previous value is not above zero (nothing to compare).
    static std::optional<int64_t> GainPercent(const LargeNumber& previous, const LargeNumber& next);
    // "+{0}%" of GainPercent with group separators; "" when there is none.
    static std::string GainText(const LargeNumber& previous, const LargeNumber& next);

    // The upgrade level the row shows: newStarLevel when unitLevel < newStarLevel <= unitMaxLevel,
    // else unitMaxLevel; 0 when that level is not above unitLevel (no further level).
    static int32_t UpgradesLevel(int32_t newStarLevel, int32_t unitLevel, int32_t unitMaxLevel);
    // That level with group separators, or text 30000040.
    static std::string UpgradesText(int32_t newStarLevel, int32_t unitLevel, int32_t unitMaxLevel);
    // "+{0}" with the workers gained.
    static std::string WorkersText(const SimData& previous, const SimData& next);

    // The production row's caption (0: unchanged) on the big screen and the enhancement (toast
    // false) or the toast.
    static int32_t Caption(StarUnitKind kind, bool toast);
    // The icon of a dock's currency: coal for coal, coins for coins and, after logging
    // "Unexpected currency {0}", for any other kind.
    static Sprite DockCurrencyIcon(E_Currency currency);
    // The big picture of the town's primary commodity (the cargo crate when it names none).
    static Sprite PrimaryCommodityIcon(const SimPort* port);

    // The scale of the i-th star flyover (from 0): 1, then 0.9 twice, then 0.75.
    static float StarFlyoverScale(int32_t index);
    // The piggy bank refreshes this long after the OK press: 0.75 s for one star, else 0.55 s.
    static float PiggyDelay(int32_t stars) { return stars == 1 ? 0.75f : 0.55f; }
    // The wait after the star flyovers: 0.7 s for one star, else 0.5 s.
    static float WaitAfterStars(int32_t stars) { return stars == 1 ? 0.7f : 0.5f; }
};

} // namespace Ostrel::Game
