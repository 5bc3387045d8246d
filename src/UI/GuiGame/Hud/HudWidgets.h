#pragma once

#include "Shared/SettingsID.h"

#include <cstdint>

namespace Ostrel::Game
{

// The HUD widgets that later features provide, as the bars drive them. Each bar holds them by
// plain pointer (the widget is a scene object of the bar); a missing one is skipped.

// The player's profile in the status bar: prestige, rank progress, the profile button.
class IGuiPlayerProfile
{
public:
    virtual ~IGuiPlayerProfile() = default;
    virtual void GameInit() {}
    virtual void GameStart() {}
    virtual void GameDeinit() {}
    virtual void OnPrestigeChanged(int64_t /*prestige*/) {}
    // The profile button is not interactable and the rank-up and medal marks hide while hide.
    virtual void HideUnncessaryButtons(bool /*hide*/) {}
};

// The league panel in the status bar.
class IGuiLeaderboardInfo
{
public:
    virtual ~IGuiLeaderboardInfo() = default;
    virtual void GameInit() {}
    virtual void GameStart() {}
    virtual void GameUpdate(float /*deltaTime*/) {}
    virtual void GameDone() {}
    virtual void OnRegionActivation(const Shared::SettingsID& /*region*/) {}
    virtual void OnRegionDeactivation(const Shared::SettingsID& /*region*/) {}
    virtual void HideUnncessaryButtons(bool /*hide*/) {}
    // The panel is showing.
    virtual bool IsVisible() const { return false; }
};

// The piggy-bank button in the action bar.
class IGuiPiggyBank
{
public:
    virtual ~IGuiPiggyBank() = default;
    // Wires its button and refreshes.
    virtual void GameInit() {}
    // A delay above 0.0001 s postpones the refresh by that time; otherwise it refreshes now.
    virtual void UpdatePiggy(float /*delay*/) {}
    virtual void GameUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
};

} // namespace Ostrel::Game
