#pragma once

#include "Port/WorldMap/WorldMapTextIds.h"

#include <cstdint>
#include <optional>
#include <string>

namespace SceneUI
{

// The state of a town's marker on the world map.
enum class TownUIState : int32_t
{
    StarLocked = 0,    // the player lacks stars: the star bar and its lock
    StarUnlocking = 1, // the star lock's animation is playing
    Locked = 2,        // the price part: the town can be bought
    Unlocking = 3,     // the purchase is being shown (UNLOCKING_SECONDS)
    Unlocked = 4,      // the town is open: tier, cargo icon and offline glows
    ComingSoon = 5,    // a marker without a (known) town
};

// Which of the three offline-earnings glows shows.
enum class TownGlow : int32_t
{
    None = 0,
    Glow = 1,
    Big = 2,
    SuperBig = 3,
};

// The rules a town marker follows, apart from any drawing: its first state, the star count-up,
// the price check's looks, the glows and the timings of its routines.
class TownUIRules
{
public:
    static constexpr float PARTICLES_TO_FLYOVER = 0.5f;
    static constexpr float FLYOVER_TO_COUNT = 0.3f;
    static constexpr float COUNT_SECONDS = 1.0f;
    static constexpr float LOCK_ANIMATION_POLL = 0.1f;
    static constexpr float PRICE_CHECK_WAIT = 0.1f;
    static constexpr float PRICE_CHECK_STEP = 1.0f;
    static constexpr float UNLOCKING_SECONDS = 0.1f;
    static constexpr float GLOW_CHECK_STEP = 1.0f;
    // The town tier label: "Tier {0}" with the tier + 1.
    static constexpr int32_t TIER_TEXT = Ostrel::Game::WorldMapTextIds::TownTier;
    // The star gain flyover's offset from the marker.
    static constexpr float FLYOVER_OFFSET_X = 80.0f;
    static constexpr float FLYOVER_OFFSET_Y = 50.0f;

    // The state at the game-start step: a marker whose town is unknown is coming soon; a town with
    // an unlocked record is open whatever the stars; else the stars decide.
    static TownUIState StartState(bool townKnown, bool unlocked, int32_t stars, int32_t unlockStars);
    // The stars a marker settles on: the player's clamped to 0 .. unlockStars.
    static int32_t SettledStars(int32_t stars, int32_t unlockStars);
    // The number shown `elapsed` seconds into the count from `from` to `to` (1 s long, rounded).
    static int32_t CountedStars(int32_t from, int32_t to, float elapsed);
    // The bar's fill for a shown count (0 .. 1; an empty requirement is full).
    static float StarBar(int32_t shown, int32_t unlockStars);
    // The "{0} / {1}" label; with group separators for the foundry's.
    static std::string StarLabel(int32_t shown, int32_t unlockStars, bool groupSeparators = false);
    // The glow for offline earnings ready (or not) after `seconds` offline: below minAdsSeconds the
    // small glow, below maxSeconds - 1 the big one, else the super-big one.
    static TownGlow GlowOf(bool ready, double seconds, double minAdsSeconds, double maxSeconds);
    // Whether a tap opens the unlock screen (star-locked or locked) or the town (unlocked).
    static bool TapOpensUnlockScreen(TownUIState state);
    static bool TapOpensTown(TownUIState state) { return state == TownUIState::Unlocked; }
};

// The glow check's looks at a town's offline earnings: the glows are set again only when the
// readiness differs from the previous look; the first look of a run (after Restart) always counts.
class TownGlowWatch
{
public:
    void Restart() { m_Ready.reset(); }
    // The glow to show now, or none when the glows stay as they are.
    std::optional<TownGlow> Look(bool ready, double seconds, double minAdsSeconds, double maxSeconds);

private:
    std::optional<bool> m_Ready;
};

} // namespace SceneUI
