/*
 * Forwards calls to replaceable callbacks held in one shared slot set. A Set function moves its
 * callback in over the previous one, and passing an empty one brings back the default. A slot is
 * tested before it is called, because invoking an empty std::function throws. The release flag
 * differs from the rest: without callbacks it is a stored bool.
 */
#include "Port/PortServices.h"

#include <utility>

namespace Ostrel::Game
{

PortServices::SlotSet& PortServices::Slots()
{
    // Built on the first call, so callbacks can be installed even during the static initialisation
    // of other files.
    static SlotSet slots;
    return slots;
}

bool PortServices::IsScreenOpen()
{
    return Slots().ScreenOpen && Slots().ScreenOpen();
}

void PortServices::SetScreenQuery(ScreenQuery query)
{
    Slots().ScreenOpen = std::move(query);
}

bool PortServices::MiniGamesRunning()
{
    return Slots().MiniGames && Slots().MiniGames();
}

void PortServices::SetMiniGamesQuery(ScreenQuery query)
{
    Slots().MiniGames = std::move(query);
}

bool PortServices::OpenOfflineMoneyScreen(const OfflineMoneyOffer& offer)
{
    return Slots().OfflineMoney && Slots().OfflineMoney(offer);
}

void PortServices::SetOfflineMoneyScreen(OfflineMoneyScreen screen)
{
    Slots().OfflineMoney = std::move(screen);
}

void PortServices::ShowFlyingText(FlyoverType type, int32_t notificationPosition, std::string_view text,
                                  Engine::Color color, float scale)
{
    if (Slots().Text)
        Slots().Text(type, notificationPosition, text, color, scale);
}

void PortServices::ShowFlyingSprites(FlyoverType type, int32_t notificationPosition, int32_t count,
                                     Engine::Vector2 scatter, float delay)
{
    if (Slots().Sprites)
        Slots().Sprites(type, notificationPosition, count, scatter, delay);
}

void PortServices::SetFlyovers(FlyingText text, FlyingSprites sprites)
{
    Slots().Text = std::move(text);
    Slots().Sprites = std::move(sprites);
}

bool PortServices::OpenTownUnlockedScreen(const Shared::SettingsID& town, std::function<void()> onClaimed)
{
    // onClaimed is handed on only when a screen is installed; otherwise the && stops first and the
    // callback is dropped without running.
    return Slots().TownUnlocked && Slots().TownUnlocked(town, std::move(onClaimed));
}

void PortServices::SetTownUnlockedScreen(TownUnlockedScreen screen)
{
    Slots().TownUnlocked = std::move(screen);
}

void PortServices::ShowRateMePopup()
{
    if (Slots().RateMe)
        Slots().RateMe();
}

void PortServices::SetRateMePopup(RateMePopup popup)
{
    Slots().RateMe = std::move(popup);
}

bool PortServices::OpenRewardScreen(const UserRewards::Collection& collection, std::function<void()> onClaim)
{
    return Slots().Reward && Slots().Reward(collection, std::move(onClaim));
}

void PortServices::SetRewardScreen(RewardScreen screen)
{
    Slots().Reward = std::move(screen);
}

bool PortServices::IgnoreNextRelease()
{
    // The getter and the setter are tested separately, so they have to be installed or cleared as
    // a pair: with a setter alone, writes go to it while reads still return the stored bool.
    return Slots().GetIgnore ? Slots().GetIgnore() : Slots().IgnoreNextRelease;
}

void PortServices::SetIgnoreNextRelease(bool ignore)
{
    if (Slots().SetIgnore)
        Slots().SetIgnore(ignore);
    else
        Slots().IgnoreNextRelease = ignore;
}

void PortServices::SetIgnoreNextReleaseFlag(std::function<void(bool)> setter, std::function<bool()> getter)
{
    Slots().SetIgnore = std::move(setter);
    Slots().GetIgnore = std::move(getter);
}

bool PortServices::ShowPort(const Shared::SettingsID& port)
{
    return Slots().ShowPort && Slots().ShowPort(port);
}

bool PortServices::SwitchGameRegions()
{
    return Slots().SwitchRegions && Slots().SwitchRegions();
}

void PortServices::SetRegionSwitches(RegionSwitch showPort, MapSwitch switchRegions)
{
    Slots().ShowPort = std::move(showPort);
    Slots().SwitchRegions = std::move(switchRegions);
}

void PortServices::Reset()
{
    // Assigning a fresh set also clears the resource cache pointer and the stored release flag,
    // not just the callbacks.
    Slots() = SlotSet();
}

} // namespace Ostrel::Game
