/*
 * Puts the piggy bank's widget and screens into the main GUI and feeds them with callbacks. The
 * callbacks keep the address of the pointer that owns the player, not the player's own address,
 * and look up the data on each call. Therefore that owning pointer and the main GUI must both
 * outlive the callbacks. Uninstalling takes the widget off the action bar and empties the breaking
 * screen's host.
 */
#include "Features/PiggyBank/PiggyBankPart.h"

#include "Features/PiggyBank/GuiPiggyBank.h"
#include "Features/PiggyBank/GuiPiggyPopup.h"
#include "Features/PiggyBank/GuiPiggyScreen.h"
#include "Features/PiggyBank/PiggyBankBuilders.h"
#include "UI/GuiGame/Ads/GuiRateMePopups.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiActionBar.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"
#include "UI/GuiGame/Widgets/GuiScreensPart.h"
#include "User/Components/UserData.h"
#include "User/RewardService.h"
#include "User/User.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{
namespace
{
using Player = const std::unique_ptr<User>*;

// Gives null while there is no player, which callers must check for.
UserData* DataOf(Player player)
{
    return *player != nullptr ? (*player)->Get<UserData>() : nullptr;
}

// Makes a callback that runs read on the player's data, or returns none when there is no data, so
// the read functions can take a plain reference.
template <class Result, class Read>
std::function<Result()> Reading(Player player, Result none, Read read)
{
    return [player, none, read]
    {
        UserData* data = DataOf(player);
        return data != nullptr ? read(*data) : none;
    };
}

void OpenBreaking(GuiGameMain& main, Player player)
{
    // The data is checked before opening, so the screen is not opened without rewards to give it.
    UserData* data = DataOf(player);
    auto* screen = data != nullptr ? main.OpenScreen<GuiPiggyScreen>(true) : nullptr;
    if (screen != nullptr)
        screen->SetData(data->PiggyBankRewards());
}

GuiPiggyBank::Host WidgetHost(GuiGameMain& main, Player player)
{
    GuiPiggyBank::Host host;
    // Without a player the level is -1, which is also the widget's starting value, so no reward is
    // read; a threshold of 0 counts as not full.
    host.Level = Reading(player, -1, [](UserData& data) { return data.PiggyBankLevel(); });
    host.Stars = Reading(player, 0, [](UserData& data) { return data.Stars(); });
    host.Threshold = Reading(player, 0, [](UserData& data) { return data.PiggyBankMaxStars(); });
    // The result type is spelled out because nullptr alone would make it std::nullptr_t.
    host.Rewards = Reading<const GuiPiggyBank::RewardList*>(
        player, nullptr, [](UserData& data) { return &data.PiggyBankRewards(); });
    host.OpenPopup = [&main] { main.OpenScreen<GuiPiggyPopup>(true); };
    host.OpenScreen = [&main, player] { OpenBreaking(main, player); };
    return host;
}

GuiPiggyScreen::Host ScreenHost(GuiGameMain& main, Player player)
{
    GuiPiggyScreen::Host host;
    // Agrees with the widget's own test, so a press that opens the breaking screen and the later
    // claim judge the piggy alike.
    host.Full = Reading(player, false,
                        [](UserData& data)
                        { return data.PiggyBankMaxStars() > 0 && data.Stars() >= data.PiggyBankMaxStars(); });
    host.Grant =
        [](const GuiPiggyScreen::RewardList& rewards, std::function<void(int32_t, const Currency&)> claimed)
    { RewardService::Current().Claim(rewards, "GuiPiggyScreen", std::move(claimed), nullptr); };
    host.Break = Reading(player, -1, [](UserData& data) { return data.BreakPiggyBank(); });
    host.Refresh = [&main](float delay) { main.UpdatePiggy(delay); };
    host.OfferRateMe = [] { GuiRateMePopup::Show(); };
    return host;
}
} // namespace

void PiggyBankPart::Install(GuiGameMain& main, const std::unique_ptr<User>& player)
{
    if (auto* screen = FeatureScreen(main, &PiggyBankBuilders::BuildScreen))
        screen->SetHost(ScreenHost(main, &player));
    FeatureScreen(main, &PiggyBankBuilders::BuildPopup);
    GuiActionBar* bar = main.Hud().ActionBar;
    Engine::GameObject* slot = bar != nullptr ? bar->GetParts().PiggyObject : nullptr;
    if (slot == nullptr)
        return;
    // A widget already under the slot is used again, so a repeated install does not build a second
    // one.
    GuiPiggyBank* widget = slot->GetComponentInChildren<GuiPiggyBank>(true);
    if (widget == nullptr)
        widget = PiggyBankBuilders::BuildWidget(slot->GetTransform());
    // The host is set before the bar receives the widget, so the callbacks are in place when the
    // bar starts using it.
    widget->SetHost(WidgetHost(main, &player));
    bar->SetPiggy(widget);
}

void PiggyBankPart::Uninstall(GuiGameMain& main)
{
    if (GuiActionBar* bar = main.Hud().ActionBar)
        bar->SetPiggy(nullptr);
    // Drops the callbacks that refer to the main GUI and the player; with no Full callback, a
    // claim grants nothing and merely closes the screen.
    if (auto* screen = FeatureScreen<GuiPiggyScreen>(main, nullptr))
        screen->SetHost({});
}

std::unique_ptr<IGamePart> PiggyBankPart::Make(const std::unique_ptr<User>& player)
{
    // Captures the owning pointer by reference, so it must outlive the part returned here.
    return std::make_unique<GuiScreensPart>([&player](GuiGameMain& main) { Install(main, player); },
                                            &Uninstall);
}

} // namespace Ostrel::Game
