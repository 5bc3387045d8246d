/*
 * Forwards the static calls to one State object, built on first use and kept in a function-local
 * static. Getters hand out references into that object, so one taken before Reset, which swaps in
 * a new State, must not be used after it. Setters that take a shared pointer turn null into a
 * fresh default, so Analytics and Purchases can dereference without a check.
 */
#include "Simulation/Services/GameServices.h"

#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/RecordingAnalytics.h"
#include "Simulation/Services/ScriptedPurchaseServices.h"
#include "Simulation/Services/UserBalances.h"
#include "Simulation/Stats/Statistics.h"

#include <utility>

namespace Ostrel::Game
{
namespace
{

// Everything the services hold; Reset replaces it whole.
struct State
{
    std::shared_ptr<IUserData> User = std::make_shared<UserBalances>();
    GameUnlocks Unlocks;
    GameBlackBoard BlackBoard;
    double GlobalSoftPriceModifier = 1.0;
    ::Statistics PlaceholderStatistics;
    ::Statistics* ActiveTownStatistics = nullptr;
    std::shared_ptr<IAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<IPurchaseServices> Purchases = std::make_shared<ScriptedPurchaseServices>();
    GameServices::ArtifactSaver SaveArtifact;
};

std::unique_ptr<State>& Slot()
{
    static std::unique_ptr<State> state;
    return state;
}

State& Current()
{
    std::unique_ptr<State>& state = Slot();
    // The slot is filled only once State is fully built, so the default services must not call
    // GameServices from their constructors.
    if (!state)
        state = std::make_unique<State>();
    return *state;
}

} // namespace

const std::shared_ptr<IUserData>& GameServices::User()
{
    return Current().User;
}

void GameServices::SetUser(std::shared_ptr<IUserData> user)
{
    // The null test runs before the move. A reference from User() shows the new pointer at once,
    // so a caller that must notice the swap has to keep a copy.
    Current().User = user ? std::move(user) : std::make_shared<UserBalances>();
}

GameUnlocks& GameServices::Unlocks()
{
    return Current().Unlocks;
}

GameBlackBoard& GameServices::BlackBoard()
{
    return Current().BlackBoard;
}

double GameServices::GlobalSoftPriceModifier()
{
    return Current().GlobalSoftPriceModifier;
}

void GameServices::SetGlobalSoftPriceModifier(double modifier)
{
    Current().GlobalSoftPriceModifier = modifier;
}

::Statistics& GameServices::ActiveTownStatistics()
{
    // Chosen anew on each call; figures gathered in the placeholder are not carried over when a
    // town is installed.
    State& state = Current();
    return state.ActiveTownStatistics != nullptr ? *state.ActiveTownStatistics : state.PlaceholderStatistics;
}

void GameServices::SetActiveTownStatistics(::Statistics* statistics)
{
    Current().ActiveTownStatistics = statistics;
}

IAnalytics& GameServices::Analytics()
{
    return *Current().Analytics;
}

void GameServices::SetAnalytics(std::shared_ptr<IAnalytics> analytics)
{
    Current().Analytics = analytics ? std::move(analytics) : std::make_shared<RecordingAnalytics>();
}

IPurchaseServices& GameServices::Purchases()
{
    return *Current().Purchases;
}

void GameServices::SetPurchases(std::shared_ptr<IPurchaseServices> purchases)
{
    Current().Purchases = purchases ? std::move(purchases) : std::make_shared<ScriptedPurchaseServices>();
}

void GameServices::SaveArtifact(IArtifact& artifact)
{
    // An empty function tests false, so nothing happens without a saver. The stored function is
    // called in place, not copied, so a saver must not replace itself or call Reset while it runs.
    if (const ArtifactSaver& saver = Current().SaveArtifact)
        saver(artifact);
}

void GameServices::SetArtifactSaver(ArtifactSaver saver)
{
    Current().SaveArtifact = std::move(saver);
}

void GameServices::Reset()
{
    // The new State is in the slot before the old one is destroyed.
    Slot() = std::make_unique<State>();
}

} // namespace Ostrel::Game
