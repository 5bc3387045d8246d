#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class Statistics;

namespace Ostrel::Game
{

class GameBlackBoard;
class GameUnlocks;
class IAnalytics;
class IArtifact;
class IPurchaseServices;
class IUserData;

// What the economy reaches of the game root and of the later subsystems, each behind a narrow
// interface with a plain default: the player's data (UserBalances), the unlock flags and the
// blackboard, the global price modifier, the shown town's statistics, the analytics sender
// (RecordingAnalytics), the shop and confirmation screens (ScriptedPurchaseServices) and the saving of an
// artifact. The game root installs the real ones at start-up; tests install fakes the same way and call Reset
// between tests. Main thread only.
class GameServices
{
public:
    using ArtifactSaver = std::function<void(IArtifact& artifact)>;

    // The player's data; the shared pointer lets a pending purchase notice when the data it
    // started with has been replaced (a save loaded meanwhile). Never null after Reset.
    static const std::shared_ptr<IUserData>& User();
    static void SetUser(std::shared_ptr<IUserData> user);

    // The feature unlock flags and the blackboard of this run.
    static GameUnlocks& Unlocks();
    static GameBlackBoard& BlackBoard();

    // Multiplies unit upgrade, dock build and debris clearing prices; 1 unless changed.
    static double GlobalSoftPriceModifier();
    static void SetGlobalSoftPriceModifier(double modifier);

    // The statistics of the shown town (a placeholder while no town is shown).
    static ::Statistics& ActiveTownStatistics();
    // The caller keeps the statistics alive while installed; nullptr restores the placeholder.
    static void SetActiveTownStatistics(::Statistics* statistics);

    static IAnalytics& Analytics();
    static void SetAnalytics(std::shared_ptr<IAnalytics> analytics);

    static IPurchaseServices& Purchases();
    static void SetPurchases(std::shared_ptr<IPurchaseServices> purchases);

    // Writes the artifact (with its booster's expiration and cooldown) into its persisted record.
    static void SaveArtifact(IArtifact& artifact);
    static void SetArtifactSaver(ArtifactSaver saver);

    // Every service back to its default, with fresh flags, blackboard and placeholder statistics.
    static void Reset();
};

} // namespace Ostrel::Game
