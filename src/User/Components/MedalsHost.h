#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/MedalSettings.h"

#include <cstdint>
#include <string>

namespace Ostrel::Game
{

// The read-only view of one medal that the medal screens show.
class IMedal
{
public:
    virtual ~IMedal() = default;

    virtual const MedalSettings& Settings() const = 0;
    MedalSet Set() const { return Settings().Set; }
    const Sprite& Icon() const { return Settings().Image; }
    int32_t Name() const { return Settings().Name; }
    bool IsSecret() const { return Settings().Secret; }
    bool OneTimeMedal() const { return Settings().OnlyOnce; }

    // The localised description, "{0}" replaced by the target value with group separators.
    virtual const std::string& Description() const = 0;
    // "{0} / {1}": the progress toward the next copy; empty for a medal without a progress bar.
    virtual const std::string& Progress() const = 0;
    // 0 to 1, the progress toward the next copy (1 while a full bar waits to be claimed).
    virtual float ProgressValue() const = 0;
    // Copies earned (at most 1 for a one-time medal).
    virtual int32_t OwnedCount() const = 0;
    // Copies whose reward was not claimed yet.
    virtual int32_t Unclaimed() const = 0;
    // The reward of one copy: coins are authored in seconds of the game's income.
    virtual Currency Reward() const = 0;
    // The reward of every unclaimed copy.
    Currency UnclaimedReward() const { return Reward() * LargeNumber(double(Unclaimed())); }
};

// What the medals read of the game above the player data: whether a screen is open or a mini-game
// runs (no notice then), how many towns are available, the game's coin income per second, and the
// popup that announces a newly earned medal. The game root hands the real one to
// UserMedals::GameInit.
class IMedalsHost
{
public:
    virtual ~IMedalsHost() = default;

    virtual bool ScreenOpen() const = 0;
    virtual bool MiniGameRunning() const = 0;
    virtual int32_t AvailableTowns() const = 0;
    virtual LargeNumber TotalProductionPerSec() const = 0;
    // Opens the acquired popup for the medal without hiding the screen below.
    virtual void ShowAcquired(const IMedal& medal) = 0;
};

} // namespace Ostrel::Game
