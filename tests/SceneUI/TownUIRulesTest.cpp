/*
 * Pins down how stars and stored records decide what a town on the world map looks like and what a
 * tap on it opens. The rule checks are tables of plain inputs and expected results, while the glow
 * watch and the star progress keep state, so their calls must run in the written order. A progress
 * is given its starting state, the stars last counted and the requirement by Start, then the
 * current stars by Activate, and it moves on with Step. Its Take calls hand out an event once and
 * then come back empty. The foundry tests reuse the same progress for the foundry's own star
 * count.
 */
#include "SceneUI/WorldMap/TownUIRules.h"
#include "SceneUI/WorldMap/FoundryUIRules.h"
#include "SceneUI/WorldMap/TownStarProgress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace SceneUITests
{
namespace
{

using SceneUI::TownGlow;
using SceneUI::TownStarProgress;
using SceneUI::TownUIRules;
using SceneUI::TownUIState;

// The first four values after the name go to StartState in this order, and state is the expected
// answer. The two flags sit side by side, so swapping them would still compile.
struct StartCase
{
    std::string name;
    bool known;
    bool unlocked;
    int32_t stars;
    int32_t unlockStars;
    TownUIState state;
};

TEST(TownUIRulesTest, StartStateFollowsTheRecordThenTheStars)
{
    // The rows fix the precedence. An unknown town is ComingSoon even with the unlocked flag and
    // 99 of 10 stars, then an unlocked record wins over 0 stars, and after that the stars decide.
    // Reaching the requirement counts as enough, so 10 of 10 is Locked and so is 0 of 0.
    const std::vector<StartCase> cases = {
        {"unknown town", false, true, 99, 10, TownUIState::ComingSoon},
        {"unlocked record without stars", true, true, 0, 10, TownUIState::Unlocked},
        {"too few stars", true, false, 9, 10, TownUIState::StarLocked},
        {"exactly enough", true, false, 10, 10, TownUIState::Locked},
        {"no stars needed", true, false, 0, 0, TownUIState::Locked},
    };
    for (const StartCase& c : cases)
        EXPECT_EQ(TownUIRules::StartState(c.known, c.unlocked, c.stars, c.unlockStars), c.state) << c.name;
}

struct GlowCase
{
    bool ready;
    double seconds;
    TownGlow glow;
};

TEST(TownUIRulesTest, GlowsSwitchAtTheAdsMinimumAndOneSecondBeforeTheCap)
{
    constexpr double minAds = 600.0;
    constexpr double cap = 7200.0;
    // Readiness comes first: 9999 seconds give no glow while it is false. Both limits belong to
    // the larger glow: 600.0 is already Big, and SuperBig starts at 7200 - 1 = 7199, so 7198.9 is
    // still Big.
    const std::vector<GlowCase> cases = {
        {false, 9999.0, TownGlow::None},     {true, 0.0, TownGlow::Glow},
        {true, 599.9, TownGlow::Glow},       {true, 600.0, TownGlow::Big},
        {true, 7198.9, TownGlow::Big},       {true, 7199.0, TownGlow::SuperBig},
        {true, 90000.0, TownGlow::SuperBig},
    };
    for (const GlowCase& c : cases)
        EXPECT_EQ(TownUIRules::GlowOf(c.ready, c.seconds, minAds, cap), c.glow) << c.seconds;
}

struct LookCase
{
    std::string name;
    bool ready;
    double seconds;
    std::optional<TownGlow> glow; // none: the glows stay as they are
};

TEST(TownUIRulesTest, TheGlowsAreSetOnlyWhenTheReadinessChanges)
{
    constexpr double minAds = 600.0;
    constexpr double cap = 7200.0;
    SceneUI::TownGlowWatch watch;
    // One watch sees these rows in turn, so their order is part of the test. At 700 seconds GlowOf
    // would say Big, but readiness has not changed since the row before and the watch answers
    // nullopt. The glow is chosen again after a collection, which is why 7300 seconds then give
    // SuperBig.
    const std::vector<LookCase> looks = {
        {"the first look counts, not ready", false, 0.0, TownGlow::None},
        {"still not ready", false, 0.0, std::nullopt},
        {"ready", true, 30.0, TownGlow::Glow},
        {"still ready, longer: unchanged", true, 700.0, std::nullopt},
        {"collected", false, 0.0, TownGlow::None},
        {"ready again, long", true, 7300.0, TownGlow::SuperBig},
    };
    for (const LookCase& c : looks)
        EXPECT_EQ(watch.Look(c.ready, c.seconds, minAds, cap), c.glow) << c.name;
    // The last row left the watch at ready. Without the restart, another ready look would count as
    // unchanged and return nullopt instead of Big.
    watch.Restart();
    EXPECT_EQ(watch.Look(true, 700.0, minAds, cap), TownGlow::Big) << "a new run's first look counts";
}

TEST(TownUIRulesTest, CountBarAndLabel)
{
    // The third argument is the played fraction of the count, held between 0 and 1: -1 stays at
    // the old 5 and 3 ends at the new 8.
    EXPECT_EQ(TownUIRules::CountedStars(5, 8, -1.0f), 5);
    EXPECT_EQ(TownUIRules::CountedStars(5, 8, 0.5f), 7); // 6.5 rounds up
    EXPECT_EQ(TownUIRules::CountedStars(5, 8, 3.0f), 8);
    // Stars settle within 0 and the requirement, so extra stars do not push the count past 10.
    EXPECT_EQ(TownUIRules::SettledStars(14, 10), 10);
    EXPECT_EQ(TownUIRules::SettledStars(-2, 10), 0);
    EXPECT_FLOAT_EQ(TownUIRules::StarBar(5, 10), 0.5f);
    // A requirement of 0 gives a full bar, so there is no division by zero.
    EXPECT_FLOAT_EQ(TownUIRules::StarBar(5, 0), 1.0f);
    EXPECT_EQ(TownUIRules::StarLabel(1234, 5000), "1234 / 5000");
    // The optional flag groups thousands with commas, and numbers below 1,000 look the same either
    // way.
    EXPECT_EQ(TownUIRules::StarLabel(1234, 5000, true), "1,234 / 5,000");
    EXPECT_EQ(TownUIRules::StarLabel(49, 50, true), "49 / 50");
}

TEST(TownUIRulesTest, TapsOpenTheUnlockScreenOrTheTown)
{
    EXPECT_TRUE(TownUIRules::TapOpensUnlockScreen(TownUIState::StarLocked));
    EXPECT_TRUE(TownUIRules::TapOpensUnlockScreen(TownUIState::Locked));
    // The two animating states take no tap for the unlock screen, and neither do towns that are
    // open or not yet available.
    for (TownUIState s :
         {TownUIState::StarUnlocking, TownUIState::Unlocking, TownUIState::Unlocked, TownUIState::ComingSoon})
        EXPECT_FALSE(TownUIRules::TapOpensUnlockScreen(s)) << int(s);
    EXPECT_TRUE(TownUIRules::TapOpensTown(TownUIState::Unlocked));
    EXPECT_FALSE(TownUIRules::TapOpensTown(TownUIState::ComingSoon));
}

// Steps the progress in 0.05 s frames for that long.
void Advance(TownStarProgress& progress, float seconds)
{
    // Time is rounded up to whole frames, and the float sum of 0.05 steps can cost one frame more.
    // Checks that follow should therefore not sit exactly on a frame boundary.
    for (float t = 0.0f; t < seconds; t += 0.05f)
        progress.Step(0.05f);
}

TEST(TownStarProgressTest, ThreeMoreStarsPlayTheParticlesTheGainAndTheCount)
{
    TownStarProgress progress;
    progress.Start(TownUIState::StarLocked, 5, 10);
    progress.Activate(8);
    EXPECT_TRUE(progress.ParticlesPlaying());
    Advance(progress, 0.55f);
    // The flyover carries the gain, 8 - 5 = 3, and the second call finds it already taken.
    EXPECT_EQ(progress.TakeFlyover(), 3);
    EXPECT_FALSE(progress.TakeFlyover().has_value());
    EXPECT_TRUE(progress.TakeNewStars()) << "the particles start with the activation";
    EXPECT_FALSE(progress.TakeNewStars());
    EXPECT_EQ(progress.ShownStars(), 5);
    Advance(progress, 0.8f); // halfway through the count
    // An open range is checked instead of an exact number, because the value in the middle of the
    // count depends on how the frames fall.
    EXPECT_GT(progress.ShownStars(), 5);
    EXPECT_LT(progress.ShownStars(), 8);
    Advance(progress, 1.0f);
    EXPECT_EQ(progress.ShownStars(), 8);
    // The count ended at 8 of 10, so the town stays star-locked and there is nothing to make
    // unlockable.
    EXPECT_EQ(progress.State(), TownUIState::StarLocked);
    EXPECT_FALSE(progress.TakeBecameUnlockable());
}

TEST(TownStarProgressTest, EnoughStarsCountToTheRequirementAnimateTheLockAndShowThePrice)
{
    TownStarProgress progress;
    progress.Start(TownUIState::StarLocked, 5, 10);
    progress.Activate(11); // 6 more: the count stops at 10
    Advance(progress, 1.85f);
    // Within these 1.85 seconds the whole count has played and the lock animation has begun, which
    // also raises the unlockable event.
    EXPECT_EQ(progress.ShownStars(), 10);
    EXPECT_EQ(progress.State(), TownUIState::StarUnlocking);
    EXPECT_TRUE(progress.LockAnimating());
    EXPECT_TRUE(progress.TakeBecameUnlockable());
    // One frame beyond the animation's length makes sure its end has been stepped over.
    Advance(progress, TownStarProgress::LOCK_ANIMATION_SECONDS + 0.05f);
    EXPECT_EQ(progress.State(), TownUIState::Locked);
    EXPECT_FALSE(progress.TakeBecameUnlockable());
}

TEST(TownStarProgressTest, LeavingDuringTheLockAnimationReplaysItAtTheNextOpening)
{
    TownStarProgress progress;
    progress.Start(TownUIState::StarLocked, 9, 10);
    progress.Activate(10);
    Advance(progress, 1.85f);
    ASSERT_EQ(progress.State(), TownUIState::StarUnlocking);
    EXPECT_TRUE(progress.TakeBecameUnlockable());
    progress.Deactivate();
    // Step does nothing while the progress is deactivated. Five seconds would otherwise have
    // finished the lock animation and moved the state to Locked.
    Advance(progress, 5.0f); // the map is not shown: nothing moves
    EXPECT_EQ(progress.State(), TownUIState::StarUnlocking);
    progress.Activate(10);
    EXPECT_TRUE(progress.LockAnimating());
    Advance(progress, TownStarProgress::LOCK_ANIMATION_SECONDS + 0.05f);
    EXPECT_EQ(progress.State(), TownUIState::Locked);
    EXPECT_FALSE(progress.TakeBecameUnlockable()); // the record was made unlockable once
}

TEST(TownStarProgressTest, LeavingDuringTheCountCountsAgainAtTheNextOpening)
{
    TownStarProgress progress;
    progress.Start(TownUIState::StarLocked, 2, 10);
    progress.Activate(6);
    Advance(progress, 0.3f);
    // Leaving drops the event that was not taken and does not settle the count. The second
    // Activate(6) therefore still sees the gain from 2 to 6 and plays it from the beginning.
    progress.Deactivate();
    EXPECT_FALSE(progress.TakeNewStars()) << "not played meanwhile: gone with the map";
    progress.Activate(6);
    EXPECT_TRUE(progress.TakeNewStars()) << "played again at the next opening";
    EXPECT_TRUE(progress.ParticlesPlaying());
    Advance(progress, 2.0f);
    EXPECT_EQ(progress.ShownStars(), 6);
}

TEST(TownStarProgressTest, UnchangedStarsAndOtherStatesPlayNothing)
{
    TownStarProgress same;
    same.Start(TownUIState::StarLocked, 4, 10);
    same.Activate(4);
    EXPECT_FALSE(same.ParticlesPlaying());
    EXPECT_FALSE(same.TakeNewStars());
    TownStarProgress open;
    // Ten stars more than at the start still play nothing, because this town is already unlocked.
    open.Start(TownUIState::Unlocked, 0, 10);
    open.Activate(10);
    Advance(open, 3.0f);
    EXPECT_EQ(open.State(), TownUIState::Unlocked);
    EXPECT_FALSE(open.TakeFlyover().has_value());
}

using SceneUI::FoundryUIRules;
using SceneUI::FoundryUIState;

TEST(FoundryUIRulesTest, TheFiftiethStarOpensTheFoundry)
{
    EXPECT_EQ(FoundryUIRules::StartState(49, 50), FoundryUIState::StarLocked);
    EXPECT_EQ(FoundryUIRules::StartState(50, 50), FoundryUIState::Unlocked);
    TownStarProgress progress; // the foundry counts its stars like a town
    progress.Start(TownUIState::StarLocked, 49, 50);
    progress.Activate(50);
    // The time covers the count, the lock animation and one spare frame. The state check below
    // only asks that StarLocked has been left.
    Advance(progress, 1.85f + TownStarProgress::LOCK_ANIMATION_SECONDS + 0.05f);
    EXPECT_EQ(progress.ShownStars(), 50);
    EXPECT_NE(progress.State(), TownUIState::StarLocked);
}

struct MergeCase
{
    std::string name;
    std::vector<FoundryUIRules::Merge> merges;
    bool running;
    bool badge;
};

TEST(FoundryUIRulesTest, AFinishedAndARunningMergeShowBothSigns)
{
    // In a merge the first flag marks a slot in use and the second a finished merge. A finished
    // flag on an unused slot counts for nothing, as {false, true} shows. The status gathers over
    // all slots, so one finished and one running merge raise both signs together.
    const std::vector<MergeCase> cases = {
        {"none", {}, false, false},
        {"empty slots", {{false, true}, {false, false}}, false, false},
        {"running", {{true, false}}, true, false},
        {"finished", {{true, true}}, false, true},
        {"both", {{true, true}, {true, false}}, true, true},
    };
    for (const MergeCase& c : cases)
    {
        const auto status = FoundryUIRules::StatusOf(c.merges);
        EXPECT_EQ(status.Running, c.running) << c.name;
        EXPECT_EQ(status.Badge, c.badge) << c.name;
    }
}

} // namespace
} // namespace SceneUITests
