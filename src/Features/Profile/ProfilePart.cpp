/*
 * Connects the profile widgets to a player and disconnects them again. Install finds or builds the
 * badge, the rank-up screen and the page, then hands them the user's components; Uninstall sets
 * those pointers back to null but leaves the widgets in place, so a later Install finds them and
 * gives them new data. Make wraps the pair as a game part that also keeps the host alive.
 */
#include "Features/Profile/ProfilePart.h"

#include "Features/Profile/GuiPlayerInfoScreen.h"
#include "Features/Profile/GuiPlayerProfile.h"
#include "Features/Profile/GuiPlayerRankUpScreen.h"
#include "Features/Profile/ProfileBuilders.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiStatusBar.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"
#include "UI/GuiGame/Widgets/GuiScreensPart.h"
#include "User/Components/UserData.h"
#include "User/Components/UserMedals.h"
#include "User/Components/UserStatistics.h"
#include "User/User.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace Ostrel::Game
{
namespace
{
// The status bar's profile: the one built here, else one built in place of the prestige badge.
GuiPlayerProfile* Profile(GuiGameMain& main, bool build)
{
    GuiStatusBar* bar = main.Hud().StatusBar;
    if (bar == nullptr)
        return nullptr;
    // Passing true includes inactive objects, so a hidden profile is found instead of a second one
    // being built.
    if (auto* profile = bar->GetComponentInChildren<GuiPlayerProfile>(true))
        return profile;
    // Uninstall passes false: it should not build a profile merely to clear it.
    if (!build)
        return nullptr;
    if (Engine::Transform* badge = bar->GetTransform().Find("Player Profile"))
        badge->GetGameObject().SetActive(false);
    GuiPlayerProfile* profile = ProfileBuilders::BuildProfile(bar->GetTransform());
    // Works on a copy of the bar's parts, so that setting them back changes PlayerProfile and
    // keeps the rest.
    GuiStatusBar::Parts parts = bar->GetParts();
    parts.PlayerProfile = profile;
    bar->SetParts(std::move(parts));
    return profile;
}
} // namespace

void ProfilePart::Install(GuiGameMain& main, User& user, IProfileHost& host)
{
    UserData* data = user.Get<UserData>();
    UserMedals* medals = user.Get<UserMedals>();
    if (GuiPlayerProfile* profile = Profile(main, true))
        profile->SetModel(data, medals, &main);
    if (auto* screen = FeatureScreen(main, &ProfileBuilders::BuildRankUpScreen))
        screen->SetUser(data);
    // Looks without a builder first, to learn whether the page is new. Ribbons are added just to a
    // new page; filling them on every Install would bring a grid from 4 ribbons to 8 the second
    // time.
    auto* info = FeatureScreen<GuiPlayerInfoScreen>(main, nullptr);
    if (info == nullptr)
    {
        info = FeatureScreen(main, &ProfileBuilders::BuildInfoScreen);
        for (Engine::Transform* grid : info->GetParts().MedalGrids)
            if (grid != nullptr)
                host.BuildRibbons(*grid, ProfileBuilders::RIBBONS_PER_GRID);
    }
    info->SetModel(data, medals, user.Get<UserStatistics>(), &host);
}

void ProfilePart::Uninstall(GuiGameMain& main)
{
    if (GuiPlayerProfile* profile = Profile(main, false))
        profile->SetModel(nullptr, nullptr, nullptr);
    if (auto* screen = FeatureScreen<GuiPlayerRankUpScreen>(main, nullptr))
        screen->SetUser(nullptr);
    if (auto* info = FeatureScreen<GuiPlayerInfoScreen>(main, nullptr))
        info->SetModel(nullptr, nullptr, nullptr, nullptr);
}

std::unique_ptr<IGamePart> ProfilePart::Make(const std::unique_ptr<User>& player,
                                             std::unique_ptr<IProfileHost> host)
{
    // Shared ownership keeps the lambda below copyable, which a captured unique_ptr would not, and
    // the host lives as long as the lambda does.
    std::shared_ptr<IProfileHost> kept(std::move(host));
    return std::make_unique<GuiScreensPart>(
        [&player, kept](GuiGameMain& main)
        {
            // player is captured by reference and tested when the part is installed, so a user
            // loaded after Make is still seen. The caller's unique_ptr must therefore outlive the
            // part. Without a player or a host nothing is installed.
            if (player && kept)
                Install(main, *player, *kept);
        },
        &Uninstall);
}

} // namespace Ostrel::Game
