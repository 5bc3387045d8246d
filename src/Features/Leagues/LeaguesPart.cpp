/*
 * Connects the league's widget and screens to a player's leaderboard, and disconnects them again
 * by the same path. Bind does both: a leaderboard lets it build what is missing and then sets the
 * model, while null builds nothing and clears the model of what is there. Make passes Install and
 * Uninstall on as callbacks.
 */
#include "Features/Leagues/LeaguesPart.h"

#include "Features/Leagues/GuiLeaderboardFinishedScreen.h"
#include "Features/Leagues/GuiLeaderboardInfo.h"
#include "Features/Leagues/GuiLeaderboardScreen.h"
#include "Features/Leagues/GuiLeaderboardStartScreen.h"
#include "Features/Leagues/LeaguesBuilders.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiStatusBar.h"
#include "UI/GuiGame/Widgets/GuiFeaturePart.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"
#include "User/Components/LeaderboardHost.h"
#include "User/Components/UserData.h"
#include "User/Components/UserLeaderboard.h"
#include "User/User.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{
namespace
{
// Must match the name of the status bar's child; if it is not found, the widget is left out and
// the screens are still bound.
constexpr const char* LEAGUE_PLACE = "League Place";

GuiLeaderboardInfo* FindOrBuildInfo(GuiGameMain& main, bool build)
{
    GuiStatusBar* bar = main.Hud().StatusBar;
    Engine::Transform* place = bar != nullptr ? bar->GetTransform().Find(LEAGUE_PLACE) : nullptr;
    if (place == nullptr)
        return nullptr;
    GuiLeaderboardInfo* info = place->GetGameObject().GetComponent<GuiLeaderboardInfo>();
    // An existing widget is reused, so installing again does not stack a second one.
    if (info == nullptr && build)
    {
        info = LeaguesBuilders::BuildInfo(*place);
        // Changes a copy and sets it back whole, so the bar keeps its other parts.
        GuiStatusBar::Parts parts = bar->GetParts();
        parts.Leaderboard = info;
        bar->SetParts(std::move(parts));
    }
    return info;
}

void Bind(GuiGameMain& main, UserLeaderboard* leaderboard, const UserData* data)
{
    // The conditional keeps the builder's pointer type even when it yields null, so each call
    // still names its screen.
    const bool build = leaderboard != nullptr;
    if (GuiLeaderboardInfo* info = FindOrBuildInfo(main, build))
        info->SetModel(leaderboard, data);
    if (auto* table = FeatureScreen(main, build ? &LeaguesBuilders::BuildScreen : nullptr))
        table->SetLeaderboard(leaderboard);
    if (auto* start = FeatureScreen(main, build ? &LeaguesBuilders::BuildStartScreen : nullptr))
        start->SetLeaderboard(leaderboard);
    if (auto* finished = FeatureScreen(main, build ? &LeaguesBuilders::BuildFinishedScreen : nullptr))
        finished->SetLeaderboard(leaderboard);
}
} // namespace

void LeaguesPart::Install(GuiGameMain& main, User& user)
{
    Bind(main, user.Get<UserLeaderboard>(), user.Get<UserData>());
}

void LeaguesPart::Uninstall(GuiGameMain& main)
{
    // Clears the pointers to the player's data but leaves the objects for the next Install.
    Bind(main, nullptr, nullptr);
}

std::unique_ptr<IGamePart> LeaguesPart::Make(const std::unique_ptr<User>& player,
                                             std::unique_ptr<ILeaderboardHost> host)
{
    return std::make_unique<GuiFeaturePart<UserLeaderboard, ILeaderboardHost>>(player, std::move(host),
                                                                               &Install, &Uninstall);
}

} // namespace Ostrel::Game
